// The boss warning before a story boss wave: it shows the boss that comes for `m_ShowTime` seconds of game
// time, then hides and runs the caller's action. Forcing it away drops the action.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/EnemyNameCode.h"

class UIBossWarning : public engine::Component {
public:
    // The live warning, set when one is created.
    static engine::Handle<UIBossWarning> instance;

    // How long the warning shows ("appear" then "idle").
    float m_ShowTime = 2.0f;
    EnemyNameCode m_Boss = EnemyNameCode::None;

    void ShowWarning(EnemyNameCode enemy_namecode, std::function<void()> callback);
    void ForceHide();
    bool IsShowing() const { return showing_; }

protected:
    void awake() override;

private:
    engine::Task<void> IEShow(std::function<void()> callback);

    engine::RoutineId routine_{};
    bool showing_ = false;
};
