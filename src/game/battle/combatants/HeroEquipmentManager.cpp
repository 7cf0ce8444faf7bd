// Hero gear on the figure's skeleton.
#include "game/battle/combatants/HeroEquipmentManager.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

// Puts gear pictures into the slots of the hero's skeleton. EquipSlot finds the slot on the
// figure, gets from GetAttachment a copy of the template skin's attachment remapped to the gear's
// sprite, and hands that copy to the base class's Equip. The lookups report trouble by throwing,
// and EquipSlot turns every std::exception into one log line, so its callers see no error.
void HeroEquipmentManager::awake() {
    SetupSkin();
}

void HeroEquipmentManager::EquipSlot(const EquipAsset& asset, const std::string& weaponType) {
    try {
        const EquipHook hook{asset.m_SlotName, templateSkinName, weaponType};
        engine::SkeletonAnimation* figure = Figure();
        if (figure == nullptr) throw std::runtime_error("no skeleton animation");
        const int32_t slotIndex = figure->skeletonData().findSlotIndex(hook.slot);
        if (slotIndex < 0)
            throw std::runtime_error(
                fmt::format("the skeleton {} has no slot {}", figure->skeletonName(), hook.slot));
        const engine::Attachment attachment =
            GetAttachment(asset, slotIndex, hook.templateSkin, hook.templateAttachment);
        // Recorded only once the lookups have succeeded: a throw from any of them leaves
        // m_CurAsset naming the gear chosen before.
        m_CurAsset = asset;
        Equip(slotIndex, weaponType, attachment);
    } catch (const std::exception& e) {
        engine::log::error("HeroEquipmentManager: {}", e.what());
    }
}

engine::Attachment HeroEquipmentManager::GetAttachment(const EquipAsset& asset, int32_t slotIndex,
                                                       const std::string& templateSkin,
                                                       const std::string& templateAttachment) {
    // The key is the asset's three strings, and a hit returns before the figure is looked at.
    if (auto cached = cachedAttachments.find(asset); cached != cachedAttachments.end()) return cached->second;
    engine::SkeletonAnimation* figure = Figure();
    if (figure == nullptr) throw std::runtime_error("no skeleton animation");
    const engine::SkeletonData& data = figure->skeletonData();
    const engine::SkinData* source = data.findSkin(templateSkin);
    if (source == nullptr)
        throw std::runtime_error(
            fmt::format("the skeleton {} has no skin {}", figure->skeletonName(), templateSkin));
    const engine::Skin skin = engine::Skin::fromData(data, *source, templateSkin);
    // The template skin keys its attachments by the slot's setup attachment; its own name may differ.
    const engine::Attachment* found = skin.getAttachment(slotIndex, templateAttachment);
    // This scan by the attachment's own name matters only when the keyed lookup gave nothing; the
    // null test on found makes the first match win.
    for (const engine::Skin::Entry& entry : skin.entries())
        if (found == nullptr && entry.slot == slotIndex && entry.attachment.name == templateAttachment)
            found = &entry.attachment;
    if (found == nullptr)
        throw std::runtime_error(fmt::format("the skin {} has no attachment {} in slot {}", templateSkin,
                                             templateAttachment,
                                             data.slots[static_cast<size_t>(slotIndex)].name));
    // The copy is a value, so neither the cache nor the caller depends on the local skin after the
    // return.
    engine::Attachment copy = found->remappedTo(asset.m_Sprite);
    cachedAttachments.emplace(asset, copy);
    return copy;
}
