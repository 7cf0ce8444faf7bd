// A figure animated by skeleton data: the component that owns a skeleton and its animation state and moves
// it on every frame with game time (or real time). SkeletonGraphic is the same figure drawn on a canvas.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"

namespace engine {

class BoneRef;

class SkeletonAnimation : public Component {
public:
    // Without a name the figure holds the default (one short idle), without a log line, until
    // setSkeletonName.
    SkeletonAnimation();
    explicit SkeletonAnimation(std::string skeletonName);

    // Loads the data (cached per name) and builds the figure afresh: tracks cleared with their end
    // callbacks, setup pose, no skin. Listeners on the state stay. Bone references read invalid.
    void setSkeletonName(std::string skeletonName);
    const std::string& skeletonName() const { return skeletonName_; }
    // Builds the figure from its data again when `overwrite`; otherwise keeps what is set.
    void initialize(bool overwrite);
    // The animation the figure plays on track 0 when it wakes (an authored value); empty plays nothing.
    const std::string& startingAnimation() const { return startingAnimation_; }
    bool startingLoop() const { return startingLoop_; }
    void setStartingAnimation(std::string animation, bool loop = false) {
        startingAnimation_ = std::move(animation);
        startingLoop_ = loop;
    }

    const SkeletonData& skeletonData() const { return skeleton_.data(); }
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    AnimationState& state() { return *state_; }
    const AnimationState& state() const { return *state_; }

    // The figure's own time scale, over the state's and the tracks'. Negative and non-finite are refused.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale);
    // Real time instead of game time (figures on menus that run while the game is paused).
    bool useUnscaledTime() const { return unscaledTime_; }
    void setUseUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    // Drawing order among world renderers: sorting layer, then order in the layer (as sprites).
    int32_t sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int32_t layer) { sortingLayer_ = layer; }
    int32_t sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int32_t order) { sortingOrder_ = order; }
    // World units of the figure's height before the object's scale: each slot is drawn as a placeholder
    // shape a third of this size at its bone.
    Vec2 figureSize() const { return figureSize_; }
    void setFigureSize(Vec2 size) { figureSize_ = size; }

    // Moves the figure on by `deltaSeconds` x its time scale now; 0 applies what was just set.
    void advance(double deltaSeconds);
    // A figure whose events and completions act on the game moves on in the fixed steps (by the fixed step
    // of game time) instead of the frames, so they come on the same step at any frame rate. Off by default.
    bool advancesOnFixedStep() const { return fixedStep_; }
    void setAdvanceOnFixedStep(bool onFixedStep);

    // Invalid (no log) when the skeleton has no such bone.
    BoneRef findBone(std::string_view bone);
    Vec3 boneWorldPosition(int32_t bone) const;

protected:
    void awake() override;
    void fixedUpdate() override;
    void update() override;

private:
    friend class BoneRef;

    std::string skeletonName_;
    std::string startingAnimation_;
    bool startingLoop_ = false;
    Skeleton skeleton_;
    std::unique_ptr<AnimationState> state_;
    float timeScale_ = 1.0f;
    bool unscaledTime_ = false;
    bool fixedStep_ = false;
    int32_t sortingLayer_ = 0;
    int32_t sortingOrder_ = 0;
    Vec2 figureSize_{1.0f, 1.0f};
    uint32_t generation_ = 1;  // changes whenever the figure is built again
};

// The interface variant: the same figure, placed on a canvas by the UI.
class SkeletonGraphic final : public SkeletonAnimation {
public:
    // Drawn by its canvas, not by the world pass.
    SkeletonGraphic() { setDrawnInWorld(false); }
    explicit SkeletonGraphic(std::string skeletonName) : SkeletonAnimation(std::move(skeletonName)) {
        setDrawnInWorld(false);
    }

    // Tints every slot picture; its alpha fades the figure over its canvas group's.
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }

private:
    Color color_ = Color::white();
};

// A bone of a figure, found by name. Reads invalid once the figure is gone or has been given other data.
class BoneRef {
public:
    BoneRef() = default;

    bool valid() const;
    explicit operator bool() const { return valid(); }
    std::string name() const;
    // The bone in world space: its skeleton position through the figure's scale and its object's transform.
    std::optional<Vec3> worldPosition() const;

private:
    friend class SkeletonAnimation;
    BoneRef(Handle<SkeletonAnimation> owner, int32_t index, uint32_t generation)
        : owner_(owner), index_(index), generation_(generation) {}
    const SkeletonAnimation* owner() const;

    Handle<SkeletonAnimation> owner_;
    int32_t index_ = -1;
    uint32_t generation_ = 0;
};

}  // namespace engine
