// Covers the fury: the attack-speed bonus and the hero-following effect from its start to the slot's
// stop, and the end of both on a reset of the skill bar.
#include <gtest/gtest.h>

#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/SkillFixture.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/battle/skills/Skill_fury.h"
#include "game/database/records/HeroMainStat.h"

namespace {

class FuryTest : public skilltest::SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        SkillTemplates::Register(engine.resources());  // the real fury instead of the probe
        saveSkills({{"fury", 10, 5, {0.3}}});
        equip(0, "fury");
        bar->LoadAllEquippedSkill();
        // The attack-speed tree built and computed once, so the bonus shows in the stat.
        stats().LoadStatConfig();
        stats().InitMainStatModel();
        stats().UpdateStatWithoutNoti({HeroMainStat::ASPD});
        engine.step(kFrame);
    }

    static HeroMainStatModel& stats() { return GameDataManager::getInstance()->m_HeroMainStat; }

    void run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame)
            engine.step(kFrame);
    }

    Skill_fury* acting() const { return dynamic_cast<Skill_fury*>(slot(0)->m_SkillObj.get()); }
};

TEST_F(FuryTest, TheBonusAndItsEffectLastFromTheStartToTheSlotsStop) {
    const double before = stats().GetHeroMainStat(HeroMainStat::ASPD);
    slot(0)->OnClickSkill();
    Skill_fury* fury = acting();
    ASSERT_NE(fury, nullptr);
    EXPECT_DOUBLE_EQ(stats().ASPD_skill_fury->value, 0.3);
    EXPECT_GT(stats().GetHeroMainStat(HeroMainStat::ASPD), before) << "recomputed with the bonus";
    engine::GameObject* effect = fury->skillFX.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().parent(), &fighter->transform()) << "moves with the hero";

    run(4.0);
    EXPECT_DOUBLE_EQ(stats().ASPD_skill_fury->value, 0.3) << "still acting";
    run(1.2);
    EXPECT_EQ(slot(0)->m_CurrentSkillState, SkillState::Cooldown);
    EXPECT_DOUBLE_EQ(stats().ASPD_skill_fury->value, 0.0);
    EXPECT_DOUBLE_EQ(stats().GetHeroMainStat(HeroMainStat::ASPD), before);
    EXPECT_EQ(fury->skillFX.get(), nullptr);
}

TEST_F(FuryTest, AResetOfTheSkillBarEndsTheBonus) {
    slot(0)->OnClickSkill();
    run(1.0);
    ASSERT_DOUBLE_EQ(stats().ASPD_skill_fury->value, 0.3);
    bar->ResetAllSkill();
    EXPECT_DOUBLE_EQ(stats().ASPD_skill_fury->value, 0.0);
    EXPECT_EQ(slot(0)->m_CurrentSkillState, SkillState::Ready);
}

}  // namespace
