// The research tree, its level table and the research stats of the hero stat model.
#include "game/castle/research/CastleResearchUtils.h"

#include <algorithm>
#include <cmath>

#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/resources/ResourceStore.h"

namespace {

// The returned node is a handle to the model's own, so adding to its value changes the model. A
// row without a boost matches none of the names and gets null, like an unknown boost.
HeroMainStatModel::Node slotOf(HeroMainStatModel& model, const std::optional<std::string>& boost) {
    if (boost == "ATK") return model.atk_research;
    if (boost == "HP") return model.hp_research;
    if (boost == "ShovelChargeSpeed") return model.graveyard_shovel_charge_spd_research;
    if (boost == "ShovelLimit") return model.graveyard_shovel_limit_research;
    if (boost == "SoulObtain") return model.graveyard_soul_obtain_research;
    if (boost == "ResearchSpeed") return model.research_spd_research;
    return nullptr;
}

// The index is a zero-based position, so a caller holding a level has to subtract 1 to reach that
// level's row.
std::shared_ptr<DBResearch> rowAt(const RecordList<DBResearch>& rows, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return nullptr;
    return rows[static_cast<size_t>(index)];
}

int32_t rowCount(const RecordList<DBResearch>& rows) {
    return static_cast<int32_t>(std::min<size_t>(rows.size(), INT32_MAX));
}

// Walks the tree downwards: a node asks the same question of the nodes it links to in the tier
// below, until tier 1 ends the recursion. A type that is not in the map is locked.
bool isUnlocked(ResearchType type, const ResearchMap& map, const ResearchRows& tiers,
                const DBUserProperty& progress, const RecordList<DBResearch>& rows) {
    const ResearchNodePlace* place = map.get(type);
    if (place == nullptr) return false;
    if (place->tier <= 1) return true;
    const std::vector<ResearchType>* previous = tiers.get(place->tier - 1);
    for (const int32_t link : place->links) {
        // A link that points outside the previous tier locks the node instead of reading past the
        // list.
        if (previous == nullptr || link < 0 || static_cast<size_t>(link) >= previous->size()) return false;
        const ResearchType required = (*previous)[static_cast<size_t>(link)];
        const std::string name = EnumToString(required);
        if (!isUnlocked(required, map, tiers, progress, rows)) return false;
        // The last level equals the row count, so a node with 5 rows must stand at level 5 or
        // higher. A required node without rows has a last level of 0 and is met at level 0.
        if (progress.GetResearchLevel(name) < rowCount(DBResearch::GetNodeRows(rows, name))) return false;
    }
    return true;
}

}  // namespace

RecordList<DBResearch> DBHelper::GetListDBResearch() {
    return GetList<DBResearch>();
}

RecordList<DBResearch> DBHelper::GetListDBResearchByType(const std::string& type) {
    return DBResearch::GetNodeRows(GetList<DBResearch>(), type);
}

std::shared_ptr<DBResearch> DBHelper::GetDBResearchByTypeAndLevel(const std::string& type, int32_t level) {
    for (const auto& row : GetList<DBResearch>())
        if (row && row->type == type && row->level == level) return row;
    return nullptr;
}

// ---- one node ----

ResearchNodeModel ResearchNodeModel::Load(ResearchType type) {
    ResearchNodeModel node;
    node.type = type;
    const std::string name = EnumToString(type);
    // One fetch of the table serves both the node's own rows and the unlock check, which needs the
    // rows of the required nodes too.
    const RecordList<DBResearch> all = DBHelper::GetListDBResearch();
    node.rows = DBResearch::GetNodeRows(all, name);
    const auto gameData = DBHelper::GetGameData();
    if (gameData && gameData->data) {
        node.level = gameData->data->GetResearchLevel(name);
        node.unlocked = CastleResearchUtils::IsResearchUnlock(type, *gameData->data, all);
    } else {
        node.unlocked = CastleResearchUtils::IsResearchUnlock(type);
    }
    return node;
}

int32_t ResearchNodeModel::GetMaxLevel() const {
    return rowCount(rows);
}

float ResearchNodeModel::GetResearchValue(int32_t L) const {
    if (L < 1 || rows.empty()) return 0;
    // Level L sits at position L - 1. With 5 rows, level 3 reads position 2, and level 9 is first
    // bounded to 5 and reads position 4.
    const auto row = rowAt(rows, std::min(L, GetMaxLevel()) - 1);
    return row ? row->value : 0;
}

int32_t ResearchNodeModel::GetResearchPrice(int32_t L) const {
    if (L < 0 || rows.empty()) return 0;
    // The step from L to L + 1 is priced by the row of the level being reached, which is at
    // position L: going from 0 to 1 reads position 0. With 5 rows, L = 5 or more reads position 4.
    const auto row = rowAt(rows, std::min(L, GetMaxLevel() - 1));
    return row ? row->cost : 0;
}

double ResearchNodeModel::GetResearchTime(int32_t L) const {
    // Not bounded to the last row as the price is: at the last level there is no next row, so the
    // time is 0. The table holds minutes, so 30 becomes 1800 seconds.
    const auto row = rowAt(rows, L);
    return row ? static_cast<double>(row->research_time) * 60 : 0;
}

bool ResearchNodeModel::CanResearch() const {
    return level < GetMaxLevel() && unlocked;
}

// ---- the tree ----

ResearchMap CastleResearchUtils::GetResearchMap() {
    using T = ResearchType;
    // Each entry is a tier and its links, which are positions and not types. HoldfastSkills links
    // to 2 in tier 5 and so requires MonsterExperiment, after HumanKnowledge and ShovelStorage.
    // Adding, moving or reordering a node shifts the positions in its tier, and the links of the
    // next tier must then be adjusted.
    return ResearchMap{
        {T::ImprovedCooking, {1, {}}},
        {T::Acceleration, {2, {0}}},
        {T::MonsterCommunity, {2, {0}}},
        {T::ShovelBox, {3, {0}}},
        {T::SpiritAwake, {3, {1}}},
        {T::BasicArmor, {3, {1}}},
        {T::WeaponsCombined, {4, {0, 1, 2}}},
        {T::HumanKnowledge, {5, {0}}},
        {T::ShovelStorage, {5, {0}}},
        {T::MonsterExperiment, {5, {0}}},
        {T::HoldfastSkills, {6, {2}}},
        {T::StrengthSurged, {6, {2}}},
        {T::SpeedUp, {7, {0}}},
        {T::Damnation, {7, {1}}},
        {T::TrulyAMaster, {8, {0}}},
        {T::ShovelDepot, {8, {1}}},
        {T::LostChapter, {8, {1}}},
        {T::SoulHarvester, {9, {0, 1, 2}}},
        {T::HeartSteel, {10, {0}}},
        {T::ExplosivePower, {10, {0}}},
        {T::RadioactiveSubtances, {11, {0}}},
        {T::OdinsEye, {11, {1}}},
        {T::DuoBlade, {12, {0, 1}}},
        {T::ImmortalsHuman, {12, {0, 1}}},
    };
}

ResearchRows CastleResearchUtils::GetListResearchRow(const ResearchMap& map) {
    std::vector<std::pair<int32_t, ResearchType>> placed;
    for (const auto& [type, place] : map)
        placed.emplace_back(place.tier, type);
    // Sorting by tier and then by type value fixes the positions that the links refer to, whatever
    // order the map was filled in.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    ResearchRows tiers;
    for (const auto& [tier, type] : placed)
        tiers[tier].push_back(type);
    return tiers;
}

std::optional<std::string> CastleResearchUtils::GetResearchIcon(const std::string& namecode) {
    if (!namecode.empty()) {
        // An empty name is kept out because the path would then be the bare folder; it gets the
        // default icon, as does a name without a sprite.
        const std::string path = kResearchIconFolder + namecode;
        if (ResourceStore::HasSprite(path)) return path;
    }
    return ResourceStore::LoadSprite(kDefaultResearchIcon);
}

bool CastleResearchUtils::IsResearchUnlock(ResearchType type, const DBUserProperty& progress,
                                           const RecordList<DBResearch>& rows) {
    // The map and its tiers are built once here and handed down through the whole recursion.
    const ResearchMap map = GetResearchMap();
    return isUnlocked(type, map, GetListResearchRow(map), progress, rows);
}

bool CastleResearchUtils::IsResearchUnlock(ResearchType type) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) {
        const ResearchNodePlace* place = GetResearchMap().get(type);
        return place != nullptr && place->tier <= 1;
    }
    return IsResearchUnlock(type, *gameData->data, DBHelper::GetListDBResearch());
}

int32_t CastleResearchUtils::GetSkipResearchPrice(double secondsLeft) {
    // The negated test also sends NaN to 0.
    if (!(secondsLeft >= 60)) return 0;
    // Seconds are cut to whole ones, then to whole minutes: 185.9 becomes 185, then 3 minutes,
    // which cost 30 rubies.
    const double minutes = std::trunc(std::trunc(secondsLeft) / 60);
    // Checked before the cast and the multiplication: at 10 rubies a minute the largest count let
    // through is 214748363, giving 2147483630, which still fits. Longer times, infinity included,
    // cost INT32_MAX.
    if (!(minutes < INT32_MAX / kSkipRubiesPerMinute)) return INT32_MAX;
    return static_cast<int32_t>(minutes) * kSkipRubiesPerMinute;
}

std::optional<std::string> CastleResearchUtils::CompleteCurrentResearch() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->researching_perk) return std::nullopt;
    DBUserProperty& progress = *gameData->data;
    // The name is copied first, because applying the research clears the record it is read from.
    std::string name = progress.researching_perk->type.value_or("");
    progress.ApplyCurrentResearch();
    DBHelper::SaveGameData(gameData, false);
    // Recorded after the research is applied, so the total already includes the new level.
    QuestQueueUtils::RecordSetQuestQueue(QuestQueueType::ResearchUpgrade, progress.GetTotalResearch());
    return name;
}

// ---- stats ----

void CastleResearchUtils::ApplyResearchStat(HeroMainStatModel& model, bool reload_all_stat) {
    const auto gameData = DBHelper::GetGameData();
    if (gameData && gameData->data && gameData->data->research_level) {
        const auto rows = DBHelper::GetList<DBResearch>();
        for (const auto& [type, level] : *gameData->data->research_level) {
            if (level < 1) continue;
            // A row's value is the whole bonus at its level, so one row per type is added and
            // lower levels are not summed. A stored level without a row of its own adds nothing,
            // whereas GetResearchValue falls back to the last row.
            for (const auto& row : rows) {
                if (!row || row->type != type || row->level != level) continue;
                // The value is added to what the slot already holds, not set, so the slot's
                // earlier content matters to the result.
                if (auto slot = slotOf(model, row->boost)) slot->value += row->value;
                break;
            }
        }
    }
    // Runs after the slots are filled so the recomputed stats include them, and also runs when
    // there is no game data.
    if (reload_all_stat) model.UpdateAllStat();
}
