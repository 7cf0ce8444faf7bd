// Enemy equipment on the skeleton.
#include "game/battle/combatants/EnemyEquipManager.h"

#include "engine/core/GameObject.h"

engine::SkeletonAnimation* EnemyEquipManager::Figure() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().getComponent<engine::SkeletonAnimation>();
    return skeletonAnimation.get();
}

void EnemyEquipManager::SetSkin(const std::string& skin) {
    templateSkinName = skin;
    SetupSkin();
}

void EnemyEquipManager::SetupSkin() {
    engine::SkeletonAnimation* figure = Figure();
    if (figure == nullptr) return;
    const engine::SkeletonData& data = figure->skeletonData();
    equipsSkin = std::make_shared<engine::Skin>(templateSkinName);
    if (const engine::SkinData* source = data.findSkin(templateSkinName))
        equipsSkin->addSkin(engine::Skin::fromData(data, *source, templateSkinName));
    figure->skeleton().setRuntimeSkin(equipsSkin);
    RefreshSkeletonAttachments();
}

void EnemyEquipManager::RefreshSkeletonAttachments() {
    if (engine::SkeletonAnimation* figure = Figure()) figure->skeleton().setSlotsToSetupPose();
}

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
    engine::Attachment copy = found->remappedTo(asset.m_Sprite);
    cachedAttachments.emplace(asset, copy);
    return copy;
}

void EnemyEquipManager::Equip(int32_t slotIndex, const std::string& attachmentName,
                              const std::optional<engine::Attachment>& attachment) {
    if (!attachment || !equipsSkin) return;
    equipsSkin->setAttachment(slotIndex, attachmentName, *attachment);
    if (engine::SkeletonAnimation* figure = Figure()) figure->skeleton().setRuntimeSkin(equipsSkin);
    RefreshSkeletonAttachments();
}

bool EnemyEquipManager::OptimizeSkin() {
    engine::SkeletonAnimation* figure = Figure();
    if (figure == nullptr) return false;
    if (!collectedSkin) collectedSkin = std::make_shared<engine::Skin>("Collected skin");
    collectedSkin->clear();
    const engine::SkeletonData& data = figure->skeletonData();
    if (const engine::SkinData* defaults = data.findSkin("default"))
        collectedSkin->addSkin(engine::Skin::fromData(data, *defaults, "default"));
    if (equipsSkin) collectedSkin->addSkin(*equipsSkin);
    engine::RepackOptions options;
    options.maxSize = kMaxAtlasSize;
    options.padding = kPadding;
    options.premultipliedAlpha = applyPMA;
    std::optional<engine::RepackResult> packed =
        engine::repackSkins("Repacked skin", {collectedSkin.get()}, figure->skeletonName(), options);
    collectedSkin->clear();
    if (!packed) return false;
    runtimeMaterial = packed->material;
    runtimeAtlas = packed->atlas;
    repackedSkin_ = std::make_shared<engine::Skin>(std::move(packed->skin));
    figure->skeleton().setRuntimeSkin(repackedSkin_);
    RefreshSkeletonAttachments();
    return true;
}
