// Components of the hero figure templates: a holder tying a figure to a hero record, and a player that
// maps state names to animations and plays authored transition clips between animations.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/hero/HeroModel.h"

class HeroAnimHolder : public engine::Component {
public:
    engine::Handle<engine::SkeletonAnimation> m_Anim;
    std::shared_ptr<HeroModel> m_HeroData;
};

// An animation of the figure's skeleton named in a template; it reads as none until it is resolved against
// the skeleton data, and stays none when the skeleton lacks it.
struct AnimationReference {
    std::string name;
    bool resolved = false;

    std::optional<std::string> Animation() const {
        return resolved ? std::optional<std::string>(name) : std::nullopt;
    }
};

struct StateNameToAnimationReference {
    std::string stateName;
    AnimationReference animation;
};

struct AnimationTransition {
    AnimationReference from, to, transition;
};

class HeroAnimHandler : public engine::Component {
public:
    using Animation = std::optional<std::string>;

    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
    std::vector<StateNameToAnimationReference> statesAndAnimations;
    std::vector<AnimationTransition> transitions;
    // The animation the figure is meant to settle in.
    Animation TargetAnimation;

    // FNV-1a over the text's bytes: stable across runs and builds.
    static int32_t StringToHash(std::string_view text);

    void PlayAnimationForState(std::string_view stateName, int32_t layer);
    void PlayAnimationForState(int32_t hash, int32_t layer);
    Animation GetAnimationForState(std::string_view stateName) const;
    Animation GetAnimationForState(int32_t hash) const;
    // With a transition from the track's current animation, the transition once and then `target` looping;
    // otherwise `target` looping at once.
    void PlayNewAnimation(const std::string& target, int32_t layer);
    // `oneShot` once on track 0, the transition back to the target animation when there is one, then the
    // target looping. The layer is not used.
    void PlayOneShot(const std::string& oneShot, int32_t layer);
    Animation TryGetTransition(const std::string& from, const std::string& to) const;
    Animation GetCurrentAnimation(int32_t layer) const;
    // 1 faces right, -1 left; 0 keeps the facing.
    void SetFlip(float horizontal);

    // Resolves every reference against the figure's skeleton (done when the figure is created).
    void ResolveReferences();

protected:
    void awake() override;

private:
    engine::SkeletonAnimation* Figure() const;
};
