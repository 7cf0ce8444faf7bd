// Group opacity and input switches for a subtree: alpha multiplies down the tree, and a group can make its
// subtree non-interactable or let pointers pass through it. A group that ignores parent groups starts afresh.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

class RectTransform;

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);  // clamped to 0..1
    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    // False lets pointers pass through every graphic of the subtree.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

protected:
    void awake() override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

CanvasGroup* canvasGroupOf(const RectTransform& rect);
// The combined alpha of the groups on the object and above it.
float groupAlpha(const GameObject& object);
// Whether the groups on the object and above it allow interaction.
bool groupsAllowInteraction(const GameObject& object);

}  // namespace engine::ui
