// The off-screen hero marker.
#include "game/battle/combatants/HeroPos.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/InGameManager.h"
#include "game/hero/HeroModel.h"
#include "game/resources/GameUtilsLoaders.h"

// Places a marker at the top or bottom of the camera's view while the hero is outside it. awake
// looks up the camera, SetHero links the hero and refreshes picture and place at once, and each
// fixed step calls UpdateHeroPos again. Hiding is done by scaling to zero and not by deactivating
// the object, so the fixed steps that must bring the marker back keep running.
void HeroPos::awake() {
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::current())
        m_MaskCamBox = physics->layers().mask(GameTag::CAM_BOX);
    if (InGameManager* manager = InGameManager::getInstance()) {
        if (!manager->m_Cam) manager->Normalize();
        m_CamCon = manager->m_Cam.get();
    }
}

void HeroPos::SetHero(HeroController* hero) {
    m_Hero = hero;
    UpdateUI();
    UpdateHeroPos();
}

void HeroPos::UpdateUI() {
    const HeroController* hero = m_Hero.get();
    if (hero == nullptr) {
        transform().setLocalScale({0.0f, 0.0f, 0.0f});
        return;
    }
    engine::ui::Image* avatar = m_HeroAva.get();
    if (avatar == nullptr || !hero->m_HeroData) return;
    // A hero without an avatar picture keeps the template's.
    if (const SpritePath sprite = GameUtilsLoaders::LoadHeroAva(hero->m_HeroData->m_NameCode))
        avatar->setSprite(*sprite);
}

void HeroPos::UpdateHeroPos() {
    const HeroController* hero = m_Hero.get();
    const GameCameraController* cam = m_CamCon.get();
    // Covers a camera that awake did not find or that has gone since. The one found here serves
    // this call only; m_CamCon stays as it was.
    if (cam == nullptr)
        if (InGameManager* manager = InGameManager::Instance()) cam = manager->m_Cam.get();
    if (hero == nullptr || cam == nullptr) {
        transform().setLocalScale({0.0f, 0.0f, 0.0f});
        return;
    }
    const engine::Vec3 p = hero->transform().position();
    if (cam->CheckPointInsideCamera(p.xy())) {
        transform().setLocalScale({0.0f, 0.0f, 0.0f});
        return;
    }
    const engine::Vec2 low = cam->GetBottomLeftPos();
    const engine::Vec2 high = cam->GetTopRightPos();
    const float centreY = (low.y + high.y) * 0.5f;
    const float height = high.y - low.y;
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
    const bool above = p.y > centreY;
    // With a view from y = -5 to 5 and an inset of 1.5, a hero at y = 8 puts the marker at 3.5
    // with the arrow at 90 degrees, and a hero at y = -8 puts it at -3.5 with -90. A hero exactly
    // at the centre height counts as below.
    const float y = above ? centreY + 0.5f * height - m_Delta : centreY - 0.5f * height + m_Delta;
    transform().setPosition({p.x, y, 0.0f});
    if (engine::GameObject* arrow = m_ArrowRoot.get())
        arrow->transform().setRotationZ(above ? 90.0f : -90.0f);
}
