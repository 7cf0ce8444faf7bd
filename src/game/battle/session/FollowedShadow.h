// A ground shadow under its owner: on the ground line below it, shrinking as the owner jumps, or hidden
// while the owner is high when it does not scale.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class FollowedShadow : public engine::Component {
public:
    static constexpr float kHideAboveY = 2.0f;
    static constexpr float kSmallestScale = 0.3f;

    engine::Handle<engine::GameObject> m_Target;  // the owner, whose transform it follows
    bool m_ScaleWhenJump = true;

protected:
    void update() override;
};
