// Covers one whack-a-mole hole on the real field template: the hatted kinds losing their hat and closing
// with the "_nohat" forms, the kill reported (kind before position), the Boom's second track, a strike during
// "shocked", the show timer on real time under a slowed game, show times missing for a level, a second
// show, a strike beside the hole, and the level clamp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modes/minievents/whackamole/WhackAMoleTestSupport.h"

namespace {

using whackamoletest::MoleRow;

// Drives the hole at index 4 through its public calls and reads the outcome from its animation
// tracks, health text, sound counts and callbacks. SetUp places the whole field, because a strike
// needs the field's hammer. A test then shows a row from MoleRow, strikes through StrikeFrom and
// lets time pass with Run. Reward and death callbacks write into the one events list, so the tests
// can check their order as well as their number.
class MoleHoleTest : public whackamoletest::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        field = PlaceField();
        ASSERT_NE(field, nullptr);
        hole = field->moleHoles[4].get();
        ASSERT_NE(hole, nullptr);
        // Only Hat, Gold and Boom get names of their own here; a Normal mole is therefore recorded
        // as "reward:other".
        hole->onGetMoleReward.addListener([this](MoleHoleType kind) {
            events.push_back("reward:" + std::string(kind == MoleHoleType::Hat    ? "Hat"
                                                     : kind == MoleHoleType::Gold ? "Gold"
                                                     : kind == MoleHoleType::Boom ? "Boom"
                                                                                  : "other"));
        });
        hole->onDie.addListener([this](engine::Vec3) { events.push_back("die"); });
    }
    // An empty track gives "", so a test can compare with "" to show that nothing plays there.
    std::string Track(int32_t track) const {
        const engine::TrackEntry entry = hole->animHole->state().getCurrent(track);
        return entry ? entry.animationName() : "";
    }
    std::string Queued() const {
        const engine::TrackEntry entry = hole->animHole->state().getCurrent(0);
        return entry && entry.next() ? entry.next().animationName() : "";
    }
    // The field's hammer brought over a hole, then its strike tested by this hole.
    void StrikeFrom(MoleHole* over) {
        // The click puts the hammer over the given hole and one frame passes. The strike is then
        // handed straight to the hole under test, so the hammer's position decides between hit and
        // miss.
        over->OnClickHole(&field->hammer->gameObject(), nullptr, "smash_down");
        engine.step(kFrame);
        hole->OnHammerSmashDown(field->hammer.get());
    }
    void Strike() { StrikeFrom(hole); }
    std::string HealthText() const {
        const engine::ui::Text* text = hole->txtHealth.get();
        // The marker keeps a hidden label apart from one that is shown but blank.
        return text->gameObject().activeSelf() ? text->plainText() : "<hidden>";
    }

    MoleHolePlayField* field = nullptr;
    MoleHole* hole = nullptr;
    std::vector<std::string> events;
};

TEST_F(MoleHoleTest, AHatWithTwoHealthLosesItsHatThenDiesAndClosesWithTheNoHatForms) {
    hole->SetLevel(1);
    // Two health make the first strike a wound and the second a kill. The four equal show times
    // give 3 s whatever the level, long enough for both strikes.
    hole->Show(MoleRow(3, "Hat", 2, 10, "3|3|3|3", nullptr));
    EXPECT_EQ(Track(0), "appear");
    EXPECT_EQ(Queued(), "idle");
    EXPECT_EQ(HealthText(), "2");
    EXPECT_EQ(Played(Sounds().sfx_mouse_appear1), 1);

    Strike();
    EXPECT_EQ(Track(0), "idle_nohat");
    EXPECT_EQ(hole->health, 1);
    EXPECT_EQ(HealthText(), "1");
    EXPECT_EQ(Played(Sounds().sfx_mouse_hit), 1);
    // A hit that leaves health reports neither a reward nor a death.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(hole->animHole->skeleton().attachment(MoleHole::kHatSlot), "");

    Strike();
    EXPECT_EQ(events, (std::vector<std::string>{"reward:Hat", "die"}));
    EXPECT_EQ(Track(0), "shocked");
    EXPECT_EQ(Queued(), "disappear_nohat");
    EXPECT_TRUE(hole->isShowing);  // up until "shocked" ends

    // 0.5 s is 25 frames, enough for "shocked" to end and the closed pit form to come up. The
    // health text goes later, hence the further wait.
    Run(0.5);
    EXPECT_FALSE(hole->isShowing);
    EXPECT_EQ(Track(0), "pit_no_nohat");
    Run(0.3);
    EXPECT_EQ(HealthText(), "<hidden>");
    // Closing adds no event of its own: the list still holds just the reward and the death.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(MoleHoleTest, EachKindWearsItsSkinSoundsItsAppearanceAndEndsInItsOwnForms) {
    struct Case {
        const char* kind;
        int32_t health;
        const char* skin;
        // A pointer to member lets each row name its cue and have it looked up in the live
        // SoundConfig, after SetUp has put the test clips there.
        engine::AudioClipRef SoundConfig::*appear;
        const char* queuedAfterShock;
        bool explodes;
    };
    const Case cases[] = {
        {"Normal", 1, "act1_orc1", &SoundConfig::sfx_mouse_appear1, "disappear", false},
        {"Gold", 1, "orc_gold", &SoundConfig::sfx_mouse_appear2, "disappear_nohat", false},
        {"Boom", 1, "orc_boom", &SoundConfig::sfx_mouse_appear3, "disappear", true},
        {"Special", 1, "orc_S", &SoundConfig::sfx_mouse_appear2, "disappear", false},
        {"Unknown", 1, "act1_orc1", &SoundConfig::sfx_mouse_appear1, "disappear", false},
    };
    int explodes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Counts are compared with the value before the show because rows share clips: Normal and
        // Unknown use appear1, Gold and Special appear2, and the earlier sources are still
        // playing.
        const int appearBefore = Played(Sounds().*c.appear);
        hole->Show(MoleRow(1, c.kind, c.health, 5, "2|2|2", nullptr));
        EXPECT_EQ(hole->animHole->skeleton().skinName(), c.skin);
        EXPECT_EQ(Played(Sounds().*c.appear), appearBefore + 1);
        Strike();
        EXPECT_EQ(Track(0), "shocked");
        EXPECT_EQ(Queued(), c.queuedAfterShock);
        EXPECT_EQ(Track(1), c.explodes ? "explode" : "");
        // A running total, since the long explosion clip goes on being counted: 0 for Normal and
        // Gold, 1 from Boom on, and still 1 for Special and Unknown.
        explodes += c.explodes ? 1 : 0;
        EXPECT_EQ(Played(Sounds().sfx_mouse_explode), explodes);
        // The mole must be down before the next row, as a show on a hole that is still up is
        // ignored.
        Run(0.6);
        EXPECT_FALSE(hole->isShowing);
        EXPECT_EQ(Track(1), "");  // the explosion's track is cleared when it ends
    }
}

TEST_F(MoleHoleTest, AStrikeDuringShockedSoundsTheHammerOnly) {
    hole->Show(MoleRow(1, "Normal", 1, 5, "2|2|2", nullptr));
    Strike();
    ASSERT_EQ(Track(0), "shocked");
    const int hammer = Played(Sounds().sfx_hammer_hit);
    const int hits = Played(Sounds().sfx_mouse_hit);
    Strike();
    EXPECT_EQ(Played(Sounds().sfx_hammer_hit), hammer + 1);
    EXPECT_EQ(Played(Sounds().sfx_mouse_hit), hits);
    // The late strike must neither push health below 0 nor report a second kill.
    EXPECT_EQ(hole->health, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"reward:other", "die"}));
}

TEST_F(MoleHoleTest, AStrikeOverAnotherHoleSoundsButMissesAndAStrikeOnAnEmptyHoleTakesNothing) {
    hole->Show(MoleRow(1, "Normal", 1, 5, "2|2|2", nullptr));
    for (const size_t other : {0u, 3u, 5u, 7u}) {
        StrikeFrom(field->moleHoles[other].get());
        EXPECT_EQ(hole->health, 1) << "over hole " << other;
    }
    // One hammer sound for each of the four misses, but no mouse hit.
    EXPECT_EQ(Played(Sounds().sfx_hammer_hit), 4);
    EXPECT_EQ(Played(Sounds().sfx_mouse_hit), 0);

    MoleHole* empty = field->moleHoles[8].get();
    empty->OnClickHole(&field->hammer->gameObject(), nullptr, "smash_down");
    empty->OnHammerSmashDown(field->hammer.get());
    EXPECT_FALSE(empty->isShowing);
    EXPECT_EQ(Played(Sounds().sfx_mouse_hit), 0);
}

TEST_F(MoleHoleTest, AnUnhitMoleClosesAfterItsShowTimeOfRealTimeUnderASlowedGame) {
    // At half speed 1.6 s of real time is only 0.8 s of game time, so a timer on game time would
    // still have the mole up at the second check. TearDown restores the scale.
    engine::Time::setTimeScale(0.5f);
    hole->SetLevel(1);
    // Level 1 reads the second piece, 1.5 s, which lies between the checks at 1.4 s and 1.6 s.
    hole->Show(MoleRow(1, "Normal", 1, 5, "2|1.5|1|0.8", nullptr));
    Run(1.4);
    EXPECT_TRUE(hole->isShowing);
    Run(0.2);
    EXPECT_FALSE(hole->isShowing);
    EXPECT_EQ(Track(0), "pit_no");
    EXPECT_TRUE(events.empty());
}

TEST_F(MoleHoleTest, AShowTimeMissingForTheLevelUsesTheLastAndAnEmptyListKeepsTheMoleDown) {
    struct Case {
        const char* showTime;
        int32_t level;
        bool shows;
        double seconds;
    };
    // The level is used as a zero-based index into the pieces: level 3 of "2|1.5|1|0.8" is 0.8.
    // With "2|1.5" index 3 does not exist, so the last piece, 1.5, is taken.
    const Case cases[] = {
        {"2|1.5|1|0.8", 3, true, 0.8}, {"2|1.5", 3, true, 1.5}, {"2|1.5", 2, true, 1.5},
        {"0.5", 1, true, 0.5},         {"", 1, false, 0.0},  // one piece that is no number reads 0: closed at
                                                             // once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showTime);
        hole->SetLevel(c.level);
        hole->Show(MoleRow(1, "Normal", 1, 5, c.showTime, nullptr));
        EXPECT_EQ(hole->isShowing, c.shows);
        // The first step of the timer ran in the frame of the show.
        if (c.shows) {
            // One frame is already gone when Show returns, so a 1.5 s show reads 1.48 here.
            EXPECT_NEAR(hole->showTimer + kFrame, c.seconds, 1e-6);
        }
        Run(c.seconds + 0.1);
        EXPECT_FALSE(hole->isShowing);
        Run(0.3);
    }
    auto noTime = MoleRow(2, "Normal", 1, 5, "x", nullptr);
    // This is a row with no list at all, unlike the empty string above; the "x" only fills the
    // argument and is dropped.
    noTime->show_time.reset();
    hole->Show(noTime);
    EXPECT_FALSE(hole->isShowing);
}

TEST_F(MoleHoleTest, ASecondShowWhileUpChangesNothingAndTheLevelIsClamped) {
    hole->SetLevel(1);
    hole->Show(MoleRow(1, "Hat", 2, 10, "2|2|2", nullptr));
    // The second row differs in kind and health, so had it been accepted, the checks below would
    // show it.
    hole->Show(MoleRow(2, "Boom", 1, -5, "9|9|9", nullptr));
    EXPECT_EQ(hole->holeType, MoleHoleType::Hat);
    EXPECT_EQ(hole->health, 2);
    EXPECT_EQ(hole->animHole->skeleton().skinName(), "act1_orc2");

    // Levels are held between 1 and 3: 0 and -4 become 1, 7 becomes 3.
    const std::pair<int32_t, int32_t> levels[] = {{0, 1}, {-4, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}};
    for (const auto& [given, stored] : levels) {
        hole->SetLevel(given);
        EXPECT_EQ(hole->level, stored) << given;
    }
}

}  // namespace
