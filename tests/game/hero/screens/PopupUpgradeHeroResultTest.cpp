// Covers the upgrade result: attack and health after and their gains (hidden when none), the tap-to-continue
// prompt shown 0.15 s later, and the level-up animation handing over to its idle loop.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Folders.h"
#include "game/hero/HeroTestSupport.h"
#include "game/screens/hero/HeroUiTemplates.h"
#include "game/screens/hero/PopupUpgradeHeroResult.h"
#include "support/TestFolders.h"

namespace {

// The popup compares two hero models, one after the upgrade and one before, and the tests feed it
// models with hand-set stats. The texts are checked straight after Show, while the prompt and the
// animation need the clock to run.
class PopupUpgradeHeroResultTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        HeroUiTemplates::Register(engine.resources());
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        DBHelper::SaveHeroConfigs({herotest::heroConfig(1, "Knight")});
    }
    void TearDown() override {
        // The popup is destroyed first and one frame is run while the engine is still set up; only
        // then does the base fixture go.
        if (PopupUpgradeHeroResult* popup = PopupUpgradeHeroResult::Instance())
            engine::destroy(&popup->gameObject());
        engine.step(0.02);
        HeroTest::TearDown();
    }
    // A hero whose computed attack and health are the given ones (no configuration data to recompute).
    static std::shared_ptr<HeroModel> hero(double attack, double health) {
        auto model = std::make_shared<HeroModel>();
        model->m_NameCode = "Knight";
        model->m_Name = "Knight";
        model->m_Dmg = attack;
        model->m_HP = health;
        return model;
    }
    // Reads the text's own active flag, so a gain counts as hidden only when its own object is
    // switched off. Its string is still set then, which is why the table also lists a text for
    // hidden gains.
    static bool visible(const engine::Handle<engine::ui::Text>& text) {
        return text->gameObject().activeSelf();
    }
};

TEST_F(PopupUpgradeHeroResultTest, StatsAndGainsTable) {
    // Attack keeps its decimals: 130.25 - 120.5 = 9.75. Health is cut to a whole number, so 1000.7
    // reads 1000 and 19.5 reads 19. The health gain of the second row reads 1 although the raw
    // difference is 0.8, in line with 1000 - 999. A loss, as in the last row, reads 0 and is
    // hidden just like no change.
    struct Case {
        double attackBefore, attackAfter, hpBefore, hpAfter;
        const char *attack, *attackGain;
        bool attackGainShown;
        const char *hp, *hpGain;
        bool hpGainShown;
    } cases[] = {
        {120.5, 130.25, 500, 500, "130.25", "9.75", true, "500", "0", false},
        {120.5, 120.5, 999.9, 1000.7, "120.5", "0", false, "1000", "1", true},
        {10, 9, 20, 19.5, "9", "0", false, "19", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attack);
        PopupUpgradeHeroResult* popup = PopupUpgradeHeroResult::getInstance();
        ASSERT_NE(popup, nullptr);
        // The model after the upgrade comes first and the one before it second; swapped, the gains
        // would turn into losses and be hidden.
        popup->Show(hero(c.attackAfter, c.hpAfter), hero(c.attackBefore, c.hpBefore));
        EXPECT_EQ(popup->m_LbAttack->text(), c.attack);
        EXPECT_EQ(popup->m_LbAttackChange->text(), c.attackGain);
        EXPECT_EQ(visible(popup->m_LbAttackChange), c.attackGainShown);
        EXPECT_EQ(popup->m_LbHP->text(), c.hp);
        EXPECT_EQ(popup->m_LbHPChange->text(), c.hpGain);
        EXPECT_EQ(visible(popup->m_LbHPChange), c.hpGainShown);
        popup->Hide();
    }
}

TEST_F(PopupUpgradeHeroResultTest, ThePromptShowsLaterAndTheAnimationLoopsItsIdleAfterTheLevelUp) {
    PopupUpgradeHeroResult* popup = PopupUpgradeHeroResult::getInstance();
    popup->Show(hero(2, 2), hero(1, 1));
    EXPECT_FALSE(popup->m_LbTapToContinue->activeSelf());
    runFor(0.2);
    EXPECT_TRUE(popup->m_LbTapToContinue->activeSelf());
    EXPECT_EQ(popup->m_Anim->state().getCurrent(0).animationName(), "hero_levelup");
    // 1.2 s after Show the level-up has ended. The idle loop plays on the same track 0, so it
    // takes the place of the level-up entry read above.
    runFor(1.0);
    const engine::TrackEntry idle = popup->m_Anim->state().getCurrent(0);
    EXPECT_EQ(idle.animationName(), "hero_levelup_idle");
    EXPECT_TRUE(idle.loop());
}

TEST_F(PopupUpgradeHeroResultTest, FormatKeepsAtMostThreeDecimals) {
    // The third decimal is rounded, not cut: 1.23456 gives 1.235. Trailing zeros and a bare
    // decimal point are dropped, so 0.0004 rounds down to a plain 0, while the zeros of 1000 stay.
    EXPECT_EQ(PopupUpgradeHeroResult::FormatStat(1.23456), "1.235");
    EXPECT_EQ(PopupUpgradeHeroResult::FormatStat(2.5), "2.5");
    EXPECT_EQ(PopupUpgradeHeroResult::FormatStat(1000), "1000");
    EXPECT_EQ(PopupUpgradeHeroResult::FormatStat(0.0004), "0");
}

TEST_F(PopupUpgradeHeroResultTest, ScreenshotShowsTheStatsAndGains) {
    PopupUpgradeHeroResult* popup = PopupUpgradeHeroResult::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show(hero(130.25, 1000.7), hero(120.5, 999.9));
    // 50 frames of 0.02 s make one second, well past the 0.15 s after which the prompt appears.
    for (int i = 0; i < 50; ++i)
        engine.step(0.02);
    {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "upgrade-result.png";
        std::string error;
        // Only the writing of the image is asserted; its pixels are not compared with anything.
        ASSERT_TRUE(
            engine::writeScreenshot(engine, path, engine::Screen::width(), engine::Screen::height(), error))
            << error;
    }
}

}  // namespace
