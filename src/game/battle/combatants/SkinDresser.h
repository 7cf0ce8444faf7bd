// What the hero and enemy gear dressers share: a run-time skin over the figure's template skin that gear
// attachments go into, and the repack of the worn skin into one skin on one runtime material and atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/Skin.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SkinDresser : public engine::Component {
public:
    static constexpr const char* kCollectedSkin = "Collected skin";
    static constexpr const char* kRepackedSkin = "Repacked skin";
    static constexpr int32_t kMaxAtlasSize = 1024;
    static constexpr int32_t kPadding = 2;

    // The figure's skeleton name.
    std::string skeletonDataAsset;
    std::string sourceMaterial;
    bool applyPMA = false;
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
    std::string templateSkinName;
    std::shared_ptr<engine::Skin> equipsSkin;
    std::shared_ptr<engine::Skin> collectedSkin;
    std::optional<engine::RuntimeMaterial> runtimeMaterial;
    std::optional<engine::RuntimeAtlas> runtimeAtlas;

    void SetSkin(const std::string& skinName);
    // A fresh worn skin holding the template skin's attachments, put on the figure.
    void SetupSkin();
    void RefreshSkeletonAttachments();
    // Puts `attachment` into the worn skin at the slot; with `ChangeMainSkin` the figure wears that skin
    // again. Nothing without an attachment or a worn skin.
    void Equip(int32_t slotIndex, const std::string& attachmentName,
               const std::optional<engine::Attachment>& attachment, bool ChangeMainSkin = true);
    // False (the worn skin unchanged) when the pictures do not fit one atlas.
    bool OptimizeSkin();

protected:
    // The name of the worn skin `SetupSkin` makes.
    virtual std::string wornSkinName() const = 0;
    // The figure on this object; null when it has none.
    engine::SkeletonAnimation* Figure();

private:
    // The repacked skin as the figure's skeleton holds it.
    std::shared_ptr<engine::Skin> repackedSkin_;
};
