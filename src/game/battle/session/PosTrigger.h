// Position triggers along a map's route: the hero reaching one reports how far the run got, once per
// trigger. A manager on the triggers' parent numbers them from left to right when the map is authored.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"

class PosTrigger;

class PosTriggerManager : public engine::Component {
public:
    std::vector<engine::Handle<PosTrigger>> m_ListPos;  // ordered by x

    // Authoring step: every active trigger on or below the manager, sorted by world x, numbered 1, 2, ...
    // in that order and named after its number. Nothing renumbers during play.
    void UpdateListPos();
};

class PosTrigger : public engine::Component, public engine::ContactHandler {
public:
    static constexpr const char* kNamePrefix = "PosTrigger_";

    engine::Handle<engine::BoxCollider2D> m_Collider;  // its own box when unset
    int32_t m_Number = 0;                              // 1-based rank along x
    engine::Handle<PosTriggerManager> m_Manager;

    // "PosTrigger_" and the number, as the object's name.
    void UpdateName();
    // Authoring hook: without a manager the trigger takes its parent's (adding one to a parent that has
    // none) and asks it to renumber.
    void OnValidate();

    void onTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void awake() override;
};

struct ComparePosTrigger {
    // (a's world x - b's world x) x 1000, truncated towards zero: triggers under 0.001 apart compare equal.
    static int32_t Compare(const PosTrigger& a, const PosTrigger& b);
};
