// The mail content popup and its template.
#include "game/home/mail/PopupMailContent.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/home/HomeNotices.h"
#include "game/home/SceneHome.h"
#include "game/home/UIHeader.h"
#include "game/liveops/MailUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/server/APIHelper.h"
#include "game/server/RewardResponses.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TkGameLog.h"
#include "game/shop/OfferMgr.h"
#include "game/ui/ItemReward.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"
#include "platform/url/UrlOpener.h"

namespace {

using DataServices::APIV2::Response::V2_MailReceiveRewardResponse;
using engine::Color;
using engine::ui::Alignment;
using engine::ui::ElementOptions;

// Shows one opened mail and drives its single action button. PopupMailContent owns the window and
// hands each mail to MailContent together with two callbacks, one for reloading and one for
// hiding. Those callbacks post notifications instead of touching the popup directly, so the
// mailbox list reacts to the same event. A reload comes back through OnReloadMail, which reads the
// stored record again and lays it out anew. Claiming runs as a coroutine that may outlive the
// window, so it works on copies and a handle, while the claiming_ flag blocks a second claim.
const Color kContentText = Color::fromRgba8(236, 238, 246);

// The conversion goes byte by byte, so "claim" becomes "CLAIM", while in the default C locale the
// bytes of a multi-byte letter stay as they are. The lambda takes unsigned char because
// std::toupper is undefined for negative char values.
std::string upperShort(const char* code) {
    std::string text = LanguageUtils::GetLocalizeShort(code, LanguageCategory::Default);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

engine::ui::Text* contentLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                               engine::Vec2 size, float fontSize, Alignment alignment) {
    engine::ui::Text* label = PopupBuilder::Label(name, parent, position, size, fontSize);
    label->setAlignment(alignment);
    label->setColor(kContentText);
    label->setRichText(false);  // server texts are shown as they are
    label->setRaycastTarget(false);
    return label;
}

}  // namespace

// ---- the content ----

void MailContent::SetMail(const std::shared_ptr<DBMail>& mail) {
    // The mail is stored before the null check, so a null mail makes later button taps do nothing,
    // but the texts of the previous mail stay on screen; Clear is what empties them.
    _mail = mail;
    if (!mail) return;
    GamePlayerPrefs::SetMailRead(mail->id);
    PopupBuilder::SetText(txtTitle, mail->getTitle().value_or(""));
    PopupBuilder::SetText(txtContent, mail->getContent().value_or(""));
    // The same content object is filled again for each mail and after each reload, so the old
    // reward items and the claimed mark are taken away before the new mail decides what to show.
    MyUtils::RemoveAllChildrenObject(rewardHolder.get());
    if (engine::GameObject* parent = rewardParent.get()) parent->setActive(false);
    if (engine::GameObject* mark = obj_claim.get()) mark->setActive(false);
    if (engine::ui::Button* button = btnAction.get()) button->gameObject().setActive(true);
    const bool claimed = MailUtils::IsClaimed(*mail);
    // A plain message ends here with a blue OK button, and its reward box stays hidden from the
    // reset above.
    if (!mail->IsGiftMail()) {
        PopupBuilder::SetText(btnText, upperShort("ok"));
        if (engine::ui::Image* image = btnImg.get())
            image->setSprite(GameUtilsLoaders::LoadButtonBlue(true).value_or("Images/UI/btn_blue"));
        return;
    }
    if (engine::GameObject* parent = rewardParent.get()) parent->setActive(true);
    // A server-claimed gift is as claimed as one in the local list: the button deletes it.
    if (engine::GameObject* mark = obj_claim.get()) mark->setActive(claimed);
    PopupBuilder::SetText(btnText, upperShort(claimed ? "delete" : "claim"));
    if (engine::ui::Image* image = btnImg.get()) {
        // The loader may give no path, so each colour has a fixed sprite to fall back on. A
        // claimed gift gets the red sprite and the delete caption, an unclaimed one the blue
        // sprite and the claim caption.
        const SpritePath sprite =
            claimed ? GameUtilsLoaders::LoadButtonRed(true) : GameUtilsLoaders::LoadButtonBlue(true);
        image->setSprite(sprite.value_or(claimed ? "Images/UI/btn_red" : "Images/UI/btn_blue"));
    }
    if (mail->gift) OfferMgr::Show(mail->gift, rewardHolder.get(), false, nullptr);
}

// The branches mirror the captions chosen in SetMail: OK leads to DoAction, delete to the local
// delete list, claim to GetReward. Both sides ask MailUtils::IsClaimed, so a change to one has to
// be matched in the other.
void MailContent::ClickAction() {
    if (claiming_) return;
    const std::shared_ptr<DBMail> mail = _mail;  // a reload below replaces _mail
    if (!mail) return;
    TkGameLog::ClickEmail(mail->id);
    if (!mail->IsGiftMail()) {
        DoAction(*mail);
        return;
    }
    if (MailUtils::IsClaimed(*mail)) {
        GamePlayerPrefs::SetMailDelete(mail->id);
        // Both callbacks are copied before either runs, because the reload can lay out a new mail
        // or close the popup while this method is still on the stack. The reload goes first so the
        // list is rebuilt before the hide notification closes the popups.
        const std::function<void()> reload = actionReloadUI;
        const std::function<void()> hide = actionHideMail;
        if (reload) reload();
        if (hide) hide();
        return;
    }
    if (mail->gift) GetReward(mail);
}

void MailContent::GetReward(const std::shared_ptr<DBMail>& dbMail) {
    if (claiming_ || !dbMail) return;
    // The flag is raised before the task starts, so a second tap arriving while the task waits is
    // turned away here and in ClickAction.
    claiming_ = true;
    engine::spawn(ClaimTask(engine::Handle<MailContent>(this), *dbMail, actionReloadUI));
}

// Static, with the mail and the reload callback taken by value: the popup can be closed or show
// another mail during the wait below, so members are reached only through the handle, which is
// asked again after each step.
engine::Task<void> MailContent::ClaimTask(engine::Handle<MailContent> self, DBMail mail,
                                          std::function<void()> reload) {
    std::shared_ptr<V2_MailReceiveRewardResponse> answer;
    bool ok = false;
    try {
        // The callback writes to locals that are read right after the call, so it has to run
        // before ReceiveMailReward returns.
        APIHelper::ReceiveMailReward(
            mail, [&](bool isOk, int32_t, std::shared_ptr<V2_MailReceiveRewardResponse> reply) {
                ok = isOk;
                answer = std::move(reply);
            });
    } catch (const std::exception& e) {
        engine::log::error("Mail {} claim failed: {}", mail.id, e.what());
        // The callback may already have reported success before the exception, so the result is
        // put back to failed.
        ok = false;
    }
    // A failed claim only lowers the flag. Nothing is reloaded, so the button keeps its claim
    // caption and the player can tap again.
    if (!ok || !answer) {
        if (MailContent* live = self.get()) live->claiming_ = false;
        co_return;
    }
    if (UIHeader* header = UIHeader::getInstance()) header->UpdateUI();
    // The claim is on the file with the gift; the server hears of it before the display.
    APIHelper::ClaimMail(mail.id);
    // The gift is already granted at this point, so a failing display is only logged; saving the
    // data and reloading still follow.
    try {
        const RewardShower shower(answer->data, true);
        engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
        co_await std::move(shown);
    } catch (const std::exception& e) {
        engine::log::error("Mail {} reward display failed: {}", mail.id, e.what());
    }
    DBHelper::PersitGameData();
    // Lowered before the reload, so the button laid out again with its new caption accepts taps at
    // once.
    if (MailContent* live = self.get()) live->claiming_ = false;
    if (reload) reload();
}

void MailContent::DoAction(const DBMail& mail) {
    // Three outcomes: no action data closes the mail, a different action type or an empty address
    // does nothing and leaves it open, and a "url" action opens only the address that
    // GetActionAddress returns.
    if (!mail.data) {
        const std::function<void()> hide = actionHideMail;
        if (hide) hide();
        return;
    }
    if (mail.data->action_type != "url" || mail.data->action.value_or("").empty()) return;
    if (const std::optional<std::string> address = MailUtils::GetActionAddress(*mail.data)) {
        platform::openUrl(*address);
        return;
    }
    engine::log::warn("Mail {}: its action is not an http or https link; nothing is opened", mail.id);
}

// Leaves claiming_ and the callbacks alone, so a running claim still finishes and reloads. With
// _mail empty, ClickAction returns early.
void MailContent::Clear() {
    _mail.reset();
    PopupBuilder::SetText(txtTitle, "");
    PopupBuilder::SetText(txtContent, "");
    MyUtils::RemoveAllChildrenObject(rewardHolder.get());
    if (engine::GameObject* parent = rewardParent.get()) parent->setActive(false);
    if (engine::GameObject* mark = obj_claim.get()) mark->setActive(false);
}

// ---- the popup ----

PopupMailContent* PopupMailContent::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

// Builds the window once in code and wires the handles that MailContent fills later. The root is
// left inactive, so nothing is visible until Show.
engine::GameObject* PopupMailContent::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::TransparentInfo);
    auto* popup = root->addComponent<PopupMailContent>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 900.0f})->gameObject();
    auto* content = body->addComponent<MailContent>();
    popup->mailContent = content;
    engine::ui::Text* title =
        contentLabel("txtTitle", body, {0.0f, 402.0f}, {460.0f, 56.0f}, 30.0f, Alignment::MiddleCenter);
    title->setBold(true);
    content->txtTitle = title;
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {258.0f, 408.0f}, {60.0f, 60.0f});
    PopupBuilder::OnClick(close, popup, &PopupMailContent::ClickClose);

    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(
        "ScrollContent", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 170.0f}, {540.0f, 360.0f}),
        engine::ui::ScrollViewOptions{});
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(24, 28, 46, 220));
    content->m_Scrollbar = scroll;
    engine::GameObject* text = &scroll->content()->gameObject();
    // The layout group and the fitter make the scroll content as tall as the wrapped text, so a
    // long mail scrolls. The text is 508 wide: the 540 of the view less 16 of padding on each
    // side.
    auto* layout = text->addComponent<engine::ui::VerticalLayoutGroup>();
    layout->setPadding({16, 16, 14, 14});
    layout->setChildForceExpandHeight(false);
    auto* fitter = text->addComponent<engine::ui::ContentSizeFitter>();
    fitter->setVerticalFit(engine::ui::ContentSizeFitter::Fit::PreferredSize);
    engine::ui::Text* body_text =
        contentLabel("txtContent", text, {}, {508.0f, 40.0f}, 22.0f, Alignment::UpperLeft);
    body_text->setWrap(true);
    content->txtContent = body_text;

    engine::ui::Image* gifts =
        PopupBuilder::Box("rewardParent", body, {540.0f, 230.0f}, Color::fromRgba8(40, 46, 72));
    engine::ui::ensureRect(gifts->gameObject()).setAnchoredPosition({0.0f, -150.0f});
    gifts->setRaycastTarget(false);
    engine::GameObject* giftBox = &gifts->gameObject();
    contentLabel("txtRewards", giftBox, {0.0f, 90.0f}, {500.0f, 36.0f}, 22.0f, Alignment::MiddleCenter)
        ->setText(LanguageUtils::GetLocalizeString("rewards", "Rewards", LanguageCategory::Default));
    engine::GameObject* holder = engine::ui::createElement(
        "rewardHolder", giftBox, ElementOptions::at({0.5f, 0.5f}, {0.0f, -14.0f}, {500.0f, 160.0f}));
    auto* row = holder->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(12.0f);
    row->setChildAlignment(Alignment::MiddleCenter);
    row->setChildForceExpandWidth(false);
    row->setChildForceExpandHeight(false);
    content->rewardHolder = holder;
    content->rewardParent = giftBox;
    engine::ui::Text* claimed =
        contentLabel("obj_claim", giftBox, {170.0f, 90.0f}, {180.0f, 36.0f}, 22.0f, Alignment::MiddleRight);
    claimed->setText(LanguageUtils::GetLocalizeString("claimed", "Claimed", LanguageCategory::Default));
    claimed->setColor(Color::fromRgba8(96, 220, 110));
    claimed->setBold(true);
    claimed->gameObject().setActive(false);
    content->obj_claim = &claimed->gameObject();
    giftBox->setActive(false);

    engine::ui::Button* action =
        PopupBuilder::CaptionButton("BtnAction", body, {0.0f, -360.0f}, {260.0f, 86.0f}, Color::white());
    content->btnAction = action;
    content->btnText = PopupBuilder::CaptionOf(action);
    if (engine::ui::Image* image = action->gameObject().getComponent<engine::ui::Image>()) {
        image->setSprite("Images/UI/btn_blue");
        image->setType(engine::ui::Image::Type::Sliced);
        content->btnImg = image;
    }
    PopupBuilder::OnClick(action, content, &MailContent::ClickAction);
    root->setActive(false);
    return root;
}

// Observers live only while the popup is enabled; onDisable drops both subscriptions, so a hidden
// popup reacts to neither event. The lambdas hold a handle instead of a raw pointer, in case the
// popup is gone when a notification arrives.
void PopupMailContent::onEnable() {
    const engine::Handle<PopupMailContent> self(this);
    hideMail_ = engine::notifications().AddObserver(std::string(GameConstants::GameEvent::MAIL_HIDE),
                                                    [self](const engine::Notification&) {
                                                        if (PopupMailContent* live = self.get())
                                                            live->OnHideMail();
                                                    });
    reloadMail_ = engine::notifications().AddObserver(std::string(GameConstants::GameEvent::MAIL_RELOAD),
                                                      [self](const engine::Notification&) {
                                                          if (PopupMailContent* live = self.get())
                                                              live->OnReloadMail();
                                                      });
}

void PopupMailContent::onDisable() {
    hideMail_.reset();
    reloadMail_.reset();
    SingletonPopup::onDisable();
}

void PopupMailContent::Show(const std::shared_ptr<DBMail>& mail) {
    SingletonPopup::Show();
    _mail = mail;
    MailContent* content = mailContent.get();
    if (content == nullptr) return;
    const engine::Handle<PopupMailContent> self(this);
    // Set before SetMail, so the button has its callbacks as soon as the mail is laid out.
    content->actionReloadUI = [self] {
        if (PopupMailContent* live = self.get()) live->ReloadMail();
    };
    content->actionHideMail = [self] {
        if (PopupMailContent* live = self.get()) live->HideMail();
    };
    content->SetMail(mail);
}

void PopupMailContent::ReloadMail() {
    engine::notifications().PostNotification(GameConstants::GameEvent::MAIL_RELOAD);
}

void PopupMailContent::HideMail() {
    engine::notifications().PostNotification(GameConstants::GameEvent::MAIL_HIDE);
}

void PopupMailContent::OnHideMail() {
    RemovePopup();
}

void PopupMailContent::OnReloadMail() {
    SceneHome* home = SceneHome::Instance();
    std::shared_ptr<DBMail> stored;
    // The record is looked up by its id as text, so mail 42 is searched as "42". The fresh record
    // replaces the old one because the claim may have changed its state.
    if (home != nullptr && _mail) stored = DBHelper::GetItemById<DBMail>(std::to_string(_mail->id));
    if (home != nullptr)
        if (HomeNotices* notices = home->gameObject().getComponent<HomeNotices>()) notices->CheckMail();
    MailContent* content = mailContent.get();
    // Checked after the notices were refreshed, so the home screen's mail dot is updated even when
    // the popup closes here.
    if (home == nullptr || !stored || content == nullptr) {
        RemovePopup();
        return;
    }
    _mail = stored;
    content->SetMail(stored);
}

void PopupMailContent::ClickClose() {
    RemovePopup();
}

void PopupMailContent::Hide() {
    SingletonPopup::Hide();
}
