// The quest popup and its template.
#include "game/screens/quests/PopupDailyQuest.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/QuestRowParts.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds a popup with three tab buttons over three panels that share one area, and switches
// between them. A tab click passes the tab's id through its callback to ShowTab, which sets the
// title, the tab colours and the active panel, then refreshes that panel. Opening the popup goes
// through the same path with the daily id. Closing starts the hide animation, if there is one, and
// leaves the real hide to a delayed call. Callbacks hold handles, not raw pointers, so they do
// nothing once their target is gone.
constexpr float kPanelWidth = 580.0f;
constexpr float kPanelHeight = 860.0f;
// The panel's centre sits below the body's so that its top clears the tabs: -75 + 430 = 355, while
// the tabs, 60 high and centred at 395, end at 365. Changing the height or the tab row means
// working this out again.
constexpr float kPanelY = -75.0f;

const Color kTabActive = Color::fromRgba8(236, 168, 56);
const Color kTabInactive = Color::fromRgba8(96, 104, 140);

std::string questText(const char* key) {
    return LanguageUtils::GetLocalizeShort(key, LanguageCategory::DailyQuest_Achie);
}

engine::GameObject* panelObject(const char* name, engine::GameObject* body) {
    return engine::ui::createElement(
        name, body, ElementOptions::at({0.5f, 0.5f}, {0.0f, kPanelY}, {kPanelWidth, kPanelHeight}));
}

DailyQuestTab* tab(engine::GameObject* body, int32_t id, const char* key, float x) {
    engine::ui::Button* button = PopupBuilder::CaptionButton("Tab" + std::to_string(id), body, {x, 395.0f},
                                                             {184.0f, 60.0f}, kTabInactive);
    auto* tab = button->gameObject().addComponent<DailyQuestTab>();
    tab->tabId = id;
    tab->colorActive = kTabActive;
    tab->colorInactive = kTabInactive;
    tab->imgtab = button->gameObject().getComponent<engine::ui::Image>();
    tab->txtName = PopupBuilder::CaptionOf(button);
    tab->txtName->setText(questText(key));
    tab->txtName->setFontSize(22.0f);
    tab->txtName->setColor(Color::white());
    tab->iconNotice = QuestRowParts::NoticeBadge(&button->gameObject(), 80.0f, 22.0f);
    // The listener lives in the button and may outlast this call, so it captures a handle and
    // looks the tab up on each click. The popup's own callback is assigned later, in
    // BuildTemplate.
    const engine::Handle<DailyQuestTab> self(tab);
    button->onClick().addListener([self] {
        if (DailyQuestTab* live = self.get()) live->OnClick();
    });
    return tab;
}

void buildWeekly(WeeklyQuestPanel* panel, engine::GameObject* object) {
    panel->timer = PopupBuilder::Label("TxtTimer", object, {0.0f, 405.0f}, {540.0f, 36.0f}, 22.0f);
    panel->timer->setColor(Color::fromRgba8(236, 238, 246));
    engine::ui::Image* token = engine::ui::createImage(
        "ImgToken", object, ElementOptions::at({0.5f, 0.5f}, {-250.0f, 330.0f}, {56.0f, 56.0f}),
        "Images/UI/weekly_quest_token");
    panel->weekly_quest_token =
        PopupBuilder::Label("TxtToken", &token->gameObject(), {0.0f, -36.0f}, {90.0f, 28.0f}, 20.0f);
    panel->weekly_quest_token->setColor(Color::white());
    panel->weekly_quest_token->setOutline(Color::fromRgba8(20, 20, 20), 1.5f);
    engine::ui::Image* fill = QuestRowParts::Bar("TokenBar", object, {30.0f, 330.0f}, {440.0f, 20.0f},
                                                 Color::fromRgba8(120, 150, 255));
    panel->progressBar = fill;
    // Bar returns the fill image, whose parent is the bar's background. The chests hang on that
    // background, so they don't depend on the fill.
    engine::GameObject* back = &fill->gameObject().transform().parent()->gameObject();
    // The 440-wide bar is split into four steps of 110, each shifted left by 38, which puts the
    // chests at x = 72, 182, 292 and 402. A different bar width or chest count needs a new step.
    for (int32_t i = 0; i < 4; ++i)
        panel->listChest.emplace_back(QuestChest::Create("QuestChest" + std::to_string(i + 1), back,
                                                         {110.0f * static_cast<float>(i + 1) - 38.0f, 8.0f}));
    // The height is the panel's 860 less 150 kept for the timer and token row, and the -75 shift
    // is half of that 150, which keeps the list at the bottom.
    panel->questsHolder = QuestRowParts::List("ScrollQuest", object, -75.0f, 710.0f);
}

}  // namespace

// ---- the tab ----

void DailyQuestTab::SetActive(bool is_active) {
    if (engine::ui::Image* image = imgtab.get()) image->setColor(is_active ? colorActive : colorInactive);
}

void DailyQuestTab::OnClick() {
    if (onClick) onClick(tabId);
}

// ---- the popup ----

engine::GameObject* PopupDailyQuest::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupDailyQuest>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 1060.0f})->gameObject();
    popup->txtTitle = PopupBuilder::Label("TxtTitle", body, {0.0f, 478.0f}, {460.0f, 56.0f}, 32.0f);
    popup->txtTitle->setBold(true);
    popup->txtTitle->setColor(Color::fromRgba8(255, 255, 255));

    const engine::Handle<PopupDailyQuest> self(popup);
    // Tabs 184 wide placed 192 apart leave a gap of 8 between neighbours.
    const struct {
        int32_t id;
        const char* key;
        float x;
    } tabs[] = {{kTabDaily, "tab_daily", -192.0f},
                {kTabWeekly, "tab_weekly", 0.0f},
                {kTabAchievement, "tab_achievement", 192.0f}};
    for (const auto& t : tabs) {
        DailyQuestTab* button = tab(body, t.id, t.key, t.x);
        button->onClick = [self](int32_t id) {
            if (PopupDailyQuest* live = self.get()) live->ShowTab(id);
        };
        popup->listTab.emplace_back(button);
    }

    engine::GameObject* daily = panelObject("DailyQuestPanel", body);
    auto* dailyPanel = daily->addComponent<DailyQuestPanel>();
    dailyPanel->popupDaily = root;
    dailyPanel->questsHolder = QuestRowParts::List("ScrollQuest", daily, 0.0f, kPanelHeight);
    popup->dailyQuestPanel = dailyPanel;

    engine::GameObject* weekly = panelObject("WeeklyQuestPanel", body);
    auto* weeklyPanel = weekly->addComponent<WeeklyQuestPanel>();
    weeklyPanel->popupDaily = root;
    buildWeekly(weeklyPanel, weekly);
    popup->weeklyQuestPanel = weeklyPanel;
    // The weekly and achievement panels start inactive, which matches the daily tab that Show
    // selects.
    weekly->setActive(false);

    engine::GameObject* achievements = panelObject("GameAchievementPanel", body);
    auto* achievementPanel = achievements->addComponent<GameAchievementPanel>();
    achievementPanel->popupDaily = root;
    achievementPanel->achievementHolder =
        QuestRowParts::List("ScrollAchievement", achievements, 0.0f, kPanelHeight);
    popup->gameAchievementPanel = achievementPanel;
    achievements->setActive(false);

    engine::ui::Button* close = PopupBuilder::CloseButton(body, {262.0f, 488.0f}, {60.0f, 60.0f});
    PopupBuilder::OnClick(close, popup, &PopupDailyQuest::Hide);
    root->setActive(false);
    return root;
}

void PopupDailyQuest::Show() {
    SingletonPopup::Show();
    if (DailyQuestPanel* panel = dailyQuestPanel.get()) panel->gameObject().setActive(true);
    // The reset check comes before the login is recorded, so that the login counts after any
    // reset, and both come before the panel is refreshed, so that it shows their result.
    DailyQuestUtils::CheckAndResetDailyQuest();
    DailyQuestUtils::RecordLoginDailyQuest();
    ShowDailyQuestPanel();
}

void PopupDailyQuest::Hide() {
    // The popup can be destroyed during the delay, so the delayed call goes through a handle. It
    // is scheduled whether or not there is an animation, so the popup is hidden in both cases.
    const engine::Handle<PopupDailyQuest> self(this);
    CallFuncDelay::CallFunc(
        0.1f, true,
        [self] {
            if (PopupDailyQuest* live = self.get()) live->OnFinishHide();
        },
        aliveCheck());
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
}

void PopupDailyQuest::OnFinishHide() {
    // Names the base class on purpose: a plain Hide() would reach the override above and schedule
    // another delayed hide instead of finishing this one.
    SingletonPopup::Hide();
}

void PopupDailyQuest::ShowDailyQuestPanel() {
    ShowTab(kTabDaily);
}

void PopupDailyQuest::ShowTab(int32_t tabId) {
    static constexpr const char* kTitles[] = {"Daily Quest", "Weekly Quest", "Achievement"};
    // The id is used below as an index into both the titles and the panels, so anything outside 0
    // to 2 is dropped here. A new tab needs an entry in both arrays, in id order, and a larger
    // loop bound.
    if (tabId < kTabDaily || tabId > kTabAchievement) return;
    PopupBuilder::SetText(txtTitle, questText(kTitles[tabId]));
    for (const auto& handle : listTab)
        if (DailyQuestTab* button = handle.get()) button->SetActive(button->tabId == tabId);
    // Panels are switched before the refresh, so UpdateUI runs on a panel that has already been
    // made active, and the other two stay unrefreshed until their tab is chosen.
    engine::Component* panels[] = {dailyQuestPanel.get(), weeklyQuestPanel.get(), gameAchievementPanel.get()};
    for (int32_t i = 0; i < 3; ++i)
        if (panels[i] != nullptr) panels[i]->gameObject().setActive(i == tabId);
    if (tabId == kTabDaily) {
        if (DailyQuestPanel* panel = dailyQuestPanel.get()) panel->UpdateUI();
    } else if (tabId == kTabWeekly) {
        if (WeeklyQuestPanel* panel = weeklyQuestPanel.get()) panel->UpdateUI();
    } else if (GameAchievementPanel* panel = gameAchievementPanel.get()) {
        panel->UpdateUI();
    }
}
