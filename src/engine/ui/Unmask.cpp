// Holes in overlays and fitting one rectangle over another.
#include "engine/ui/Unmask.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void fitRectTo(RectTransform& rect, const RectTransform& target) {
    // With both anchors on one point the size delta is the size itself, so the target's size can
    // be copied below.
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setPivot(target.pivot());
    rect.setSizeDelta(target.size());
    Transform& t = rect.transform();
    const Vec3 targetScale = target.transform().lossyScale();
    const Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3{1.0f, 1.0f, 1.0f};
    // World scale is the parent's times the local one, so a target at 3 under a parent at 2 needs
    // 1.5. A parent axis of 0 cannot be divided by and takes the target's scale.
    t.setLocalScale({parentScale.x != 0.0f ? targetScale.x / parentScale.x : targetScale.x,
                     parentScale.y != 0.0f ? targetScale.y / parentScale.y : targetScale.y, 1.0f});
    t.setRotationZ(target.transform().rotationZ());
    // Position goes last, so that it holds whatever the anchor and pivot changes did to it.
    t.setPosition(target.transform().position());
}

Image* Unmask::parentImage() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().getComponent<Image>() : nullptr;
}

void Unmask::setFitTarget(RectTransform* target) {
    target_ = target;
    fit();
}

void Unmask::fit() {
    // Without a live target the rectangle stays where it was.
    if (const RectTransform* target = target_.get()) fitRectTo(ensureRect(gameObject()), *target);
}

void Unmask::onEnable() {
    if (Image* image = parentImage()) image->setHole(&ensureRect(gameObject()));
}

void Unmask::onDisable() {
    // Clears only its own hole, since another Unmask under the same image may have replaced it.
    if (Image* image = parentImage(); image != nullptr && image->hole() == rectOf(gameObject()))
        image->setHole(nullptr);
}

void Unmask::lateUpdate() {
    if (follow_) fit();
}

}  // namespace engine::ui
