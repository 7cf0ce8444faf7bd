// The enhance and fuse result rows built from the rules' replies.
#include "game/screens/gear/EnhanceResult.h"

#include <utility>

#include "game/core/EnumNames.h"
#include "game/core/SimpleLog.h"
#include "game/gear/EquipmentLookups.h"
#include "game/loadout/PetModel.h"
#include "game/loadout/SkillModel.h"

namespace {

// The identity of a row's item by kind: its name code and rarity, and for gear its type. False when the
// kind has no record of that name code.
struct Identity {
    std::string namecode;
    ItemRarity rarity = ItemRarity::Common;
    // Stays at weapon for skills and pets, whose rows have no type member; makeRow reads it for
    // gear alone.
    EquipmentType type = EquipmentType::weapon;
};

// Looks the name code up among the records of its kind and copies what the row needs into `out`,
// so the model need not outlive the call. `out` is written just on success. A failed lookup breaks
// out of the switch to the warning below, while a kind outside the three returns false at once
// with no log line.
bool identify(int32_t kind, const std::string& namecode, Identity& out) {
    switch (kind) {
        case 0:
            if (const auto model = DBHelper::GetEquipmentModelByNamecode(namecode)) {
                out = {model->m_NameCode, model->m_Rarity, model->m_Type};
                return true;
            }
            break;
        case 1:
            if (const auto model = DBHelper::GetSkillModelByNamecode(namecode)) {
                // Skill and pet name codes go through EnumToString to fit the same string field
                // that gear fills directly.
                out = {std::string(EnumToString(model->m_NameCode)), model->m_Rarity, EquipmentType::weapon};
                return true;
            }
            break;
        case 2:
            if (const auto model = DBHelper::GetPetModelByNamecode(namecode)) {
                out = {std::string(EnumToString(model->m_NameCode)), model->m_Rarity, EquipmentType::weapon};
                return true;
            }
            break;
        default:
            return false;
    }
    SimpleLog::LogWarning("Result row skipped: no record of kind", kind, "for", namecode);
    return false;
}

// The bounds are the values of EnhanceType and FuseType, which number their kinds alike and are
// both cast to this int. A new kind has to be added here, in identify and in makeRow together: a
// kind of 3 is turned away here before any lookup.
bool knownKind(int32_t kind) {
    return kind >= 0 && kind <= 2;
}

// Serves both results: Base is the row type the list holds, the other three its subclasses for
// kinds 0, 1 and 2. The kind must already have passed knownKind, since any value other than 0 and
// 1 ends in the Pet branch.
template <class Base, class Gear, class Skill, class Pet>
std::shared_ptr<Base> makeRow(int32_t kind, const Identity& who) {
    std::shared_ptr<Base> row;
    if (kind == 0) {
        auto gear = std::make_shared<Gear>();
        // Set through the Gear pointer, because Base has no type member to reach once the row is
        // held as Base.
        gear->type = who.type;
        row = gear;
    } else if (kind == 1) {
        row = std::make_shared<Skill>();
    } else {
        row = std::make_shared<Pet>();
    }
    row->namecode = who.namecode;
    row->rarity = who.rarity;
    return row;
}

// A null return means the name code has no record of the kind; the callers test the pointer and
// add no row.
std::shared_ptr<FuseItemData> fuseRow(int32_t kind, const std::string& namecode, int32_t shards) {
    Identity who;
    if (!identify(kind, namecode, who)) return nullptr;
    auto row = makeRow<FuseItemData, FuseEquipmentData, FuseSkillData, FusePetData>(kind, who);
    row->shard_count = shards;
    return row;
}

}  // namespace

EnhanceResult EnhanceResult::ConvertListEnhanceToEnhanceResult(
    const DataServices::API::Response::EnhanceList& enhance_item, EnhanceType type) {
    EnhanceResult result;
    const auto kind = static_cast<int32_t>(type);
    if (!knownKind(kind)) return result;
    for (const auto& [namecode, levels] : enhance_item) {
        Identity who;
        // Drops this entry alone and goes on, so the list can be shorter than the reply.
        if (!identify(kind, namecode, who)) continue;
        auto row =
            makeRow<EnhanceItemData, EnhanceEquipmentData, EnhanceSkillData, EnhancePetData>(kind, who);
        // The pair holds the level before and then the level after: {3, 7} gives prev_level 3 and
        // res_level 7.
        row->prev_level = levels.first;
        row->res_level = levels.second;
        result.list_item.push_back(std::move(row));
    }
    return result;
}

// Fills the two lists in separate passes, each in the order of its input. Nothing is merged: a
// name code listed twice in `fused_item` gives two rows, and one that is in both inputs gets a row
// in each list.
FuseResult FuseResult::ConvertListFuseToFuseResult(const std::vector<std::string>& fused_item,
                                                   const OrderedMap<std::string, int32_t>& reward,
                                                   FuseType type) {
    FuseResult result;
    const auto kind = static_cast<int32_t>(type);
    if (!knownKind(kind)) return result;
    // These rows carry a shard count of 0, as `fused_item` holds name codes without amounts.
    for (const std::string& namecode : fused_item)
        if (auto row = fuseRow(kind, namecode, 0)) result.list_item_max_level.push_back(std::move(row));
    for (const auto& [namecode, shards] : reward)
        if (auto row = fuseRow(kind, namecode, shards)) result.list_item_fuse.push_back(std::move(row));
    return result;
}
