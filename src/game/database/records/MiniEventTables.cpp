// Rules of the mini-event rows: reward categories, square kinds and the mole kinds' number lists.
#include "game/database/records/MiniEventTables.h"

#include <cmath>

#include "game/database/RecordFields.h"
#include "game/database/TextPieces.h"

// Turns the loosely typed columns of the mini-event tables into values the game can use, and binds
// each record type to its column names. Kinds and categories stay as text in the rows and are
// interpreted when a method asks, so an unknown or missing text becomes a plain "no", None or 0
// instead of an error. GetByCategory relies on the two category tests of the reward row, and both
// mole lists go through one number parser before ValueAt picks an entry. The field lists are built
// once, on first use, and shared by later callers.
std::string MiniEventNameCode(MiniEventType type) {
    std::string name = "mini_event_" + EnumToString(type);
    // Only the letters A to Z are shifted, so the result does not depend on the locale: MatchThree
    // becomes "mini_event_matchthree".
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

bool DBMiniEventReward::IsProgressChest() const {
    // The first operand guards the dereference; a row without a category is no chest.
    return category && equalsIgnoringCase(*category, "Progress");
}

bool DBMiniEventReward::IsSmashPointTier() const {
    // Comparing the optional directly covers the missing category too, as an empty optional never
    // equals a text.
    return category == "WhackAMoleSmashPoint";
}

RecordList<DBMiniEventReward> DBMiniEventReward::GetByCategory(const RecordList<DBMiniEventReward>& rows,
                                                               std::string_view miniEventNameCode,
                                                               MiniEventRewardCategory category) {
    RecordList<DBMiniEventReward> matching;
    for (const auto& row : rows) {
        // The order of the tests matters: the null row first, then the missing name, and only then
        // the comparison that dereferences both.
        if (!row || !row->mini_event_name_code || *row->mini_event_name_code != miniEventNameCode) continue;
        // Every category other than Progress lands in the smash-point test, so a new enum member
        // needs a branch of its own here.
        const bool inCategory =
            category == MiniEventRewardCategory::Progress ? row->IsProgressChest() : row->IsSmashPointTier();
        if (inCategory) matching.push_back(row);
    }
    return matching;
}

MonopolySlotType DBMiniEventMonopolySpin::GetSlotType() const {
    if (!slot_type) return MonopolySlotType::None;
    // The name lookup gives no value for an unknown text, which ends up as None just like a
    // missing slot_type.
    return EnumFromName<MonopolySlotType>(*slot_type).value_or(MonopolySlotType::None);
}

namespace {

// A missing text gives an empty list. A piece that cannot be parsed still takes its place as 0, so
// later levels keep their positions: "0.5|x|2" gives 0.5, 0, 2.
std::vector<float> numbersOf(const std::optional<std::string>& text) {
    std::vector<float> values;
    if (!text) return values;
    for (const auto& piece : SplitPieces(*text, '|'))
        values.push_back(static_cast<float>(ParseDecimal(piece).value_or(0.0)));
    return values;
}

}  // namespace

std::vector<float> DBMiniEventWhackAMoleHole::GetShowTimes() const {
    // The text is parsed again on each call, so a caller that needs many levels should keep the
    // list.
    return numbersOf(show_time);
}

std::vector<float> DBMiniEventWhackAMoleHole::GetSpawnRates() const {
    std::vector<float> rates = numbersOf(spawn_rate);
    // Scaling and rounding run in double to keep float error out of the third decimal: 0.12345
    // becomes 123.45, then 123, then 0.123.
    for (float& rate : rates)
        rate = static_cast<float>(std::round(static_cast<double>(rate) * 1000.0) / 1000.0);
    return rates;
}

float DBMiniEventWhackAMoleHole::ValueAt(const std::vector<float>& values, int32_t position) {
    // A level past the end reads 0, not the last entry: with three values, position 2 is the last
    // one and position 3 gives 0.
    if (position < 0 || static_cast<size_t>(position) >= values.size()) return 0;
    return values[static_cast<size_t>(position)];
}

const RecordFields<DBMiniEventReward>& DBMiniEventReward::fields() {
    // The names are plain strings, so renaming a member leaves its column name as it is. The two
    // JSON columns carry two names each, one with the "db_" prefix and one without.
    static const auto list = RecordFields<DBMiniEventReward>::table("DBMiniEventReward")
                                 .key("id", &DBMiniEventReward::id)
                                 .column("version", &DBMiniEventReward::version)
                                 .column("index", &DBMiniEventReward::index)
                                 .column("mini_event_name_code", &DBMiniEventReward::mini_event_name_code)
                                 .column("category", &DBMiniEventReward::category)
                                 .column("show_reward_item", &DBMiniEventReward::show_reward_item)
                                 .column("goal", &DBMiniEventReward::goal)
                                 .jsonColumn("db_rewards", "rewards", &DBMiniEventReward::rewards)
                                 .jsonColumn("db_data", "data", &DBMiniEventReward::data);
    return list;
}

const RecordFields<DBMiniEventMonopolySpin>& DBMiniEventMonopolySpin::fields() {
    // slot_type is bound as text; GetSlotType does the translation to the enum.
    static const auto list = RecordFields<DBMiniEventMonopolySpin>::table("DBMiniEventMonopolySpin")
                                 .key("id", &DBMiniEventMonopolySpin::id)
                                 .column("version", &DBMiniEventMonopolySpin::version)
                                 .column("slot_number", &DBMiniEventMonopolySpin::slot_number)
                                 .column("slot_type", &DBMiniEventMonopolySpin::slot_type)
                                 .jsonColumn("db_rewards", "rewards", &DBMiniEventMonopolySpin::rewards)
                                 .jsonColumn("db_data", "data", &DBMiniEventMonopolySpin::data);
    return list;
}

const RecordFields<DBMiniEventWhackAMoleHole>& DBMiniEventWhackAMoleHole::fields() {
    // show_time and spawn_rate are bound as the raw "|" texts, not as lists.
    static const auto list = RecordFields<DBMiniEventWhackAMoleHole>::table("DBMiniEventWhackAMoleHole")
                                 .key("id", &DBMiniEventWhackAMoleHole::id)
                                 .column("version", &DBMiniEventWhackAMoleHole::version)
                                 .column("mode_type", &DBMiniEventWhackAMoleHole::mode_type)
                                 .column("health", &DBMiniEventWhackAMoleHole::health)
                                 .column("point", &DBMiniEventWhackAMoleHole::point)
                                 .column("show_time", &DBMiniEventWhackAMoleHole::show_time)
                                 .column("spawn_rate", &DBMiniEventWhackAMoleHole::spawn_rate)
                                 .jsonColumn("db_data", "data", &DBMiniEventWhackAMoleHole::data);
    return list;
}

const RecordFields<DBMiniEventDailyQuest>& DBMiniEventDailyQuest::fields() {
    // The key bound here is the numeric id, while getId() joins the event name and questId.
    static const auto list = RecordFields<DBMiniEventDailyQuest>::table("DBMiniEventDailyQuest")
                                 .key("id", &DBMiniEventDailyQuest::id)
                                 .column("version", &DBMiniEventDailyQuest::version)
                                 .column("mini_event_name_code", &DBMiniEventDailyQuest::mini_event_name_code)
                                 .column("questId", &DBMiniEventDailyQuest::questId)
                                 .column("difficult", &DBMiniEventDailyQuest::difficult)
                                 .column("variable", &DBMiniEventDailyQuest::variable)
                                 .column("value", &DBMiniEventDailyQuest::value)
                                 .jsonColumn("db_rewards", "rewards", &DBMiniEventDailyQuest::rewards);
    return list;
}

const RecordFields<DBPunballEnemyData>& DBPunballEnemyData::fields() {
    // The type has no members, so there is nothing to add to the plain list.
    static const auto list = RecordFields<DBPunballEnemyData>::plain();
    return list;
}

const RecordFields<DBPunballEnemy>& DBPunballEnemy::fields() {
    // Rank and attack type are bound as text, like the other enum-valued columns here.
    static const auto list = RecordFields<DBPunballEnemy>::table("DBPunballEnemy")
                                 .key("id", &DBPunballEnemy::id)
                                 .column("version", &DBPunballEnemy::version)
                                 .column("name_code", &DBPunballEnemy::name_code)
                                 .column("enemy_rank", &DBPunballEnemy::enemy_rank)
                                 .column("atk_type", &DBPunballEnemy::atk_type)
                                 .column("hp", &DBPunballEnemy::hp)
                                 .column("atk", &DBPunballEnemy::atk)
                                 .jsonColumn("db_data", "data", &DBPunballEnemy::data);
    return list;
}
