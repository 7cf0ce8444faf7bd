// The fuse-all merge popup and its template.
#include "game/screens/gear/PopupFusionAll.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"

namespace {

using engine::ui::ElementOptions;

// Plays the merge animation of a fuse-all, adds a colored burst and starts the reward
// presentation. Show resets the state and schedules ShowAnim, which plays the merge; from there
// the animation's own events and its completion drive the burst, the hiding and the reward. The
// popup is reused, so listeners are attached once and guarded by flags, while the reward flag is
// cleared on each show.
constexpr const char* kMergeSkeleton = "FuseAll";
constexpr const char* kEffectSkeleton = "FuseAllEffect";
constexpr const char* kMergeAll = "merge_all";
constexpr float kEmptyDelay = 3.5f;

// The holder is a 1 by 1 element, so the scale alone sets the size of the figure. It starts
// inactive and is turned on when its animation is played.
engine::SkeletonGraphic* figure(const char* name, const char* skeleton, engine::GameObject* parent,
                                float scale) {
    engine::GameObject* holder =
        engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, 80.0f}, {1, 1}));
    holder->transform().setLocalScale({scale, scale, 1.0f});
    auto* made = holder->addComponent<engine::SkeletonGraphic>(skeleton);
    holder->setActive(false);
    return made;
}

// The data is taken by value so that the coroutine owns its share while suspended; the caller does
// not wait for it. The shower lives in the coroutine too, until the presentation completes.
engine::Task<void> presentReward(std::shared_ptr<const BaseRewardData> data) {
    const RewardShower shower(std::move(data), true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
}

}  // namespace

engine::GameObject* PopupFusionAll::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupFusionAll", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupFusionAll>();
    PopupBuilder::Dimmer(root);
    popup->animFuseAll = figure("animFuseAll", kMergeSkeleton, root, 300.0f);
    popup->animFXFuse = figure("animFXFuse", kEffectSkeleton, root, 360.0f);
    root->setActive(false);
    return root;
}

void PopupFusionAll::awake() {
    engine::Handle<PopupFusionAll>& registered = instance();
    // An empty handle means no instance is registered, so this one takes the place. If another one
    // holds it, this object destroys itself.
    if (!registered) {
        registered = this;
    } else if (registered.get() != this) {
        engine::destroy(&gameObject());
    }
}

void PopupFusionAll::Show(std::shared_ptr<const BaseRewardData> resultData) {
    SingletonPopup::Show();
    // Must be cleared on each show, or ShowReward would return at once from the second show on.
    rewardShown_ = false;
    engine::SkeletonGraphic* merge = animFuseAll.get();
    // Attached only at the first show: one more listener per show would run the handlers several
    // times for a single event.
    if (merge != nullptr && !eventsAttached_) {
        eventsAttached_ = true;
        const engine::Handle<PopupFusionAll> self(this);
        merge->state().onEvent([self](engine::TrackEntry, const engine::AnimationEvent& e) {
            PopupFusionAll* live = self.get();
            if (live == nullptr) return;
            if (e.name == "merge_effect") live->ShowFuseEffect();
            if (e.name == "item_appear") live->ShowReward();
        });
    }
    if (merge != nullptr) merge->gameObject().setActive(false);
    if (engine::SkeletonGraphic* effect = animFXFuse.get()) effect->gameObject().setActive(false);
    // Stored before either path below, because ShowReward and ShowFuseEffect read it.
    result = std::move(resultData);
    // Without the merge figure no event or completion can come, so the reward is started directly.
    if (merge == nullptr) {
        ShowReward();
        return;
    }
    const engine::Handle<PopupFusionAll> self(this);
    CallFuncDelay::CallFunc(
        kAnimDelay, false,
        [self] {
            if (PopupFusionAll* live = self.get()) live->ShowAnim();
        },
        aliveCheck());
}

void PopupFusionAll::ShowAnim() {
    engine::SkeletonGraphic* merge = animFuseAll.get();
    if (merge == nullptr) return;
    merge->gameObject().setActive(true);
    engine::AnimationState& state = merge->state();
    // Clearing the track and restoring the setup pose makes a replay start clean instead of from
    // the pose the last run ended in.
    state.clearTrack(0);
    merge->skeleton().setToSetupPose();
    state.setAnimation(0, kMergeAll, false);
    state.addEmptyAnimation(0, 0.0f, kEmptyDelay);
    if (!completeAttached_) {
        completeAttached_ = true;
        const engine::Handle<PopupFusionAll> self(this);
        state.onComplete([self](engine::TrackEntry entry) {
            PopupFusionAll* live = self.get();
            // The empty animation queued on the same track can complete as well, so only the end
            // of the merge is acted on.
            if (live == nullptr || entry.animationName() != kMergeAll) return;
            live->Hide();
            if (engine::SkeletonGraphic* shown = live->animFuseAll.get())
                shown->gameObject().setActive(false);
            // Does nothing if "item_appear" already started the reward; otherwise this is what
            // starts it.
            live->ShowReward();
        });
    }
}

void PopupFusionAll::ShowFuseEffect() {
    engine::SkeletonGraphic* effect = animFXFuse.get();
    if (effect == nullptr) return;
    effect->gameObject().setActive(true);
    effect->state().clearTrack(0);
    // Without a result the burst falls back to "green", the color GetAnimResult gives for the
    // lowest rarity.
    effect->state().setAnimation(0, result ? GetAnimResult(*result) : std::string("green"), false);
}

std::string PopupFusionAll::GetAnimResult(const BaseRewardData& data) {
    // Starts at 1, so an empty list gives "green". Null items are skipped, and reaching 3 ends the
    // walk. Rarities 1, 2, 1 give a best of 2 and so "blue".
    int32_t best = 1;
    for (const auto& item : data.equipments) {
        if (item) best = std::max(best, item->rarity);
        if (best == 3) break;
    }
    if (best == 3) return "purple";
    if (best == 2) return "blue";
    return "green";
}

void PopupFusionAll::ShowReward() {
    // The merge raises "item_appear" and then ends: the presentation starts at the first of the two.
    if (rewardShown_) return;
    rewardShown_ = true;
    ++rewardsPresented_;
    // Spawned and not awaited, so this returns while the presentation goes on. It holds its own
    // share of the result, which a later Show can therefore replace.
    engine::spawn(presentReward(result));
}

void PopupFusionAll::HandleEvent(engine::TrackEntry, const engine::AnimationEvent& e) {
    // Unlike the listener attached in Show, this ignores "item_appear" and never starts the
    // reward.
    if (e.name == "merge_effect") ShowFuseEffect();
}
