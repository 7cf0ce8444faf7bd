// Enemy equipment on the skeleton.
#include "game/battle/combatants/EnemyEquipManager.h"

#include "engine/core/GameObject.h"

// Puts an equipment asset on the enemy's skeleton by giving each hook of the asset's gear type an
// attachment remapped to the asset's sprite. The asset is recorded first, so it is remembered even
// when there is no skeleton to dress. Hooks whose slot the skeleton lacks are skipped, while a
// failed attachment lookup still reaches the slot overload as an empty optional.
void EnemyEquipManager::Equip(const EnemyEquipAsset& asset) {
    m_CurAsset = asset;
    engine::SkeletonAnimation* figure = Figure();
    if (figure == nullptr) return;
    for (const EnemyEquipHook& hook : equippables) {
        if (hook.gearType != asset.m_GearType) continue;
        const int32_t slotIndex = figure->skeletonData().findSlotIndex(hook.slot);
        if (slotIndex < 0) continue;
        const std::optional<engine::Attachment> attachment = GenerateAttachmentFromEnemyEquipAsset(
            asset, slotIndex, hook.templateSkin, hook.templateAttachment);
        Equip(slotIndex, hook.templateAttachment, attachment);
    }
}

std::optional<engine::Attachment> EnemyEquipManager::GenerateAttachmentFromEnemyEquipAsset(
    const EnemyEquipAsset& asset, int32_t slotIndex, const std::string& skinName,
    const std::string& templateAttachmentName) {
    // Only successful results are stored, so an asset that failed before is looked up again on the
    // next call.
    if (auto cached = cachedAttachments.find(asset); cached != cachedAttachments.end()) return cached->second;
    engine::SkeletonAnimation* figure = Figure();
    if (figure == nullptr) return std::nullopt;
    const engine::SkeletonData& data = figure->skeletonData();
    const engine::SkinData* source = data.findSkin(skinName);
    if (source == nullptr) return std::nullopt;
    const engine::Skin templateSkin = engine::Skin::fromData(data, *source, skinName);
    const engine::Attachment* found = templateSkin.getAttachment(slotIndex, templateAttachmentName);
    if (found == nullptr) found = templateSkin.shownAt(slotIndex, templateAttachmentName);
    if (found == nullptr) return std::nullopt;
    // The copy is held by value because templateSkin, which was searched for the original, ends
    // with this call.
    engine::Attachment copy = found->remappedTo(asset.m_Sprite);
    cachedAttachments.emplace(asset, copy);
    return copy;
}
