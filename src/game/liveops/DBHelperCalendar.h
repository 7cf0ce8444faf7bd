// The login calendars: the weekly gift's state in the progress record and the calendar rows of a day.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct DailyGiftData;
struct DBDailyGift;

namespace DBHelper {

// The cached record's weekly gift state (the type does not select one). Made on first use with no day
// checked and both dates today at 00:00 local time, and stored in the record (not re-cached). Null
// without game data.
std::shared_ptr<DailyGiftData> GetPlayerDailyGift(const std::optional<std::string>& type);

// The day of the week of a running day: day mod 7, 7 for 0.
int32_t GetDailyRewardDayInWeek(int32_t day);
// The "daily" row of the day's day in the week, or null.
std::shared_ptr<DBDailyGift> GetDBDailyRewardByDay(int32_t day);
// The "chest" row at day mod 10 (10 for 0); null for an odd position or without a row.
std::shared_ptr<DBDailyGift> GetDBDailyRewardChestByDay(int32_t day);
// The "login_7_days" row of the day itself, or null.
std::shared_ptr<DBDailyGift> GetDBLogin7DaysRewardByDay(int32_t day);

// The daily calendar's running day count; 0 before the first counted day and without game data.
int32_t GetCurrentDailyRewardDay();
// By the device's local date: when it differs from the stored "daily_reward_last_time" (two days ago when
// absent), stores today, counts one more day (a day that begins a week clears the week's claims) and
// caches the game data; true then. The first check also stores "daily_reward_start_time" once.
bool IsNewDailyReward();
// Some chest of the current ten-day block up to the current day, or some day of the current week up to
// it, is unclaimed; false before the first counted day and without game data.
bool HasDailyRewardUnclaimed();

// ---- the 7-day login calendar, by the server-corrected clock ----
// With the clock synced: when the server date differs from the stored "login_7_days_reward_last_time"
// (user data; yesterday when absent or unreadable), stores the date, counts one more calendar day and
// caches the game data; true then. False with the clock not synced (the read starts a sync).
bool IsNewLogin7DaysDay();
// The calendar's day count; 0 before the first counted day and without game data.
int32_t GetCurrentLogin7DaysRewardDay();
// Whether the day's reward was claimed; a missing day reads unclaimed.
bool IsLogin7DaysRewardClaimed(int32_t day);

}  // namespace DBHelper
