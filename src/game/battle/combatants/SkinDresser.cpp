/*
 * Dresses a skeleton figure at run time. SetSkin starts a new worn skin from the template skin,
 * Equip puts gear into it, and OptimizeSkin packs the result onto one atlas. Equip does nothing
 * until SetupSkin has made a worn skin, and a further SetSkin starts over without the gear.
 * Equipping with ChangeMainSkin after a repack puts the unpacked worn skin back on the figure, so
 * the repack has to be run again.
 */
#include "game/battle/combatants/SkinDresser.h"

#include <utility>

#include "engine/core/GameObject.h"

engine::SkeletonAnimation* SkinDresser::Figure() {
    // Looked up on first use and then kept; a handle that is empty triggers another search.
    if (!skeletonAnimation) skeletonAnimation = gameObject().getComponent<engine::SkeletonAnimation>();
    return skeletonAnimation.get();
}

void SkinDresser::SetSkin(const std::string& skinName) {
    templateSkinName = skinName;
    SetupSkin();
}

void SkinDresser::SetupSkin() {
    engine::SkeletonAnimation* figure = Figure();
    if (figure == nullptr) return;
    const engine::SkeletonData& data = figure->skeletonData();
    equipsSkin = std::make_shared<engine::Skin>(wornSkinName());
    // An unknown template name leaves the worn skin empty, and the figure still gets it, so gear
    // can be added.
    if (const engine::SkinData* source = data.findSkin(templateSkinName))
        equipsSkin->addSkin(engine::Skin::fromData(data, *source, templateSkinName));
    figure->skeleton().setRuntimeSkin(equipsSkin);
    RefreshSkeletonAttachments();
}

void SkinDresser::RefreshSkeletonAttachments() {
    // The skeleton's attachments follow no animation here, so the setup pose is all there is to apply.
    if (engine::SkeletonAnimation* figure = Figure()) figure->skeleton().setSlotsToSetupPose();
}

void SkinDresser::Equip(int32_t slotIndex, const std::string& attachmentName,
                        const std::optional<engine::Attachment>& attachment, bool ChangeMainSkin) {
    if (!attachment || !equipsSkin) return;
    equipsSkin->setAttachment(slotIndex, attachmentName, *attachment);
    // When false, the gear goes into the worn skin but the figure is not switched to it, which
    // suits a series of Equip calls where the last one switches.
    if (ChangeMainSkin)
        if (engine::SkeletonAnimation* figure = Figure()) figure->skeleton().setRuntimeSkin(equipsSkin);
    RefreshSkeletonAttachments();
}

bool SkinDresser::OptimizeSkin() {
    engine::SkeletonAnimation* figure = Figure();
    if (figure == nullptr) return false;
    if (!collectedSkin) collectedSkin = std::make_shared<engine::Skin>(kCollectedSkin);
    // The collected skin is reused between calls, so it is emptied before the default and worn
    // skins go in.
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
    // Only needed as input to the repack, so it is emptied whether or not that succeeded.
    collectedSkin->clear();
    // Leaving before the assignments below keeps the previous material, atlas and repacked skin
    // together.
    if (!packed) return false;
    runtimeMaterial = packed->material;
    runtimeAtlas = packed->atlas;
    // The skin is moved out last, after material and atlas have been taken from the same result.
    repackedSkin_ = std::make_shared<engine::Skin>(std::move(packed->skin));
    figure->skeleton().setRuntimeSkin(repackedSkin_);
    RefreshSkeletonAttachments();
    return true;
}
