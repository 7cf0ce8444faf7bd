// The posed skeleton of one figure: its data, horizontal and vertical scale (facing), worn skin, slot
// attachments and bone positions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/Skin.h"
#include "engine/core/Vector.h"

namespace engine {

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    // -1 mirrors the figure; bone positions follow.
    float scaleX() const { return scaleX_; }
    void setScaleX(float scale) { scaleX_ = scale; }
    float scaleY() const { return scaleY_; }
    void setScaleY(float scale) { scaleY_ = scale; }

    // Wears the skin of that name; an unknown name logs a warning and changes nothing. Empty takes it off.
    bool setSkin(std::string_view skin);
    const std::string& skinName() const { return skin_; }
    // Wears a skin built at run time, over the data skin; null takes it off. The skin is read live, so
    // later changes to it show at once.
    void setRuntimeSkin(std::shared_ptr<const Skin> skin) { runtimeSkin_ = std::move(skin); }
    const Skin* runtimeSkin() const { return runtimeSkin_.get(); }
    // The sprite a slot's picture is drawn from when a worn runtime-skin attachment names one; empty when
    // the slot shows the skeleton's own picture of its attachment.
    std::string attachmentSprite(std::string_view slot) const;

    // What a slot shows: an attachment set in code, else the worn runtime skin's, else the worn data
    // skin's, else the slot's setup one.
    // Empty for no attachment or an unknown slot.
    std::string attachment(std::string_view slot) const;
    // False (with an error line) for an unknown slot.
    bool setAttachment(std::string_view slot, std::string attachment);

    // Bones follow no animation here, so the setup pose is the slots' setup attachments.
    void setToSetupPose() { setSlotsToSetupPose(); }
    void setSlotsToSetupPose();

    int32_t findBoneIndex(std::string_view bone) const { return data_->findBoneIndex(bone); }
    // A bone's position in the skeleton's space: its chain of local positions, then the scale.
    Vec2 bonePosition(int32_t bone) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    std::shared_ptr<const Skin> runtimeSkin_;
    std::vector<std::optional<std::string>> attachments_;  // per slot: set in code
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
};

}  // namespace engine
