// The patrol level table, the patrol clock readings and the quick patrol chances.
#include "game/liveops/DBHelperPatrol.h"

#include <cmath>
#include <string_view>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/MyUtilsFormula.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/OfferData.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/server/MyTimeManager.h"

// Builds the patrol level table from configuration, and reads or moves the two time stamps and the
// quick patrol chances in the cached progress record. Base lists are parsed from bar-separated
// text, run through configurable formulas and stored as one row per level. Record access goes
// through patrolRecord, whose null result callers turn into 0, false or no action. Elapsed patrol
// time is not stored: it is the distance from a stamp to patrolNow, so time is granted by moving a
// stamp back and used up by setting it to now.
const char* QuickPatrolTypeName(QuickPatrolType kind) {
    switch (kind) {
        case QuickPatrolType::Stamina:
            return "Stamina";
        case QuickPatrolType::Ad:
            return "Ad";
        case QuickPatrolType::Ruby:
            return "Ruby";
    }
    return "Stamina";
}

std::shared_ptr<OfferData> PatrolConfig::GetPatrolReward(int32_t level, bool /*hideRainbowMaterial*/) const {
    // The sign is tested before the cast because a negative level would become a huge size_t.
    // Level 1 reads index 0, and a level equal to the table's size reads the last row.
    if (level <= 0 || static_cast<size_t>(level) > list_config.size()) return nullptr;
    const PatrolConfigData& row = list_config[static_cast<size_t>(level - 1)];
    SimpleLog::Log("Patrol: get reward level " + std::to_string(level) +
                   " - material: " + std::to_string(row.patrol_material) + " - rainbow: 0");
    auto offer = std::make_shared<OfferData>();
    offer->gold = row.patrol_gold;
    offer->material.set("random", row.patrol_material);
    offer->hero_material = row.patrol_hero_material;
    // The column works as a yes or no here: a value of 1 or of 5 adds the same single item.
    if (row.patrol_equipment > 0) {
        auto item = std::make_shared<EquipmentItem>();
        item->e_name_code = "";
        item->level = 1;
        item->rarity = static_cast<ItemRarity>(0);
        offer->equipments.push_back(item);
    }
    return offer;
}

namespace {

// The cached patrol record; `create` makes a missing one (both times now, no shards).
std::shared_ptr<PatrolData> patrolRecord(std::shared_ptr<DBGameData>* gameDataOut = nullptr,
                                         bool create = false) {
    std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    if (gameData == nullptr || gameData->data == nullptr) return nullptr;
    if (gameDataOut) *gameDataOut = gameData;
    // GetPatrolLevel is the caller that asks for creation; the others get null until a record
    // exists and must not assume one.
    if (create && gameData->data->patrol_data == nullptr)
        gameData->data->patrol_data = std::make_shared<PatrolData>();
    return gameData->data->patrol_data;
}

engine::DateTime patrolNow() {
    // Drops the sync flag held in `first`, so a time comes back even while the clock is unsynced.
    // ShouldShowNoti tests that flag itself before trusting the readings.
    return MyTimeManager::GetTimeNow().second;
}

// `count` entries from `first` in steps of `step`, joined by bars.
std::string steppedList(int32_t first, int32_t step, int32_t count, bool trailingBar = false) {
    // For example, first 3000, step 3000 and count 3 give "3000|6000|9000".
    std::string text;
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0) text += '|';
        text += std::to_string(first + i * step);
    }
    if (trailingBar) text += '|';
    return text;
}

std::string defaultBaseEquipment() {
    std::string text;
    for (int32_t i = 0; i < 24; ++i) {
        if (i > 0) text += '|';
        // Indexes count from 0, so the ones fall on levels 16, 20 and 24.
        text += (i == 15 || i == 19 || i == 23) ? "1" : "0";
    }
    return text;
}

// The result has one entry more than the text has bars, so it holds at least one entry even for an
// empty text.
std::vector<int32_t> baseList(const char* key, const std::string& fallback) {
    const std::string text = DBHelper::GetConfigString(key, fallback).value_or("");
    std::vector<int32_t> list;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        const std::string_view entry =
            std::string_view(text).substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // An unreadable entry keeps its place as 0; skipping it would shift the values of all
        // later levels down by one.
        list.push_back(DBHelper::ParseConfigInt(entry).value_or(0));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return list;
}

// Lets the table be longer than its base lists. With the defaults, 24 listed levels against 720
// rows, the rows from level 25 on start from a base of 0.
double entryAt(const std::vector<int32_t>& list, size_t index) {
    return index < list.size() ? static_cast<double>(list[index]) : 0.0;
}

// A mistyped level count must not exhaust memory.
constexpr size_t kMaxPatrolLevels = 10000;

// A formula result as a level value: truncated, 0 when it does not fit.
int32_t levelValue(double value) {
    const double whole = std::trunc(value);
    // The range is tested before the cast, since converting a double that does not fit is
    // undefined. NaN and infinity fail the comparison too and read 0; 3300.9 becomes 3300.
    return std::abs(whole) < 2147483647.0 ? static_cast<int32_t>(whole) : 0;
}

}  // namespace

namespace PatrolUtils {

std::vector<int32_t> GetListPatrolGold() {
    return baseList("patrol_base_gold", steppedList(3000, 3000, 24));
}
std::vector<int32_t> GetListPatrolExp() {
    // The trailing bar adds an empty 25th entry that reads 0, the same value entryAt gives past
    // the end, so the level rows do not change.
    return baseList("patrol_base_exp", steppedList(1200, 1200, 24, true));
}
std::vector<int32_t> GetListPatrolMaterial() {
    return baseList("patrol_base_material", steppedList(1, 1, 24));
}
std::vector<int32_t> GetListPatrolEquipment() {
    return baseList("patrol_base_equipment", defaultBaseEquipment());
}
std::vector<int32_t> GetListPatrolHeroMaterial() {
    return baseList("patrol_base_hero_material", steppedList(1, 1, 24));
}

PatrolConfig GetPatrolConfig() {
    PatrolConfig config;
    config.quick_patrol_level = DBHelper::GetQuickPatrolLevel();
    config.max_patrol_level = DBHelper::GetMaxPatrolLevel();
    const std::vector<int32_t> gold = GetListPatrolGold();
    const std::vector<int32_t> exp = GetListPatrolExp();
    const std::vector<int32_t> material = GetListPatrolMaterial();
    const std::vector<int32_t> equipment = GetListPatrolEquipment();
    const std::vector<int32_t> heroMaterial = GetListPatrolHeroMaterial();
    const double world = UserData::GetBestWorld();
    // With the fallback formula, a base of 3000 in world 3 gives 3000 + 3000 × 2 × 0.1 = 3600;
    // world 1 leaves the base as it is.
    const MyUtils::Formula fnGold =
        MyUtils::ParseConfigFunc("fn_patrol_gold", "gold + (gold*(world-1)*0.1)", {"gold", "world"});
    const MyUtils::Formula fnExp =
        MyUtils::ParseConfigFunc("fn_patrol_exp", "exp + (exp*(world-1)*0.1)", {"exp", "world"});
    const MyUtils::Formula fnMaterial =
        MyUtils::ParseConfigFunc("fn_patrol_material", "material", {"material", "world"});
    const MyUtils::Formula fnHeroMaterial =
        MyUtils::ParseConfigFunc("fn_patrol_hero_material", "hero_material", {"hero_material"});
    // Arguments go by position, so each call below must list its values in the order of the names
    // given to ParseConfigFunc. A formula that fails costs only the value being computed, and the
    // rest of the table is still built.
    const auto eval = [](const MyUtils::Formula& formula, std::initializer_list<double> args) -> int32_t {
        try {
            return levelValue((*formula)(std::vector<double>(args)));
        } catch (const MyUtils::FormulaError& e) {
            engine::log::error("Patrol: a level formula cannot be evaluated ({}); the value is 0", e.what());
            return 0;
        }
    };
    // A negative count becomes 0 before the cast to an unsigned size, giving an empty table. The
    // cap below shortens only the rows: `max_patrol_level` in the result keeps the configured
    // number, so bound an index by the size of `list_config`.
    size_t levels = static_cast<size_t>(std::max(config.max_patrol_level, 0));
    if (levels > kMaxPatrolLevels) {
        engine::log::error("Patrol: \"max_patrol_level\" {} is above {}; the table keeps {} levels",
                           config.max_patrol_level, kMaxPatrolLevels, kMaxPatrolLevels);
        levels = kMaxPatrolLevels;
    }
    config.list_config.reserve(levels);
    for (size_t i = 0; i < levels; ++i) {
        PatrolConfigData row;
        row.patrol_gold = eval(fnGold, {entryAt(gold, i), world});
        row.patrol_exp = eval(fnExp, {entryAt(exp, i), world});
        row.patrol_material = eval(fnMaterial, {entryAt(material, i), world});
        // Equipment is taken straight from its base list; no formula or world scaling applies to
        // it.
        row.patrol_equipment = static_cast<int32_t>(entryAt(equipment, i));
        row.patrol_hero_material = eval(fnHeroMaterial, {entryAt(heroMaterial, i)});
        config.list_config.push_back(row);
    }
    return config;
}

bool IsUnlockPatrol() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Patrol)) return false;
    if (UserData::GetDataInt("patrol_unlock", 0) == 0) {
        std::shared_ptr<DBGameData> gameData;
        if (const std::shared_ptr<PatrolData> patrol = patrolRecord(&gameData)) {
            // An hour is enough for both rewards at once: 60 minutes pass the 15 that CanGetPatrol
            // needs, and the bonus reaches its full hour.
            const engine::DateTime anHourAgo = patrolNow() - engine::TimeSpan::FromHours(1);
            patrol->last_receive = anHourAgo;
            patrol->last_receive_bonus_patrol = anHourAgo;
            DBHelper::SaveGameData(gameData, false);
        }
        UserData::SetDataInt("patrol_unlock", 1);
    }
    return true;
}

bool ShouldShowNoti() {
    // Runs first because it may set both stamps an hour back, which the checks below then read.
    if (!IsUnlockPatrol()) return false;
    if (!MyTimeManager::GetTimeNow().first) {
        if (engine::World::current() != nullptr) MyTimeManager::getInstance()->ReloadServerTime();
        return false;
    }
    return DBHelper::CanGetPatrol() ||
           (GameFeaturesUtils::IsUnlockedFeature(GameFeature::QuickPatrol) && DBHelper::CanGetQuickPatrol());
}

bool CheckPatrol() {
    if (!DBHelper::IsNewPatrolDay()) return false;
    SimpleLog::Log("Patrol: new day");
    // The new stamp carries today's date, so IsNewPatrolDay turns false and further calls today
    // return false. It also restarts the hour's wait for the bonus.
    DBHelper::ResetQuickPatrol();
    return true;
}

int32_t CountShards(const PatrolShards& shards) {
    int32_t total = 0;
    for (const auto& [name, entry] : shards)
        total += std::get<1>(entry);
    return total;
}

void SelectBonusShards(PatrolShards& pool, PatrolShards& bonus, float rate, engine::Random& random) {
    // Fixed before the loop, because the pool shrinks as entries are used up. Counts already in
    // `bonus` go towards the target. For example, a pool of 3 and 1 at rate 0.5 gives trunc(0.5 ×
    // 4) = 2.
    const int32_t target = static_cast<int32_t>(rate * static_cast<float>(CountShards(pool)));
    while (CountShards(bonus) < target && !pool.empty()) {
        // The draw is over entries, not single shards, so an entry's count does not weigh its
        // chance. The upper bound must be exclusive for the iterator below to stay valid.
        const int32_t index = random.Range(0, static_cast<int32_t>(pool.size()));
        auto picked = pool.begin() + index;
        // Name and entry are copied because erasing from the pool would invalidate the iterator
        // while both are still needed.
        const std::string name = picked->first;
        const PatrolData::PatrolEquipment entry = picked->second;
        if (PatrolData::PatrolEquipment* held = bonus.get(name)) {
            std::get<1>(*held) += 1;
            // The pool's own count is not lowered during the draws, so it serves as the ceiling:
            // starting from an empty bonus, an entry of 3 leaves the pool on its third draw.
            if (std::get<1>(*held) >= std::get<1>(entry)) pool.erase(name);
        } else {
            bonus.set(name, {std::get<0>(entry), 1, std::get<2>(entry)});
            if (std::get<1>(entry) <= 1) pool.erase(name);
        }
    }
}

}  // namespace PatrolUtils

namespace DBHelper {

// The "level" returned is a number of minutes, not a row of the level table. A missing record is
// created here, starting now, so the first call gives 0.
int32_t GetPatrolLevel() {
    std::shared_ptr<DBGameData> gameData;
    const std::shared_ptr<PatrolData> patrol = patrolRecord(&gameData, true);
    if (!patrol) return 0;
    // Measured from the later of the patrol start and now: a clock set back accrues nothing and keeps the
    // start, so a trip back and forth pays the real time once.
    const double minutes = std::max((patrolNow() - patrol->last_receive).TotalMinutes(), 0.0);
    SaveGameData(gameData, false);
    // Fractions are dropped, so 14.9 minutes read as 14 and CanGetPatrol stays false until the
    // fifteenth minute is complete. Capping before the cast also keeps a very old stamp within the
    // integer range.
    return static_cast<int32_t>(std::min(minutes, static_cast<double>(kMaxPatrolMinutes)));
}

bool CanGetPatrol() {
    return GetPatrolLevel() > 14;
}

namespace {

double goldScale() {
    const std::shared_ptr<DBGameData> gameData = GetGameData();
    // Without a current chapter the scale is 0, which makes the patrol's gold and speed 0 as well.
    if (gameData == nullptr || gameData->data == nullptr || !gameData->data->current_story_mode_chapter)
        return 0;
    const auto& chapter = *gameData->data->current_story_mode_chapter;
    return GetChapterGoldScale(chapter.world_id, chapter.level, chapter.chapter);
}

}  // namespace

double GetPatrolGoldReward(int32_t minutes) {
    // At scale 1.5, 30 minutes pay 1.5 × 600 × 30 = 27000. The test below also turns NaN into 0.
    const double gold = goldScale() * 10 * 60 * minutes;
    return gold > 0 ? gold : 0;
}

double GetPatrolGoldReward() {
    return GetPatrolGoldReward(GetPatrolLevel());
}

double GetPatrolSpeed() {
    const double speed = goldScale() * 10 * 60;
    return speed > 0 ? speed : 0;
}

int32_t GetGoldPatrolHourly() {
    // Checked apart from the table because entryAt would quietly read a missing second entry as 0:
    // a lone base of 3000 would give 0 - 3000 = -3000 with the fallback formula.
    if (PatrolUtils::GetListPatrolGold().size() < 2) {
        engine::log::error("Patrol: \"patrol_base_gold\" lists fewer than two levels; the hourly gold is 0");
        return 0;
    }
    const PatrolConfig config = PatrolUtils::GetPatrolConfig();
    // The row count comes from "max_patrol_level", so the table can be too short even when the
    // base list is long enough.
    if (config.list_config.size() < 2) {
        engine::log::error("Patrol: the level table has fewer than two levels; the hourly gold is 0");
        return 0;
    }
    // Subtracted in 64 bits, since two values of opposite sign can differ by more than an int32_t
    // holds. The default base entries 3000 and 6000 give 3000 in world 1.
    const int64_t hourly =
        static_cast<int64_t>(config.list_config[1].patrol_gold) - config.list_config[0].patrol_gold;
    return static_cast<int32_t>(std::clamp<int64_t>(hourly, INT32_MIN, INT32_MAX));
}

double GetChapterGoldScale(int32_t world, int32_t level, int32_t chapter) {
    auto row = GetChapterByPosition(world, level, chapter);
    return row ? AbbrevationUtils::StringToNumber(row->gold_scale) : 0;
}

std::optional<engine::DateTime> GetPatrolTime() {
    const std::shared_ptr<PatrolData> patrol = patrolRecord();
    // A default DateTime marks a start that was never set and is not reported as a real time.
    if (!patrol || patrol->last_receive == engine::DateTime{}) return std::nullopt;
    return patrol->last_receive;
}

engine::TimeSpan GetBonusPatrolTimeSpan() {
    std::shared_ptr<DBGameData> gameData;
    const std::shared_ptr<PatrolData> patrol = patrolRecord(&gameData);
    if (!patrol) return engine::TimeSpan{};
    // As the patrol: a clock set back waits for the stored time again.
    const engine::TimeSpan waited = patrolNow() - patrol->last_receive_bonus_patrol;
    return waited < engine::TimeSpan::Zero() ? engine::TimeSpan::Zero() : waited;
}

bool CanGetBonusPatrol() {
    return GetBonusPatrolTimeSpan().TotalHours() >= 1;
}

int32_t GetQuickPatrolTimeLeft(QuickPatrolType kind) {
    const std::shared_ptr<PatrolData> patrol = patrolRecord();
    if (!patrol) return 0;
    // Every kind but Ad uses the stamina count, so Ruby shares its chances with Stamina here, in
    // GetMaxQuickPatrol and in UseQuickPatrol. That is why CanGetQuickPatrol asks about two kinds
    // only.
    return kind == QuickPatrolType::Ad ? patrol->quick_patrol_time_left_ad
                                       : patrol->quick_patrol_time_left_stamina;
}

bool CanGetQuickPatrol() {
    return GetQuickPatrolTimeLeft(QuickPatrolType::Stamina) > 0 ||
           GetQuickPatrolTimeLeft(QuickPatrolType::Ad) > 0;
}

int32_t GetMaxQuickPatrol(QuickPatrolType kind) {
    return kind == QuickPatrolType::Ad ? GetConfigInt("max_quick_patrol_ad", 1)
                                       : GetConfigInt("max_quick_patrol_stamina", 3);
}

int32_t GetQuickPatrolLevel() {
    // With a quick level of 5 and a maximum of 3, the result is 3.
    return std::min(GetConfigInt("quick_patrol_level", 5), GetMaxPatrolLevel());
}

int32_t GetMaxPatrolLevel() {
    return GetConfigInt("max_patrol_level", 720);
}

void UseQuickPatrol(QuickPatrolType kind) {
    std::shared_ptr<DBGameData> gameData;
    const std::shared_ptr<PatrolData> patrol = patrolRecord(&gameData);
    if (!patrol) return;
    // A reference, so the one assignment below writes to whichever field of the record was chosen.
    int32_t& left = kind == QuickPatrolType::Ad ? patrol->quick_patrol_time_left_ad
                                                : patrol->quick_patrol_time_left_stamina;
    left = std::max(left - 1, 0);
    SaveGameData(gameData, false);
}

bool IsNewPatrolDay() {
    const std::shared_ptr<PatrolData> patrol = patrolRecord();
    if (!patrol) return false;
    // Compares calendar dates, not elapsed time: a stamp at 23:59 makes 00:01 a new day two
    // minutes later, while a clock set back to an earlier date gives false.
    return patrolNow().Date() > patrol->last_receive_bonus_patrol.Date();
}

void ResetQuickPatrol() {
    std::shared_ptr<DBGameData> gameData;
    const std::shared_ptr<PatrolData> patrol = patrolRecord(&gameData);
    if (!patrol) return;
    patrol->last_receive_bonus_patrol = patrolNow();
    SaveGameData(gameData, true);
}

void ResetPatrolProperty() {
    std::shared_ptr<DBGameData> gameData;
    const std::shared_ptr<PatrolData> patrol = patrolRecord(&gameData);
    if (!patrol) return;
    // Read once so both stamps hold exactly the same time.
    const engine::DateTime now = patrolNow();
    patrol->last_receive = now;
    patrol->last_receive_bonus_patrol = now;
    SaveGameData(gameData, false);
}

namespace {

// The member pointer picks the stamp to move. Elapsed time is now minus the stamp, so moving 10:00
// back to 08:00 adds two hours, and a negative span takes time away.
void moveBack(engine::DateTime PatrolData::*stamp, engine::TimeSpan span) {
    std::shared_ptr<DBGameData> gameData;
    const std::shared_ptr<PatrolData> patrol = patrolRecord(&gameData);
    if (!patrol) return;
    (*patrol).*stamp = (*patrol).*stamp - span;
    SaveGameData(gameData, false);
}

}  // namespace

void AddPatrolTime_Hours(int32_t hours) {
    // No limit applies here; GetPatrolLevel cuts the total at 720 minutes when it is read, so
    // anything beyond 12 hours in all adds nothing.
    moveBack(&PatrolData::last_receive, engine::TimeSpan::FromHours(hours));
}
void AddPatrolTime_Minutes(int32_t minutes) {
    moveBack(&PatrolData::last_receive, engine::TimeSpan::FromMinutes(minutes));
}
void AddBonusPatrolTime_Hours(int32_t hours) {
    // Moving this stamp past midnight also changes its date, which can make IsNewPatrolDay true.
    moveBack(&PatrolData::last_receive_bonus_patrol, engine::TimeSpan::FromHours(hours));
}
void AddBonusPatrolTime_Minutes(int32_t minutes) {
    moveBack(&PatrolData::last_receive_bonus_patrol, engine::TimeSpan::FromMinutes(minutes));
}

}  // namespace DBHelper
