// The skill scene (see SkillFixture) with the real skill templates registered, the hero not shooting, and
// helpers to cast a skill object straight from its template and to watch objects and health over time.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/skills/SkillFixture.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/core/EnumNames.h"

namespace skilltest {

// The first time within `firstTolerance` of the expected one, each later gap within `gapTolerance` of the
// expected gap (a wait ends in the first frame after its time, so waits in a row may drift by a frame).
inline void expectTimes(const std::vector<double>& times, const std::vector<double>& expected,
                        double firstTolerance, double gapTolerance) {
    ASSERT_EQ(times.size(), expected.size()) << ::testing::PrintToString(times);
    if (times.empty()) return;
    EXPECT_NEAR(times[0], expected[0], firstTolerance);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], expected[i] - expected[i - 1], gapTolerance) << i;
}

class StrikeSkillTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        SkillTemplates::Register(engine.resources());
        fighter->m_CanShoot = false;  // only the skills deal damage here
        engine.step(kFrame);
    }

    static std::shared_ptr<SkillModel> record(const std::string& code, float duration,
                                              std::vector<double> values = {2}) {
        auto model = std::make_shared<SkillModel>();
        if (const auto parsed = EnumFromName<SkillNameCode>(code)) model->m_NameCode = *parsed;
        model->m_Duration = duration;
        model->m_Cooldown = 10;
        model->list_value = std::move(values);
        return model;
    }

    // A skill object of the code from its pooled template, not started yet.
    template <class T>
    T* spawnSkill(const std::string& code, float duration, std::vector<double> values = {2}) {
        const auto prefab = SkillUtils::GetSkillByNamecode(code, record(code, duration, std::move(values)));
        EXPECT_NE(prefab, nullptr);
        if (prefab == nullptr) return nullptr;
        SkillActiveController* skill = prefab->Spawn(controller->m_SkillHolder.get(), fighter, 0);
        EXPECT_NE(skill, nullptr);
        return dynamic_cast<T*>(skill);
    }

    template <class T>
    T* cast(const std::string& code, float duration, std::vector<double> values = {2}) {
        T* skill = spawnSkill<T>(code, duration, std::move(values));
        if (skill != nullptr) skill->StartSkill();
        return skill;
    }

    // An enemy standing still at the point, among the battle's living enemies.
    EnemyController* enemyAt(engine::Vec2 at, double hp = 1e9) {
        EnemyController* enemy = spawn(EnemyNameCode::orc1, {at.x, at.y, 0.0f}, hp, 0);
        controller->listAliveEnemy.emplace_back(enemy);
        return enemy;
    }

    engine::Vec2 heroAt() const { return fighter->transform().position().xy(); }

    static std::vector<engine::GameObject*> activeNamed(const std::string& name) {
        std::vector<engine::GameObject*> found;
        engine::World::current()->forEachObject([&](const engine::GameObject& object) {
            if (object.name() == name && object.activeInHierarchy())
                found.push_back(const_cast<engine::GameObject*>(&object));
            return true;
        });
        return found;
    }

    // Steps `seconds` and returns the times (from now) at which the enemy lost health.
    std::vector<double> hitTimes(EnemyController* enemy, double seconds) {
        std::vector<double> times;
        double last = enemy->m_HP;
        for (double t = kFrame; t < seconds + kFrame / 2; t += kFrame) {
            engine.step(kFrame);
            if (enemy->m_HP < last) times.push_back(t);
            last = enemy->m_HP;
        }
        return times;
    }
};

}  // namespace skilltest
