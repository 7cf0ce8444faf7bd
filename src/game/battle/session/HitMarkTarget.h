// A target marker that sticks to an enemy's hit box, mirrored to the enemy's facing and kept upright.
#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/combatants/EnemyController.h"

class HitMarkTarget : public engine::Component {
public:
    engine::Handle<EnemyController> m_Target;
    engine::Handle<engine::SkeletonAnimation> m_Anim;  // the marker's own animation, played by its template

    // A missing or dead target hides the marker; a live one shows it at its hit box, parented there.
    void SetTarget(EnemyController* target);

protected:
    void fixedUpdate() override;
};
