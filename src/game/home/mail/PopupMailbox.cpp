// The mailbox popup, its rows and their templates.
#include "game/home/mail/PopupMailbox.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/core/MyUtilsTime.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBPlayer.h"
#include "game/home/UIHeader.h"
#include "game/home/mail/PopupMailContent.h"
#include "game/liveops/MailUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/services/TkGameLog.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupManager.h"

namespace {

using engine::Color;
using engine::ui::Alignment;
using engine::ui::ElementOptions;

// Lists the player's mails and opens the tapped one. ShowMail throws away the old rows and makes
// one ItemMail from the template for each mail in the list MailUtils returns. Each row gets a
// callback that leads to ClickMail, which opens the content popup. Showing or reloading draws the
// list at once from the data at hand, then FetchAndRebuild asks for mail and draws again when the
// answer comes. The content popup talks back through the hide and reload notifications, which are
// observed only while the mailbox is enabled.
const Color kMailText = Color::fromRgba8(236, 238, 246);
const Color kMailDim = Color::fromRgba8(170, 176, 196);

engine::ui::Text* mailboxLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                               engine::Vec2 size, float fontSize, Alignment alignment, Color color) {
    engine::ui::Text* label = PopupBuilder::Label(name, parent, position, size, fontSize);
    label->setAlignment(alignment);
    label->setColor(color);
    label->setRichText(false);  // server texts are shown as they are
    label->setRaycastTarget(false);
    return label;
}

// "dd/MM/yyyy".
std::string mailDate(const engine::DateTime& date) {
    // Day and month are padded to two digits and the year to four, so day 7 of month 3 starts with
    // "07/03/".
    return fmt::format("{:02}/{:02}/{:04}", date.Day(), date.Month(), date.Year());
}

}  // namespace

// ---- the row ----

engine::GameObject* ItemMail::BuildTemplate() {
    // The whole row is the button; the pictures and labels on top of it ignore raycasts so that a
    // tap anywhere on the row reaches it.
    engine::ui::Button* tap = engine::ui::createButton(
        "ItemMail", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}));
    engine::GameObject* root = &tap->gameObject();
    auto* item = root->addComponent<ItemMail>();
    if (auto* face = root->getComponent<engine::ui::Image>()) {
        face->setSprite(PopupBuilder::kBoxSprite);
        face->setType(engine::ui::Image::Type::Sliced);
        face->setColor(Color::fromRgba8(46, 54, 86));
        item->background = face;
    }
    engine::ui::Image* selected =
        PopupBuilder::Box("bg_selected", root, {kWidth, kHeight}, Color::fromRgba8(255, 214, 92, 90));
    selected->setRaycastTarget(false);
    selected->gameObject().setActive(false);
    item->bg_selected = &selected->gameObject();
    // The chest is centred 56 from the row's left edge and is 88 wide, so it ends at 100; the
    // texts begin at 110.
    engine::ui::Image* chest = engine::ui::createImage(
        "imgChest", root, ElementOptions::at({0.5f, 0.5f}, {-kWidth / 2 + 56.0f, 0.0f}, {88.0f, 88.0f}),
        item->sprChestClose);
    chest->setPreserveAspect(true);
    chest->setRaycastTarget(false);
    item->imgChest = chest;
    // The title and the time line are narrower than the description, and each centre moves left by
    // half the width taken off: 120 less width moves the title by 60, 200 less moves the time by
    // 100. So the left edges line up, and a change to one number needs the other changed too.
    const float textX = 40.0f;
    const float textWidth = kWidth - 140.0f;
    engine::ui::Text* title =
        mailboxLabel("txtTitle", root, {textX - 60.0f, 32.0f}, {textWidth - 120.0f, 34.0f}, 24.0f,
                     Alignment::MiddleLeft, kMailText);
    title->setBold(true);
    item->txtTitle = title;
    engine::ui::Text* desc = mailboxLabel("txtDesc", root, {textX, -4.0f}, {textWidth, 30.0f}, 17.0f,
                                          Alignment::MiddleLeft, kMailDim);
    desc->setWrap(false);  // one line: the preview is cut to its characters
    item->txtDesc = desc;
    engine::ui::Text* time =
        mailboxLabel("txtTime", root, {textX - 100.0f, -38.0f}, {textWidth - 200.0f, 28.0f}, 18.0f,
                     Alignment::MiddleLeft, Color::fromRgba8(255, 170, 80));
    time->gameObject().setActive(false);
    item->txtTime = time;
    item->txtDate = mailboxLabel("txtDate", root, {kWidth / 2 - 90.0f, -38.0f}, {150.0f, 28.0f}, 18.0f,
                                 Alignment::MiddleRight, kMailDim);
    engine::ui::Image* badge = engine::ui::createImage(
        MyUtils::kNoticeIconName, root, ElementOptions::at({1.0f, 1.0f}, {-14.0f, -14.0f}, {26.0f, 26.0f}),
        MyUtils::kNoticeClaimablePath);
    badge->setRaycastTarget(false);
    badge->gameObject().setActive(false);
    item->icon_notice = &badge->gameObject();
    // The listener holds a handle because a rebuild destroys rows, and a tap may still be on its
    // way to one of them.
    const engine::Handle<ItemMail> self(item);
    tap->onClick().addListener([self] {
        if (ItemMail* live = self.get()) live->OnClickMail();
    });
    return root;
}

// A null mail is stored and makes the row ignore taps, but its earlier texts remain.
void ItemMail::SetMail(const std::shared_ptr<DBMail>& mail) {
    _mail = mail;
    if (!mail) return;
    const engine::DateTime utcNow = engine::Clock::UtcNow();
    PopupBuilder::SetText(txtTitle, mail->getTitle().value_or(""));
    PopupBuilder::SetText(txtDesc, MailUtils::Preview(mail->getContent().value_or("")));
    const double left = (mail->expire_time - utcNow).TotalMinutes();
    // The time line appears only for mail that is still valid and close to its end. The limit in
    // days is turned into minutes by 1440, so a limit of 2 days would mean less than 2880 minutes
    // left; mail already expired has zero or less and shows no line.
    const bool expiring = left > 0 && left < MailUtils::kExpiryLineDays * 1440.0;
    if (engine::ui::Text* time = txtTime.get()) {
        time->gameObject().setActive(expiring);
        if (expiring)
            time->setText(
                LanguageUtils::GetLocalizeString("expired_in", "Expired in:", LanguageCategory::Default) +
                " " + MyUtils::FormatTimeDayOrHour(static_cast<int>(std::floor(left))));
    }
    PopupBuilder::SetText(txtDate, mailDate(mail->createdAt));
    if (engine::ui::Image* chest = imgChest.get())
        chest->setSprite(mail->is_claimed == 1 ? sprChestOpen : sprChestClose);
    // Uses the same moment as the expiry line, so both judge the mail by one clock reading.
    ShowNotice(MailUtils::CanNotice(*mail, utcNow));
}

void ItemMail::ShowNotice(bool isShow) {
    if (engine::GameObject* badge = icon_notice.get()) badge->setActive(isShow);
}

void ItemMail::OnClickMail() {
    // Both checks are needed: calling an empty std::function throws, and the row may hold no mail.
    if (ClickMail && _mail) ClickMail(_mail);
}

// Called with the id of the chosen mail; a row with another id, or without a mail, turns its
// highlight off. The dot is worked out again with the current time, since opening a mail may have
// changed its state.
void ItemMail::SetSelected(int32_t mailId) {
    if (engine::GameObject* selected = bg_selected.get()) selected->setActive(_mail && _mail->id == mailId);
    if (_mail) ShowNotice(MailUtils::CanNotice(*_mail, engine::Clock::UtcNow()));
}

// ---- the popup ----

PopupMailbox* PopupMailbox::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

engine::GameObject* PopupMailbox::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupMailbox>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 1040.0f})->gameObject();
    engine::ui::Text* title = mailboxLabel("txtTitle", body, {0.0f, 478.0f}, {460.0f, 56.0f}, 34.0f,
                                           Alignment::MiddleCenter, kMailText);
    title->setBold(true);
    title->setText(LanguageUtils::GetLocalizeString("mailbox", "Mailbox", LanguageCategory::Default));
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {268.0f, 480.0f}, {60.0f, 60.0f});
    PopupBuilder::OnClick(close, popup, &PopupMailbox::ClickBack);

    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(
        "ScrollMail", body,
        ElementOptions::at({0.5f, 0.5f}, {0.0f, -30.0f}, {ItemMail::kWidth + 16.0f, 900.0f}),
        engine::ui::ScrollViewOptions{});
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(24, 28, 46, 220));
    engine::GameObject* content = &scroll->content()->gameObject();
    auto* layout = content->addComponent<engine::ui::VerticalLayoutGroup>();
    layout->setSpacing(10.0f);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    layout->setChildAlignment(Alignment::UpperCenter);
    layout->setPadding({0, 0, 8, 8});
    // The fitter lets the content grow with the number of rows, which gives the scroll view
    // something to scroll.
    auto* fitter = content->addComponent<engine::ui::ContentSizeFitter>();
    fitter->setVerticalFit(engine::ui::ContentSizeFitter::Fit::PreferredSize);
    popup->listMailItem = content;
    // Rows are made from this template in ShowMail, which treats a missing template as a failure.
    popup->itemMail = engine::Template(ItemMail::kTemplatePath, &ItemMail::BuildTemplate);

    engine::ui::Text* empty = mailboxLabel("m_LayoutMailEmpty", body, {0.0f, 40.0f}, {480.0f, 60.0f}, 26.0f,
                                           Alignment::MiddleCenter, kMailDim);
    empty->setText(
        LanguageUtils::GetLocalizeString("mail_empty", "No mail for now", LanguageCategory::Default));
    // Hidden until ShowMail knows whether there is anything to list.
    empty->gameObject().setActive(false);
    popup->m_LayoutMailEmpty = &empty->gameObject();
    root->setActive(false);
    return root;
}

// The same two events reach the content popup as well, so a hide posted there closes the mailbox
// too, and a reload redraws both.
void PopupMailbox::onEnable() {
    const engine::Handle<PopupMailbox> self(this);
    hideMail_ = engine::notifications().AddObserver(std::string(GameConstants::GameEvent::MAIL_HIDE),
                                                    [self](const engine::Notification&) {
                                                        if (PopupMailbox* live = self.get())
                                                            live->OnHideMail();
                                                    });
    reloadMail_ = engine::notifications().AddObserver(std::string(GameConstants::GameEvent::MAIL_RELOAD),
                                                      [self](const engine::Notification&) {
                                                          if (PopupMailbox* live = self.get())
                                                              live->OnReloadMail();
                                                      });
}

void PopupMailbox::onDisable() {
    hideMail_.reset();
    reloadMail_.reset();
    SingletonPopup::onDisable();
}

void PopupMailbox::Show() {
    SingletonPopup::Show();
    // Drawn before the fetch so the player sees the known mails without waiting for the answer.
    ShowMail();
    if (PopupManager* holder = PopupManager::getInstance()) holder->m_PopupMail = &gameObject();
    FetchAndRebuild();
}

void PopupMailbox::FetchAndRebuild() {
    const engine::Handle<PopupMailbox> self(this);
    MailUtils::LoadMail([self] {
        PopupMailbox* live = self.get();
        // The answer may come after the mailbox was closed or destroyed. The handle covers the
        // second case and the active check the first, so a hidden list is not rebuilt.
        if (live != nullptr && live->gameObject().activeInHierarchy()) live->ShowMail();
    });
}

// Returns false when the list could not be built. Exceptions end in the catch below and do not
// reach the callers, which all ignore the result; the player then sees the empty label.
bool PopupMailbox::ShowMail() {
    bool built = true;
    RecordList<DBMail> mails;
    try {
        if (UIHeader* header = UIHeader::getInstance()) header->UpdateUI();
        const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
        SimpleLog::Log("Player first config", player ? player->first_config : 0);
        // The list is fetched before the old rows are removed, so if fetching throws, the rows
        // already on screen are kept.
        mails = MailUtils::GetMailboxList(engine::Clock::UtcNow());
        for (const auto& row : listItemMails)
            if (ItemMail* item = row.get()) {
                item->gameObject().setActive(false);  // out of the layout before the destroy takes effect
                engine::destroy(&item->gameObject());
            }
        // Cleared before the checks that may throw, so no handle to a destroyed row stays in the
        // list.
        listItemMails.clear();
        engine::GameObject* holder = listMailItem.get();
        if (holder == nullptr || !itemMail) throw std::runtime_error("the mailbox has no row list");
        const engine::Handle<PopupMailbox> self(this);
        for (const auto& mail : mails) {
            engine::GameObject* made = itemMail->instantiate(&holder->transform());
            ItemMail* item = made != nullptr ? made->getComponent<ItemMail>() : nullptr;
            if (item == nullptr) throw std::runtime_error("a mail row could not be made");
            item->SetMail(mail);
            item->ClickMail = [self](const std::shared_ptr<DBMail>& tapped) {
                if (PopupMailbox* live = self.get()) live->ClickMail(tapped);
            };
            // A row is recorded as soon as it is filled, so if a later one fails, the next
            // ShowMail still finds and removes the earlier ones.
            listItemMails.emplace_back(item);
        }
    } catch (const std::exception& e) {
        engine::log::error("The mailbox list could not be built: {}", e.what());
        built = false;
    }
    // Runs after success and failure alike: the label shows when the build failed or when there
    // are no mails, and hides otherwise.
    if (engine::GameObject* empty = m_LayoutMailEmpty.get()) empty->setActive(!built || mails.empty());
    return built;
}

void PopupMailbox::ClickMail(const std::shared_ptr<DBMail>& mail) {
    if (!mail) return;
    // The mailbox stays open beneath the content popup, which sits in its own popup order.
    if (PopupMailContent* content = PopupMailContent::getInstance()) content->Show(mail);
    TkGameLog::ViewEmail(mail->id);
}

// Closing by the button also announces EVENT_MAIL_CLOSE; closing through OnHideMail does not. Both
// tell the header that a popup has gone.
void PopupMailbox::ClickBack() {
    RemovePopup();
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_MAIL_CLOSE);
    if (UIHeader* header = UIHeader::Instance()) header->HideAPopup();
}

void PopupMailbox::OnHideMail() {
    RemovePopup();
    if (UIHeader* header = UIHeader::Instance()) header->HideAPopup();
}

void PopupMailbox::OnReloadMail() {
    // Redraws at once so a claimed or deleted mail shows its new state, then fetches again; the
    // fetch draws a second time only if the mailbox is still on screen.
    ShowMail();
    FetchAndRebuild();
}

void PopupMailbox::Hide() {
    SingletonPopup::Hide();
}
