// The editor-set fallback objects of the hero, pet, skill, perk, enemy, enemy-weapon, room and gear tables:
// each holds one ready model, found by its resource path when its table has no row for a name code.
#pragma once

#include <memory>
#include <string_view>

#include "game/resources/ConfigAssets.h"

// The models belong to their own subsystems.
class HeroModel;
class PetModel;
class SkillModel;
class PerkModel;
class EnemyModel;
class EnemyGunModel;
class RoomModel;
class EquipmentModel;

struct HeroConfig {
    std::shared_ptr<const HeroModel> heroData;
    static std::shared_ptr<const HeroConfig> Load(std::string_view nameCode) {
        return ConfigAssets::Load<HeroConfig>(ConfigAssets::Path("Heroes", nameCode));
    }
};

struct PetConfig {
    std::shared_ptr<const PetModel> petData;
    static std::shared_ptr<const PetConfig> Load(std::string_view nameCode) {
        return ConfigAssets::Load<PetConfig>(ConfigAssets::Path("Pet", nameCode));
    }
};

struct SkillConfig {
    std::shared_ptr<const SkillModel> skillData;
    static std::shared_ptr<const SkillConfig> Load(std::string_view nameCode) {
        return ConfigAssets::Load<SkillConfig>(ConfigAssets::Path("Skill", nameCode));
    }
};

// Used only with the local-data test switch on.
struct PerkConfig {
    std::shared_ptr<const PerkModel> perkData;
    static std::shared_ptr<const PerkConfig> Load(std::string_view nameCode) {
        return ConfigAssets::Load<PerkConfig>(ConfigAssets::Path("Perk", nameCode));
    }
};

// Used only with the local-data test switch on; a missing asset is the caller's "Local config missing: ".
struct EnemyConfig {
    std::shared_ptr<const EnemyModel> enemyData;
    static std::shared_ptr<const EnemyConfig> Load(std::string_view nameCode) {
        return ConfigAssets::Load<EnemyConfig>(ConfigAssets::Path("Enemy", nameCode));
    }
};

struct EnemyWeaponsConfig {
    std::shared_ptr<const EnemyGunModel> enemyGunModel;
    static std::shared_ptr<const EnemyWeaponsConfig> Load(std::string_view nameCode) {
        return ConfigAssets::Load<EnemyWeaponsConfig>(ConfigAssets::Path("EnemyWeapons", nameCode));
    }
};

// Nothing loads it.
struct RoomModelConfig {
    std::shared_ptr<const RoomModel> roomModel;
};

// The gear model of a name code that DBEquipment has no row for, used unchanged.
struct EquipmentConfig {
    std::shared_ptr<const EquipmentModel> equipmentModel;
    static std::shared_ptr<const EquipmentConfig> Load(std::string_view nameCode) {
        return ConfigAssets::Load<EquipmentConfig>(ConfigAssets::Path("Equipment", nameCode));
    }
};
