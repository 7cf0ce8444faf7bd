// A pet as the player has it, as the pet screens, the hero stat model and the battle read it: the pet, its
// rarity, level, ownership, slot and shards, its owned attack effect from the configured formula
// "pet_owned_effect", its attack from the rank's formula "pet_atk_ratio_{rank}" over the run's hero ATK,
// its attack speed and its classes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Template.h"
#include "game/database/OrderedMap.h"
#include "game/database/TableMapper.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ItemRewardData.h"
#include "game/resources/ResourceEnums.h"

class PetModel {
public:
    // The shards a level costs, the fuse amount, and the fixed bounds of the readiness tests.
    static constexpr int32_t kShardsPerLevel = 5;
    static constexpr int32_t kLastUpgradeLevel = 99;
    static constexpr int32_t kFuseLevel = 100;

    PetNameCode m_NameCode = PetNameCode::None;
    std::string m_Name;  // display name; no builder fills it
    ItemRarity m_Rarity = ItemRarity::Common;
    int32_t m_Level = 1;
    bool m_Unlocked = false;
    bool m_Equiped = false;
    int32_t m_Shard = 0;
    // Shards the next level takes; 0 at the configured maximum.
    int32_t m_RequireShard = 0;
    std::optional<std::string> owned_effect_formula;
    std::optional<std::string> atk_ratio_formula;
    std::vector<PetClass> pet_class;
    double m_AtkRatio = 0;
    // Damage of one shot: the run's hero ATK x m_AtkRatio.
    double m_Atk = 0;
    double m_OwnedAtk = 0;  // attack bonus as a fraction
    float m_ASPD = 0;       // attacks per second

    // The owned-effect formula in (level, rarity); 0 for an empty or broken text (logged once).
    double CalcOwnedEffect() const;
    // The attack-ratio formula in (level, rarity); 0 for an empty or broken text.
    double CalcAtkRatio() const;
    // The ratio, the owned effect and, when the run's hero stat table has an ATK entry, the attack (kept
    // otherwise).
    void CalcStat();
    // Level 99 or less and the shards cover the next level.
    bool CanUpgrade() const { return m_Level <= kLastUpgradeLevel && m_Shard >= m_RequireShard; }
    // Level 100 or more with at least 5 shards.
    bool CanFuse() const { return m_Level >= kFuseLevel && m_Shard > kShardsPerLevel - 1; }
    // The pet of that name code (None for an unknown text); with its full model, the rarity, and the level
    // and ownership of the player's record.
    void SetPet(const std::string& namecode, int32_t level);
    // Name code, rarity, level and ownership from the row and the player's record.
    void SetPetFromDB(const DBPet& dbPet);
};

namespace DBHelper {

// All pet rows, table order.
RecordList<DBPet> GetListDBPet();
// The full model of the pet row with that name code (exact): the player's level (held to the configured
// maximum), ownership, slot and shards, the formulas of its rank, its stats, attack speed and classes.
// Without a row: a copy of the "Config/Pet/" asset as stored, or null.
std::shared_ptr<PetModel> GetPetModelByNamecode(const std::string& namecode);
// The player's equipped pets, slot index to pet name code (created empty and saved when the progress record
// has none); empty without game data.
OrderedMap<int32_t, std::optional<std::string>> GetListEquipedPet();
// The pet's battle template "Prefabs/GamePlay/Characters/Pets/" + name code, or none.
std::optional<engine::Template> GetPetByNamecode(const std::string& namecode);

}  // namespace DBHelper
