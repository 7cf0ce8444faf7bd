// List items with delayed show animations.
#include "game/ui/AbstractItemUI.h"

#include "engine/core/GameObject.h"
#include "game/ui/AnimShowUI.h"

// Hands one delay to the item's enabled show animations, which read it at their next StartAnim.
void AbstractItemUI::SetDelayAnim(float delay) {
    for (AnimShowUI* anim : gameObject().getComponentsInChildren<AnimShowUI>())
        if (anim->isActiveAndEnabled()) anim->m_DelayAnim = delay;
}
