// Mastery values summed by tree and boost kind.
#include "game/loadout/MasteryUtils.h"

#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/ResourceEnums.h"

namespace {

double valueAt(const DBMastery& row, int32_t level) {
    if (!row.value_fn || row.value_fn->empty()) return 0.0;
    try {
        return (*MyUtils::ParseFunc(*row.value_fn, "level"))({static_cast<double>(level)});
    } catch (const MyUtils::FormulaError& e) {
        MyUtils::ReportFormulaFailure(*row.value_fn, e.what());
        return 0.0;
    }
}

}  // namespace

void MasteryUtils::ApplyMasteryStat(HeroMainStatModel& model, bool reload_all_stat) {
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
                break;
            }
        }
    }
    if (const double* v = common.get(MasteryBoost::ATK)) model.atk_mastery_common->value = *v;
    if (const double* v = common.get(MasteryBoost::HP)) model.hp_mastery_common->value = *v;
    if (const double* v = common.get(MasteryBoost::ASPD)) model.ASPD_mastery_common->value = *v;
    if (const double* v = promotion.get(MasteryBoost::ATK)) model.atk_mastery_promotion->value = *v;
    if (const double* v = promotion.get(MasteryBoost::HP)) model.hp_mastery_promotion->value = *v;
    if (reload_all_stat) model.UpdateAllStat();
}

bool MasteryUtils::IsMasteryUpgradeAble(MasteryType type) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    const DBUserProperty& data = *gameData->data;
    const std::string tree = type == MasteryType::Promotion ? "promotion" : "common";
    const int32_t points = data.GetMasteryPoint(tree);
    if (points <= 0) return false;
    const auto levelOf = [&data](const std::string& masteryId) {
        return mapValue(data.mastery_level, masteryId, 0);
    };
    const auto rows = DBHelper::GetListDBMastery();
    const std::vector<std::shared_ptr<DBMastery>> nodes(rows.begin(), rows.end());
    for (const auto& row : rows) {
        if (!row || row->type != tree || !row->mastery_id) continue;
        if (levelOf(*row->mastery_id) >= row->max_level || row->cost > points) continue;
        if (row->IsUnlocked(nodes, levelOf)) return true;
    }
    return false;
}
