// The daily reward calendar: the day count, the ten-day bar with its five chests, the seven days of the
// current week and the time left until the next local day. Days and chests reached and unclaimed are
// claimed by a tap; one claim at a time, until its reward display closes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/GiftTables.h"
#include "game/ui/ItemReward.h"
#include "game/ui/SingletonPopup.h"

// One chest of the ten-day bar, opened at its absolute day.
class DailyRewardChest : public engine::Component {
public:
    static constexpr float kSize = 96.0f;
    static DailyRewardChest* Create(engine::GameObject* parent);

    // The chest's goal day; its label shows it.
    void Set(int32_t day);
    // Reached when the day count is at least the goal: lit with the notice dot while unclaimed, open once
    // claimed. Before its day: closed, no light, no dot.
    void Refresh();
    // Reached and unclaimed only: onClick with the goal day.
    void Click();

    int32_t day = 0;
    int32_t goal_point = 0;
    engine::Color chestClose = engine::Color::fromRgba8(120, 84, 52);
    engine::Color chestOpen = engine::Color::fromRgba8(226, 180, 64);
    engine::Handle<engine::ui::Image> chest;
    engine::Handle<engine::GameObject> highlight;
    engine::Handle<engine::ui::Text> point;
    std::function<void(int32_t)> onClick;
    bool is_completed = false;
    bool is_claimed = false;
};

// One day of the current week: the icons of its "daily" row, checked once claimed.
class DailyRewardItem : public engine::Component {
public:
    static constexpr float kWidth = 180.0f;
    static constexpr float kHeight = 150.0f;
    static DailyRewardItem* Create(engine::GameObject* parent);

    // The slot of an absolute day; hidden when its day in the week has no row.
    void Set(int32_t day);
    // Future days show plainly; reached days show their check marks when claimed, else the light and dot.
    void Refresh();
    // Reached and unclaimed only: claimReward with the absolute day.
    void Click();

    std::shared_ptr<DBDailyGift> dbDailyReward;
    int32_t totalDay = 0;
    int32_t dayInWeek = 0;
    engine::Handle<engine::GameObject> rewardHolder;
    std::vector<engine::Handle<ItemReward>> listItems;
    engine::Handle<engine::GameObject> highlight;
    engine::Handle<engine::ui::Text> txtDay;
    std::function<void(int32_t)> claimReward;
};

class PopupDailyReward : public SingletonPopup<PopupDailyReward> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/dailyGift/PopupDailyReward";
    static constexpr const char* kObjectName = "PopupDailyReward";
    static constexpr int32_t kChests = 5;
    static constexpr int32_t kDays = 7;
    // Real seconds after the day's end before the new day is counted and the slots rebuilt.
    static constexpr float kNewDayDelay = 2.0f;

    // The live popup, else a new one (the template registered on first use when missing).
    static PopupDailyReward* getInstance();
    static engine::GameObject* BuildTemplate();

    // Counts a new day when the date changed, then lays out the title, day count, bar, chests and days.
    void Show() override;
    void ClickClose() { Hide(); }
    // The text "Refresh time: " with the whole seconds left today (0 at one second or less).
    void RefreshTime();
    void ClaimChest(int32_t day);
    void ClaimDay(int32_t day);
    // Redraws every chest and day.
    void RefreshSlots();
    // A claim is waiting for its reply or its reward display.
    bool IsClaiming() const { return claiming_; }

    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<engine::ui::Text> txtCurrentDay;
    engine::Handle<engine::ui::Text> txtRefreshTime;
    engine::Handle<engine::ui::Text> txtProgress;
    engine::Handle<engine::ui::Image> progressFill;
    std::vector<engine::Handle<DailyRewardChest>> listChests;
    std::vector<engine::Handle<DailyRewardItem>> listItems;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    static engine::Task<void> Claim(engine::Handle<PopupDailyReward> self, bool chest, int32_t day);
    // One second of the countdown; a tick of an earlier showing stops.
    void tick(uint32_t showing);

    bool claiming_ = false;
    uint32_t showing_ = 0;
};
