// The interface hero figure.
#include "game/ui/AnimHeroUI.h"

#include "engine/animation/SkeletonAnimation.h"
#include "game/core/SimpleLog.h"
#include "game/player/GameUtils.h"

// Shows one hero figure at a time from a cache keyed by name code. ShowAnimHero activates the
// component, hides the cached figures, then reuses the requested one or builds it under
// animHolder, and can restart its entrance animation.
void AnimHeroUI::ShowAnimHero(const std::string& namecode, bool show_appear_and_dance) {
    gameObject().setActive(true);
    if (namecode == curHero) return;
    for (auto& [code, figure] : listHeroAnim)
        if (engine::GameObject* shown = figure.get()) shown->setActive(false);
    engine::GameObject* figure = nullptr;
    // A cached handle can be empty once its figure was destroyed; the figure is then built again
    // and replaces the entry.
    if (auto found = listHeroAnim.find(namecode); found != listHeroAnim.end()) figure = found->second.get();
    if (figure != nullptr) {
        figure->setActive(true);
    } else if (engine::GameObject* holder = animHolder.get()) {
        if (const PrefabTemplate pref = GameUtils::LoadUIAnimHero(namecode)) {
            figure = pref->instantiate(&holder->transform());
            if (figure != nullptr) listHeroAnim[namecode] = figure;
        } else {
            SimpleLog::LogError("No interface figure for", namecode);
        }
    }
    if (figure == nullptr || !show_appear_and_dance) return;
    engine::SkeletonGraphic* skeleton = figure->getComponentInChildren<engine::SkeletonGraphic>();
    if (skeleton == nullptr) return;
    // Clearing the tracks leaves the bones as the last animation posed them, so the setup pose is
    // restored as well before "appear" starts.
    skeleton->state().clearTracks();
    skeleton->skeleton().setToSetupPose();
    skeleton->state().setAnimation(0, "appear", false);
    // Queued on the same track with delay 0, so it begins when "appear" ends.
    skeleton->state().addAnimation(0, "idle", true, 0.0f);
}

void AnimHeroUI::Hide() {
    gameObject().setActive(false);
}
