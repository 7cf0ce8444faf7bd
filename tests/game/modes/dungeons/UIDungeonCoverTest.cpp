// Covers the dungeon cover over the home fight, headless: the inner panel each mode shows, the lookup's
// fallbacks, the time to midnight, the story spawn hiding it, and running away from a boss raid (nothing
// changes) and from a challenge-dungeon run (its result shows and its key is spent).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/render/DrawPass.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/modes/UIDungeonCover.h"
#include "game/battle/session/InGameManager.h"
#include "game/core/EnumNames.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBDungeon.h"
#include "game/home/HomeSceneFixture.h"
#include "game/player/GameUtils.h"
#include "game/screens/modes/dungeons/DungeonPopups.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogResult.h"

namespace {

// A boost strip that counts its run starts.
class CoverCountingBoostPanel : public PanelFallenWarriorBoost {
public:
    // Counts first and then runs the real start, so the strip's own reset still happens and can be
    // checked beside the count.
    void OnStartBattle() override {
        ++starts;
        PanelFallenWarriorBoost::OnStartBattle();
    }
    int starts = 0;
};

// Looks at the object's own active flag and not at its parents'; a null pointer counts as hidden.
bool coverShown(const engine::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

// The same test for a component, made on the object that carries it.
bool coverShown(const engine::Component* component) {
    return component != nullptr && component->gameObject().activeSelf();
}

// Writes the screen to a PNG under the test folder (to look at) and answers the texts drawn.
std::vector<std::string> coverShot(engine::Engine& engine, const std::string& name) {
    const std::filesystem::path shotFile = std::filesystem::path(::testing::TempDir()) / (name + ".png");
    std::string error;
    EXPECT_TRUE(engine::writeScreenshot(engine, shotFile, 360, 640, error)) << error;
    // Reads the PNG back, so a file that was written but can't be decoded fails as well.
    EXPECT_TRUE(engine::readImage(shotFile, error)) << error;
    engine::DrawList frame;
    // Builds a frame from the current world at the same 360 by 640 size as the screenshot, so the
    // texts match the picture.
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, frame);
    std::vector<std::string> texts;
    // Text at half opacity or less is left out, so a label that is still fading in does not count
    // as drawn.
    for (const engine::DrawCommand& command : frame.commands())
        if (command.op == engine::DrawOp::Text && command.color.a > 0.5f)
            texts.emplace_back(frame.string(command));
    return texts;
}

// Provides a loaded home scene with dungeon rows for the two modes that the run-away tests start.
class UIDungeonCoverTest : public hometest::HomeLoadedFixture {
protected:
    void SetUp() override {
        HomeLoadedFixture::SetUp();
        RecordList<DBDungeon> rows;
        int32_t id = 0;
        for (const GameMode mode : {GameMode::BossRaid, GameMode::DungeonChallengeBalrog}) {
            auto row = std::make_shared<DBDungeon>();
            row->id = ++id;
            // The row's name is the enum's own name, so the row and the mode cannot drift apart if
            // the mode is renamed.
            row->name_code = EnumToString(mode);
            row->daily_key = 2;
            row->max_level = 10;
            row->time = 90;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        cover = home->panelDungeonCover.get();
        ASSERT_NE(cover, nullptr);
    }
    // Saved before startDungeon, so the run begins with a known count that the tests compare with
    // afterwards.
    void setKeys(GameMode mode, int32_t keys) {
        auto current = DBHelper::GetGameData();
        current->data->SetDungeonKey(mode, keys);
        DBHelper::SaveGameData(current, false);
    }
    // Starts level 1 and waits past the one-second delay before the fight begins. A failed ASSERT
    // here leaves just this helper; the calling test goes on.
    void startDungeon(GameMode mode) {
        InGameBase::instance->StartBattleDungeon(mode, 1, {});
        run(1.1);
        ASSERT_EQ(controller->m_GameMode, mode);
    }

    UIDungeonCover* cover = nullptr;
};

TEST_F(UIDungeonCoverTest, EachModeShowsOnlyItsOwnInnerPanel) {
    // The counting strip is a second component on the same object, and the cover's handle is then
    // pointed at it, so ShowUI calls the counting one while the object's visibility still serves
    // for both.
    auto* counting = cover->panelFallenWarrior->gameObject().addComponent<CoverCountingBoostPanel>();
    cover->panelFallenWarrior = counting;
    struct Case {
        GameMode mode;
        bool normal, warrior, balrog;
    };
    // FallenWarrior comes twice, the second time after other modes, to show that the strip starts
    // again on a later showing.
    for (const Case c :
         {Case{GameMode::GoldRush, true, false, false}, Case{GameMode::FallenWarrior, false, true, false},
          Case{GameMode::DungeonChallengeBalrog, false, false, true},
          Case{GameMode::BossRaid, true, false, false}, Case{GameMode::TyrantDragon, true, false, false},
          Case{GameMode::FallenWarrior, false, true, false}}) {
        SCOPED_TRACE(EnumToString(c.mode));
        // These are marker values: after ShowUI a panel whose mode is shown must read 0, and one
        // whose mode is not must still hold its 4 or 3.
        counting->current_boost_count = 4;
        cover->panelChallengeBalrog->cur_wave = 3;
        const int before = counting->starts;
        cover->ShowUI(c.mode);
        EXPECT_TRUE(coverShown(cover));
        EXPECT_EQ(coverShown(cover->panelNormal.get()), c.normal);
        EXPECT_EQ(coverShown(cover->panelFallenWarrior.get()), c.warrior);
        EXPECT_EQ(coverShown(cover->panelChallengeBalrog.get()), c.balrog);
        EXPECT_EQ(counting->starts, before + (c.warrior ? 1 : 0)) << "the strip starts once per showing";
        EXPECT_EQ(counting->current_boost_count, c.warrior ? 0 : 4);
        EXPECT_EQ(cover->panelChallengeBalrog->cur_wave, c.balrog ? 0 : 3);
    }
    cover->Hide();
    EXPECT_FALSE(coverShown(cover));
}

TEST_F(UIDungeonCoverTest, TheLookupTakesTheSetCoverThenALiveOneThenTheHomeScreens) {
    EXPECT_EQ(UIDungeonCover::getInstance(), cover) << "the home screen's, set when it woke";

    // No cover set and none shown in the scene: the home screen's hidden one.
    UIDungeonCover::instance.reset();
    // The lookup is meant to reach the hidden home cover here, so the test first makes sure that
    // it is hidden.
    ASSERT_FALSE(coverShown(cover));
    EXPECT_EQ(UIDungeonCover::getInstance(), cover);
    EXPECT_EQ(UIDungeonCover::instance.get(), cover) << "what is found becomes the single cover";

    // A shown cover in the scene comes before the home screen's.
    UIDungeonCover* other = UIDungeonCover::Create(10, 100.0f);
    EXPECT_EQ(UIDungeonCover::instance.get(), cover) << "a hidden cover does not take over";
    // Activating the object wakes the component, and that is when it registers itself; creating it
    // was not enough.
    other->gameObject().setActive(true);
    EXPECT_EQ(UIDungeonCover::instance.get(), other) << "a cover sets itself once it wakes";
    // Clears the registration again, so the next lookup has to search the scene, where two covers
    // now exist and one is shown.
    UIDungeonCover::instance.reset();
    EXPECT_EQ(UIDungeonCover::getInstance(), other);
    engine::destroy(&other->gameObject());
    // One frame lets the destruction take effect before the lookup is asked again.
    run(kFrame);
    EXPECT_EQ(UIDungeonCover::getInstance(), cover) << "a destroyed cover lets go of the lookup";
}

TEST_F(UIDungeonCoverTest, ADungeonSpawnShowsTheCoverWithTheTimeToMidnightAndTheStorySpawnHidesIt) {
    setKeys(GameMode::BossRaid, 2);
    startDungeon(GameMode::BossRaid);
    ASSERT_TRUE(coverShown(cover));
    EXPECT_TRUE(coverShown(cover->panelNormal.get()));
    // Worked out anew at each use, because the clock moves during the test and a stored text would
    // be out of date.
    const auto expected = [] {
        return MyUtils::FormatTimeSecondsSimple(static_cast<int>(GameUtils::GetTimeRemainToNextDay()));
    };
    EXPECT_EQ(cover->txtTimeRemain->text(), expected());
    // Moves the calendar clock without running a frame, so the label can change only at its next
    // refresh; the 1.05 seconds below cover one.
    clock->advanceSeconds(125);
    run(1.05);
    EXPECT_EQ(cover->txtTimeRemain->text(), expected()) << "refreshed once a second of real time";
    const std::vector<std::string> drawn = coverShot(engine, "dungeon-cover");
    for (const std::string& text : {expected(), std::string("Run away")})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), text), drawn.end()) << text;

    // Starts the story battle again, which must take the cover away without any call to Hide from
    // the test.
    InGameBase::instance->SetupBattle();
    run(0.1);
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
    EXPECT_FALSE(coverShown(cover));
}

TEST_F(UIDungeonCoverTest, RunningAwayFromABossRaidGrantsNothingAndSpendsNoKey) {
    setKeys(GameMode::BossRaid, 2);
    startDungeon(GameMode::BossRaid);
    // The whole game data is kept as text, so a change to any value it writes out, not just to
    // gold or keys, would be noticed.
    const std::string before = JsonForm::ToText(*DBHelper::GetGameData());
    const int64_t raid = controller->fightId();
    cover->btnRunAway->onClick().invoke();
    run(0.5);
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
    // Exactly one new fight, the story one, follows the raid; a larger step would mean that the
    // spawn ran twice.
    EXPECT_EQ(controller->fightId(), raid + 1);
    EXPECT_FALSE(coverShown(cover));
    EXPECT_EQ(JsonForm::ToText(*DBHelper::GetGameData()), before);
    EXPECT_EQ(storedProgress()->GetDungeonKey(GameMode::BossRaid), 2);
}

TEST_F(UIDungeonCoverTest, RunningAwayFromAChallengeRunPausesShowsItsResultOnceAndSpendsItsKey) {
    setKeys(GameMode::DungeonChallengeBalrog, 2);
    startDungeon(GameMode::DungeonChallengeBalrog);
    ASSERT_TRUE(coverShown(cover->panelChallengeBalrog.get()));
    PopupChallengeBalrogResult* result = PopupChallengeBalrogResult::getInstance();
    ASSERT_NE(result, nullptr);
    // Puts the result away first, so that its showing below can come only from running away.
    result->Hide();
    ASSERT_FALSE(InGameManager::IS_PAUSE);

    // Unlike the boss raid, leaving this mode ends the run: it pauses, shows the result and takes
    // the key at once, from 2 to 1.
    cover->OnClickRunAway();
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(coverShown(result));
    EXPECT_EQ(DBHelper::GetGameData()->data->GetDungeonKey(GameMode::DungeonChallengeBalrog), 1);
    result->Hide();
    // Time for a second showing or a second key charge to appear if leaving the run were handled
    // twice.
    run(0.5);
    EXPECT_FALSE(coverShown(result)) << "shown once";
    EXPECT_EQ(DBHelper::GetGameData()->data->GetDungeonKey(GameMode::DungeonChallengeBalrog), 1);
    // The pause flag and the time scale are static, so they are released here and do not carry
    // over into the next test.
    InGameBase::instance->DoPause(false);
}

}  // namespace
