// Turns its element to face the way it travels, sampling its motion every `m_DeltaTime` seconds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class RotateMoveDirect : public engine::Component {
public:
    float m_DeltaTime = 0.0f;  // 0 or less: the frame time when created

protected:
    void awake() override;
    void update() override;

private:
    engine::Vec2 last_{};
    float counter_ = 0.0f;
};
