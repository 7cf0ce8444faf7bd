// Screen-edge markers of an enemy: an arrow at the edge of the view towards an enemy outside it, and a
// warning sign at the bottom edge of the view.
#pragma once

#include <cstdint>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/GameCameraController.h"

// Hidden (scale 0) while its enemy is inside the view; otherwise at the view's edge beside, above or
// below the enemy, pointing at it.
class EnemyPos : public engine::Component {
public:
    engine::Handle<EnemyController> m_Zombie;
    engine::Handle<engine::SpriteRenderer> m_Arrow;
    int32_t m_MaskCamBox = 0;
    float m_Delta = 1.5f;  // not read
    engine::Handle<GameCameraController> m_CamCon;
    float m_Offset = 1;

    void SetEnemy(EnemyController* enemy);
    void ResetData();
    // One placement against the camera.
    void UpdatePosition();

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void setShown(bool shown);
};

// A warning sign at the bottom edge of the view under a stored point, with its looping animation.
class WarningPos : public engine::Component {
public:
    static constexpr int32_t kTrack = 3;

    engine::Handle<EnemyController> m_Zombie;
    engine::Handle<engine::SkeletonAnimation> m_SkeletonAnim;
    int32_t m_MaskCamBox = 0;
    float m_Delta = 1.5f;  // not read
    engine::Handle<GameCameraController> m_CamCon;
    engine::Vec3 _ShowPos{};
    float m_Offset = 1;

    void SetEnemy(EnemyController* enemy);
    void ResetData();
    void ShowWarning(engine::Vec3 position);
    // TurnOffWarning half a second later.
    void HideWarning();
    void TurnOffWarning();
    void PlayAnimation();
    void UpdatePosition();

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void setShown(bool shown);
};
