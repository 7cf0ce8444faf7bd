// Hero gear on the figure's skeleton.
#include "game/battle/combatants/HeroEquipmentManager.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

engine::SkeletonAnimation* HeroEquipmentManager::Figure() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().getComponent<engine::SkeletonAnimation>();
    return skeletonAnimation.get();
}

void HeroEquipmentManager::awake() {
    SetupSkin();
}

void HeroEquipmentManager::SetSkin(const std::string& skinName) {
    templateSkinName = skinName;
    SetupSkin();
}

void HeroEquipmentManager::SetupSkin() {
    engine::SkeletonAnimation* figure = Figure();
    if (figure == nullptr) return;
    const engine::SkeletonData& data = figure->skeletonData();
    equipsSkin = std::make_shared<engine::Skin>(kEquipmentSkin);
    if (const engine::SkinData* source = data.findSkin(templateSkinName))
        equipsSkin->addSkin(engine::Skin::fromData(data, *source, templateSkinName));
    figure->skeleton().setRuntimeSkin(equipsSkin);
    RefreshSkeletonAttachments();
}

void HeroEquipmentManager::RefreshSkeletonAttachments() {
    // The skeleton's attachments follow no animation here, so the setup pose is all there is to apply.
    if (engine::SkeletonAnimation* figure = Figure()) figure->skeleton().setSlotsToSetupPose();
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
        m_CurAsset = asset;
        Equip(slotIndex, weaponType, attachment);
    } catch (const std::exception& e) {
        engine::log::error("HeroEquipmentManager: {}", e.what());
    }
}

engine::Attachment HeroEquipmentManager::GetAttachment(const EquipAsset& asset, int32_t slotIndex,
                                                       const std::string& templateSkin,
                                                       const std::string& templateAttachment) {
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
    for (const engine::Skin::Entry& entry : skin.entries())
        if (found == nullptr && entry.slot == slotIndex && entry.attachment.name == templateAttachment)
            found = &entry.attachment;
    if (found == nullptr)
        throw std::runtime_error(fmt::format("the skin {} has no attachment {} in slot {}", templateSkin,
                                             templateAttachment,
                                             data.slots[static_cast<size_t>(slotIndex)].name));
    engine::Attachment copy = found->remappedTo(asset.m_Sprite);
    cachedAttachments.emplace(asset, copy);
    return copy;
}

void HeroEquipmentManager::Equip(int32_t slotIndex, const std::string& attachmentName,
                                 const std::optional<engine::Attachment>& attachment) {
    Equip(slotIndex, attachmentName, attachment, true);
}

void HeroEquipmentManager::Equip(int32_t slotIndex, const std::string& attachmentName,
                                 const std::optional<engine::Attachment>& attachment, bool ChangeMainSkin) {
    if (!attachment || !equipsSkin) return;
    equipsSkin->setAttachment(slotIndex, attachmentName, *attachment);
    if (ChangeMainSkin)
        if (engine::SkeletonAnimation* figure = Figure()) figure->skeleton().setRuntimeSkin(equipsSkin);
    RefreshSkeletonAttachments();
}

bool HeroEquipmentManager::OptimizeSkin() {
    engine::SkeletonAnimation* figure = Figure();
    if (figure == nullptr) return false;
    if (!collectedSkin) collectedSkin = std::make_shared<engine::Skin>(kCollectedSkin);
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
        engine::repackSkins(kRepackedSkin, {collectedSkin.get()}, figure->skeletonName(), options);
    collectedSkin->clear();
    if (!packed) return false;
    runtimeMaterial = packed->material;
    runtimeAtlas = packed->atlas;
    repackedSkin_ = std::make_shared<engine::Skin>(std::move(packed->skin));
    figure->skeleton().setRuntimeSkin(repackedSkin_);
    RefreshSkeletonAttachments();
    return true;
}
