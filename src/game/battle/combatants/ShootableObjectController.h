// A breakable prop with hit points that weapons and area damage can destroy, and the trigger zone that
// tells its owner when the hero's hit box enters or leaves it.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class ShootableObjectController : public engine::Component, public engine::ContactHandler {
public:
    double m_HP = 300;
    std::function<void(double)> OnHitted;
    std::function<void()> OnBreak;

    virtual void OnCreated() {}
    // Applies the damage; false when the object was already broken.
    virtual bool DoHitted(double dam);
    virtual void DoBreak();

protected:
    void awake() override { OnCreated(); }
};

class ColliderZoneController : public engine::Component, public engine::ContactHandler {
public:
    std::function<void()> m_OnHeroJoinZone;
    std::function<void()> m_OnHeroLeftZone;

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;
};
