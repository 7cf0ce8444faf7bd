// Configuration tables of the two timed live events: the battle pass (seasons, tasks, reward track) and the
// season event (calendar row, quests, lucky-wheel slots and the tables it delivers without readers).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/time/DateTime.h"
#include "game/core/EnumNames.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"
#include "game/database/TableMapper.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/SeasonEventQuestType.h"
#include "game/database/records/WebAddress.h"

// The battle-pass counters that task rows name in `action`.
enum class BattlePassQuestVariable : int32_t {
    Login = 0,
    ClearStage = 1,
    DefeatEnemy = 2,
    ClearBossRaid = 3,
    ClearGoldRush = 4,
    OpenChest = 5,
    WatchAds = 6,
};

template <>
struct EnumNames<BattlePassQuestVariable> {
    static constexpr EnumName<BattlePassQuestVariable> entries[] = {
        {BattlePassQuestVariable::Login, "Login"},
        {BattlePassQuestVariable::ClearStage, "ClearStage"},
        {BattlePassQuestVariable::DefeatEnemy, "DefeatEnemy"},
        {BattlePassQuestVariable::ClearBossRaid, "ClearBossRaid"},
        {BattlePassQuestVariable::ClearGoldRush, "ClearGoldRush"},
        {BattlePassQuestVariable::OpenChest, "OpenChest"},
        {BattlePassQuestVariable::WatchAds, "WatchAds"},
    };
};

// ---- battle pass ------------------------------------------------------------------------------------------

struct BattlePassSeasonConfigData {
    std::optional<std::string> token_ic;    // web address of the season's token icon
    std::optional<std::string> top_bg_img;  // web address of the screen's top background
    std::optional<std::string> battle_pass_name;

    // The addresses to load; none unless they are http or https addresses.
    std::optional<std::string> TokenIconUrl() const { return WebAddressOrNone(token_ic); }
    std::optional<std::string> TopBackgroundUrl() const { return WebAddressOrNone(top_bg_img); }

    static const RecordFields<BattlePassSeasonConfigData>& fields();
};

struct DBBattlePassSeason {
    int32_t id = 0;
    int32_t version = 0;
    int32_t season = 0;
    int32_t show = 0;  // below 1 the season never runs
    std::optional<std::string> name_code;
    engine::DateTime start_date;  // compared with the UTC time
    engine::DateTime end_date;    // exclusive
    std::optional<BattlePassSeasonConfigData> data;

    bool IsRunning(const engine::DateTime& utcNow) const {
        return show >= 1 && start_date <= utcNow && utcNow < end_date;
    }
    // Whole days since start_date, and those days divided by 7 (both negative before the start).
    int32_t DayIndex(const engine::DateTime& utcNow) const;
    int32_t WeekIndex(const engine::DateTime& utcNow) const { return DayIndex(utcNow) / 7; }

    // The first running season in list order, or null.
    static std::shared_ptr<DBBattlePassSeason> GetRunningSeason(const RecordList<DBBattlePassSeason>& rows,
                                                                const engine::DateTime& utcNow);
    // The running season's number; with none running the last row's (the ended season), 0 without rows.
    static int32_t GetCurrentSeasonNumber(const RecordList<DBBattlePassSeason>& rows,
                                          const engine::DateTime& utcNow);

    std::string getId() const { return std::to_string(season); }

    static const RecordFields<DBBattlePassSeason>& fields();
};

struct BattlePassTaskConfigData {
    static const RecordFields<BattlePassTaskConfigData>& fields();
};

struct DBBattlePassTask {
    int32_t id = 0;
    int32_t version = 0;
    int32_t season = 0;
    int32_t quest_id = 0;               // progress key "BpTask-{quest_id}"
    std::optional<std::string> type;    // "daily" or "weekly", letter case ignored
    std::optional<std::string> action;  // a BattlePassQuestVariable member name, letter case ignored
    int32_t goal = 0;
    std::optional<std::vector<ItemRewardDataConfig>> rewards;
    std::optional<BattlePassTaskConfigData> data;

    bool IsDaily() const;
    bool IsWeekly() const;
    // True when `action` names the counter, letter case ignored.
    bool CountsFor(BattlePassQuestVariable variable) const;

    // The season's daily (or weekly) rows, in list order.
    static RecordList<DBBattlePassTask> GetSeasonTasks(const RecordList<DBBattlePassTask>& rows,
                                                       int32_t season, bool daily);
    // `count` of the candidates drawn without repeats (all of them, in list order, when there are fewer);
    // none for a count below 1.
    static RecordList<DBBattlePassTask> DrawTasks(const RecordList<DBBattlePassTask>& candidates,
                                                  int32_t count, engine::Random& random);
    // The first of the season's daily (or weekly) rows that counts for the variable, or null.
    static std::shared_ptr<DBBattlePassTask> FirstTaskFor(const RecordList<DBBattlePassTask>& rows,
                                                          int32_t season, bool daily,
                                                          BattlePassQuestVariable variable);

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBBattlePassTask>& fields();
};

struct BattlePassRewardConfigData {
    static const RecordFields<BattlePassRewardConfigData>& fields();
};

// One level of a season's reward track; a season's rows are listed by rising token.
struct DBBattlePassReward {
    int32_t id = 0;
    int32_t version = 0;
    int32_t season = 0;
    int32_t rewardId = 0;  // level number; claim key "BpReward-{rewardId}"
    int32_t token = 0;     // points needed in total to reach this level
    std::optional<std::vector<ItemRewardDataConfig>> box_normal;  // free track; absent: none
    std::optional<std::vector<ItemRewardDataConfig>> box_bp;      // premium track; absent: none
    std::optional<BattlePassRewardConfigData> data;

    // The level row of `points` among one season's rows: the last whose token is at most the points, the
    // first while below it; null without rows.
    static std::shared_ptr<DBBattlePassReward> GetLevelRow(const RecordList<DBBattlePassReward>& seasonRows,
                                                           int32_t points);

    std::string getId() const { return std::to_string(season) + "_" + std::to_string(rewardId); }

    static const RecordFields<DBBattlePassReward>& fields();
};

// ---- season event -----------------------------------------------------------------------------------------

struct SeasonEventConfigData {
    std::optional<std::string> currency1;
    std::optional<std::string> icon_url;
    std::optional<std::string> spin_title_url;
    std::optional<std::string> bg_img_url;

    static const RecordFields<SeasonEventConfigData>& fields();
};

// The season event: only the first row in list order counts.
struct DBSeasonEventConfig {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> event_code;
    std::optional<std::string> event_activity;
    std::optional<std::string> event_name;
    std::optional<std::string> start_date;  // date-time texts of the server's writing
    std::optional<std::string> end_date;
    std::optional<std::string> show_date;
    std::optional<std::string> hide_date;
    std::optional<SeasonEventConfigData> data;

    // A date text read by the general date-time parser; none for an absent or unreadable text.
    static std::optional<engine::DateTime> ParseDate(const std::optional<std::string>& text);
    // The season event: the first row, or null.
    static std::shared_ptr<DBSeasonEventConfig> GetSeasonEvent(const RecordList<DBSeasonEventConfig>& rows);

    std::string getId() const { return event_code.value_or(""); }

    static const RecordFields<DBSeasonEventConfig>& fields();
};

struct DBSeasonEventQuest {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> event_code;
    std::optional<std::string> questId;
    std::optional<std::vector<ItemRewardDataConfig>> rewards;
    std::optional<std::string> variable;  // a SeasonEventQuestType member name, exact
    int32_t value = 0;

    // The first row in list order whose variable names the type, or null.
    static std::shared_ptr<DBSeasonEventQuest> GetQuestForType(const RecordList<DBSeasonEventQuest>& rows,
                                                               SeasonEventQuestType type);

    std::string getId() const { return questId.value_or(""); }

    static const RecordFields<DBSeasonEventQuest>& fields();
};

struct SeasonEventItemData {
    float spin_rate = 0;  // the slot's weight on the wheel

    static const RecordFields<SeasonEventItemData>& fields();
};

// A slot of the season event's lucky wheel.
struct DBSeasonEventItem {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> event_code;
    std::optional<std::string> item_id;
    std::optional<std::vector<ItemRewardDataConfig>> item_data;
    std::optional<SeasonEventItemData> data;

    // The slot's weight; a slot without data, or with a weight that is negative or not a number, has none.
    float Weight() const;
    static float WeightSum(const RecordList<DBSeasonEventItem>& slots);
    // The first slot in list order whose running sum of weights exceeds `draw`; a draw at the sum (the top
    // of the range) takes the last slot with weight. Null when no slot has weight, or the draw is outside
    // 0 to the sum.
    static std::shared_ptr<DBSeasonEventItem> PickByDraw(const RecordList<DBSeasonEventItem>& slots,
                                                         float draw);
    // A spin: a uniform draw from 0 to the weight sum; no draw at all (and null) when the sum is 0.
    static std::shared_ptr<DBSeasonEventItem> Spin(const RecordList<DBSeasonEventItem>& slots,
                                                   engine::Random& random);

    std::string getId() const { return item_id.value_or(""); }

    static const RecordFields<DBSeasonEventItem>& fields();
};

struct SeasonRewardData {
    std::optional<std::string> color;
    std::optional<std::string> size;

    static const RecordFields<SeasonRewardData>& fields();
};

// Delivered and stored; no rule reads it.
struct DBSeasonEventReward {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> event_code;
    int32_t reward_id = 0;
    int32_t type = 0;
    std::optional<std::string> item_reward;
    int32_t day = 0;
    std::optional<SeasonRewardData> data;

    std::string getId() const { return std::to_string(reward_id); }

    static const RecordFields<DBSeasonEventReward>& fields();
};

struct SeasonSpinItemData {
    int32_t drop_after = 0;
    std::optional<std::string> color;
    std::optional<std::string> size;
    int32_t id = 0;
    int32_t level = 0;

    static const RecordFields<SeasonSpinItemData>& fields();
};

struct DBSeasonSpinItem {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> event_code;
    std::optional<std::string> item;
    int32_t rate = 0;
    std::optional<SeasonSpinItemData> data;

    // The highest data.level over the rows, never less than 1.
    static int32_t GetTopLevel(const RecordList<DBSeasonSpinItem>& rows);
    // The rows whose data.level is `level`, in list order.
    static RecordList<DBSeasonSpinItem> GetByLevel(const RecordList<DBSeasonSpinItem>& rows, int32_t level);

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBSeasonSpinItem>& fields();
};

struct SeasonSpinPriceData {
    int32_t id = 0;
    int32_t level = 0;

    static const RecordFields<SeasonSpinPriceData>& fields();
};

// Delivered and stored; no rule reads it. Its db_data text travels in the JSON form beside data.
struct DBSeasonSpinPrice {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> event_code;
    int32_t roll_count = 0;
    int32_t price = 0;
    std::optional<SeasonSpinPriceData> data;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBSeasonSpinPrice>& fields();
};
