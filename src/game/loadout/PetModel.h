// A pet as the player has it, as far as the hero stat model reads it: the pet, its rarity and level,
// ownership and its owned attack effect from the configured formula "pet_owned_effect".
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
    double m_OwnedAtk = 0;  // attack bonus as a fraction

    // The owned-effect formula in (level, rarity); 0 for an empty or broken text (logged once).
    double CalcOwnedEffect() const;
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
