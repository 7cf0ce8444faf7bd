// The battle pass popup.
#include "game/screens/liveops/PopupBattlePass.h"

#include <fmt/format.h>

#include <string>

#include "engine/notify/NotificationCenter.h"
#include "engine/render/Color.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/GameEvent.h"
#include "game/core/LanguageCategory.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ShopTables.h"
#include "game/liveops/DBHelperBattlePass.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/liveops/PopupPurchaseBP.h"
#include "game/screens/widgets/ShopTexts.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLog.h"
#include "game/shop/Purchaser.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupOrder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

constexpr float kPanelWidth = 620.0f;
constexpr float kPanelHeight = 1200.0f;
// Used twice: as the list's layout padding and, through listRewardPaddingRight, as the starting
// offset of the vertical bar's height. The two must stay equal, or the bar no longer ends at the
// middle of a row.
constexpr float kListPadding = 10.0f;
constexpr const char* kTesterSource = "bp_test";

std::string bpText(const std::string& code, const std::string& fallback) {
    return LanguageUtils::GetLocalizeString(code, fallback, LanguageCategory::BattlePass);
}

// Labels do not take raycasts, so a caption lying on a button lets the tap through to the button.
engine::ui::Text* bpLabel(const char* name, engine::GameObject* parent, engine::Vec2 position,
                          engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    text->setRaycastTarget(false);
    return text;
}

// Answers null when no home fight is registered or its camera controller is gone, so callers have
// to check the result.
GameCameraController* homeBattleCamera() {
    InGameBase* root = ScreenOpens::HomeFight.callOr(nullptr);
    return root != nullptr ? root->m_CameraController.get() : nullptr;
}

using engine::ui::setShown;

// Starts hidden in the button's top right corner, under the icon name and picture shared through
// MyUtils. CheckNoti later decides on its visibility for the same button.
engine::GameObject* noticeDot(engine::GameObject* parent) {
    engine::ui::Image* badge = engine::ui::createImage(
        MyUtils::kNoticeIconName, parent, ElementOptions::at({1.0f, 1.0f}, {-8.0f, -8.0f}, {26.0f, 26.0f}),
        MyUtils::kNoticeClaimablePath);
    badge->setRaycastTarget(false);
    badge->gameObject().setActive(false);
    return &badge->gameObject();
}

// A tab button with its chosen and not-chosen faces; the notice dot sits on the button.
engine::ui::Button* tabButton(const char* name, engine::GameObject* body, float x, const std::string& caption,
                              engine::Handle<engine::GameObject>& chosen,
                              engine::Handle<engine::GameObject>& other) {
    engine::ui::Button* button =
        engine::ui::createButton(name, body, ElementOptions::at({0.5f, 0.5f}, {x, 262.0f}, {290.0f, 64.0f}));
    // The button's own image is made transparent but kept: the two faces ignore raycasts, so this
    // image is what receives the tap.
    if (auto* face = button->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(0, 0, 0, 0));
    const auto face = [&](const char* faceName, Color color) {
        engine::ui::Image* image = engine::ui::createImage(
            faceName, &button->gameObject(), ElementOptions::stretch(), PopupBuilder::kBoxSprite);
        image->setType(engine::ui::Image::Type::Sliced);
        image->setColor(color);
        image->setRaycastTarget(false);
        return &image->gameObject();
    };
    // Both results go straight into the popup's mask handles, which ShowTab switches later. The
    // faces are created before the label and the dot, so those two are drawn on top of whichever
    // face is visible.
    chosen = face("ChooseMask", Color::fromRgba8(138, 92, 190));
    other = face("NotChooseMask", Color::fromRgba8(52, 42, 76));
    engine::ui::Text* label = bpLabel("Text", &button->gameObject(), {}, {270.0f, 50.0f}, 28.0f);
    label->setText(caption);
    label->setBold(true);
    noticeDot(&button->gameObject());
    // Each tab starts in its not-chosen look; the first ShowTab call lights the right one.
    chosen->setActive(false);
    return button;
}

// Returns the scroll view and hands its content object back through the reference, since callers
// attach rows and further components to the content and not to the view.
engine::ui::ScrollRect* listView(const char* name, engine::GameObject* panel, engine::GameObject*& content) {
    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(name, panel, ElementOptions::stretch());
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(24, 20, 40, 220));
    content = &scroll->content()->gameObject();
    auto* group = content->addComponent<engine::ui::VerticalLayoutGroup>();
    group->setPadding({0.0f, 0.0f, kListPadding, kListPadding});
    group->setChildAlignment(engine::ui::Alignment::UpperCenter);
    // With control and forced expansion switched off, the group only places the rows and leaves
    // their sizes alone. UpdateProgressBar counts on this, because it computes the bar from a
    // fixed row height.
    group->setChildControlWidth(false);
    group->setChildControlHeight(false);
    group->setChildForceExpandWidth(false);
    group->setChildForceExpandHeight(false);
    // Grows the content with its rows, which gives the scroll view its range.
    content->addComponent<engine::ui::ContentSizeFitter>()->setVerticalFit(
        engine::ui::ContentSizeFitter::Fit::PreferredSize);
    return scroll;
}

void buildHeader(PopupBattlePass* popup, engine::GameObject* body) {
    engine::ui::Image* banner = engine::ui::createImage(
        "imgTopBg", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 470.0f}, {kPanelWidth - 24.0f, 200.0f}),
        PopupBuilder::kBoxSprite);
    banner->setType(engine::ui::Image::Type::Sliced);
    banner->setColor(Color::fromRgba8(86, 52, 140));
    banner->setRaycastTarget(false);
    // The sliced box is only the initial look; UpdateSeasonInfo loads the season's own picture
    // through this component when the season has an address for one.
    popup->imgTopBg = banner->gameObject().addComponent<RemoteImage>();

    engine::GameObject* group = engine::ui::createElement(
        "groupName", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 520.0f}, {480.0f, 60.0f}));
    // The name sits inside a layout group of its own, which UpdateSeasonInfo rebuilds shortly
    // after it changes the text.
    group->addComponent<engine::ui::HorizontalLayoutGroup>()->setChildAlignment(
        engine::ui::Alignment::MiddleCenter);
    popup->groupName = group;
    engine::ui::Text* name = bpLabel("txtName", group, {}, {480.0f, 60.0f}, 40.0f);
    name->setBold(true);
    name->setOutline(Color::fromRgba8(40, 20, 60), 3.0f);
    popup->txtName = name;
    engine::ui::Text* time = bpLabel("txtSeasonTime", body, {0.0f, 462.0f}, {480.0f, 36.0f}, 24.0f);
    time->setColor(Color::fromRgba8(255, 224, 120));
    popup->txtSeasonTime = time;

    engine::ui::Button* close = PopupBuilder::CloseButton(body, {kPanelWidth / 2 - 40.0f, 548.0f}, {56, 56});
    PopupBuilder::OnClick(close, popup, &PopupBattlePass::Hide);

    // The level badge, the bar with the tokens inside the level, and the premium button.
    engine::ui::Image* badge = engine::ui::createImage(
        "imgLevel", body, ElementOptions::at({0.5f, 0.5f}, {-250.0f, 370.0f}, {84.0f, 84.0f}),
        "Images/UI/star_active");
    badge->setPreserveAspect(true);
    badge->setRaycastTarget(false);
    engine::ui::Text* level =
        bpLabel("txtBpLevel", &badge->gameObject(), {0.0f, -2.0f}, {80.0f, 40.0f}, 30.0f);
    level->setBold(true);
    level->setOutline(Color::fromRgba8(0, 0, 0), 2.0f);
    popup->txtBpLevel = level;
    engine::ui::Image* track = engine::ui::createImage(
        "bpProgressBg", body, ElementOptions::at({0.5f, 0.5f}, {-40.0f, 370.0f}, {300.0f, 36.0f}),
        PopupBuilder::kBoxSprite);
    track->setType(engine::ui::Image::Type::Sliced);
    track->setColor(Color::fromRgba8(20, 16, 32));
    track->setRaycastTarget(false);
    // Lies over the whole track and is of the Filled type, so progress is drawn by fill amount and
    // the rectangle never has to be resized.
    engine::ui::Image* fill = engine::ui::createImage("bpProgressBar", &track->gameObject(),
                                                      ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setColor(Color::fromRgba8(84, 190, 96));
    fill->setRaycastTarget(false);
    popup->bpProgressBar = fill;
    // Added to the track after the fill, so the numbers stay readable on top of it. UpdateCountFx
    // also uses this text as the target of the token effect.
    engine::ui::Text* progress = bpLabel("txtBpProgress", &track->gameObject(), {}, {290.0f, 34.0f}, 24.0f);
    progress->setOutline(Color::fromRgba8(0, 0, 0), 2.0f);
    popup->txtBpProgress = progress;
    // The track spans x -190 to 110 and this icon -222 to -178, so it overlaps the track's left
    // end. It has to be created after the track to be drawn over it.
    engine::ui::Image* token = engine::ui::createImage(
        "icToken", body, ElementOptions::at({0.5f, 0.5f}, {-200.0f, 370.0f}, {44.0f, 44.0f}),
        "Images/UI/bp_token");
    token->setPreserveAspect(true);
    token->setRaycastTarget(false);

    engine::ui::Button* pass = PopupBuilder::CaptionButton("btnPass", body, {210.0f, 370.0f}, {170.0f, 84.0f},
                                                           Color::fromRgba8(214, 160, 40));
    // The caption moves up by 14 to make room for the price line, which is placed 18 below the
    // centre of the same button.
    if (engine::ui::Text* caption = PopupBuilder::CaptionOf(pass)) {
        caption->setText(bpText("premium", "PREMIUM"));
        caption->setFontSize(24.0f);
        engine::ui::ensureRect(caption->gameObject()).setAnchoredPosition({0.0f, 14.0f});
    }
    popup->txt_PremiumPrice =
        bpLabel("txt_PremiumPrice", &pass->gameObject(), {0.0f, -18.0f}, {160.0f, 30.0f}, 22.0f);
    PopupBuilder::OnClick(pass, popup, &PopupBattlePass::ClickPurchase);
    popup->btnPass = pass;
}

// The row of tools is built for everyone but starts hidden. Show reveals it to testers, and the
// actions behind the buttons check for a tester again on their own.
void buildTesterTools(PopupBattlePass* popup, engine::GameObject* body) {
    engine::GameObject* tools = engine::ui::createElement(
        "testerTools", body,
        ElementOptions::at({0.5f, 0.5f}, {0.0f, -kPanelHeight / 2 + 36.0f}, {560.0f, 50.0f}));
    // Takes a member function pointer, so all the buttons share one look and differ only in name,
    // place, caption and action.
    const auto add = [&](const char* name, float x, const char* caption, void (PopupBattlePass::*action)()) {
        engine::ui::Button* button = PopupBuilder::CaptionButton(name, tools, {x, 0.0f}, {170.0f, 46.0f},
                                                                 Color::fromRgba8(90, 90, 110));
        if (engine::ui::Text* text = PopupBuilder::CaptionOf(button)) {
            text->setText(caption);
            text->setFontSize(20.0f);
        }
        PopupBuilder::OnClick(button, popup, action);
    };
    add("btnAdd10Point", -190.0f, "+10", &PopupBattlePass::Add10BattlePassPoint);
    add("btnAdd1Level", 0.0f, "+1 Lv", &PopupBattlePass::Add1LevelBattlePassPoint);
    add("btnAdd10Level", 190.0f, "+10 Lv", &PopupBattlePass::Add10LevelBattlePassPoint);
    tools->setActive(false);
    popup->testerTools = tools;
}

void buildTabs(PopupBattlePass* popup, engine::GameObject* body) {
    engine::ui::Button* rewards = tabButton("tabReward", body, -150.0f, bpText("tab_reward", "REWARDS"),
                                            popup->tabRewardChooseMask, popup->tabRewardNotChooseMask);
    PopupBuilder::OnClick(rewards, popup, &PopupBattlePass::ClickRewardTab);
    engine::ui::Button* tasks = tabButton("tabQuest", body, 150.0f, bpText("tab_quest", "TASKS"),
                                          popup->tabQuestChooseMask, popup->tabQuestNotChooseMask);
    PopupBuilder::OnClick(tasks, popup, &PopupBattlePass::ClickQuestTab);

    // The panels fill the space between the tabs and the tester tools. The tabs end at 262 - 32 =
    // 230, just above the top of 224; the bottom is -600 + 70 = -530, just above the tools' upper
    // edge at -539. That makes a panel 754 high, centred at -153.
    const float top = 224.0f;
    const float bottom = -kPanelHeight / 2 + 70.0f;
    const auto panelArea = [&](const char* name) {
        engine::GameObject* panel =
            engine::ui::createElement(name, body,
                                      ElementOptions::at({0.5f, 0.5f}, {0.0f, (top + bottom) / 2},
                                                         {kPanelWidth - 30.0f, top - bottom}));
        return panel;
    };

    // The tab panels start hidden, so their components are first enabled by a shown tab.
    engine::GameObject* rewardArea = panelArea("panelBattlePassReward");
    rewardArea->setActive(false);
    engine::GameObject* rewardContent = nullptr;
    engine::ui::ScrollRect* rewardScroll = listView("ScrollReward", rewardArea, rewardContent);
    // The view is stretched, so this delta is relative to its parent: 754 - 40 = 714 high. Moving
    // it down by 20 puts the whole gap at the top, where the two track captions stand.
    engine::ui::ensureRect(rewardScroll->gameObject()).setSizeDelta({0.0f, -40.0f});
    engine::ui::ensureRect(rewardScroll->gameObject()).setAnchoredPosition({0.0f, -20.0f});
    engine::ui::Text* freeTrack =
        bpLabel("txtFree", rewardArea, {-170.0f, (top - bottom) / 2 - 18.0f}, {200.0f, 34.0f}, 24.0f);
    freeTrack->setText(bpText("track_free", "FREE"));
    engine::ui::Text* premium =
        bpLabel("txtPremium", rewardArea, {170.0f, (top - bottom) / 2 - 18.0f}, {200.0f, 34.0f}, 24.0f);
    premium->setText(bpText("track_premium", "PREMIUM"));
    premium->setColor(Color::fromRgba8(255, 200, 60));
    // The bar down the middle of the list reaches the current level's row; the layout leaves it alone.
    engine::ui::Image* vertical = engine::ui::createImage("bpProgressVerticalBar", rewardContent,
                                                          ElementOptions::at({0.5f, 1.0f}, {}, {12.0f, 0.0f}),
                                                          PopupBuilder::kBoxSprite);
    vertical->setColor(Color::fromRgba8(255, 214, 64));
    vertical->setRaycastTarget(false);
    vertical->gameObject().addComponent<engine::ui::LayoutElement>()->setIgnoreLayout(true);
    popup->bpProgressVerticalBar = vertical;
    auto* rewardPanel = rewardArea->addComponent<BattlePassRewardPanel>();
    // These links are set while the area is still inactive, so they are in place before ShowTab
    // first enables the panel.
    rewardPanel->rewardHolder = rewardContent;
    rewardPanel->popupBattlePass = &popup->gameObject();
    popup->panelBattlePassReward = rewardPanel;
    // Despite its name this holds the vertical list's padding, which UpdateProgressBar adds to the
    // bar's height.
    popup->listRewardPaddingRight = static_cast<int32_t>(kListPadding);

    engine::GameObject* questArea = panelArea("panelBattlePassQuest");
    questArea->setActive(false);
    engine::GameObject* questContent = nullptr;
    listView("ScrollQuest", questArea, questContent);
    if (auto* group = questContent->getComponent<engine::ui::VerticalLayoutGroup>()) group->setSpacing(10.0f);
    auto* questPanel = questArea->addComponent<BattlePassQuestPanel>();
    questPanel->listQuests = questContent;
    questPanel->popupBattlePass = &popup->gameObject();
    popup->panelBattlePassQuest = questPanel;
}

}  // namespace

// Builds the whole popup while it is not yet in use and returns it inactive. The dimmer is created
// before the body so that it lies behind it, and the build helpers store handles to their parts in
// the popup component, which must therefore exist first.
engine::GameObject* PopupBattlePass::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Noti);
    auto* popup = root->addComponent<PopupBattlePass>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body =
        &PopupBuilder::Panel("Popup", root, {kPanelWidth, kPanelHeight}, false)->gameObject();
    buildHeader(popup, body);
    buildTabs(popup, body);
    buildTesterTools(popup, body);
    popup->internetHelper = root->addComponent<InternetHelper>();
    root->setActive(false);
    return root;
}

// The camera is restored here and not in Hide, so every way of disabling the popup is covered. The
// flag limits this to a camera that Show itself turned off, and clearing it keeps a second disable
// from turning the camera on again.
void PopupBattlePass::onDisable() {
    if (!cameraTurnedOff_) return;
    cameraTurnedOff_ = false;
    if (GameCameraController* camera = homeBattleCamera()) camera->TurnOnCamera();
}

// Opens the popup, then fills it in a fixed order: season fields, texts and status, and the tab
// last. The camera is turned off before the season is checked, so when no season runs it is left
// to onDisable to turn it back on.
void PopupBattlePass::Show() {
    SingletonPopup::Show();
    if (GameCameraController* camera = homeBattleCamera()) {
        camera->TurnOffCamera();
        cameraTurnedOff_ = true;
    }
    const auto [running, season] = BattlePassUtils::GetRunningSeason();
    if (!running) {
        Hide();
        return;
    }
    // Both season fields must be set before UpdateSeasonInfo, which takes the name and banner from
    // the season row and, through UpdateTime, the remaining time from the season number. The row
    // may be null; its readers check for that.
    currentSeason = season;
    dbBattlePassSeason = DBHelper::GetBPSeason(season);
    if (PopupManager* manager = PopupManager::getInstance()) manager->m_PopupBattlePass = &gameObject();
    setShown(testerTools, GameUtils::IsTester());
    UpdateSeasonInfo();
    UpdateBPStatus();
    UpdateCountFx();
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_MONEY);
    if (InternetHelper* helper = internetHelper.get()) {
        // Init hands over the remote setting first, as the check that follows depends on it.
        helper->Init(MyFirebase::GetRemoteConfigInt("bp_require_internet", 1), nullptr);
        helper->CheckInternet();
    }
    // Comes last because it enables the reward panel, which should find the season and status
    // already up to date.
    ShowTab(BattlePassTabType::RewardPanel);
}

void PopupBattlePass::Hide() {
    SingletonPopup::Hide();
}

// Every tab other than RewardPanel leads to the quest panel. The answer is null when the panel is
// gone, and ShowTab then switches only the masks.
engine::GameObject* PopupBattlePass::panelOf(BattlePassTabType tab) const {
    if (tab == BattlePassTabType::RewardPanel)
        return panelBattlePassReward ? &panelBattlePassReward->gameObject() : nullptr;
    return panelBattlePassQuest ? &panelBattlePassQuest->gameObject() : nullptr;
}

// Turns the old tab off completely before turning the new one on. When both are the same, its
// panel goes off and on again and the second half decides, so the tab still ends up chosen.
void PopupBattlePass::ShowTab(BattlePassTabType tab) {
    const auto masks = [this](BattlePassTabType which) {
        return which == BattlePassTabType::RewardPanel
                   ? std::pair{tabRewardChooseMask, tabRewardNotChooseMask}
                   : std::pair{tabQuestChooseMask, tabQuestNotChooseMask};
    };
    const auto [oldChosen, oldOther] = masks(currentTab);
    if (engine::GameObject* panel = panelOf(currentTab)) panel->setActive(false);
    setShown(oldChosen, false);
    setShown(oldOther, true);
    const auto [chosen, other] = masks(tab);
    if (engine::GameObject* panel = panelOf(tab)) panel->setActive(true);
    setShown(chosen, true);
    setShown(other, false);
    // The premium button is offered beside the reward tracks only and disappears on the quest tab.
    PopupBuilder::SetShown(btnPass, tab == BattlePassTabType::RewardPanel);
    // Written last, since the first half of this method needs the previous tab to know what to
    // switch off.
    currentTab = tab;
}

void PopupBattlePass::UpdateBPStatus() {
    UpdateProgressBar();
    UpdateButton();
    CheckNoti();
}

// Draws progress inside the current level, not in total. With a current threshold of 100, a next
// one of 250 and 160 tokens held, the text is 60/150 and the bar is filled to 0.4.
void PopupBattlePass::UpdateProgressBar() {
    const int32_t level = BattlePassUtils::GetCurrentBPLevel();
    const auto gameData = DBHelper::GetGameData();
    const int32_t tokens = gameData && gameData->data ? gameData->data->bp_token : 0;
    const auto current = BattlePassUtils::GetCurrentReward();
    const auto next = BattlePassUtils::GetNextReward();
    int32_t from = current ? current->token : 0;
    const int32_t to = next ? next->token : 0;
    // Below the first threshold both rows are the first: count from nothing towards it.
    if (tokens < from) from = 0;
    PopupBuilder::SetText(txtBpLevel, std::to_string(level));
    // At the last level the current and next rows coincide: nothing is left to fill.
    const bool full = to <= from;
    PopupBuilder::SetText(txtBpProgress, full ? "MAX" : fmt::format("{0}/{1}", tokens - from, to - from));
    if (engine::ui::Image* bar = bpProgressBar.get())
        bar->setFillAmount(full ? 1.0f : static_cast<float>(tokens - from) / static_cast<float>(to - from));
    if (engine::ui::Image* vertical = bpProgressVerticalBar.get()) {
        engine::ui::RectTransform& rect = engine::ui::ensureRect(vertical->gameObject());
        // Ends the bar in the middle of the current level's row: at level 3 it covers the padding
        // plus 2.5 rows. The width is passed back unchanged.
        const float height = static_cast<float>(listRewardPaddingRight) +
                             (static_cast<float>(level) - 1.0f + 0.5f) * kRowHeight;
        rect.setSizeDelta({rect.sizeDelta().x, height});
    }
}

// Shows either the activated state or a price, so it has to run again after a purchase for the
// label to change.
void PopupBattlePass::UpdateButton() {
    engine::ui::Text* label = txt_PremiumPrice.get();
    if (label == nullptr) return;
    if (BattlePassUtils::IsPurchasedBP()) {
        label->setText(bpText("activated", "Activated"));
        label->setColor(Color::fromRgba8(96, 220, 96));
        return;
    }
    std::string price;
    if (const auto row = DBHelper::GetBattlePassNormalOffer()) {
        // An offer row without data is read as a default item, so the code below needs no further
        // check for it.
        const ShopItemData data = row->data.value_or(ShopItemData{});
        // The store is asked only when the row has a box and a product id, because its price comes
        // ready for display.
        if (row->box && data.iap_id)
            if (Purchaser* store = Purchaser::getInstance()) price = store->GetProductPrice(*data.iap_id);
        // Covers the cases where the store gave no price or was not asked: the table's own number
        // is shown behind a dollar sign. Without an offer row this is not reached and the label is
        // left empty.
        if (price.empty()) price = fmt::format("${0}", ShopTexts::Number(data.price));
    }
    label->setText(price);
    // Undoes the green of the activated state, which would otherwise remain on the reused label.
    label->setColor(Color::white());
}

// The notice belongs to the tab button, but the popup keeps handles to the masks only. Each mask
// is a direct child of its button, so its parent is the object to mark; moving the masks deeper
// would break this.
void PopupBattlePass::CheckNoti() {
    if (engine::GameObject* mask = tabRewardChooseMask.get())
        MyUtils::ShowNoticeOnObject(
            mask->transform().parent() != nullptr ? &mask->transform().parent()->gameObject() : nullptr,
            BattlePassUtils::HasUnclaimReward(), NoticeType::Notice);
    if (engine::GameObject* mask = tabQuestChooseMask.get())
        MyUtils::ShowNoticeOnObject(
            mask->transform().parent() != nullptr ? &mask->transform().parent()->gameObject() : nullptr,
            BattlePassUtils::HasUnclaimQuest(), NoticeType::Notice);
}

void PopupBattlePass::UpdateSeasonInfo() {
    const std::string code = dbBattlePassSeason ? dbBattlePassSeason->name_code.value_or("") : std::string();
    // The season's code completes the text key: a code of s3 looks up bp_name_s3.
    PopupBuilder::SetText(txtName,
                          LanguageUtils::GetLocalizeShort("bp_name_" + code, LanguageCategory::BattlePass));
    // The picture is replaced only when the season row has data and an address; otherwise the
    // banner keeps what it shows.
    if (dbBattlePassSeason && dbBattlePassSeason->data)
        if (const auto url = dbBattlePassSeason->data->TopBackgroundUrl())
            if (RemoteImage* banner = imgTopBg.get()) banner->LoadImageFromURL(*url, kMinImageSize, nullptr);
    const engine::Handle<PopupBattlePass> self(this);
    // The group is laid out again a moment after the name is set, so it is placed by the new
    // text's size. The handle covers a popup that is gone by then, and real time keeps the delay
    // independent of the game's clock.
    callDelayed(
        0.01, engine::TimeKind::Real,
        [self] {
            PopupBattlePass* live = self.get();
            engine::GameObject* group = live != nullptr ? live->groupName.get() : nullptr;
            if (group != nullptr)
                if (auto* layout = group->getComponent<engine::ui::HorizontalLayoutGroup>())
                    layout->rebuildNow();
        },
        "bp_group_name");
    UpdateTime();
}

// Depends on currentSeason, which Show sets beforehand. It writes the text once per call and does
// not schedule its own next update.
void PopupBattlePass::UpdateTime() {
    if (BattlePassUtils::IsSeasonRunning(currentSeason))
        PopupBuilder::SetText(txtSeasonTime, bpText("season_end_in", "Season end in: ") +
                                                 BattlePassUtils::GetTimeRemainString());
    else
        PopupBuilder::SetText(txtSeasonTime, bpText("season_ended", "Season ended"));
}

// Makes the progress text the place where the battle pass token effect ends. If the text or the
// effect manager is missing, nothing is changed.
void PopupBattlePass::UpdateCountFx() {
    engine::ui::Text* target = txtBpProgress.get();
    CountFXManager* fx = CountFXManager::getInstance();
    if (target != nullptr && fx != nullptr)
        fx->SetTargetTransform(&engine::ui::ensureRect(target->gameObject()),
                               CountFXManager::CountType::BattlePassToken);
}

void PopupBattlePass::ClickPurchase() {
    // The button stays visible after the purchase with its activated label, so a tap on it must
    // lead nowhere.
    if (BattlePassUtils::IsPurchasedBP()) return;
    // The event needs the season's name code, so it is skipped without a season row; the purchase
    // popup opens either way.
    if (dbBattlePassSeason)
        TkGameLog::FirebaseLogEvent(
            "battle_pass_purchase_click",
            AnalyticsParams{{"level", std::to_string(BattlePassUtils::GetCurrentBPLevel())},
                            {"season_id", std::to_string(currentSeason)},
                            {"name_code", dbBattlePassSeason->name_code.value_or("")}});
    if (PopupPurchaseBP* purchase = PopupPurchaseBP::getInstance()) purchase->Show();
}

// Changes the balance only. Saving and redrawing are left to the callers, which do both once the
// tokens are added.
void PopupBattlePass::addTesterTokens(int32_t amount) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return;
    DBHelper::IncreaseBPToken(gameData, amount, kTesterSource, nullptr);
}

// The order matters: the tokens are added and saved first, then the bar and the reward rows are
// redrawn from the new balance.
void PopupBattlePass::Add10BattlePassPoint() {
    if (!GameUtils::IsTester()) return;
    addTesterTokens(10);
    DBHelper::SaveGameData(DBHelper::GetGameData(), false);
    UpdateProgressBar();
    if (BattlePassRewardPanel* panel = panelBattlePassReward.get()) panel->UpdateItemList();
}

void PopupBattlePass::Add1LevelBattlePassPoint() {
    if (!GameUtils::IsTester()) return;
    const auto next = BattlePassUtils::GetNextReward();
    const auto gameData = DBHelper::GetGameData();
    // Adds just what is missing to the next threshold: with 160 held and the next at 250 it grants
    // 90. Nothing is added when the next reward or the game data is absent.
    if (next && gameData && gameData->data) addTesterTokens(next->token - gameData->data->bp_token);
    DBHelper::SaveGameData(gameData, false);
    UpdateProgressBar();
    if (BattlePassRewardPanel* panel = panelBattlePassReward.get()) panel->UpdateItemList();
}

// Goes up one threshold at a time, because each step looks up the next reward again from the
// balance the last one left. Every step saves and redraws, and the tester check happens inside it.
void PopupBattlePass::Add10LevelBattlePassPoint() {
    for (int32_t i = 0; i < 10; ++i)
        Add1LevelBattlePassPoint();
}
