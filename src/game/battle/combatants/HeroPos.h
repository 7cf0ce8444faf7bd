// The off-screen marker that shows where the hero is once the camera has lost it, and the hero's aim
// record. Neither is linked to a hero by the fight itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/Image.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameCameraController.h"

class HeroPos : public engine::Component {
public:
    engine::Handle<HeroController> m_Hero;
    engine::Handle<engine::ui::Image> m_HeroAva;
    engine::LayerMask m_MaskCamBox = 0;
    // Inset from the view's edge.
    float m_Delta = 1.5f;
    engine::Handle<engine::GameObject> m_ArrowRoot;
    engine::Handle<GameCameraController> m_CamCon;

    void SetHero(HeroController* hero);
    // Hidden (scale 0) while the hero is in view or nothing is there to follow; otherwise at the hero's x,
    // inset from the top or bottom edge, its arrow turned towards the hero.
    void UpdateHeroPos();
    void UpdateUI();

protected:
    void awake() override;
    void start() override { UpdateUI(); }
    void fixedUpdate() override { UpdateHeroPos(); }
};

class HeroAimController : public engine::Component {
public:
    engine::Handle<engine::GameObject> m_Target;
    bool m_IsAiming = false;
    float ikAimMix = 1;
    float ikBodyControlMix = 1;

    bool SetTargetAim(engine::GameObject* target) {
        m_Target = target;
        m_IsAiming = target != nullptr;
        return m_IsAiming;
    }
};
