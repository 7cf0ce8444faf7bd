// Equipment shown on an enemy's skeleton: a skin of the template skin's attachments worn at run time,
// equipment attachments copied from the template skin and remapped to the equipment's sprite, and the
// repack of the worn skins into one skin with one runtime material and atlas.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/Skin.h"
#include "game/battle/combatants/SkinDresser.h"

enum class EnemyGearType : int32_t { Weapon = 0 };

struct EnemyEquipHook {
    EnemyGearType gearType = EnemyGearType::Weapon;
    std::string slot;
    std::string templateSkin;
    std::string templateAttachment;
};

class EnemyEquipAsset {
public:
    EnemyEquipAsset(EnemyGearType gearType, std::string nameCode, std::string sprite)
        : m_GearType(gearType), m_NameCode(std::move(nameCode)), m_Sprite(std::move(sprite)) {}

    EnemyGearType m_GearType;
    std::string m_NameCode;
    std::string m_Sprite;

    bool operator<(const EnemyEquipAsset& other) const {
        return std::tie(m_GearType, m_NameCode, m_Sprite) <
               std::tie(other.m_GearType, other.m_NameCode, other.m_Sprite);
    }
};

class EnemyEquipManager : public SkinDresser {
public:
    std::vector<EnemyEquipHook> equippables;
    std::optional<EnemyEquipAsset> m_CurAsset;
    std::map<EnemyEquipAsset, engine::Attachment> cachedAttachments;

    using SkinDresser::Equip;
    void Equip(const EnemyEquipAsset& asset);
    std::optional<engine::Attachment> GenerateAttachmentFromEnemyEquipAsset(
        const EnemyEquipAsset& asset, int32_t slotIndex, const std::string& templateSkinName,
        const std::string& templateAttachmentName);

protected:
    // The worn skin takes the template skin's name.
    std::string wornSkinName() const override { return templateSkinName; }
};
