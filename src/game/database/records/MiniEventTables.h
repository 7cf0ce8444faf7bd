// Configuration tables of the token mini-events: reward chests and smash-point tiers, dice-board squares and
// whack-a-mole kinds; and two row-shaped records that are no tables.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/database/JsonCodecs.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"
#include "game/database/TableMapper.h"
#include "game/database/models/MiniEventKinds.h"
#include "game/database/records/ItemRewardData.h"

enum class MiniEventType : int32_t {
    Monopoly = 0,
    WhackAMole = 1,
    MatchThree = 2,
    TileConnect = 3,
    PunBall = 4
};

enum class MiniEventRewardCategory : int32_t { Progress = 0, WhackAMoleSmashPoint = 1 };

template <>
struct EnumNames<MiniEventType> {
    static constexpr EnumName<MiniEventType> entries[] = {
        {MiniEventType::Monopoly, "Monopoly"},     {MiniEventType::WhackAMole, "WhackAMole"},
        {MiniEventType::MatchThree, "MatchThree"}, {MiniEventType::TileConnect, "TileConnect"},
        {MiniEventType::PunBall, "PunBall"},
    };
};

// The name code of a mini event, as its rows and the progress record key it: "mini_event_" + the member
// name in lower case ("mini_event_whackamole").
std::string MiniEventNameCode(MiniEventType type);

template <>
struct EnumNames<MiniEventRewardCategory> {
    static constexpr EnumName<MiniEventRewardCategory> entries[] = {
        {MiniEventRewardCategory::Progress, "Progress"},
        {MiniEventRewardCategory::WhackAMoleSmashPoint, "WhackAMoleSmashPoint"},
    };
};

// A progress chest or a smash-point tier of a mini-event.
struct DBMiniEventReward {
    int32_t id = 0;
    int32_t version = 0;
    int32_t index = 0;                                // chest number within its event
    std::optional<std::string> mini_event_name_code;  // "mini_event_" + the MiniEventType name in lower case
    std::optional<std::string> category;              // a MiniEventRewardCategory member name
    int32_t show_reward_item = 0;
    int32_t goal = 0;  // reward points of a chest, smash points of one game for a tier
    std::optional<std::vector<ItemRewardDataConfig>> rewards;
    std::optional<OrderedMap<std::string, std::string>> data;

    // "Progress" with letter case ignored.
    bool IsProgressChest() const;
    // "WhackAMoleSmashPoint" exactly.
    bool IsSmashPointTier() const;
    // The rows of an event (name code exact) of one category, matched as the two tests above, in list order.
    static RecordList<DBMiniEventReward> GetByCategory(const RecordList<DBMiniEventReward>& rows,
                                                       std::string_view miniEventNameCode,
                                                       MiniEventRewardCategory category);

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBMiniEventReward>& fields();
};

// A square of the dice board; the first 20 rows in list order are squares 0 to 19.
struct DBMiniEventMonopolySpin {
    static constexpr int32_t BoardSquares = 20;

    int32_t id = 0;
    int32_t version = 0;
    int32_t slot_number = 0;
    std::optional<std::string> slot_type;  // a MonopolySlotType member name
    std::optional<std::vector<ItemRewardDataConfig>> rewards;
    std::optional<OrderedMap<std::string, std::string>> data;

    // The square kind by exact member name; None for any other text.
    MonopolySlotType GetSlotType() const;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBMiniEventMonopolySpin>& fields();
};

// One mole kind of the whack-a-mole game.
struct DBMiniEventWhackAMoleHole {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> mode_type;  // a MoleHoleType member name, exact
    int32_t health = 0;
    int32_t point = 0;
    std::optional<std::string> show_time;   // seconds per level, separated by "|"
    std::optional<std::string> spawn_rate;  // chance per game level, separated by "|"
    std::optional<OrderedMap<std::string, std::string>> data;

    // The numbers of show_time, level n at position n; a piece that is no decimal number reads 0.
    std::vector<float> GetShowTimes() const;
    // The numbers of spawn_rate, each rounded to 3 decimals.
    std::vector<float> GetSpawnRates() const;
    // The entry at `position`, 0 outside the list.
    static float ValueAt(const std::vector<float>& values, int32_t position);

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBMiniEventWhackAMoleHole>& fields();
};

// Row-shaped, but no table holds it and nothing reads it.
struct DBMiniEventDailyQuest {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> mini_event_name_code;
    std::optional<std::string> questId;
    std::optional<std::string> difficult;
    std::optional<std::string> variable;
    int32_t value = 0;
    std::optional<std::vector<ItemRewardDataConfig>> rewards;

    std::string getId() const { return mini_event_name_code.value_or("") + "_" + questId.value_or(""); }

    static const RecordFields<DBMiniEventDailyQuest>& fields();
};

struct DBPunballEnemyData {
    static const RecordFields<DBPunballEnemyData>& fields();
};

// Row-shaped, never stored: the ball board fills one in memory for the enemies it places.
struct DBPunballEnemy {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;
    std::optional<std::string> enemy_rank;  // an EnemyRank member name
    std::optional<std::string> atk_type;    // an EnemyAttackType member name
    float hp = 0;
    float atk = 0;
    std::optional<DBPunballEnemyData> data;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBPunballEnemy>& fields();
};
