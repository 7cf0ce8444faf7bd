// The hero figure's gear dresser: a run-time "Equipment" skin over the template skin, gear pictures put into
// the skeleton's slots as copies of the template skin's attachments (made once per gear asset), and the
// repack of the worn skin into one skin on one runtime material and atlas.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/Skin.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class EquipAsset {
public:
    EquipAsset(std::string slotName, std::string sprite, std::string attachmentName)
        : m_SlotName(std::move(slotName)),
          m_Sprite(std::move(sprite)),
          m_AttachmentName(std::move(attachmentName)) {}

    std::string m_SlotName;
    std::string m_Sprite;
    std::string m_AttachmentName;

    bool operator<(const EquipAsset& other) const {
        return std::tie(m_SlotName, m_Sprite, m_AttachmentName) <
               std::tie(other.m_SlotName, other.m_Sprite, other.m_AttachmentName);
    }
};

struct EquipHook {
    std::string slot;
    std::string templateSkin;
    std::string templateAttachment;
};

class HeroEquipmentManager : public engine::Component {
public:
    static constexpr const char* kEquipmentSkin = "Equipment";
    static constexpr const char* kCollectedSkin = "Collected skin";
    static constexpr const char* kRepackedSkin = "Repacked skin";
    static constexpr int32_t kMaxAtlasSize = 1024;
    static constexpr int32_t kPadding = 2;

    // The figure's skeleton name.
    std::string skeletonDataAsset;
    std::string sourceMaterial;
    bool applyPMA = false;
    std::vector<EquipHook> equippables;
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
    std::optional<EquipAsset> m_CurAsset;
    std::string templateSkinName;
    std::shared_ptr<engine::Skin> equipsSkin;
    std::shared_ptr<engine::Skin> collectedSkin;
    std::optional<engine::RuntimeMaterial> runtimeMaterial;
    std::optional<engine::RuntimeAtlas> runtimeAtlas;
    std::map<EquipAsset, engine::Attachment> cachedAttachments;

    void SetSkin(const std::string& skinName);
    void SetupSkin();
    // Dresses the asset's slot with a copy of the template attachment `weaponType`; a missing slot, template
    // skin or attachment is logged and leaves the figure as it was.
    void EquipSlot(const EquipAsset& asset, const std::string& weaponType);
    void Equip(int32_t slotIndex, const std::string& attachmentName,
               const std::optional<engine::Attachment>& attachment);
    void Equip(int32_t slotIndex, const std::string& attachmentName,
               const std::optional<engine::Attachment>& attachment, bool ChangeMainSkin);
    // False (the worn skin unchanged) when the pictures do not fit one atlas.
    bool OptimizeSkin();
    void RefreshSkeletonAttachments();

    // The cached copy for the asset, or a new one re-mapped from the template attachment; throws
    // std::runtime_error when the template skin or attachment is missing.
    engine::Attachment GetAttachment(const EquipAsset& asset, int32_t slotIndex,
                                     const std::string& templateSkin, const std::string& templateAttachment);

protected:
    void awake() override;

private:
    engine::SkeletonAnimation* Figure();
    std::shared_ptr<engine::Skin> repackedSkin_;
};
