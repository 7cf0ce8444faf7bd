// Covers the hero reveal: heroes shown in order with the awaiting caller resumed after the last confirm,
// the title and button per type, the star row from the promotion, the preview at the reveal, and an empty
// list completing at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/input/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Folders.h"
#include "engine/tasks/Scheduler.h"
#include "game/hero/HeroTestSupport.h"
#include "game/screens/hero/HeroUiTemplates.h"
#include "game/screens/hero/PopupUnlockHero2.h"
#include "game/ui/GameUiTemplates.h"
#include "support/TestFolders.h"

namespace {

using herotest::heroConfig;
using herotest::playerHero;

// The reveal is tested by two routes: ShowAsync, which walks a list of heroes and answers its
// awaiting caller, and Show, which reveals a single hero with an optional next action. Hero names
// come from the configurations saved in SetUp, so a hero used in a test needs its code among those
// three.
class PopupUnlockHero2Test : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        makeGuest();
        HeroUiTemplates::Register(engine.resources());
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        GameUiTemplates::EnsureRegistered(engine.resources());
        DBHelper::SaveHeroConfigs(
            {heroConfig(1, "Knight"), heroConfig(2, "Archer"), heroConfig(3, "Wizard")});
    }
    void TearDown() override {
        // The last confirm hides the popup without destroying it, so an instance usually survives
        // the test and has to be released here.
        if (PopupUnlockHero2* popup = PopupUnlockHero2::Instance()) popup->ReleaseInstance();
        HeroTest::TearDown();
    }

    // The result lands in out only when ShowAsync finishes, so an empty optional means heroes are
    // still being shown. The caller's optional must outlive the task.
    engine::Task<void> await(RecordList<DBPlayerHero> heroes, std::optional<bool>& out) {
        out = co_await PopupUnlockHero2::ShowAsync(PopupUnlockHero2::PopupType::UnlockHero, std::move(heroes),
                                                   0, 0);
    }
    // Instance() is not checked for null, so call this only while the popup exists.
    static std::string name() { return PopupUnlockHero2::Instance()->txtHeroName->text(); }
};

TEST_F(PopupUnlockHero2Test, ThreeHeroesShowInOrderAndTheCallerResumesAfterTheThirdConfirm) {
    std::optional<bool> answer;
    engine::spawn(await(
        {playerHero("a", "Knight", 1), playerHero("b", "Archer", 1), playerHero("c", "Wizard", 1)}, answer));
    runFor(0.1);
    PopupUnlockHero2* popup = PopupUnlockHero2::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->txtLabel->text(), "NEW HERO");
    EXPECT_EQ(popup->lbButton->text(), "CLAIM");
    // The saved configuration's name in capitals, not the hero's code.
    EXPECT_EQ(name(), "KNIGHT NAME");
    EXPECT_TRUE(popup->previewHero->activeSelf());  // shown at the reveal moment
    {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "hero-reveal.png";
        std::string error;
        ASSERT_TRUE(
            engine::writeScreenshot(engine, path, engine::Screen::width(), engine::Screen::height(), error))
            << error;
    }
    // Each confirm but the last moves on to the next hero and leaves the caller waiting; the short
    // run after it lets the next reveal take place before the name is read.
    popup->ClickOk();
    runFor(0.1);
    EXPECT_EQ(name(), "ARCHER NAME");
    EXPECT_FALSE(answer.has_value());
    popup->ClickOk();
    runFor(0.1);
    EXPECT_EQ(name(), "WIZARD NAME");
    EXPECT_FALSE(answer.has_value());
    popup->ClickOk();
    runFor(0.1);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(*answer);
    // The pointer is still good after the last confirm because the popup is only hidden.
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(PopupUnlockHero2Test, AnEvolveRevealShowsItsTitleAndStarsFromThePromotion) {
    struct Case {
        int32_t promotion;
        // The star count follows the promotion but never drops below one in these cases: promotion
        // 0 still shows 1 star, the same as promotion 1, while 4 shows 4.
        int32_t stars;
    } cases[] = {{0, 1}, {1, 1}, {4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.promotion);
        auto hero = playerHero("a", "Knight", 10);
        hero->promotion = c.promotion;
        // The popup hidden by the previous case is shown again with a new hero, so the title,
        // button and stars must be set afresh on each Show.
        PopupUnlockHero2* popup = PopupUnlockHero2::getInstance();
        popup->Show(PopupUnlockHero2::PopupType::EvolveHero, nullptr, hero);
        runFor(0.1);
        EXPECT_EQ(popup->txtLabel->text(), "EVOLVE HERO");
        EXPECT_EQ(popup->lbButton->text(), "OK");
        EXPECT_EQ(popup->star->num_star, c.stars);
        popup->ClickOk();  // no next action: it only hides
        EXPECT_FALSE(popup->gameObject().activeSelf());
    }
}

TEST_F(PopupUnlockHero2Test, AnEmptyListCompletesAtOnceWithFalse) {
    std::optional<bool> answer;
    engine::spawn(await({}, answer));
    // No frame is run between the spawn and this check: with nothing to show, the task must finish
    // inside spawn itself. The null Instance() below confirms that no popup was created for it.
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_EQ(PopupUnlockHero2::Instance(), nullptr);
}

}  // namespace
