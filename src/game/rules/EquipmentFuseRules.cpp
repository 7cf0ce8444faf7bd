// The fuse of per-item gear: three items of one name code and rarity become the first of them one rarity
// higher, the other two are used up; fuse-all does the same over every full set below Epic.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/RewardPayloads.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/EquipmentModel.h"
#include "game/hero/HeroUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"
#include "game/server/tasks/PlayerGearLookups.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

namespace {

constexpr size_t kSetSize = 3;
using Row = std::shared_ptr<DBPlayerEquipmentItem>;
using Set = std::vector<Row>;

// The highest rarity a fuse can reach, as the panel's preview caps it.
bool canRaise(int32_t rarity) {
    return rarity >= static_cast<int32_t>(ItemRarity::Common) &&
           rarity + 1 <= static_cast<int32_t>(ItemRarity::Mythic);
}

bool sameKind(const DBPlayerEquipmentItem& a, const DBPlayerEquipmentItem& b) {
    return a.e_name_code.value_or("") == b.e_name_code.value_or("") && a.rarity == b.rarity;
}

// A stored set of three distinct items of one name code and rarity that can still be raised; empty with
// the reason logged otherwise.
Set storedSet(const char* rule, const std::vector<std::shared_ptr<EquipmentModel>>& models) {
    if (models.size() != kSetSize) {
        engine::log::error("{}: {} items chosen, a fuse takes {}", rule, models.size(), kSetSize);
        return {};
    }
    Set rows;
    std::set<std::string> uids;
    for (const auto& model : models) {
        const std::string uid = model && model->m_Uid ? *model->m_Uid : std::string();
        Row stored = uid.empty() ? nullptr : DBHelper::GetDBPlayerEquipmentFromDB(uid);
        if (!stored) {
            engine::log::error("{}: no equipment item \"{}\"; nothing was fused", rule, uid);
            return {};
        }
        if (!uids.insert(uid).second) {
            engine::log::error("{}: the item \"{}\" was chosen twice; nothing was fused", rule, uid);
            return {};
        }
        rows.push_back(std::move(stored));
    }
    for (const Row& row : rows)
        if (!sameKind(*row, *rows.front())) {
            engine::log::error("{}: the chosen items differ in name code or rarity; nothing was fused", rule);
            return {};
        }
    if (!canRaise(rows.front()->rarity)) {
        engine::log::error("{}: rarity {} cannot be raised; nothing was fused", rule, rows.front()->rarity);
        return {};
    }
    return rows;
}

// What one commitFuse stores: the raised rows, the used-up ones and the equipped slots moved onto the raised
// item that replaces a used-up one (same name code, so the same slot).
struct FusePlan {
    RecordList<DBPlayerEquipmentItem> raised;
    RecordList<DBPlayerEquipmentItem> usedUp;
    std::shared_ptr<DBPlayerEquipment> equipment;
    bool equipmentMoved = false;

    void add(const Set& set) {
        auto kept = std::make_shared<DBPlayerEquipmentItem>(*set.front());
        kept->rarity += 1;
        raised.push_back(kept);
        for (size_t i = 1; i < set.size(); ++i) {
            usedUp.push_back(set[i]);
            if (!equipment) continue;
            for (OptionalText* slot : {&equipment->weapon, &equipment->helmet, &equipment->gloves,
                                       &equipment->armor, &equipment->belt, &equipment->boots})
                if (*slot == set[i]->uid) {
                    *slot = kept->uid;
                    equipmentMoved = true;
                }
        }
    }
};

FusePlan planFor(const std::vector<Set>& sets) {
    FusePlan plan;
    if (const auto row = DBHelper::GetPlayerEquipment())
        plan.equipment = std::make_shared<DBPlayerEquipment>(*row);
    for (const Set& set : sets)
        plan.add(set);
    return plan;
}

// The raised rows, the deletions, the moved slots and their uploads in one commitFuse; then the record cache.
bool commitFuse(const char* rule, const std::shared_ptr<DBGameData>& gameData, const FusePlan& plan) {
    std::vector<std::string> deleted;
    for (const Row& row : plan.usedUp)
        deleted.push_back(row->getId());
    DBService& db = DBService::getInstance();
    const bool saved = saveStep(rule, gameData, [&] {
        for (const Row& row : plan.raised)
            db.AddNewItem(row);
        for (const Row& row : plan.usedUp)
            db.DeleteItem(row);
        if (plan.equipmentMoved) db.AddNewItem(plan.equipment);
        for (const Row& row : plan.raised)
            TaskCreator::AddTaskUpdatePlayerEquipmentItem(*row);
        TaskCreator::AddDeleteEquipmentItems(deleted);
        if (plan.equipmentMoved) TaskCreator::AddTaskUpdatePlayerEquipment();
    });
    if (!saved) return false;
    for (const Row& row : plan.raised)
        DBHelper::memoryCache.SaveItem(row);
    DBHelper::memoryCache.DeleteIds<DBPlayerEquipmentItem>(deleted);
    if (plan.equipmentMoved) DBHelper::memoryCache.SaveItem(plan.equipment);
    return true;
}

// Every full set of the items below Epic, grouped by name code and rarity in table order. Inside a group
// the equipped item leads, then the higher levels, so what a set keeps is what the player built up.
std::vector<Set> fullSetsBelowEpic() {
    const auto equipment = DBHelper::GetPlayerEquipment();
    std::map<std::pair<std::string, int32_t>, Set> groups;
    std::vector<std::pair<std::string, int32_t>> order;
    for (const auto& model : DBHelper::GetListPlayerEquipmentItems()) {
        if (!model || !model->m_Uid) continue;
        Row row = DBHelper::GetDBPlayerEquipmentFromDB(*model->m_Uid);
        if (!row || row->rarity >= static_cast<int32_t>(ItemRarity::Epic) || !canRaise(row->rarity)) continue;
        const auto key = std::pair{row->e_name_code.value_or(""), row->rarity};
        auto [group, added] = groups.try_emplace(key);
        if (added) order.push_back(key);
        group->second.push_back(std::move(row));
    }
    std::vector<Set> sets;
    for (const auto& key : order) {
        Set& group = groups[key];
        std::stable_sort(group.begin(), group.end(), [&](const Row& a, const Row& b) {
            const bool aOn = equipment && HeroUtils::IsEquipped(a->getId(), *equipment);
            const bool bOn = equipment && HeroUtils::IsEquipped(b->getId(), *equipment);
            return std::tuple{aOn, a->level} > std::tuple{bOn, b->level};
        });
        for (size_t start = 0; start + kSetSize <= group.size(); start += kSetSize)
            sets.emplace_back(group.begin() + static_cast<std::ptrdiff_t>(start),
                              group.begin() + static_cast<std::ptrdiff_t>(start + kSetSize));
    }
    return sets;
}

}  // namespace

std::shared_ptr<FuseResponse> OfflineLogic::DoFuse(
    const std::vector<std::shared_ptr<EquipmentModel>>& models) {
    const char* rule = "DoFuse";
    auto gameData = currentGameData(rule);
    if (!gameData) return refused<FuseResponse>(ErrorCode::NO_PLAYER);
    const Set set = storedSet(rule, models);
    if (set.empty()) return refused<FuseResponse>(0);
    const FusePlan plan = planFor({set});
    if (!commitFuse(rule, gameData, plan)) return refused<FuseResponse>(ErrorCode::SERVER_ERROR);
    auto reply = succeeded<FuseResponse>();
    reply->data = std::make_shared<FuseData>();
    reply->data->new_item = plan.raised.front();
    reply->data->equipments = plan.raised;
    return reply;
}

std::shared_ptr<FuseAllResponse> OfflineLogic::DoFuseAll() {
    const char* rule = "DoFuseAll";
    auto gameData = currentGameData(rule);
    if (!gameData) return refused<FuseAllResponse>(ErrorCode::NO_PLAYER);
    const std::vector<Set> sets = fullSetsBelowEpic();
    if (sets.empty()) return refused<FuseAllResponse>(0);
    const FusePlan plan = planFor(sets);
    if (!commitFuse(rule, gameData, plan)) return refused<FuseAllResponse>(ErrorCode::SERVER_ERROR);
    auto reply = succeeded<FuseAllResponse>();
    reply->data = std::make_shared<FuseAllData>();
    reply->data->equipments = plan.raised;
    return reply;
}

bool OfflineLogic::CanFuseListEquipment(const std::vector<std::shared_ptr<EquipmentModel>>& list) {
    std::map<std::pair<std::string, int32_t>, size_t> counts;
    for (const auto& model : list) {
        if (!model || !model->m_Uid) continue;
        const auto rarity = static_cast<int32_t>(model->m_Rarity);
        if (canRaise(rarity) && ++counts[{model->m_NameCode, rarity}] >= kSetSize) return true;
    }
    return false;
}
