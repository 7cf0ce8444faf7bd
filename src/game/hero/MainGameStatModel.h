// A holder of a stat model with the owned and equipped pets; the stat computation does not use it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/database/OrderedMap.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/loadout/PetModel.h"

class MainGameStatModel {
public:
    std::shared_ptr<HeroMainStatModel> heroMainStat;
    std::vector<std::shared_ptr<PetModel>> listOwnedPet;
    OrderedMap<int32_t, std::optional<std::string>> m_EquipedPet;
    OrderedMap<std::string, int32_t> m_PetIndex;
    std::vector<std::shared_ptr<PetModel>> m_ListPetModel;
};
