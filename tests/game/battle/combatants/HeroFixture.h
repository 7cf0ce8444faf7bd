// A battle scene (see EnemyFixture) whose hero is built afresh from the shipped hero template once the
// package holds the templates and skeletons, with a record of known health, speed and attack speed.
#pragma once

#include <string>

#include "engine/animation/SkeletonData.h"
#include "engine/core/World.h"
#include "game/battle/combatants/EnemyFixture.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroTemplates.h"
#include "game/hero/HeroModel.h"

namespace battlehero {

class HeroBattleTest : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        enemytest::EnemyTest::SetUp();
        engine::destroy(&fighter->gameObject());
        engine.step(kFrame);
        HeroTemplates::ClearCache();
        fighter = makeHero();
    }

    // The record of a fight: full health 500 of 500, speed 3, one shot a second.
    static HeroModel record(const std::string& nameCode = "Knight") {
        HeroModel hero;
        hero.m_NameCode = nameCode;
        hero.m_Level = 1;
        hero.m_MaxHP = 500;
        hero.m_HP = 500;
        hero.m_Dmg = 40;
        hero.m_MoveSpeed = 3;
        hero.m_ASPD = 1;
        return hero;
    }

    // A hero of the template at the mission start, reset for a fight and linked as the battle's hero.
    HeroController* makeHero(const HeroModel& hero = record(), engine::Vec3 at = {-1.0f, 0.0f, 0.0f}) {
        engine::GameObject* object = engine.resources().instantiate("Prefabs/Gameplay/Characters/Heroes/" +
                                                                    hero.m_NameCode + "/" + hero.m_NameCode);
        object->transform().setPosition(at);
        auto* made = object->getComponent<HeroController>();
        made->SetHeroData(hero);
        made->ResetHero();
        controller->hero = made;
        InGameManager::getInstance()->m_Hero = made;
        return made;
    }

    engine::Vec2 velocity(const HeroController* hero) const { return hero->m_RigidBody->velocity(); }
};

}  // namespace battlehero
