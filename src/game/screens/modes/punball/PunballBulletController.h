// One ball of a volley: the second touch of the collector area collects it (the first is its launch from
// inside that area); the first ball of a volley fixes the gathering point and sends the player there, and
// the last one ends the volley.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"

class PunballGameController;

class PunballBulletController : public engine::Component, public engine::ContactHandler {
public:
    static constexpr const char* kCollectorTag = "PunballBulletCollector";

    float collectSpeed = 2.0f;
    engine::Handle<engine::Rigidbody2D> rigidbody2D;
    float startMoveTime = 0.0f;
    float journeyLength = 0.0f;
    int32_t triggerCount = 0;

    void onTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void awake() override;
};
