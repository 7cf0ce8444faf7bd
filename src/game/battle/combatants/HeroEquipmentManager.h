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

#include "engine/animation/Skin.h"
#include "game/battle/combatants/SkinDresser.h"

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

class HeroEquipmentManager : public SkinDresser {
public:
    static constexpr const char* kEquipmentSkin = "Equipment";

    std::vector<EquipHook> equippables;
    std::optional<EquipAsset> m_CurAsset;
    std::map<EquipAsset, engine::Attachment> cachedAttachments;

    // Dresses the asset's slot with a copy of the template attachment `weaponType`; a missing slot, template
    // skin or attachment is logged and leaves the figure as it was.
    void EquipSlot(const EquipAsset& asset, const std::string& weaponType);

    // The cached copy for the asset, or a new one re-mapped from the template attachment; throws
    // std::runtime_error when the template skin or attachment is missing.
    engine::Attachment GetAttachment(const EquipAsset& asset, int32_t slotIndex,
                                     const std::string& templateSkin, const std::string& templateAttachment);

protected:
    void awake() override;
    std::string wornSkinName() const override { return kEquipmentSkin; }
};
