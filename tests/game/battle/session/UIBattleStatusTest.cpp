// Covers the status display read from the battle controller it is linked to: the mode panels and titles,
// wave progress, wave counters, the story boss countdown and its clock warning, the dungeon countdowns and
// gold-rush gold, the attack-boss button's entrance and hand tutorial, and the victory banner.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/BattleFixture.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/MyUtilsText.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/JsonForm.h"
#include "game/database/records/SideModeTables.h"
#include "game/player/GameUtils.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/tutorial/PopupHandTutorial.h"
#include "support/TestFolders.h"

namespace {

using battletest::BattleTest;
using battletest::makeRoom;

// Stages a battle on a controller and reads back what the linked status display makes of it. A
// helper sets the room, wave index and timers on the controller, then calls the display's update
// methods by hand: InitUI for a mode, UpdateUI for a wave, UpdateRealtimeUI for clocks and gold.
// Most checks read the display's own fields, which fill without widgets; tests that look at
// panels, labels or the boss button call buildWidgets first. Controller values must be in place
// before the update that reads them, since setting one does not refresh the display.
class UIBattleStatusTest : public BattleTest {
protected:
    // A room of `normal` normal waves and one boss wave, shown at `index`.
    void showRoom(int normal, int32_t index, GameMode mode = GameMode::StoryMode) {
        // The waves carry no sub-waves: the display needs only their number and type. The boss
        // wave comes last, so its index equals `normal`: showRoom(5, 5) stands on the boss of a
        // six-wave room.
        std::vector<battletest::Wave> waves(static_cast<size_t>(normal), {WaveType::Normal, {}});
        waves.push_back({WaveType::Boss, {}});
        *controller->roomModel = *makeRoom(waves, mode);
        controller->current_wave_index = index;
        // True only on the boss wave of a story room. The dungeon modes leave it false and still
        // run their countdowns, which depend on a living enemy instead.
        controller->BOSS_TIMER = index == normal && mode == GameMode::StoryMode;
        // As the controller does at a fight start.
        status->InitUI(mode, 1, 1, 1);
        // InitUI sets up the mode, and UpdateUI then reads the wave index set above. UpdateUI also
        // clears a clock warning left by an earlier countdown, so a test may call showRoom
        // repeatedly.
        status->UpdateUI();
    }
    // The panel's widgets on a screen canvas of the test.
    void buildWidgets() {
        status->BuildWidgets(&engine::ui::createCanvas("UIBattleScreen", {.sortingOrder = 50})->gameObject());
    }
    // An enemy at `ratio` of its health, first of the living.
    EnemyController* livingEnemy(double ratio) {
        // The full health goes into the enemy's data and the current health into the enemy itself,
        // so a ratio of 0.25 means 250 of 1000. Gold rush derives its payout from these two
        // values.
        auto* enemy = engine::GameObject::create("enemy")->addComponent<EnemyController>();
        enemy->m_EnemyData->m_HP = 1000;
        enemy->m_HP = 1000 * ratio;
        // Replaces the whole list, so a second call leaves one living enemy rather than two.
        controller->listAliveEnemy.assign({engine::Handle<EnemyController>(enemy)});
        return enemy;
    }
    // An empty handle counts as not shown, which lets the tests ask about widgets that may not
    // exist. Only the object's own active flag is read, so a hidden parent makes no difference.
    static bool shown(const engine::Handle<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // A missing label yields a marker instead of an empty string, so a failed check tells an
    // unbuilt widget from one that has no text.
    static std::string textOf(const engine::Handle<engine::ui::Text>& text) {
        return text ? text->text() : std::string("<none>");
    }
    // The full time stays at 20 s whatever is left, which makes the expected ratio left / 20. No
    // frame is stepped, so the time does not run down between the call and the checks.
    void countdown(float left) {
        controller->m_BossTime = 20;
        controller->m_CurrentBossTime = left;
        status->UpdateRealtimeUI();
    }
};

TEST_F(UIBattleStatusTest, AStoryRoomOfSixWavesFillsItsBarThenShowsTheBossCountdown) {
    showRoom(5, 3);
    // Index 3 over the last index 5 gives 0.6. Dividing by the number of waves would give 0.5.
    EXPECT_FLOAT_EQ(status->m_WaveProgress, 0.6f);
    EXPECT_FALSE(status->m_ShowBossTimer);

    controller->current_wave_index = 5;
    controller->BOSS_TIMER = true;
    // The boss timer appears through the wave update; countdown() then fills in its text and
    // ratio.
    status->UpdateUI();
    EXPECT_TRUE(status->m_ShowBossTimer);
    countdown(12.3f);
    EXPECT_EQ(status->m_BossTimerText, "00:12");
    EXPECT_FLOAT_EQ(status->m_BossTimeRatio, 12.3f / 20.0f);
}

// The last index is 0 here, so progress taken as index over last index would be 0 / 0. The bar has
// to show 0, not NaN.
TEST_F(UIBattleStatusTest, ARoomOfOneWaveFillsNothing) {
    *controller->roomModel = *makeRoom({{WaveType::Normal, {}}});
    controller->current_wave_index = 0;
    status->InitUI(GameMode::StoryMode, 1, 1, 1);
    EXPECT_FLOAT_EQ(status->m_WaveProgress, 0.0f);
}

TEST_F(UIBattleStatusTest, TheCountdownWarnsRedWhenTheTimeModuloSixtyIsFiveSecondsOrLess) {
    struct Case {
        float left;
        const char* text;
        bool warning;
    };
    // The third case pins the modulo: 65 s is far from over, yet 65 mod 60 is 5, so it warns just
    // as 4.2 s does.
    for (const Case& c :
         std::vector<Case>{{12.3f, "00:12", false}, {4.2f, "00:04", true}, {65.0f, "01:05", true}}) {
        SCOPED_TRACE(c.left);
        // Run again for each case, because the warning of the 4.2 s case would otherwise still be
        // on when the next one starts.
        showRoom(5, 5);
        ASSERT_TRUE(status->m_ShowBossTimer);
        countdown(c.left);
        EXPECT_EQ(status->m_BossTimerText, c.text);
        EXPECT_EQ(status->bossClockWarning, c.warning);
        EXPECT_EQ(status->m_ClockAnimation, c.warning ? "noti" : "idle");
        const engine::Color expected = MyUtils::ParseColor(c.warning ? "#FF2A00" : "#FFFFFF");
        EXPECT_FLOAT_EQ(status->m_BossTimerColor.r, expected.r);
        EXPECT_FLOAT_EQ(status->m_BossTimerColor.g, expected.g);
        EXPECT_FLOAT_EQ(status->m_BossTimerColor.b, expected.b);
    }
    // The warning holds until the next wave update turns it off.
    countdown(12.0f);
    EXPECT_TRUE(status->bossClockWarning);
    status->UpdateUI();
    EXPECT_FALSE(status->bossClockWarning);
    EXPECT_EQ(status->m_ClockAnimation, "idle");
}

TEST_F(UIBattleStatusTest, DungeonModesCountTheirWaves) {
    // Nine normal waves and the boss make ten, and the counter starts at one: index 2 reads
    // "3/10". The boss wave is part of the total.
    showRoom(9, 2, GameMode::BossRaid);
    EXPECT_EQ(status->m_WaveCounter, "3/10");
    showRoom(2, 0, GameMode::FallenWarrior);
    EXPECT_EQ(status->m_WaveCounter, "1/3");
}

TEST_F(UIBattleStatusTest, CountdownTextTruncatesTheMinutesAndRoundsTheSeconds) {
    EXPECT_EQ(UIBattleStatus::CountdownText(0.0f), "00:00");
    // 59.4 must stay at 59 and not spill into a minute. Below, 125 splits into 2 minutes and 5
    // seconds, and a negative time shows as zero.
    EXPECT_EQ(UIBattleStatus::CountdownText(59.4f), "00:59");
    EXPECT_EQ(UIBattleStatus::CountdownText(125.0f), "02:05");
    EXPECT_EQ(UIBattleStatus::CountdownText(-3.0f), "00:00");
}

TEST_F(UIBattleStatusTest, EachModeShowsItsOwnPanelAndTitle) {
    buildWidgets();
    struct Case {
        GameMode mode;
        std::string title;
        // Points at the display's handle field, not at the panel object. The loop below compares
        // these addresses to find the one panel that should be visible.
        const engine::Handle<engine::GameObject>* panel;
        bool timer;
    };
    // InitUI gets 2, 3, 4 as its numbers. The story title uses all three, while the dungeon titles
    // show only the middle one, hence the 3 in each of them.
    const std::vector<Case> cases{
        {GameMode::StoryMode, GameUtils::GetStoryModeChapterName(2, 3, 4), &status->m_PanelStoryMode, false},
        {GameMode::BossRaid, "Boss Raid 3", &status->m_PanelBossRaid, true},
        {GameMode::GoldRush, "Gold Rush 3", &status->m_PanelGoldRush, true},
        {GameMode::FallenWarrior, "Fallen Warrior 3", &status->m_PanelFallenWarrior, false},
        {GameMode::TyrantDragon, "Tyrant Dragon 3", &status->m_PanelTyrantDragon, true},
        {GameMode::DungeonChallengeBalrog, "Challenge Balrog 3", &status->m_PanelChallengeBalrog, false},
    };
    const engine::Handle<engine::GameObject>* panels[] = {
        &status->m_PanelStoryMode,     &status->m_PanelBossRaid,     &status->m_PanelGoldRush,
        &status->m_PanelFallenWarrior, &status->m_PanelTyrantDragon, &status->m_PanelChallengeBalrog};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The modes follow one another on the same widgets, so each pass also proves that the
        // previous mode's panel was hidden again.
        status->InitUI(c.mode, 2, 3, 4);
        EXPECT_EQ(status->m_Title, c.title);
        EXPECT_EQ(textOf(status->txt_RoomName), c.title);
        for (const auto* panel : panels)
            EXPECT_EQ(shown(*panel), panel == c.panel);
        EXPECT_EQ(shown(status->groupTimer), c.timer);
        EXPECT_EQ(shown(status->uiTopLeftPanel), c.mode == GameMode::StoryMode);
    }
    EXPECT_EQ(textOf(status->txtTyrantDragonChest), "1");
}

TEST_F(UIBattleStatusTest, GoldRushShowsTheGoldOfTheHealthTakenSoFar) {
    auto row = std::make_shared<DBGoldRush>();
    // The row is found by its level, 4, which InitUI receives below as its second number. The
    // reward is text in the table and is read back as a number.
    JsonForm::ReadTextInto(R"({"id":1,"level":4,"hp":"9","reward":"2000000"})", *row);
    DBHelper::SaveConfigs(RecordList<DBGoldRush>{row});
    buildWidgets();
    status->InitUI(GameMode::GoldRush, 1, 4, 1);
    EXPECT_DOUBLE_EQ(status->goldrushGoldReward, 2000000.0);

    controller->m_CurrentBossTime = 42.4f;
    status->UpdateRealtimeUI();
    EXPECT_EQ(status->m_GoldrushGoldText, "") << "nothing while no enemy lives";

    livingEnemy(0.25);
    status->UpdateRealtimeUI();
    // A quarter of the health is left, so three quarters were taken: 0.75 * 2000000 = 1500000. The
    // share comes from the living enemy's health, not from the row's hp.
    EXPECT_EQ(status->m_GoldrushGoldText, AbbrevationUtils::AbbreviateNumber(1500000.0, 2, 4, 3));
    EXPECT_EQ(textOf(status->txtGoldrushGold), status->m_GoldrushGoldText);
    EXPECT_EQ(textOf(status->txtDungeonTimer), "00:42");
}

TEST_F(UIBattleStatusTest, DungeonCountdownsRunWhileAnEnemyLives) {
    buildWidgets();
    showRoom(2, 0, GameMode::BossRaid);
    controller->m_CurrentBossTime = 75.0f;
    status->UpdateRealtimeUI();
    EXPECT_EQ(status->m_DungeonTimerText, "") << "no enemy, no countdown";
    livingEnemy(1.0);
    status->UpdateRealtimeUI();
    EXPECT_EQ(textOf(status->txtDungeonTimer), "01:15");

    // Fallen warrior: the clock only in the boss wave.
    showRoom(2, 0, GameMode::FallenWarrior);
    // An enemy lives, yet the clock must stay hidden: in this mode the wave decides as well, and
    // index 0 is a normal wave.
    livingEnemy(1.0);
    status->UpdateRealtimeUI();
    EXPECT_FALSE(shown(status->clockFallenWarrior));
    // Index 2 is the boss wave of showRoom(2, ...). No UpdateUI follows, so the realtime update
    // must look at the wave itself.
    controller->current_wave_index = 2;
    controller->m_CurrentBossTime = 9.0f;
    status->UpdateRealtimeUI();
    EXPECT_TRUE(shown(status->clockFallenWarrior));
    EXPECT_EQ(textOf(status->txtFallenWarriorTimer), "00:09");
}

TEST_F(UIBattleStatusTest, TheAttackBossButtonFliesInOnceInRealTimeThenShowsAtOnce) {
    buildWidgets();
    showRoom(5, 2);
    controller->m_LoopNormalWave = true;
    // The resting position is read before the entrance begins, because the entrance moves the
    // button away from it.
    const engine::Vec3 home = status->btnBossPos;
    // With game time stopped, the button can move only if its entrance runs on real time.
    engine::Time::setTimeScale(0.0f);
    status->UpdateUI();
    engine::GameObject* button = status->btnAttackBoss.get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FLOAT_EQ(button->transform().localPosition().y, home.y - UIBattleStatus::kBossEntranceDrop);
    EXPECT_FLOAT_EQ(button->transform().localScale().x,
                    UIBattleStatus::kBossEntranceScale * status->btnBossScale.x);
    EXPECT_FALSE(status->animBtnBoss->gameObject().activeSelf());
    EXPECT_FALSE(shown(status->groupWarningText));
    // The preference is stored as the entrance starts, not when it ends. It is what makes later
    // loops skip the entrance.
    EXPECT_EQ(GamePlayerPrefs::GetInt(UIBattleStatus::kBossAnimPreference, 0), 1);

    for (int i = 0; i < 25; ++i)
        engine.step(kFrame);  // half a second of real time, none of game time
    EXPECT_GT(button->transform().localPosition().y, home.y - UIBattleStatus::kBossEntranceDrop);
    EXPECT_LT(button->transform().localPosition().y, home.y);
    // The label, the button's animation and the warning text wait until the button has landed.
    EXPECT_FALSE(status->txtBtnBoss->gameObject().activeSelf());
    for (int i = 0; i < 30; ++i)
        engine.step(kFrame);
    EXPECT_FLOAT_EQ(button->transform().localPosition().y, home.y);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
    EXPECT_TRUE(status->animBtnBoss->gameObject().activeSelf());
    EXPECT_TRUE(status->txtBtnBoss->gameObject().activeSelf());
    EXPECT_TRUE(shown(status->groupWarningText));
    EXPECT_EQ(textOf(status->txtBtnBoss), "Defeat the boss and clear the stage!");
    // The scale is shared by the whole process, so it goes back to normal once the entrance has
    // been checked.
    engine::Time::setTimeScale(1.0f);

    // The next loop shows the button where it stands, without the entrance.
    button->setActive(false);
    status->UpdateUI();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FLOAT_EQ(button->transform().localPosition().y, home.y);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
    EXPECT_FALSE(status->m_ShowProgress) << "the loop updates nothing else";
}

TEST_F(UIBattleStatusTest, TheHandTutorialWaitsForTheButtonAndStopsOncePressed) {
    buildWidgets();
    showRoom(5, 2);
    status->CheckNotiAttackBoss();
    EXPECT_EQ(PopupHandTutorial::Instance(), nullptr) << "the button is hidden: no hand yet";

    controller->m_LoopNormalWave = true;
    // Marks the entrance as already played, so the button stands in place at once and the hand has
    // a target.
    GamePlayerPrefs::SetInt(UIBattleStatus::kBossAnimPreference, 1);
    status->UpdateUI();
    // 4.9 s and then 0.2 s put the checks on either side of the 5 s retry that the first
    // CheckNotiAttackBoss left waiting.
    run(4.9);
    EXPECT_EQ(PopupHandTutorial::Instance(), nullptr) << "the retry waits 5 s of game time";
    run(0.2);
    PopupHandTutorial* hand = PopupHandTutorial::Instance();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(PopupHandTutorial::m_IsShowing);
    EXPECT_EQ(hand->m_Target.get(), status->btnAttackBoss.get());
    EXPECT_EQ(hand->m_HintPosition, "bottom");
    // The hand is put away first; otherwise the showing flag would still be set from before and
    // the last check could not tell whether a new hand came up.
    hand->Hide();

    // The same property that a press of the button records. Once it is 1, asking again brings up
    // no hand, although the button is still there.
    DBHelper::SetUserProperty(UIBattleStatus::kBossTutorialProperty, "1");
    status->CheckNotiAttackBoss();
    EXPECT_FALSE(PopupHandTutorial::m_IsShowing);
}

TEST_F(UIBattleStatusTest, TheVictoryBannerTakesTheBossButtonsPlacePlaysOnceAndHides) {
    // The banner's skeleton file ships in the package.
    engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
    buildWidgets();
    status->InitUI(GameMode::StoryMode, 1, 1, 1);
    // Shown by hand so that the banner has a button to hide; without this the check below would
    // not prove that the banner hid it.
    status->btnAttackBoss->setActive(true);
    status->PlayVictoryAnimation();
    engine::SkeletonGraphic* banner = status->animVictory.get();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->gameObject().activeSelf());
    EXPECT_FALSE(status->btnAttackBoss->activeSelf()) << "a won fight has no boss to call";
    EXPECT_EQ(banner->state().getCurrent(0).animationName(), "Victory");
    // Long enough for the one play of the animation to end, after which the banner must hide
    // without a further call.
    run(2.1);
    EXPECT_FALSE(banner->gameObject().activeSelf());
}

}  // namespace
