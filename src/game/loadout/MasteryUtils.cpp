// Mastery unlocks, level-up status, node values, tree stats and the upgrade test.
#include "game/loadout/MasteryUtils.h"

#include <vector>

#include "game/core/MyUtilsFormula.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/server/ErrorCode.h"

namespace {

// Answers whether a mastery node is unlocked, whether it can level up and what it is worth, and
// sums the levelled nodes into the hero's stat slots. Node rows come from the config tables;
// levels and points come from the cached progress record, which is only read here. The unlock test
// feeds statusOf, which serves both the single-node status and the tree sweep, and only the former
// adds the formula values. Without game data a node counts as level 0 with no points.
double valueAt(const DBMastery& row, int32_t level) {
    if (!row.value_fn || row.value_fn->empty()) return 0.0;
    try {
        return (*MyUtils::ParseFunc(*row.value_fn, "level"))({static_cast<double>(level)});
    } catch (const MyUtils::FormulaError& e) {
        MyUtils::ReportFormulaFailure(*row.value_fn, e.what());
        return 0.0;
    }
}

// The shared_ptr taken here is gone on return, so the raw pointer is good only while something
// else, such as the store, still holds the game data and its record. Use it at once and don't keep
// it.
const DBUserProperty* progress() {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? gameData->data.get() : nullptr;
}

int32_t levelOf(const DBUserProperty* data, const std::string& masteryId) {
    return data != nullptr ? data->GetMasteryLevel(masteryId) : 0;
}

int32_t groupOf(const DBMastery& row) {
    return row.condition ? row.condition->group : 0;
}

bool unlocked(const DBMastery& row, const DBUserProperty* data) {
    if (!row.condition) return true;
    const std::string tree = row.type.value_or(std::string());
    // Required numbers are looked up in the row's own tree before the real test, so a requirement
    // that names no row answers locked here and never reaches IsUnlocked.
    for (int32_t number : row.condition->require)
        if (!DBHelper::GetDBMasteryById(number, tree)) {
            SimpleLog::LogWarning("Mastery", row.mastery_id.value_or(""), "requires node", number,
                                  "which has no row; it stays locked");
            return false;
        }
    const auto rows = DBHelper::GetListDBMastery();
    const std::vector<std::shared_ptr<DBMastery>> nodes(rows.begin(), rows.end());
    // Levels go in as a callback keyed by mastery_id; with null data each lookup answers 0.
    return row.IsUnlocked(nodes, [data](const std::string& id) { return levelOf(data, id); });
}

// The status without the values, which the upgrade test does not need.
MasteryLevelUpStatus statusOf(const DBMastery& row, const DBUserProperty* data) {
    MasteryLevelUpStatus status;
    status.namecode = row.mastery_id.value_or(std::string());
    status.boost = EnumFromName<MasteryBoost>(row.boost.value_or("")).value_or(MasteryBoost::None);
    status.is_unlocked = unlocked(row, data);
    const int32_t level = levelOf(data, status.namecode);
    const int32_t points = data != nullptr ? data->GetMasteryPoint(row.type) : 0;
    status.max_level = row.max_level;
    // Only the reported level is capped. The tests below use the stored one, so a stored 7 with a
    // maximum of 5 reports level 5 and MASTERY_MAX_LEVEL.
    status.current_level = std::min(level, row.max_level);
    status.current_point = points;
    status.require_point = row.cost;
    // True exactly when the chain below sets no error, so a new condition has to go into both
    // places.
    status.can_levelup = level < row.max_level && points >= row.cost && status.is_unlocked;
    if (!status.is_unlocked)
        status.error_code = ErrorCode::MASTERY_LOCKED;
    else if (level >= row.max_level)
        status.error_code = ErrorCode::MASTERY_MAX_LEVEL;
    else if (points < row.cost)
        status.error_code = ErrorCode::MASTERY_LEVELUP_NOT_ENOUGH_POINT;
    return status;
}

}  // namespace

std::string MasteryUtils::TreeText(MasteryType type) {
    return type == MasteryType::Promotion ? "promotion" : "common";
}

bool MasteryUtils::IsMasteryUnlock(const std::string& namecode) {
    const auto row = DBHelper::GetDBMasteryByNamecode(namecode);
    if (!row) {
        SimpleLog::LogWarning("Mastery: node", namecode, "has no row; it stays locked");
        return false;
    }
    return unlocked(*row, progress());
}

MasteryLevelUpStatus MasteryUtils::GetLevelUpStatus(const std::string& namecode) {
    const auto row = DBHelper::GetDBMasteryByNamecode(namecode);
    if (!row) {
        SimpleLog::LogWarning("Mastery: node", namecode, "has no row; it cannot level up");
        MasteryLevelUpStatus status;
        status.namecode = namecode;
        status.error_code = ErrorCode::MASTERY_LOCKED;
        return status;
    }
    MasteryLevelUpStatus status = statusOf(*row, progress());
    // Values are read at the capped level, so a node stored above its maximum shows the value of
    // the maximum.
    status.current_value = GetMasteryValue(row, status.current_level);
    status.next_value = GetMasteryValue(row, status.current_level + 1);
    return status;
}

float MasteryUtils::GetMasteryValue(const std::shared_ptr<DBMastery>& dbMastery, int32_t level) {
    // Level 0 is answered before the formula runs: a text such as "2 + level" would otherwise give
    // 2 for a node that was never levelled.
    if (!dbMastery || level == 0) return 0.0f;
    return static_cast<float>(valueAt(*dbMastery, level));
}

float MasteryUtils::GetMasteryValue(const std::string& namecode, int32_t level) {
    return GetMasteryValue(DBHelper::GetDBMasteryByNamecode(namecode), level);
}

void MasteryUtils::ApplyMasteryStat(HeroMainStatModel& model, bool reload_all_stat) {
    // The sums are collected first and assigned to the slots afterwards, so applying twice gives
    // the same stats instead of piling up. Two common ATK nodes worth 0.05 and 0.1 set the common
    // ATK slot to 0.15.
    OrderedMap<MasteryBoost, double> common;
    OrderedMap<MasteryBoost, double> promotion;
    const auto gameData = DBHelper::GetGameData();
    if (gameData && gameData->data && gameData->data->mastery_level) {
        const auto rows = DBHelper::GetListDBMastery();
        for (const auto& [masteryId, level] : *gameData->data->mastery_level) {
            if (level < 1) continue;
            for (const auto& row : rows) {
                if (!row || row->mastery_id != masteryId) continue;
                const MasteryBoost kind =
                    EnumFromName<MasteryBoost>(row->boost.value_or("")).value_or(MasteryBoost::None);
                if (row->type == "common")
                    common[kind] += valueAt(*row, level);
                else if (row->type == "promotion")
                    promotion[kind] += valueAt(*row, level);
                // The first row with the id settles it; a repeated id further down the table is
                // not added again.
                break;
            }
        }
    }
    if (const double* v = common.get(MasteryBoost::ATK)) model.atk_mastery_common->value = *v;
    if (const double* v = common.get(MasteryBoost::HP)) model.hp_mastery_common->value = *v;
    if (const double* v = common.get(MasteryBoost::ASPD)) model.ASPD_mastery_common->value = *v;
    if (const double* v = promotion.get(MasteryBoost::ATK)) model.atk_mastery_promotion->value = *v;
    if (const double* v = promotion.get(MasteryBoost::HP)) model.hp_mastery_promotion->value = *v;
    // Without the recompute the slots hold the new sums but the totals are not refreshed here,
    // which lets a caller apply several sources and recompute once.
    if (reload_all_stat) model.UpdateAllStat();
}

bool MasteryUtils::IsMasteryUpgradeAble(MasteryType type) {
    const DBUserProperty* data = progress();
    if (data == nullptr) return false;
    const std::string tree = TreeText(type);
    if (data->GetMasteryPoint(tree) <= 0) return false;
    RecordList<DBMastery> queue = DBHelper::GetListDBMasteryByGroup(tree, 0);
    int32_t highest = 0;
    // The queue grows while it is walked, so the loop goes by index and checks size() on each
    // pass; iterators would not survive push_back.
    for (size_t i = 0; i < queue.size(); ++i) {
        // Held by value because the push_back below may move the queue's storage.
        const std::shared_ptr<DBMastery> row = queue[i];
        if (!row) continue;
        const MasteryLevelUpStatus status = statusOf(*row, data);
        if (status.can_levelup) return true;
        const int32_t next = groupOf(*row) + 1;
        // Each tier is appended at most once, which also ends the walk: with two maxed nodes in
        // tier 0, the first appends tier 1 and sets highest to 1, and the second finds next = 1
        // not greater. A locked node reports MASTERY_LOCKED even at its maximum level, so it opens
        // no tier.
        if (status.error_code == ErrorCode::MASTERY_MAX_LEVEL && next > highest) {
            for (const auto& below : DBHelper::GetListDBMasteryByGroup(tree, next))
                queue.push_back(below);
            highest = next;
        }
    }
    return false;
}
