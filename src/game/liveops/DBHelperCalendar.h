// The login calendars: the weekly gift's state in the progress record and the calendar rows of a day.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "game/database/RecordList.h"

struct DailyGiftData;
struct DBDailyGift;

namespace DBHelper {

// Every row of the type (exact), in table order.
RecordList<DBDailyGift> GetDailyGiftConfig(const std::string& type);

// The cached record's weekly gift state (the type does not select one). Made on first use with no day
// checked and both dates today at 00:00 local time, and stored in the record (not re-cached). Null
// without game data.
std::shared_ptr<DailyGiftData> GetPlayerDailyGift(const std::optional<std::string>& type);
// Starts the gift's cycle again: both dates today at 00:00 local time, no day checked; stored in the
// record (not saved).
void ResetWeeklyGift(DailyGiftData& record);
// Whole days from the cycle's first day to today's local date; negative with the clock before it.
int32_t GetWeeklyGiftDayIndex(const DailyGiftData& record);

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
int32_t GetCurrentDailyRewardDayInWeek();
// The first running day of the week holding `day`: 1, 8, 15...
int32_t GetDailyRewardWeekStart(int32_t day);
// The base of the ten-day block holding `day` (0, 10, 20...): its chests are base + 2 to base + 10.
int32_t GetDailyRewardChestBase(int32_t day);
// The days of the block reached by `day`, 1 to 10 (0 before the first day).
int32_t GetDailyRewardBlockProgress(int32_t day);
// The claim flag of the running day's day in the week; a missing day reads unclaimed.
bool IsDailyRewardClaimed(int32_t day);
// The claim flag of the chest at its running day; a missing day reads unclaimed.
bool IsDailyRewardChestClaimed(int32_t day);
// The local dates kept in user data; the start date is stored as today when empty, the last date reads
// two days ago when absent or unreadable. The setters store today's local date.
engine::DateTime GetDailyRewardStartTime();
engine::DateTime GetDailyRewardLastTime();
void SetDailyRewardStartTime();
void SetDailyRewardLastTime();
// By the device's local date: when it is later than the stored "daily_reward_last_time" (two days ago when
// absent or unreadable, which is logged), stores today, counts one more day (a day that begins a week clears
// the week's claims) and caches the game data; true then. The first check also stores
// "daily_reward_start_time" once.
bool IsNewDailyReward();
// Some chest of the current ten-day block up to the current day, or some day of the current week up to
// it, is unclaimed; false before the first counted day and without game data.
bool HasDailyRewardUnclaimed();

// ---- the 7-day login calendar, by the server-corrected clock ----
// With the clock synced: when the server date is later than the stored "login_7_days_reward_last_time"
// (user data; yesterday when absent or unreadable), stores the date, counts one more calendar day and
// caches the game data; true then. False with the clock not synced (the read starts a sync).
bool IsNewLogin7DaysDay();
// The calendar's day count; 0 before the first counted day and without game data.
int32_t GetCurrentLogin7DaysRewardDay();
// Whether the day's reward was claimed; a missing day reads unclaimed.
bool IsLogin7DaysRewardClaimed(int32_t day);

}  // namespace DBHelper
