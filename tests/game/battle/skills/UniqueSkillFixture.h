// A battle scene (see EnemyFixture) whose hero row names a unique skill: the skill rows are saved for the
// hero, the hero is reset so its holder makes the skill, and its own shots are switched off so only the
// skill deals damage.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/combatants/EnemyFixture.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/skills/HeroSkillController.h"
#include "game/battle/skills/HeroUniqueSkill.h"
#include "game/database/DBHelper.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/HeroTestSupport.h"

namespace uniqueskilltest {

class UniqueSkillTest : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        enemytest::EnemyTest::SetUp();
        fighter->m_HeroData->m_Dmg = 40;
        fighter->m_HeroData->m_CritChance = 0;
        fighter->m_HeroData->m_BonusDmg = 0;
        fighter->m_HeroData->m_HP = fighter->m_HeroData->m_MaxHP;
        // The hero was built before its skeleton reached the package: load the shipped one.
        fighter->m_SkeletonAnim->setSkeletonName("Knight");
    }

    // The Knight's row names the skill; the hero (at `level`) is reset, which makes the skill object.
    template <class Skill = HeroUniqueSkill>
    Skill* giveSkill(const std::string& name, int32_t levelUnlock = 0, float cooldown = 10,
                     float duration = 1, std::vector<float> values = {1}, int32_t level = 7) {
        auto row = herotest::heroConfig(1, "Knight", {}, 0, name);
        row->unique_skill->level_unlock = levelUnlock;
        row->unique_skill->cooldown = cooldown;
        row->unique_skill->duration = duration;
        row->unique_skill->list_value = std::move(values);
        DBHelper::SaveHeroConfigs({row, herotest::heroConfig(2, "Archer")});
        fighter->m_HeroData->m_Level = level;
        fighter->ResetHero();
        fighter->m_CanShoot = false;
        return dynamic_cast<Skill*>(onlySkill());
    }

    // The one skill of the holder's map; null when it holds none.
    HeroUniqueSkill* onlySkill() const {
        const auto& skills = fighter->m_SkillsController->m_UniqueSkills;
        return skills.size() == 1 ? skills.begin()->second.get() : nullptr;
    }

    engine::GameObject* holder() const { return fighter->m_SkillsController->uniqueSkillHolder.get(); }

    // The live (launched, not ended) hero bullets of that template name.
    static std::vector<HeroBulletController*> flying(const std::string& name) {
        std::vector<HeroBulletController*> found;
        engine::World::current()->forEachObject([&](const engine::GameObject& object) {
            if (object.name() == name && object.activeInHierarchy())
                if (auto* bullet = object.getComponent<HeroBulletController>())
                    if (bullet->IS_ACTIVE) found.push_back(bullet);
            return true;
        });
        return found;
    }

    // A standing enemy that strikes back only after a long wait.
    EnemyController* enemyAt(engine::Vec3 at, double hp = 1e9) {
        EnemyController* enemy = spawn(EnemyNameCode::orc1, at, hp, 0, 1000);
        controller->listAliveEnemy.emplace_back(enemy);
        return enemy;
    }

    engine::Vec3 heroAt() const { return fighter->transform().position(); }
};

}  // namespace uniqueskilltest
