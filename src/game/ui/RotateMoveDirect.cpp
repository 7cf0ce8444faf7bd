// Elements that face their motion.
#include "game/ui/RotateMoveDirect.h"

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "game/core/MyUtilsMotion.h"

// Stores the starting position, from which update takes the first travel direction.
void RotateMoveDirect::awake() {
    last_ = transform().position().xy();
    if (m_DeltaTime <= 0.0f) m_DeltaTime = engine::Time::deltaTime();
}

void RotateMoveDirect::update() {
    counter_ += engine::Time::deltaTime();
    if (counter_ < m_DeltaTime) return;
    // Drops the overshoot: with 0.1 set and 0.13 counted, the next sample still waits a full 0.1
    // seconds.
    counter_ = 0.0f;
    engine::Transform& t = transform();
    const engine::Vec2 now = t.position().xy();
    t.setRotationZ(MyUtils::LookToTarget2D(engine::Vec3(now - last_), 1.0f));
    last_ = now;
}
