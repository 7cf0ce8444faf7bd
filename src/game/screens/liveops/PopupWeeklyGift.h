// The weekly gift: seven days of gifts counted by the local date from the cycle's first day. Today's gift
// is claimed once, or doubled by a rewarded ad; a cycle whose last day has passed starts again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/GiftTables.h"
#include "game/ui/SingletonPopup.h"

// One day of the cycle: its picture, day label, gold and ruby amounts, and the today, claimed, missed
// and locked looks.
class WeeklyGiftItem : public engine::Component {
public:
    static constexpr float kWidth = 132.0f;
    static constexpr float kHeight = 200.0f;
    static WeeklyGiftItem* Create(engine::GameObject* parent);

    // Day `index` of the cycle shown against today's index `dayCheck`: `isReceived` is this day's claim,
    // `hasReceived` today's.
    void SetUp(const DBDailyGift& dailyGift, int32_t index, int32_t dayCheck, bool isReceived,
               engine::DateTime nextDay, bool hasReceived);
    // The day's picture, grey for a missed day.
    void LoadIcon(int32_t index, bool isDisable);
    void ShowCheckReceive(bool isShow);
    void ShowLock(bool isLock);
    // The gold and ruby of the day's gift; blocks without an amount are hidden.
    void UpdateItemList(const DBDailyGift& dailyGift);

    engine::Handle<engine::GameObject> check_received;
    engine::Handle<engine::GameObject> icon_lock;
    engine::Handle<engine::GameObject> hightlight_today;
    engine::Handle<engine::ui::Text> txtDayIndex;
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::GameObject> bg_current;
    engine::Handle<engine::GameObject> bg_prev;
    engine::Handle<engine::GameObject> bg_next;
    engine::Handle<engine::GameObject> itemGold;
    engine::Handle<engine::ui::Text> txtGold;
    engine::Handle<engine::GameObject> itemRuby;
    engine::Handle<engine::ui::Text> txtRuby;
    engine::Handle<engine::ui::Text> txtExtra;
    engine::DateTime _nextDay;
    int32_t dayIndex = 0;
};

class PopupWeeklyGift : public SingletonPopup<PopupWeeklyGift> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/DailyGift/PopupWeeklyGift";
    static constexpr const char* kObjectName = "PopupWeeklyGift";
    static constexpr const char* WEEKLY_GIFT_TYPE = "week";
    static constexpr int32_t kDays = 7;
    static constexpr const char* kAdPlacement = "daily_gift_x2";

    static PopupWeeklyGift* getInstance();
    static engine::GameObject* BuildTemplate();

    // The gift is enabled ("enable_daily_gift"), has rows, and the clock is not before the cycle's first
    // day.
    static bool CanShowWeeklyGift();
    // Whether today's gift is due; shown when due or forced, else hidden. A cycle past its last day starts
    // again with its first day due.
    bool CheckAndShow(bool isForceShow);
    bool ShowDetail() { return CheckAndShow(true); }
    // Claims today's gift (doubled with `x2`) when it is due, else closes.
    void ClickReceive(bool x2);
    void ClickReceiveOnce() { ClickReceive(false); }
    // A rewarded ad, then the doubled claim; nothing when the ad is not watched.
    void ClickWatchAdX2();
    // Posts "OnCloseWeeklyGift" and removes the popup.
    void ClickHidePopup();
    // A claim or its ad is running.
    bool IsBusy() const { return busy_; }

    engine::Handle<engine::ui::Button> btnReceive;
    engine::Handle<engine::ui::Button> btnWatchAd;
    engine::Handle<engine::ui::Text> receiveText;
    int32_t dayIndex = -1;
    std::vector<engine::Handle<WeeklyGiftItem>> listGiftItems;

private:
    // Lays out the seven days; false (the popup is then hidden) with fewer than seven rows or widgets.
    bool UpdateItem(int32_t index, engine::DateTime nextDay);
    void SetImgReceive(bool isActive);
    static engine::Task<void> ClaimTask(engine::Handle<PopupWeeklyGift> self, DBDailyGift row, bool x2);
    static engine::Task<void> WatchAdTask(engine::Handle<PopupWeeklyGift> self, DBDailyGift row);
    // Today's row, when the day index is in range.
    std::shared_ptr<DBDailyGift> todayRow() const;

    bool busy_ = false;
};
