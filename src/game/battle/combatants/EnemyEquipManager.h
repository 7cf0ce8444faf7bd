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

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/Skin.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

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

class EnemyEquipManager : public engine::Component {
public:
    static constexpr int32_t kMaxAtlasSize = 1024;
    static constexpr int32_t kPadding = 2;

    std::string skeletonDataAsset;
    std::string sourceMaterial;
    bool applyPMA = false;
    std::vector<EnemyEquipHook> equippables;
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
    std::optional<EnemyEquipAsset> m_CurAsset;
    std::string templateSkinName;
    std::shared_ptr<engine::Skin> equipsSkin;
    std::shared_ptr<engine::Skin> collectedSkin;
    std::optional<engine::RuntimeMaterial> runtimeMaterial;
    std::optional<engine::RuntimeAtlas> runtimeAtlas;
    std::map<EnemyEquipAsset, engine::Attachment> cachedAttachments;

    void SetSkin(const std::string& skin);
    void SetupSkin();
    void RefreshSkeletonAttachments();
    void Equip(const EnemyEquipAsset& asset);
    std::optional<engine::Attachment> GenerateAttachmentFromEnemyEquipAsset(
        const EnemyEquipAsset& asset, int32_t slotIndex, const std::string& templateSkinName,
        const std::string& templateAttachmentName);
    void Equip(int32_t slotIndex, const std::string& attachmentName,
               const std::optional<engine::Attachment>& attachment);
    // False (the worn skin unchanged) when the pictures do not fit one atlas.
    bool OptimizeSkin();

private:
    engine::SkeletonAnimation* Figure();
    // The worn runtime skin as the figure's skeleton holds it.
    std::shared_ptr<engine::Skin> repackedSkin_;
};
