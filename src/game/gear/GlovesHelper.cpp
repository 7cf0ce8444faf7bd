// Gloves costs and views.
#include "game/gear/GlovesHelper.h"

#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/gear/GlovesUtils.h"
#include "game/player/FeatureUnlockCalls.h"
#include "game/server/tasks/UploadCalls.h"

namespace {

const UpCallInstall ownsGloves(FeatureUnlockCalls::PlayerOwnsGloves,
                               [] { return !DBHelper::GetListDBPlayerGloves().empty(); });
const UpCallInstall glovesForUpload(UploadCalls::PlayerGlovesByUid, &DBHelper::GetDBPlayerGlovesByUid);

}  // namespace

namespace DBHelper {

int32_t GetGlovesUpgradeCost(int32_t enhance_level, int32_t rarity) {
    const auto row = GetGlovesUpgrade(enhance_level);
    return DBGlovesUpgrade::CostOf(row ? row->enhance_cost : std::nullopt, rarity);
}

int32_t GetGlovesDismantleCost(int32_t enhance_level, int32_t rarity) {
    const auto row = GetGlovesUpgrade(enhance_level);
    return DBGlovesUpgrade::CostOf(row ? row->dismantle_cost : std::nullopt, rarity);
}

void DeletePlayerGlovesId(const std::string& uid, const std::function<void()>& alsoStore) {
    DeletePlayerGlovesIds(std::vector<std::string>{uid}, alsoStore);
}

void DeletePlayerGlovesIds(const std::vector<std::string>& uids, const std::function<void()>& alsoStore) {
    RecordList<DBPlayerGloves> rows;
    for (const std::string& uid : uids)
        if (auto row = GetDBPlayerGlovesByUid(uid)) rows.push_back(row);
    DBService& db = DBService::getInstance();
    db.RunInTransaction([&] {
        for (const auto& row : rows)
            db.DeleteItem(row);
        if (alsoStore) alsoStore();
    });
    std::vector<std::string> keys;
    for (const auto& row : rows)
        keys.push_back(row->getId());
    memoryCache.DeleteIds<DBPlayerGloves>(keys);
}

std::shared_ptr<GlovesModel> GetGlovesModelFromPlayerGloves(const DBPlayerGloves& gloves) {
    auto model = std::make_shared<GlovesModel>();
    model->uid = gloves.uid;
    model->playerUid = gloves.playerUid;
    model->m_Namecode = gloves.name_code;
    model->m_Rarity = static_cast<ItemRarity>(gloves.rarity);
    model->m_Level = gloves.level;
    model->m_EnhanceLevel = gloves.enhance_level;
    const auto gameData = GetGameData();
    model->m_Equipped =
        gameData && gameData->data && gloves.uid && gameData->data->equipped_gloves_uid == gloves.uid;
    const int32_t statLevel = gloves.level + gloves.enhance_level;
    const auto [atk, hp] = GlovesUtils::GetGlovesMainStat(statLevel, gloves.rarity);
    model->m_ATK = atk;
    model->m_HP = hp;
    for (const auto& kind : GetList<DBGloves>()) {
        if (!kind || kind->namecode != gloves.name_code) continue;
        model->m_SkillNameBoost = kind->skill_name;
        if (kind->fn_skill_boost && !kind->fn_skill_boost->empty()) {
            try {
                model->m_SkillBoostValue = (*MyUtils::ParseGloveFunc(*kind->fn_skill_boost, {"level"}))(
                    {static_cast<double>(statLevel)});
            } catch (const MyUtils::FormulaError& e) {
                MyUtils::ReportFormulaFailure(*kind->fn_skill_boost, e.what());
            }
        }
        break;
    }
    if (gloves.bonus_stat)
        for (const auto& [stat, value] : *gloves.bonus_stat)
            model->m_ListBonus.push_back({stat, value});
    return model;
}

}  // namespace DBHelper
