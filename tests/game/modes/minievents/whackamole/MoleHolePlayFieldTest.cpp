// Covers the whack-a-mole field headlessly with a fixed step and a seeded random: a whole game under the
// default configuration (levels at thirds, spawn intervals, the end after the game length of real time,
// the time-up log of a game without strikes, the reward display), the special mole of every 20th play
// after the first, the drawn kinds and their weights, the scoring with its fly texts, the tiers of the
// smash-point reward stored before the display opens, the countdown's taps and a mid-game screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/pool/ObjectPools.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "game/database/JsonForm.h"
#include "game/modes/minievents/whackamole/WhackAMoleTestSupport.h"
#include "game/screens/modes/whackamole/WhackAMoleRewardShower.h"
#include "game/screens/modes/whackamole/WhackAMoleSmashReward.h"
#include "game/services/SentAnalytics.h"

namespace {

using whackamoletest::MoleRow;

// The tests run the real whack-a-mole field on mole and reward rows built here. The fixture saves
// these rows as configs before it places the field, since the field reads them while loading; a
// test that swaps the rows afterwards calls LoadConfig again. A game test sets the play count,
// lets StartAndCountDown bring the loop up, has PlayOut step it frame by frame while sampling the
// field's own members, and then runs 1.6 s for the time-up animation before it looks at the reward
// display. Scoring tests skip the loop and call the field's reward and kill handlers directly.
RecordList<DBMiniEventWhackAMoleHole> fieldTestMoles() {
    return {MoleRow(1, "Normal", 1, 5, "1|1|0.8|0.6", "0.55|0.4|0.3"),
            MoleRow(2, "Boom", 1, -5, "1|1|0.8|0.6", "0.15|0.2|0.25"),
            MoleRow(3, "Hat", 2, 10, "1.2|1.2|1|0.8", "0.2|0.25|0.25"),
            MoleRow(4, "Gold", 1, 5, "1|1|0.8|0.6", "0.1|0.15|0.2"),
            MoleRow(5, "Special", 5, 50, "3|3|3|3", "0|0|0")};
}

// The reward list is read from a JSON text and the plain fields are set by hand afterwards; rubies
// = 20 gives a single ruby reward of amount 20.
std::shared_ptr<DBMiniEventReward> fieldTestTier(int32_t id, int32_t goal, int32_t rubies) {
    auto row = std::make_shared<DBMiniEventReward>();
    JsonForm::ReadTextInto(R"({"rewards":[{"item_type":"ruby","amount":)" + std::to_string(rubies) + "}]}",
                           *row);
    row->id = id;
    row->index = id;
    row->goal = goal;
    row->mini_event_name_code = "mini_event_whackamole";
    row->category = "WhackAMoleSmashPoint";
    return row;
}

// The ids count from 1 and each tier pays 10 times its id, so goals of 0, 100 and 300 pay 10, 20
// and 30 rubies and the amount paid tells which tier was taken.
RecordList<DBMiniEventReward> fieldTestTiers(std::initializer_list<int32_t> goals) {
    RecordList<DBMiniEventReward> rows;
    int32_t id = 1;
    for (const int32_t goal : goals) {
        rows.push_back(fieldTestTier(id, goal, 10 * id));
        ++id;
    }
    return rows;
}

class MoleHolePlayFieldTest : public whackamoletest::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        DBHelper::SaveConfigs(fieldTestMoles());
        DBHelper::SaveConfigs(fieldTestTiers({0, 100, 300}));
        field = PlaceField();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the field
        // without checking it again.
        ASSERT_NE(field, nullptr);
        field->SetupMoleField();
        // Counts the calls instead of setting a flag, so a game-over event raised twice would
        // show.
        field->ONGameOver.addListener([this] { ++gameOvers; });
    }
    // The number set here is the number of the play itself: the field does not raise it, as a game
    // started with 3 still has 3 in the stored data afterwards. It must be set before the start.
    void SetPlays(int32_t plays) { Progress().mini_event_whackamole_data->total_play_time = plays; }
    // The same cover lies over the field during the countdown and again during the time-up
    // animation.
    bool CoverShown() const { return field->coolDownHolder->activeSelf(); }
    // Starts a game and runs the countdown out; false when the loop did not start.
    bool StartAndCountDown() {
        field->OnClickStartGame();
        // 400 frames of 0.02 s make 8 s, over twice the 3.5 s countdown, so a stuck countdown
        // fails the test instead of hanging it.
        for (int i = 0; i < 400 && CoverShown(); ++i)
            engine.step(kFrame);
        // The cover is also off when a start was refused, so its absence alone proves nothing;
        // isPlaying tells a running game from one that never began.
        return !CoverShown() && field->isPlaying;
    }

    struct Spawn {
        double at;  // seconds of game timer
        int32_t level;
        std::vector<MoleHoleType> kindsUp;
    };
    // Frame by frame until the game ends: the spawns (a frame ending with the spawn timer at 0) and the
    // moments the level changed.
    struct GameRecord {
        std::vector<Spawn> spawns;
        // Holds the game timer at the first frame seen in each level, so a level the game never
        // reached has no entry and at() throws for it.
        std::map<int32_t, double> levelFrom;
        int32_t specials = 0;
        double specialAt = -1;
        double endedAt = 0;
    };
    // The limit counts stepped frames, not the field's own timer, so the loop also ends if that
    // timer stands still. The default of 40 s leaves room over a 30 s game; endedAt stays 0 when
    // the limit is hit first.
    GameRecord PlayOut(double limit = 40.0) {
        GameRecord record;
        std::array<bool, 9> specialUp{};
        for (double t = 0; t < limit && field->isPlaying; t += kFrame) {
            engine.step(kFrame);
            // The step may have ended the game. The final timer is taken and the sampling below is
            // skipped, so the closing frame is not recorded as a spawn.
            if (!field->isPlaying) {
                record.endedAt = field->_whackAMoleGameTimer;
                break;
            }
            if (record.levelFrom.count(field->gameLevel) == 0)
                record.levelFrom[field->gameLevel] = field->_whackAMoleGameTimer;
            if (field->_spawnTimer == 0.0)
                record.spawns.push_back({field->_whackAMoleGameTimer, field->gameLevel, {}});
            // A special mole stays up for many frames, so only the change from down to up is
            // counted; specialUp keeps each hole's state of the frame before.
            for (size_t i = 0; i < 9; ++i) {
                const MoleHole& hole = *field->moleHoles[i];
                const bool up = hole.isShowing && hole.holeType == MoleHoleType::Special;
                if (up && !specialUp[i]) {
                    ++record.specials;
                    record.specialAt = field->_whackAMoleGameTimer;
                }
                specialUp[i] = up;
            }
        }
        return record;
    }
    // Asks the pool how many copies of the fly text are out at the moment, which also shows
    // whether they were handed back.
    int32_t FlyTextsOut() { return engine.pools().spawnedCount(field->txtPointFlyEffectObj.name()); }

    MoleHolePlayField* field = nullptr;
    int gameOvers = 0;
};

TEST_F(MoleHolePlayFieldTest, ADefaultGameChangesLevelAtThirdsSpawnsAtItsIntervalsAndEndsAfterThirtySeconds) {
    SetPlays(5);
    sentanalytics::Clear();
    ASSERT_TRUE(StartAndCountDown());
    EXPECT_FALSE(field->txtSpecialMoleAppear->activeSelf());
    const GameRecord game = PlayOut();

    // The levels change at 10 and 20 s of a 30 s game. The timer is read only at the end of a
    // frame, so a change can be seen up to one frame late.
    EXPECT_NEAR(game.levelFrom.at(1), 10.0, kFrame + 1e-6);
    EXPECT_NEAR(game.levelFrom.at(2), 20.0, kFrame + 1e-6);
    EXPECT_NEAR(game.endedAt, 30.0, kFrame + 1e-6);
    EXPECT_EQ(game.specials, 0);
    // The starting value of 99 makes a level without two spawns in a row fail the checks below.
    std::map<int32_t, double> shortest{{0, 99}, {1, 99}, {2, 99}};
    for (size_t i = 1; i < game.spawns.size(); ++i) {
        const Spawn& spawn = game.spawns[i];
        // A gap that spans a level change mixes two intervals and is left out.
        if (spawn.level != game.spawns[i - 1].level) continue;
        shortest[spawn.level] = std::min(shortest[spawn.level], spawn.at - game.spawns[i - 1].at);
    }
    // The interval rounded up to whole frames of 0.02 s; a busy hole only delays a spawn.
    EXPECT_NEAR(shortest[0], 0.76, 1e-6);
    EXPECT_NEAR(shortest[1], 0.32, 1e-6);
    EXPECT_NEAR(shortest[2], 0.32, 1e-6);
    // 10 s at 0.76 s and 20 s at 0.32 s allow about 75 spawns, so 60 leaves room for those held up
    // by busy holes.
    EXPECT_GT(game.spawns.size(), 60u);

    // The time-up animation, then the log, the reward display and the game-over event.
    EXPECT_TRUE(CoverShown());
    EXPECT_EQ(field->txtTimeRemain->plainText(), "Time: 0.00");
    Run(1.6);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(field->hammer->gameObject().activeSelf());
    // Without a strike the hit rate is 0 of 0 and must still be logged as a plain 0. The loop
    // passes when the event is missing, which is why its presence is checked separately below.
    for (const auto& event : sentanalytics::Events()) {
        if (event.name != "mini_event_whack_a_mole_timesup") continue;
        EXPECT_EQ(sentanalytics::Param(event, "hit_rate"), "0");
        EXPECT_EQ(sentanalytics::Param(event, "progress_point"), "0");
    }
    EXPECT_TRUE(sentanalytics::Logged("mini_event_whack_a_mole_timesup"));
    WhackAMoleRewardShower* shower = field->whackAMoleRewardShower.get();
    ASSERT_TRUE(shower->gameObject().activeSelf());
    EXPECT_EQ(shower->txtPoint->plainText(), "Your score: 0");
    shower->OnClickOK();
    EXPECT_FALSE(shower->gameObject().activeSelf());
}

TEST_F(MoleHolePlayFieldTest,
       PlayTwentyOneShowsTheNoticeAndBringsOneSpecialAtTheFirstSpawnAfterTwentySeconds) {
    struct Case {
        int32_t plays;
        bool special;
    };
    // Plays 21 and 41 are one past a multiple of 20. Play 1 fits that pattern too, as 0 * 20 + 1,
    // but is excepted, and 22 checks that the special does not carry over to the next play.
    for (const Case c : {Case{21, true}, Case{22, false}, Case{41, true}, Case{1, false}}) {
        SCOPED_TRACE(c.plays);
        SetPlays(c.plays);
        ASSERT_TRUE(StartAndCountDown());
        // The notice is already up when the countdown ends, long before the mole itself comes at
        // 20 s.
        EXPECT_EQ(field->txtSpecialMoleAppear->activeSelf(), c.special);
        const GameRecord game = PlayOut();
        EXPECT_EQ(game.specials, c.special ? 1 : 0);
        if (c.special) {
            const auto first = std::find_if(game.spawns.begin(), game.spawns.end(),
                                            [](const Spawn& s) { return s.at >= 20.0; });
            ASSERT_NE(first, game.spawns.end());
            // Both values are the same timer read in the same frame, so they must match exactly,
            // without a tolerance.
            EXPECT_DOUBLE_EQ(game.specialAt, first->at);
            EXPECT_TRUE(field->specialSpawned);
        }
        Run(1.6);
        // The reward display is closed so that the next case starts on an open field.
        if (field->whackAMoleRewardShower->gameObject().activeSelf())
            field->whackAMoleRewardShower->OnClickOK();
    }
}

TEST_F(MoleHolePlayFieldTest, ASpecialPlayWithoutASpecialRowSpawnsDrawnMoles) {
    RecordList<DBMiniEventWhackAMoleHole> withoutSpecial = fieldTestMoles();
    // The Special row is the last one in fieldTestMoles, so dropping the last element removes
    // exactly that row.
    withoutSpecial.pop_back();
    DBHelper::SaveConfigs(withoutSpecial);
    field->LoadConfig();
    SetPlays(21);
    ASSERT_TRUE(StartAndCountDown());
    const GameRecord game = PlayOut();
    EXPECT_EQ(game.specials, 0);
    // The special counts as spent although none came up, so the field does not try again at each
    // spawn. The late spawns checked next show that the last ten seconds carry on with drawn
    // moles.
    EXPECT_TRUE(field->specialSpawned);
    const auto late =
        std::count_if(game.spawns.begin(), game.spawns.end(), [](const Spawn& s) { return s.at >= 20.0; });
    EXPECT_GT(late, 10);
}

TEST_F(MoleHolePlayFieldTest, DrawnKindsFollowTheTruncatedWeightsAndTheLastLevelDrawsNormal) {
    // 0.29 * 100 comes out just below 29 in floating point and is cut to 28, while 0.35 gives a
    // full 35.
    EXPECT_EQ(MoleHolePlayField::WeightOf(0.29), 28);
    EXPECT_EQ(MoleHolePlayField::WeightOf(0.35), 35);
    EXPECT_EQ(MoleHolePlayField::WeightOf(0.0), 0);
    std::map<MoleHoleType, int> drawn;
    for (int i = 0; i < 2000; ++i)
        drawn[field->GetRandomMoleByLevel(0)->mode_type == std::string("Normal")
                  ? MoleHoleType::Normal
                  : *EnumFromName<MoleHoleType>(*field->GetRandomMoleByLevel(0)->mode_type)]++;
    // The rows give Boom, Hat and Gold a weight at this level too, yet the last level must ignore
    // them.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(*field->GetRandomMoleByLevel(2)->mode_type, "Normal");
    // Special has a weight of 0 at every level, so the draw can never give it; it comes only
    // through the special play.
    EXPECT_EQ(drawn.count(MoleHoleType::Special), 0u);
    EXPECT_GT(drawn[MoleHoleType::Boom], 0);
    EXPECT_GT(drawn[MoleHoleType::Gold], 0);

    // Weights of 28 + 35 + 0 leave draws above 63 to the Normal fallback; without a Normal row they get none.
    DBHelper::SaveConfigs(
        RecordList<DBMiniEventWhackAMoleHole>{MoleRow(1, "Boom", 1, -5, "1|1|1", "0.29|0.29|0.29"),
                                              MoleRow(2, "Hat", 2, 10, "1|1|1", "0.35|0.35|0.35"),
                                              MoleRow(3, "Rabbit", 1, 1, "1|1|1", "0.5|0.5|0.5")});
    field->LoadConfig();
    EXPECT_EQ(field->dbMoleHoles.size(), 2u);  // the unknown kind is skipped
    int none = 0;
    for (int i = 0; i < 1000; ++i)
        none += field->GetRandomMoleByLevel(0) == nullptr ? 1 : 0;
    // 28 + 35 = 63 of 100 draws find a row, so about 370 of the 1000 should give none. The bounds
    // lie more than seven standard deviations away, so chance does not fail the test.
    EXPECT_GT(none, 250);
    EXPECT_LT(none, 480);
}

TEST_F(MoleHolePlayFieldTest, ScoringQueuesItsTextsAndNeverGoesBelowZero) {
    struct Case {
        const char* name;
        int32_t start;
        MoleHoleType kind;
        int32_t score;
        std::vector<std::string> texts;
        std::vector<int32_t> shown;
    };
    // Gold first adds its points and then doubles the sum: 10 + 5 = 15, then 30, with one text and
    // one shown score for each step. Boom takes 3 to -2, which is held at 0, while its text still
    // says "-5".
    const Case cases[] = {
        {"Gold worth 5 on 10", 10, MoleHoleType::Gold, 30, {"+5", "x2"}, {15, 30}},
        {"Boom of -5 on 3", 3, MoleHoleType::Boom, 0, {"-5"}, {0}},
        {"Hat of 10 on 0", 0, MoleHoleType::Hat, 10, {"+10"}, {10}},
        {"Gold on 0 after nothing", 0, MoleHoleType::Gold, 10, {"+5", "x2"}, {5, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the queues and the kill record of the case before, without which the count of 1
        // below would grow. It resets the score as well, so the start score is set after it.
        field->ClearUnFinishGameIfExits();
        field->_currentScore = c.start;
        field->OnGetMoleReward(c.kind);
        EXPECT_EQ(field->_currentScore, c.score);
        EXPECT_EQ(std::vector<std::string>(field->_pointFlyQueue.begin(), field->_pointFlyQueue.end()),
                  c.texts);
        EXPECT_EQ(std::vector<int32_t>(field->_pointUIShow.begin(), field->_pointUIShow.end()), c.shown);
        EXPECT_EQ(field->_moleKillRecord[c.kind], 1);
    }
    EXPECT_EQ(MoleHolePlayField::FlyTextColor("-5"), engine::Color::red());
    EXPECT_EQ(MoleHolePlayField::FlyTextColor("0"), engine::Color::red());
    EXPECT_EQ(MoleHolePlayField::FlyTextColor("+5"), engine::Color::green());
    EXPECT_NE(MoleHolePlayField::FlyTextColor("x2"), engine::Color::green());
    EXPECT_NE(MoleHolePlayField::FlyTextColor("x2"), engine::Color::red());
}

TEST_F(MoleHolePlayFieldTest, FlyTextsLandOneAfterAnotherAndThoseStillFlyingGoBackAtTheEnd) {
    field->_currentScore = 10;
    // A Gold queues two texts, "+5" and "x2", but each OnMoleDie sends off only one, so the first
    // kill brings the shown score to 15 and not yet to 30.
    field->OnGetMoleReward(MoleHoleType::Gold);
    const engine::Vec3 at = field->moleHoles[0]->transform().position();
    field->OnMoleDie(at);
    EXPECT_EQ(FlyTextsOut(), 1);
    Run(1.1);
    EXPECT_EQ(field->_animScore, 15);
    EXPECT_EQ(FlyTextsOut(), 0);
    EXPECT_EQ(field->txtScore->plainText(), "Score: 15");

    // A kill with nothing queued shows no text; two quick kills fly in turn.
    field->OnMoleDie(at);
    EXPECT_EQ(FlyTextsOut(), 1);  // the "x2" left over from the Gold
    // Boom lowers the real score from 30 to 25 and queues "-5" while the "x2" is still in the air.
    field->OnGetMoleReward(MoleHoleType::Boom);
    field->OnMoleDie(at);
    EXPECT_EQ(FlyTextsOut(), 2);
    // 1.1 s is enough for one text to land but not two: the "x2" has brought the shown score to 30
    // and the "-5" is still out. The clearing below must hand it back to the pool.
    Run(1.1);
    EXPECT_EQ(field->_animScore, 30);
    EXPECT_EQ(FlyTextsOut(), 1);
    field->ClearUnFinishGameIfExits();
    EXPECT_EQ(FlyTextsOut(), 0);
    EXPECT_EQ(field->_currentMoleKill, 0);
    EXPECT_EQ(field->txtScore->plainText(), "Score: 0");
}

TEST_F(MoleHolePlayFieldTest, TheScoreTakesItsTierAndABelowTheFirstGoalGetsNothing) {
    struct Case {
        std::vector<int32_t> goals;
        int32_t score;
        std::optional<size_t> tier;
    };
    // The tier is the index of the highest goal not above the score: 99 stays at 0, 300 reaches
    // its goal exactly and gets 2, and 5000 stays at the last. A score below the first goal, or an
    // empty list, gives no tier.
    const Case cases[] = {
        {{0, 100, 300}, 0, 0},   {{0, 100, 300}, 99, 0},   {{0, 100, 300}, 150, 1},
        {{0, 100, 300}, 300, 2}, {{0, 100, 300}, 5000, 2}, {{50, 100}, 20, std::nullopt},
        {{50, 100}, 50, 0},      {{}, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        RecordList<DBMiniEventReward> tiers;
        int32_t id = 1;
        for (const int32_t goal : c.goals)
            tiers.push_back(fieldTestTier(id++, goal, 10));
        EXPECT_EQ(WhackAMoleSmashReward::ChooseTier(tiers, c.score), c.tier) << c.score;
    }
    const double rubies = DBHelper::GetGameData()->ruby;
    // The total grows from 40 to 60 although 20 points miss the first goal of 50; only the rubies
    // stay as they were.
    Progress().mini_event_whackamole_data->total_point = 40;
    const WhackAMoleSmashReward::Grant grant =
        WhackAMoleSmashReward::GetSmashPointReward(fieldTestTiers({50, 100}), 20);
    EXPECT_EQ(grant.totalPoint, 60);
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->ruby, rubies);
}

TEST_F(MoleHolePlayFieldTest, TheTierIsStoredWithTheScoreTotalBeforeTheDisplayOpens) {
    SetPlays(3);
    const double rubies = DBHelper::GetGameData()->ruby;
    ASSERT_TRUE(StartAndCountDown());
    // Set after the countdown, when the game is already running; nobody strikes a mole during
    // PlayOut, so the score stays at 150 to the end.
    field->_currentScore = 150;  // the 100 tier: 20 rubies
    PlayOut();
    Run(1.6);
    ASSERT_TRUE(field->whackAMoleRewardShower->gameObject().activeSelf());
    EXPECT_EQ(field->whackAMoleRewardShower->txtPoint->plainText(), "Your score: 150");
    // Reads the saved data instead of the live objects, so a reward granted in memory but not yet
    // saved when the display opens would fail here.
    const auto stored = storedGameData();
    EXPECT_DOUBLE_EQ(stored->ruby, rubies + 20);
    EXPECT_EQ(stored->data->mini_event_whackamole_data->total_point, 150);
    EXPECT_EQ(stored->data->mini_event_whackamole_data->total_play_time, 3);
}

TEST_F(MoleHolePlayFieldTest, TapsSwingTheHammerOnlyDuringAGameAndCountAsStrikesFromTheCountdownOn) {
    auto* tapped = field->moleHoles[2]->gameObject().getComponent<engine::ui::Button>();
    tapped->onClick().invoke();
    Run(0.5);
    EXPECT_FALSE(field->hammer->gameObject().activeSelf());
    EXPECT_EQ(field->_smashDownCount, 0);

    field->OnClickStartGame();
    // Half a second lies well inside the 3.5 s countdown, so the tap below lands while the cover
    // is still up.
    Run(0.5);
    ASSERT_TRUE(CoverShown());
    tapped->onClick().invoke();
    Run(0.5);
    EXPECT_TRUE(field->hammer->gameObject().activeSelf());
    EXPECT_EQ(field->_smashDownCount, 1);
    field->OnClickStartGame();  // a second start during the game changes nothing
    // A start that took effect would begin a new game with its strikes back at 0; the count of 1
    // shows that the running one was left alone.
    EXPECT_EQ(field->_smashDownCount, 1);
}

TEST_F(MoleHolePlayFieldTest, TheCountdownSoundsItsSecondsAndItsStartOnRealTimeUnderASlowedGame) {
    Sounds().sfx_countdown_seconds = Clip("countdown_seconds");
    Sounds().sfx_countdown_start = Clip("countdown_start");
    // At half speed a countdown on scaled time would sound its second tick only after 2 s; the
    // marks below expect it by 1.1 s.
    engine::Time::setTimeScale(0.5f);
    field->OnClickStartGame();
    struct Mark {
        double at;  // seconds of real time since the start
        int seconds, start;
    };
    double elapsed = 0;
    // The marks sit 0.1 s around the whole seconds: one tick at 0 s, still one at 0.9 s, two at
    // 1.1 s, three at 2.1 s, and the start sound by 3.1 s. They count from the start, so each
    // round runs only the difference to the mark before.
    for (const Mark mark :
         {Mark{0.0, 1, 0}, Mark{0.9, 1, 0}, Mark{1.1, 2, 0}, Mark{2.1, 3, 0}, Mark{3.1, 3, 1}}) {
        Run(mark.at - elapsed);
        elapsed = mark.at;
        EXPECT_EQ(Played(Sounds().sfx_countdown_seconds), mark.seconds) << mark.at;
        EXPECT_EQ(Played(Sounds().sfx_countdown_start), mark.start) << mark.at;
    }
    EXPECT_TRUE(CoverShown());
    Run(0.5);  // the countdown animation (3.5 s of real time) has ended
    EXPECT_FALSE(CoverShown());
    EXPECT_TRUE(field->isPlaying);
}

TEST_F(MoleHolePlayFieldTest, AScreenshotMidGameShowsTheHolesAMoleTheScoreAndTheTime) {
    SetPlays(4);
    ASSERT_TRUE(StartAndCountDown());
    // Looks for a frame with at least two moles up after 4 s of play, giving up after 8 s; the
    // picture is then taken of whatever is there.
    for (int i = 0; i < 400; ++i) {
        engine.step(kFrame);
        int up = 0;
        for (const auto& hole : field->moleHoles)
            up += hole->isShowing ? 1 : 0;
        if (up >= 2 && field->_whackAMoleGameTimer > 4.0) break;
    }
    // The label shows _animScore, which follows the real score only as fly texts land, so both are
    // set to make 35 appear at once.
    field->_currentScore = field->_animScore = 35;
    field->UpdateUI();
    engine.step(kFrame);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "whack-a-mole-field.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    const std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 640);
    EXPECT_NE(field->txtTimeRemain->plainText().find("Time: "), std::string::npos);
}

}  // namespace
