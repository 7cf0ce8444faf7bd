// Skeletal animation component: data loading, the frame step and bone lookup.
#include "engine/animation/SkeletonAnimation.h"

#include <cmath>
#include <utility>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/AnimationTimeline.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"

namespace engine {

// Moves a skeleton figure on with time and lets BoneRef read its bones in world space. update or
// fixedUpdate supplies the time step, advance scales it and passes it to the animation state.
// Building the figure again raises generation_, and a BoneRef keeps the number it was made with,
// so its reads go through owner, which compares the two before the stored bone index is used.
bool BoneRef::valid() const {
    return owner() != nullptr;
}

const SkeletonAnimation* BoneRef::owner() const {
    const SkeletonAnimation* figure = owner_.get();
    // A reference made at generation 1 stops matching once setSkeletonName raises it to 2; its
    // index might not exist in the new bones.
    return figure != nullptr && figure->generation_ == generation_ ? figure : nullptr;
}

std::string BoneRef::name() const {
    const SkeletonAnimation* figure = owner();
    return figure ? figure->skeletonData().bones[static_cast<size_t>(index_)].name : std::string{};
}

std::optional<Vec3> BoneRef::worldPosition() const {
    const SkeletonAnimation* figure = owner();
    if (figure == nullptr) return std::nullopt;
    return figure->boneWorldPosition(index_);
}

// skeleton_ is declared before state_, so its default data exists when the state takes it.
SkeletonAnimation::SkeletonAnimation()
    : skeleton_(nullptr), state_(std::make_unique<AnimationState>(skeleton_.sharedData())) {
    setDrawnInWorld(true);
    setStepPaused(Step::FixedUpdate, true);
}

SkeletonAnimation::SkeletonAnimation(std::string skeletonName) : SkeletonAnimation() {
    setSkeletonName(std::move(skeletonName));
}

void SkeletonAnimation::setSkeletonName(std::string skeletonName) {
    skeletonName_ = std::move(skeletonName);
    skeleton_ = Skeleton(SkeletonData::load(skeletonName_));
    state_->setData(skeleton_.sharedData());
    ++generation_;
}

void SkeletonAnimation::initialize(bool overwrite) {
    if (!overwrite) return;
    state_->clearTracks();
    // A fresh Skeleton also sets the scale back to 1, so a mirrored figure loses its facing.
    skeleton_ = Skeleton(skeleton_.sharedData());
    ++generation_;
}

void SkeletonAnimation::setTimeScale(float scale) {
    // A refused value leaves the earlier scale in force.
    if (std::isfinite(scale) && scale >= 0.0f)
        timeScale_ = scale;
    else
        log::error("Skeleton time scale {} refused ({})", scale, skeletonName_);
}

void SkeletonAnimation::advance(double deltaSeconds) {
    state_->update(deltaSeconds * detail::floatToSeconds(timeScale_));
}

void SkeletonAnimation::setAdvanceOnFixedStep(bool onFixedStep) {
    fixedStep_ = onFixedStep;
    // Just one of the two steps runs at a time; with both, the figure would move on twice.
    setStepPaused(Step::FixedUpdate, !onFixedStep);
    setStepPaused(Step::Update, onFixedStep);
}

void SkeletonAnimation::fixedUpdate() {
    advance(Time::fixedDeltaTime());
}

void SkeletonAnimation::awake() {
    if (!startingAnimation_.empty()) state_->setAnimation(0, startingAnimation_, startingLoop_);
}

void SkeletonAnimation::update() {
    advance(animationFrameDelta(unscaledTime_));
}

BoneRef SkeletonAnimation::findBone(std::string_view bone) {
    const int32_t index = skeleton_.findBoneIndex(bone);
    if (index < 0) return {};
    return BoneRef(Handle<SkeletonAnimation>(this), index, generation_);
}

Vec3 SkeletonAnimation::boneWorldPosition(int32_t bone) const {
    return transform().transformPoint(Vec3(skeleton_.bonePosition(bone)));
}

}  // namespace engine
