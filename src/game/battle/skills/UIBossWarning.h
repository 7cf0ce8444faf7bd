// The boss warning before a story boss wave: the boss's pose faces the current hero's pose while the
// attack-boss animation plays; after `waitForSecondsAnim` seconds of game time it hides and runs the
// caller's action. Forcing it away drops the action.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/modes/EnemyNameCode.h"

class UIBossWarning : public engine::Component {
public:
    // The live warning, set when one is created.
    static engine::Handle<UIBossWarning> instance;

    // A warning on the battle screen layer `parent`: the banner (hidden), its animation and the holders.
    static UIBossWarning* Create(engine::GameObject* parent);
    // The interface poses of the shipped enemy kinds ("Prefabs/UI/Enemy/<code>"); heroes show their interface
    // figure.
    static void RegisterTemplates(engine::Resources& resources);

    engine::Handle<engine::GameObject> m_Banner;
    engine::Handle<engine::SkeletonGraphic> m_AnimAttackBoss;
    engine::Handle<engine::GameObject> m_BossAnimHolder, m_HeroAnimHolder;
    // Hero poses by hero name code, made once and reused.
    std::map<std::string, engine::Handle<engine::GameObject>> m_listAnimHero;
    float waitForSecondsAnim = 3.0f;
    EnemyNameCode m_Boss = EnemyNameCode::None;

    void ShowWarning(EnemyNameCode enemy_namecode, std::function<void()> callback);
    void OnEndAnim();
    // Hides without the callback and shows the skill bar again.
    void ForceHide();
    bool IsShowing() const { return showing_; }

protected:
    void awake() override;

private:
    engine::Task<void> IEOnEndAnim(std::function<void()> callback);
    void setBannerShown(bool shown);
    void showHeroPose(const std::string& heroNameCode);

    engine::RoutineId routine_{};
    bool showing_ = false;
};
