// Covers the attack-boss button of the home scene's battle: in the story loop a press starts the boss
// fight; in another mode it only hides the button and records the tutorial.
#include <gtest/gtest.h>

#include "game/battle/session/HomeBattleFixture.h"
#include "game/database/DBHelperCurrency.h"

namespace {

class UIBattleStatusHomeTest : public homebattletest::HomeBattleTest {};

TEST_F(UIBattleStatusHomeTest, APressStartsTheBossOnlyInStoryMode) {
    ASSERT_NE(loadHome(), nullptr);
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(status->btnAttackBoss);
    controller->m_LoopNormalWave = true;
    controller->current_wave_index = 0;

    controller->m_GameMode = GameMode::BossRaid;
    status->btnAttackBoss->setActive(true);
    status->OnClickBtnBoss();
    EXPECT_FALSE(status->btnAttackBoss->activeSelf());
    EXPECT_EQ(DBHelper::GetUserPropertyInt(UIBattleStatus::kBossTutorialProperty, 0), 1);
    EXPECT_TRUE(controller->m_LoopNormalWave) << "nothing started";
    EXPECT_EQ(controller->current_wave_index, 0);

    controller->m_GameMode = GameMode::StoryMode;
    status->btnAttackBoss->setActive(true);
    status->OnClickBtnBoss();
    EXPECT_FALSE(controller->m_LoopNormalWave);
    EXPECT_TRUE(onBossWave()) << "the boss fight starts";
}

}  // namespace
