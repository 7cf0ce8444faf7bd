// The quest popup: the daily, weekly and achievement panels under three tab buttons. Opening it runs the
// daily reset check and records the day's login, then shows the daily panel.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/quests/DailyQuestPanel.h"
#include "game/screens/quests/GameAchievementPanel.h"
#include "game/screens/quests/WeeklyQuestPanel.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/SingletonPopup.h"

// A tab button of the quest popup.
class DailyQuestTab : public engine::Component {
public:
    void SetActive(bool is_active);
    void OnClick();

    int32_t tabId = 0;
    engine::Color colorActive = engine::Color::white();
    engine::Color colorInactive = engine::Color::white();
    engine::Handle<engine::ui::Image> imgtab;
    engine::Handle<engine::ui::Text> txtName;
    engine::Handle<engine::GameObject> iconNotice;
    std::function<void(int32_t)> onClick;
};

class PopupDailyQuest : public SingletonPopup<PopupDailyQuest> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDailyQuest/PopupDailyQuest";
    static constexpr const char* kObjectName = "PopupDailyQuest";
    // The tabs' ids: the panel each one shows.
    static constexpr int32_t kTabDaily = 0;
    static constexpr int32_t kTabWeekly = 1;
    static constexpr int32_t kTabAchievement = 2;

    static PopupDailyQuest* getInstance() { return SingletonPopup::getInstance(kTemplatePath, kObjectName); }
    static engine::GameObject* BuildTemplate();

    void Show() override;
    // The base hide runs 0.1 s of real time later, after the hide animation when there is one.
    void Hide() override;
    void OnFinishHide();
    void ShowDailyQuestPanel();
    // Brings the panel of a tab forward and refreshes it.
    void ShowTab(int32_t tabId);

    engine::Handle<AnimShowUI> animShowUI;
    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<DailyQuestPanel> dailyQuestPanel;
    engine::Handle<WeeklyQuestPanel> weeklyQuestPanel;
    engine::Handle<GameAchievementPanel> gameAchievementPanel;
    std::vector<engine::Handle<DailyQuestTab>> listTab;
};
