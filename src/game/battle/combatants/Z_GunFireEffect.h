// Small visual components of enemy templates: the muzzle flash, the blood splash's facing and the hat
// drawn with the figure.
#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/MoveDirect.h"

class Z_GunFireEffect : public engine::Component {
public:
    static constexpr int32_t kSortingOrder = 157;
    static constexpr float kLifeSeconds = 2;

    engine::Handle<engine::GameObject> m_Holder;
    engine::Handle<engine::SkeletonAnimation> m_SkeletonAnim;
    // The flash's renderer: the skeletal figure itself.
    engine::Handle<engine::SkeletonAnimation> m_MeshRender;

    virtual void StartEffect(engine::Vec3 direct, bool isLoop);
    virtual void OnCreated();
    virtual void UpdateRenderOrder();
    void ForceDestroy();

protected:
    void awake() override { OnCreated(); }

private:
    engine::Task<void> IDestroyLater();
};

class ZombieBloodHit : public engine::Component {
public:
    MoveDirect m_Direct = MoveDirect::None;

    // Stores the direction; Left mirrors the effect.
    void SetDirect(MoveDirect direct);

protected:
    void start() override { SetDirect(m_Direct); }
};

class ZombieHat : public engine::Component {
public:
    engine::Handle<engine::SkeletonAnimation> m_hat_anim;

protected:
    void onEnable() override { Follow(); }
    void start() override { Follow(); }

private:
    // Takes the drawing order of the figure it sits on; a hat on no figure is removed.
    void Follow();
};
