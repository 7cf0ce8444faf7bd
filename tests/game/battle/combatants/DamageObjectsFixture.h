// A battle scene (see HeroFixture) whose hero stands at x = 0 and never shoots, with damage texts off, and
// small builders for the effect objects of a fight made in code and served from pools.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/HeroFixture.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/player/GameSetting.h"

namespace damagetest {

class DamageObjectsTest : public battlehero::HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        GameSetting::getInstance()->SHOW_TEXT_DAM = false;
        standingHero();
    }

    void standingHero(double dmg = 40, double bonus = 0) {
        HeroModel hero = record();
        hero.m_MoveSpeed = 0;
        hero.m_ASPD = 0;
        hero.m_Dmg = dmg;
        hero.m_BonusDmg = bonus;
        engine::destroy(&fighter->gameObject());
        engine.step(kFrame);
        fighter = makeHero(hero, {0.0f, 0.0f, 0.0f});
        engine.step(kFrame);
    }

    EnemyController* enemyAt(float x, double hp = 1000) {
        return spawn(EnemyNameCode::orc1, {x, 0.0f, 0.0f}, hp, 0, 1000);
    }

    // Registers a template built by `build` under `path` and spawns one copy from its pool at `at`.
    engine::GameObject* pooled(const std::string& path, std::function<engine::GameObject*()> build,
                               engine::Vec3 at = {}) {
        if (!engine.resources().hasTemplate(path))
            engine.resources().registerTemplate(path, std::move(build));
        return engine::ObjectPools::current()->spawn(*engine.resources().loadTemplate(path), at);
    }

    // Idle copies in the pool of the template at `path` (pools are named by the path's last part).
    int32_t idle(const std::string& path) {
        return engine::ObjectPools::current()->idleCount(path.substr(path.rfind('/') + 1));
    }

    // A static box on a named layer and tag.
    static engine::GameObject* wall(const char* name, const char* layer, engine::Vec2 at, engine::Vec2 size,
                                    bool trigger = false) {
        engine::GameObject* object = engine::GameObject::create(name);
        object->setTag(layer);
        object->setLayer(templatefields::layerNumber(layer));
        object->transform().setPosition({at.x, at.y, 0.0f});
        templatefields::box(object, size, {}, trigger);
        return object;
    }
};

}  // namespace damagetest
