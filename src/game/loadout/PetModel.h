// A pet as the player has it, as far as the hero stat model and the battle read it: the pet, its rarity
// and level, ownership, its owned attack effect from the configured formula "pet_owned_effect", and its
// attack from the rank's formula "pet_atk_ratio_{rank}" over the run's hero ATK.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/resources/Template.h"
#include "game/database/OrderedMap.h"
#include "game/database/TableMapper.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ItemRewardData.h"
#include "game/resources/ResourceEnums.h"

class PetModel {
public:
    PetNameCode m_NameCode = PetNameCode::None;
    ItemRarity m_Rarity = ItemRarity::Common;
    int32_t m_Level = 1;
    float m_ASPD = 0;
    bool m_Unlocked = false;
    bool m_Equiped = false;
    std::optional<std::string> owned_effect_formula;
    std::optional<std::string> atk_ratio_formula;
    double m_OwnedAtk = 0;  // attack bonus as a fraction
    double m_AtkRatio = 0;
    // Damage of one shot: the run's hero ATK x m_AtkRatio.
    double m_Atk = 0;

    // The owned-effect formula in (level, rarity); 0 for an empty or broken text (logged once).
    double CalcOwnedEffect() const;
    // The attack-ratio formula in (level, rarity); 0 for an empty or broken text.
    double CalcAtkRatio() const;
    // The ratio, the owned effect and, when the run's hero stat table has an ATK entry, the attack (kept
    // otherwise).
    void CalcStat();
};

namespace DBHelper {

// All pet rows, table order.
RecordList<DBPet> GetListDBPet();
// The model of the pet row with that name code (exact) with the player's level and ownership, or null.
std::shared_ptr<PetModel> GetPetModelByNamecode(const std::string& namecode);
// The player's equipped pets, slot index to pet name code (created empty and saved when the progress record
// has none); empty without game data.
OrderedMap<int32_t, std::optional<std::string>> GetListEquipedPet();
// The pet's battle template "Prefabs/GamePlay/Characters/Pets/" + name code, or none.
std::optional<engine::Template> GetPetByNamecode(const std::string& namecode);

}  // namespace DBHelper
