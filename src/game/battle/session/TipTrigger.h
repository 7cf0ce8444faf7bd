// A level's hint trigger: the hero walking into its box shows the hint text of its code for a while, the
// first time only unless forced. The device preferences count, under the code, how often it was shown; a
// shown hint is inactive from then on, unless forced.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"

class TipTrigger : public engine::Component, public engine::ContactHandler {
public:
    static constexpr const char* kNamePrefix = "TipTrigger";

    // The preference key of its count and the name code of the one-step tutorial holding its text.
    std::string m_TipCode;
    engine::Handle<engine::BoxCollider2D> m_Collider;  // its own box when unset
    // Seconds the hint stays.
    float m_TimeShow = 5;
    // Shows at every contact, not only the first.
    bool FORCE_SHOW = false;

    // "TipTrigger", and "_" + the code when it has one, as the object's name.
    void UpdateName();

    void onTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void awake() override;
};
