// The parts the result popups share.
#include "game/ui/ResultPopupParts.h"

namespace ResultPopupParts {

// Holds hints and animations by handle rather than by pointer, so one destroyed in the meantime is
// passed over. StartShowAnims works only on the list it is given, so GatherShowAnimsOnce has to
// fill that first.
void ShowHintLater(engine::Component& owner, engine::GameObject* hint, double delay) {
    if (hint == nullptr) return;
    hint->setActive(false);
    const engine::Handle<engine::GameObject> shown(hint);
    owner.callDelayed(delay, engine::TimeKind::Real, [shown] {
        if (engine::GameObject* live = shown.get()) live->setActive(true);
    });
}

void GatherShowAnimsOnce(const engine::GameObject* root, bool& gathered,
                         std::vector<engine::Handle<AnimShowUI>>& anims) {
    if (gathered) return;
    // Set ahead of the null test, so a call with a null root also uses up the one gathering.
    gathered = true;
    if (root == nullptr) return;
    for (AnimShowUI* anim : root->getComponentsInChildren<AnimShowUI>(true))
        anims.emplace_back(anim);
}

void StartShowAnims(const std::vector<engine::Handle<AnimShowUI>>& anims) {
    for (const auto& anim : anims)
        if (AnimShowUI* live = anim.get()) live->StartAnim(false);
}

}  // namespace ResultPopupParts
