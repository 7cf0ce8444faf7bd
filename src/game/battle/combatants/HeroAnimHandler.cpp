// The state-to-animation player with its transitions.
#include "game/battle/combatants/HeroAnimHandler.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

// Plays the skeleton animation that belongs to a named state. A state name is hashed, looked up in
// statesAndAnimations and played looped, with a transition clip in front when one is listed for
// the pair. The last looped animation is kept in TargetAnimation, which PlayOneShot returns to.
// awake finds the figure and resolves the references first; without a figure the play calls do
// nothing.
engine::SkeletonAnimation* HeroAnimHandler::Figure() const {
    return skeletonAnimation.get();
}

void HeroAnimHandler::awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().getComponent<engine::SkeletonAnimation>();
    ResolveReferences();
}

// The result is stored in each reference, so this has to run again after the skeleton or the lists
// change. An empty name stays unresolved without a warning.
void HeroAnimHandler::ResolveReferences() {
    const engine::SkeletonAnimation* figure = Figure();
    auto resolve = [figure](AnimationReference& reference) {
        reference.resolved = figure != nullptr && !reference.name.empty() &&
                             figure->skeletonData().findAnimation(reference.name) != nullptr;
        if (!reference.resolved && !reference.name.empty())
            engine::log::warn("HeroAnimHandler: the skeleton {} has no animation {}",
                              figure != nullptr ? figure->skeletonName() : std::string("(none)"),
                              reference.name);
    };
    for (StateNameToAnimationReference& entry : statesAndAnimations)
        resolve(entry.animation);
    for (AnimationTransition& entry : transitions) {
        resolve(entry.from);
        resolve(entry.to);
        resolve(entry.transition);
    }
}

// The 32-bit FNV-1a hash. The arithmetic is unsigned so that overflow wraps, and the cast to
// uint8_t keeps characters above 127 from being sign-extended. Callers that pass a hash must get
// it from here.
int32_t HeroAnimHandler::StringToHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

void HeroAnimHandler::PlayAnimationForState(std::string_view stateName, int32_t layer) {
    PlayAnimationForState(StringToHash(stateName), layer);
}

void HeroAnimHandler::PlayAnimationForState(int32_t hash, int32_t layer) {
    if (const Animation animation = GetAnimationForState(hash)) PlayNewAnimation(*animation, layer);
}

HeroAnimHandler::Animation HeroAnimHandler::GetAnimationForState(std::string_view stateName) const {
    return GetAnimationForState(StringToHash(stateName));
}

HeroAnimHandler::Animation HeroAnimHandler::GetAnimationForState(int32_t hash) const {
    // The first entry with the hash wins, so a duplicate state name further down is not reached.
    // An unknown state gives none, and PlayAnimationForState then leaves the current animation
    // running.
    for (const StateNameToAnimationReference& entry : statesAndAnimations)
        if (StringToHash(entry.stateName) == hash) return entry.animation.Animation();
    return std::nullopt;
}

HeroAnimHandler::Animation HeroAnimHandler::TryGetTransition(const std::string& from,
                                                             const std::string& to) const {
    for (const AnimationTransition& entry : transitions)
        if (entry.from.Animation() == from && entry.to.Animation() == to) return entry.transition.Animation();
    return std::nullopt;
}

HeroAnimHandler::Animation HeroAnimHandler::GetCurrentAnimation(int32_t layer) const {
    const engine::SkeletonAnimation* figure = Figure();
    if (figure == nullptr) return std::nullopt;
    const engine::TrackEntry current = figure->state().getCurrent(layer);
    // An empty animation on the track counts as nothing playing, so no transition is looked up
    // from it.
    if (!current || current.isEmptyAnimation()) return std::nullopt;
    return current.animationName();
}

void HeroAnimHandler::PlayNewAnimation(const std::string& target, int32_t layer) {
    engine::SkeletonAnimation* figure = Figure();
    if (figure == nullptr) return;
    const Animation current = GetCurrentAnimation(layer);
    const Animation transition = current ? TryGetTransition(*current, target) : std::nullopt;
    if (transition) {
        // The transition plays once and the looped target is queued behind it. From idle to run
        // with a listed clip, the track holds that clip, then run.
        figure->state().setAnimation(layer, *transition, false);
        figure->state().addAnimation(layer, target, true, 0);
    } else {
        figure->state().setAnimation(layer, target, true);
    }
    TargetAnimation = target;
}

// Always uses track 0, whatever layer is passed. With run as the target, the track plays the
// one-shot, then a listed transition from it to run, then run looped. TargetAnimation stays
// unchanged, and without one nothing is queued.
void HeroAnimHandler::PlayOneShot(const std::string& oneShot, int32_t) {
    engine::SkeletonAnimation* figure = Figure();
    if (figure == nullptr) return;
    engine::AnimationState& state = figure->state();
    state.setAnimation(0, oneShot, false);
    if (!TargetAnimation) return;
    if (const Animation transition = TryGetTransition(oneShot, *TargetAnimation))
        state.addAnimation(0, *transition, false, 0);
    state.addAnimation(0, *TargetAnimation, true, 0);
}

void HeroAnimHandler::SetFlip(float horizontal) {
    engine::SkeletonAnimation* figure = Figure();
    // Zero keeps the current facing, so a hero who stops does not turn; 0.3 gives scale 1 and -2
    // gives -1.
    if (figure == nullptr || horizontal == 0) return;
    figure->skeleton().setScaleX(horizontal > 0 ? 1.0f : -1.0f);
}
