// The ad boost offer's decision and its weighted pick.
#include "game/ads/AdBoostManager.h"

#include "engine/random/Random.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameData.h"

// Decides whether a room offers an ad boost and which one, with two kinds of roll from the same
// seeded economy stream. CanShowAdBoost checks the player's level, then walks the room's box ids
// and rolls the chance of each qualifying box. A box that passes goes to RandomAdBoost, which
// rolls again and hands the boost table to PickAdBoost. PickAdBoost takes its roll as a parameter
// and draws nothing itself. Adding, dropping or reordering a draw shifts the later results of the
// stream.
std::shared_ptr<DBAdBoost> AdBoostManager::CanShowAdBoost(const DBRoom& dbRoom,
                                                          const std::string& increaseChanceBoost) {
    const auto gameData = DBHelper::GetGameData();
    const int32_t level = gameData ? gameData->level : 0;
    if (level < DBHelper::GetConfigInt("adboost_level", 3)) return nullptr;
    if (!dbRoom.gachabox) return nullptr;
    for (const std::string& id : *dbRoom.gachabox) {
        const auto rows = DBHelper::GetListGachaBox(id);
        // Boxes that fail this test are skipped before the roll, so they use up no number of the
        // stream.
        if (rows.size() != 1 || !rows.front() || !IsAdBoost(*rows.front())) continue;
        const int roll = EconomyRandom::Stream().Range(0, 10000);
        if (rows.front()->chance < roll) continue;
        // A pick of none does not end the search: the next box gets its own chance roll.
        if (auto boost = RandomAdBoost(dbRoom, increaseChanceBoost)) return boost;
    }
    return nullptr;
}

std::shared_ptr<DBAdBoost> AdBoostManager::RandomAdBoost(const DBRoom& /*dbRoom*/,
                                                         const std::string& increaseChanceBoost) {
    const int roll = EconomyRandom::Stream().Range(1, 101);
    return PickAdBoost(DBHelper::GetListAdBoost(), roll, increaseChanceBoost);
}

std::shared_ptr<DBAdBoost> AdBoostManager::PickAdBoost(const RecordList<DBAdBoost>& rows, int32_t roll,
                                                       const std::string& increaseChanceBoost) {
    for (const auto& row : rows) {
        if (!row) continue;
        // Doubling does not shrink the other weights. With weights 30 and 50 and a roll of 90, the
        // first row leaves 60, which 50 does not reach, so nothing is picked; with the second row
        // boosted to 100 it is picked.
        const int32_t weight = row->name_code == increaseChanceBoost ? row->weight * 2 : row->weight;
        // A row without values keeps its share of the roll but is never the pick.
        if (weight >= roll) return row->e_worlds.empty() ? nullptr : row;
        roll -= weight;
    }
    return nullptr;
}

bool AdBoostManager::IsAdBoost(const std::string& gachaBoxId) {
    return gachaBoxId.find("AdBoost") != std::string::npos;
}

bool AdBoostManager::IsAdBoost(const DBGachaBox& gachaBox) {
    return gachaBox.item == kBoxItem;
}
