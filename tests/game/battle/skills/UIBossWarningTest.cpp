// Covers the boss warning in the home scene's battle: the boss and hero poses (the hero's made once), the
// 3 s wait with its callback, the cut-short hide without it, a boss without a pose, and headless frames of
// a story boss wave: the chapter title with both poses, then the title with the countdown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Screenshot.h"
#include "game/battle/session/HomeBattleFixture.h"
#include "game/battle/skills/SkillController.h"
#include "game/core/EnumNames.h"
#include "game/home/SceneHome.h"
#include "game/player/GameUtils.h"

namespace {

class UIBossWarningTest : public homebattletest::HomeBattleTest {
protected:
    static size_t childCount(const engine::Handle<engine::GameObject>& holder) {
        return holder ? holder->transform().children().size() : 0;
    }
    // Sprites drawn from the figure of skeleton `name` (its slots draw as "<name>/<attachment>").
    static int figureSprites(const engine::DrawList& list, const std::string& name) {
        int count = 0;
        for (const engine::DrawCommand& command : list.commands())
            if (command.op == engine::DrawOp::Sprite && list.string(command).starts_with(name + "/")) ++count;
        return count;
    }
    static bool drawsText(const engine::DrawList& list, const std::string& text) {
        for (const engine::DrawCommand& command : list.commands())
            if (command.op == engine::DrawOp::Text && list.string(command) == text) return true;
        return false;
    }
    // Writes the current frame as a PNG in the test's temporary folder.
    void screenshot(const char* name) {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        EXPECT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    }
};

TEST_F(UIBossWarningTest, TwoWarningsWithTheSameHeroMakeItsPoseOnce) {
    ASSERT_NE(loadHome(), nullptr);
    ASSERT_NE(warning, nullptr);
    int ended = 0;
    warning->ShowWarning(EnemyNameCode::orc1, [&] { ++ended; });
    EXPECT_TRUE(warning->m_Banner->activeSelf());
    EXPECT_EQ(childCount(warning->m_BossAnimHolder), 1u);
    ASSERT_EQ(warning->m_listAnimHero.size(), 1u);
    const auto pose = warning->m_listAnimHero.begin()->second;
    EXPECT_EQ(warning->m_listAnimHero.begin()->first, "Knight");
    EXPECT_EQ(warning->m_AnimAttackBoss->state().getCurrent(0).animationName(), "appear");
    run(2.9);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(warning->m_AnimAttackBoss->state().getCurrent(0).animationName(), "idle");
    run(0.2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(warning->m_Banner->activeSelf());

    warning->ShowWarning(EnemyNameCode::orc1, [&] { ++ended; });
    EXPECT_EQ(warning->m_listAnimHero.size(), 1u);
    EXPECT_EQ(childCount(warning->m_HeroAnimHolder), 1u);
    EXPECT_EQ(warning->m_listAnimHero.begin()->second.get(), pose.get());
    EXPECT_TRUE(pose->activeSelf());
    EXPECT_EQ(childCount(warning->m_BossAnimHolder), 1u) << "the earlier boss pose is gone";
}

TEST_F(UIBossWarningTest, ForceHideDropsTheCallbackAndBringsBackTheSkillBar) {
    ASSERT_NE(loadHome(), nullptr);
    SkillController* bar = SceneHome::Instance()->skillController.get();
    ASSERT_NE(bar, nullptr);
    int ended = 0;
    bar->gameObject().setActive(false);
    warning->ShowWarning(EnemyNameCode::orc1, [&] { ++ended; });
    run(1.0);
    warning->ForceHide();
    EXPECT_FALSE(warning->IsShowing());
    EXPECT_FALSE(warning->m_Banner->activeSelf());
    EXPECT_TRUE(bar->gameObject().activeSelf());
    run(3.0);
    EXPECT_EQ(ended, 0);
}

TEST_F(UIBossWarningTest, ABossWithoutAPoseLeavesItsHolderEmpty) {
    ASSERT_NE(loadHome(), nullptr);
    warning->ShowWarning(EnemyNameCode::orc1, nullptr);
    ASSERT_EQ(childCount(warning->m_BossAnimHolder), 1u);
    warning->ShowWarning(EnemyNameCode::bug1, nullptr);
    EXPECT_EQ(childCount(warning->m_BossAnimHolder), 0u);
    EXPECT_EQ(childCount(warning->m_HeroAnimHolder), 1u) << "the hero still faces the empty side";
}

TEST_F(UIBossWarningTest, AStoryBossWaveShowsTitleAndBothPosesThenTheCountdown) {
    ASSERT_NE(loadHome(), nullptr);
    ASSERT_TRUE(killUntil([&] { return warning->IsShowing(); }));
    run(0.5);
    const std::string title = GameUtils::GetStoryModeChapterName(1, 1, 1);
    const engine::DrawList during = frame();
    EXPECT_TRUE(drawsText(during, title));
    EXPECT_TRUE(drawsText(during, "BOSS"));
    // What the banner adds to the frame: the two poses (the fight's own hero draws the same figure).
    warning->m_Banner->setActive(false);
    const engine::DrawList without = frame();
    warning->m_Banner->setActive(true);
    const std::string boss = EnumToString(warning->m_Boss);
    EXPECT_GT(figureSprites(during, boss), figureSprites(without, boss));
    EXPECT_GT(figureSprites(during, "Knight"), figureSprites(without, "Knight"));
    screenshot("boss-warning.png");

    // The boss wave itself starts (and refreshes the display) once the warning is over.
    ASSERT_TRUE(runUntil([&] { return status->m_ShowBossTimer; }, 5.0));
    run(0.5);
    const engine::DrawList after = frame();
    EXPECT_TRUE(drawsText(after, title));
    EXPECT_FALSE(status->m_BossTimerText.empty());
    EXPECT_TRUE(drawsText(after, status->m_BossTimerText)) << status->m_BossTimerText;
    EXPECT_FALSE(warning->m_Banner->activeSelf());
    screenshot("boss-countdown.png");
}

}  // namespace
