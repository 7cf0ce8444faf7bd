// Points its sprite at a target and stretches it along x so that it reaches from its pivot to the target
// (a beam or a tether), every physics step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

class RotateToTarget : public engine::Component {
public:
    engine::Handle<engine::GameObject> m_Target;

protected:
    void start() override { sprite_ = gameObject().getComponent<engine::SpriteRenderer>(); }
    void fixedUpdate() override;

private:
    engine::Handle<engine::SpriteRenderer> sprite_;
};
