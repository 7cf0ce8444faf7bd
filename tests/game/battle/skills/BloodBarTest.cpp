// Covers the health bar (stored fraction, fills, hide by scale and its cancel, the trailing fill's
// catch-up in real time, team colours, the HP text) and the blood screen's flash and reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/skills/BloodBar.h"
#include "game/battle/skills/BloodScreen.h"
#include "game/core/AbbrevationUtils.h"

namespace {

// Steps an engine frame by frame and compares fills, scales and opacity with what the elapsed time
// allows. The timed tests advance in frames of this length and place their checks shortly before
// and after an expected change, so altering the length shifts the checks. One test instead uses
// 0.02 s frames and matches the bar's trailing fill, frame by frame, with a plain model that gives
// every decrease a routine of its own. Time scale and other process-wide state are reset around
// each test.
constexpr double kFrame = 1.0 / 60.0;

// What a trailing fill does when every decrease runs a catch-up routine of its own: each moves the fill
// by the step it took when it began, every frame, until the fill is no longer behind.
class SeparateCatchUps : public engine::Component {
public:
    // The target, shared by all running catch-ups: a later Set redirects those already under way,
    // though they keep their own step.
    float value = 1;
    float fill = 1;

    void Set(float v) {
        value = v;
        // Only a decrease trails. A rise puts the fill on the new value at once, which also ends
        // the running catch-ups, as their loop condition no longer holds.
        if (value < fill)
            startRoutine(Run());
        else
            fill = value;
    }

private:
    // A fifth of a second's share of the gap for one frame. A gap of 0.6 at 0.02 s gives 0.06, so
    // ten frames close it. Unscaled time keeps it moving while the game is paused.
    float step() const { return (fill - value) / 0.2f * engine::Time::unscaledDeltaTime(); }
    engine::Task<void> Run() {
        float s = step();
        while (value < fill) {
            // A catch-up begun in a frame without time has a step of zero and would never finish.
            // It measures again on each pass until time has moved.
            if (s == 0.0f) s = step();
            // Overlapping catch-ups add up their steps, so the fill could pass the target; the
            // clamp stops it there.
            fill = std::max(fill - s, value);
            co_await engine::nextFrame();
        }
    }
};

// Calls back in the fixed step and in the late update of each frame.
class FramePhases : public engine::Component {
public:
    // Receives 0 from the fixed step and 1 from the late update, the same phase numbers that the
    // hits of the test carry.
    std::function<void(int)> onPhase;

protected:
    void fixedUpdate() override { onPhase(0); }
    void lateUpdate() override { onPhase(1); }
};

class BloodBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine member is built before SetUp and destroyed after TearDown, so both resets run
        // while it exists.
        engine::resetProcessState();
        engine::Time::setTimeScale(1);
    }
    void TearDown() override {
        engine::Time::setTimeScale(1);
        engine::resetProcessState();
    }

    // Steps one frame before handing over the bar. Each call creates a new owner, so one test can
    // use several fresh bars.
    BloodBar* makeBar() {
        engine::GameObject* owner = engine::GameObject::create("Character");
        BloodBar* bar = BloodBar::Create(owner, {0.0f, 1.0f, 0.0f});
        engine.step(kFrame);
        return bar;
    }
    float main(BloodBar* bar) { return bar->m_ImgMainProgress->fillAmount(); }
    float sub(BloodBar* bar) { return bar->m_ImgSubProgress->fillAmount(); }
    // The bar hides by scaling to zero, so its active flag would not tell.
    bool hidden(BloodBar* bar) { return bar->transform().localScale().x == 0.0f; }
    void run(double seconds) {
        // Rounds up to whole frames: 0.05 s is 3 frames and 0.07 s is 5. The small tolerance keeps
        // rounding errors in the sum from adding a frame.
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.step(kFrame);
    }

    engine::Engine engine;
};

TEST_F(BloodBarTest, ValuesAreCappedAtOneAndNegativeFractionsAreStored) {
    BloodBar* bar = makeBar();
    EXPECT_FLOAT_EQ(bar->m_Value, 1);
    bar->SetValue(1.7, false);
    EXPECT_FLOAT_EQ(bar->m_Value, 1);
    EXPECT_FLOAT_EQ(main(bar), 1);

    bar->SetValue(-0.5, false);
    // The stored value keeps its sign while both fills stop at 0. With the trailing effect, the
    // next test expects a stored 0 instead.
    EXPECT_FLOAT_EQ(bar->m_Value, -0.5f);
    EXPECT_FLOAT_EQ(main(bar), 0);
    EXPECT_FLOAT_EQ(sub(bar), 0);
    // Three frames after emptying the bar still shows; after eight, about 0.13 s, it is gone. The
    // hide delay lies between the two.
    run(0.05);
    EXPECT_FALSE(hidden(bar));
    run(0.07);
    EXPECT_TRUE(hidden(bar));
}

TEST_F(BloodBarTest, EmptyingWithTheTrailingFillStoresZero) {
    BloodBar* bar = makeBar();
    bar->SetValue(-0.5, true);
    EXPECT_FLOAT_EQ(bar->m_Value, 0);
    EXPECT_FLOAT_EQ(sub(bar), 0);
}

TEST_F(BloodBarTest, NaNShowsZero) {
    BloodBar* bar = makeBar();
    // Comparisons with NaN are false, so a plain cap at one could let it through to the fills.
    bar->SetValue(std::numeric_limits<double>::quiet_NaN(), false);
    EXPECT_FLOAT_EQ(bar->m_Value, 0);
    EXPECT_FLOAT_EQ(main(bar), 0);
    EXPECT_FLOAT_EQ(sub(bar), 0);
}

TEST_F(BloodBarTest, TrailingFillClosesInAboutAFifthOfASecondAlsoAtTimeScaleZero) {
    for (float scale : {1.0f, 0.0f}) {
        BloodBar* bar = makeBar();
        engine::Time::setTimeScale(scale);
        bar->SetValue(0.4, true);
        EXPECT_FLOAT_EQ(main(bar), 0.4f) << scale;
        // The gap of 0.6 closes by 0.05 a frame, so after six frames the fill is near 0.7, well
        // inside the bounds. Nine more frames are enough to finish.
        run(0.1);
        EXPECT_GT(sub(bar), 0.45f) << scale;
        EXPECT_LT(sub(bar), 0.95f) << scale;
        run(0.15);
        EXPECT_FLOAT_EQ(sub(bar), 0.4f) << scale;
        EXPECT_EQ(bar->runningRoutines(), 0u) << scale;
        engine::Time::setTimeScale(1);
    }
}

TEST_F(BloodBarTest, TrailingFillBehindTheOtherWayJumpsAndSeveralCatchUpsMayRun) {
    BloodBar* bar = makeBar();
    bar->SetValue(0.3, false);
    // The trailing fill stands at 0.3, below the new value, so there is nothing to catch up and no
    // routine starts.
    bar->SetValue(0.4, true);
    EXPECT_FLOAT_EQ(sub(bar), 0.4f);
    EXPECT_EQ(bar->runningRoutines(), 0u);

    bar->SetValue(1, false);
    bar->SetValue(0.8, true);
    bar->SetValue(0.6, true);
    EXPECT_EQ(bar->runningRoutines(), 1u);  // both catch-ups run in one routine
    bar->SetValue(0.5, false);              // without the effect every catch-up stops
    EXPECT_EQ(bar->runningRoutines(), 0u);
    EXPECT_FLOAT_EQ(sub(bar), 0.5f);
}

TEST_F(BloodBarTest, OverlappingCatchUpsMoveTheFillAsSeparateRoutinesWould) {
    BloodBar* bar = makeBar();
    engine::GameObject* owner = engine::GameObject::create("Reference");
    auto* reference = owner->addComponent<SeparateCatchUps>();
    auto* phases = owner->addComponent<FramePhases>();
    engine.step(0.02);

    // Decreases between frames (phase 2), in a fixed step (0), after the frame's routines (1); a heal; a
    // frame without time, whose catch-ups take their step a frame later.
    struct Hit {
        int64_t frame;
        int phase;
        float value;
    };
    // The number the next step will have. Hits of phase 2 are applied just before that step, the
    // others from within it.
    const int64_t first = engine::Time::frameCount() + 1;
    const std::vector<Hit> hits = {{first, 2, 0.9f},       {first + 1, 0, 0.8f},  {first + 1, 1, 0.75f},
                                   {first + 2, 2, 0.7f},   {first + 2, 0, 0.66f}, {first + 4, 0, 0.95f},
                                   {first + 4, 1, 0.6f},   {first + 6, 2, 0.5f},  {first + 7, 0, 0.45f},
                                   {first + 7, 1, 0.44f},  {first + 8, 0, 0.43f}, {first + 9, 0, 0.3f},
                                   {first + 9, 1, 0.25f},  {first + 10, 2, 0.2f}, {first + 16, 0, 0.1f},
                                   {first + 16, 1, 0.09f}, {first + 19, 2, 0.05f}};
    const auto hitAt = [&](int64_t frame, int phase) {
        for (const Hit& hit : hits) {
            if (hit.frame != frame || hit.phase != phase) continue;
            // Both sides get the hit in the same call, so they see the same phase and the same
            // frame time.
            bar->SetValue(hit.value, true);
            reference->Set(hit.value);
        }
    };
    phases->onPhase = [&](int phase) { hitAt(engine::Time::frameCount(), phase); };
    // The last hit comes at offset 19, which leaves 20 more frames, or 0.4 s, for the final gap to
    // close.
    for (int64_t frame = first; frame < first + 40; ++frame) {
        hitAt(frame, 2);
        engine.step(frame == first + 9 ? 0.0 : 0.02);
        // Compared exactly, not within a tolerance: the single routine must apply the steps in the
        // same order as the separate ones, or rounding would set them apart.
        ASSERT_EQ(sub(bar), reference->fill) << "frame " << frame - first;
    }
    EXPECT_FLOAT_EQ(sub(bar), 0.05f);
    EXPECT_EQ(bar->runningRoutines(), 0u);
    EXPECT_EQ(reference->runningRoutines(), 0u);
}

TEST_F(BloodBarTest, ShowWithinTheHideDelayCancelsTheHide) {
    BloodBar* bar = makeBar();
    bar->SetValue(0, false);
    run(0.05);
    bar->Show();
    run(0.2);
    EXPECT_FALSE(hidden(bar));
    // Hides once more to show that the cancel took only the pending hide and did not switch hiding
    // off.
    bar->SetValue(0, false);
    run(0.15);
    EXPECT_TRUE(hidden(bar));
    bar->Show();
    EXPECT_FALSE(hidden(bar));
}

TEST_F(BloodBarTest, AShowAfterOneOfTwoHidesRanCancelsTheOther) {
    BloodBar* bar = makeBar();
    bar->SetValue(0, false);
    run(0.05);
    bar->SetValue(0, false);
    run(0.07);  // the first hide has run
    EXPECT_TRUE(hidden(bar));
    // The second hide was asked for 0.05 s after the first and is still pending. Left alone, it
    // would hide the bar again during the next 0.2 s.
    bar->Show();
    run(0.2);
    EXPECT_FALSE(hidden(bar));
}

TEST_F(BloodBarTest, TeamColoursAndHpText) {
    BloodBar* bar = makeBar();
    struct Case {
        PlayTeam team;
        engine::Color expected;
    } cases[] = {
        {PlayTeam::Team_A, {49.0f / 255.0f, 1, 0, 1}},
        {PlayTeam::Team_B, {1, 37.0f / 255.0f, 0, 1}},
        {static_cast<PlayTeam>(7), {1, 37.0f / 255.0f, 0, 1}},
    };
    for (const Case& c : cases) {
        bar->SetColor(c.team);
        const engine::Color got = bar->m_ImgMainProgress->color();
        EXPECT_FLOAT_EQ(got.r, c.expected.r);
        EXPECT_FLOAT_EQ(got.g, c.expected.g);
        EXPECT_FLOAT_EQ(got.b, c.expected.b);
    }
    EXPECT_FALSE(bar->txtHp->gameObject().activeSelf());
    bar->SetShowHp(true);
    EXPECT_TRUE(bar->m_ShowHp);
    EXPECT_TRUE(bar->txtHp->gameObject().activeSelf());
    bar->SetHpValue(1534.0);
    EXPECT_EQ(bar->txtHp->text(), AbbrevationUtils::AbbreviateNumber(1534.0, 2, 1, 3));
    EXPECT_NE(bar->txtHp->text(), "1534");
    bar->SetShowHp(false);
    EXPECT_FALSE(bar->txtHp->gameObject().activeSelf());
}

TEST_F(BloodBarTest, BloodScreenRestartsItsFlashAndReturnsToBaseAfterTheSecondHit) {
    engine::ui::Canvas* canvas = engine::ui::createCanvas("BattleUI");
    BloodScreen* screen = BloodScreen::Create(&canvas->gameObject());
    screen->m_BaseOpacity = 0.1f;
    screen->SetupHP(500);
    engine.step(kFrame);
    const auto alpha = [&] { return screen->m_ImgBloodScreen->alpha(); };
    EXPECT_FLOAT_EQ(alpha(), 0.1f);

    screen->DoHitted(400);
    const engine::TweenHandle first = screen->screenBlood;
    run(0.2);
    EXPECT_GT(alpha(), 0.3f);
    screen->DoHitted(300);
    EXPECT_EQ(screen->screenBlood, first);  // replayed, not built again
    EXPECT_FLOAT_EQ(alpha(), 0.1f);
    // The argument is the health left after the hit, not the damage: 300 is stored as given.
    EXPECT_EQ(screen->m_HP, 300);
    run(0.35);
    EXPECT_GT(alpha(), 0.7f);  // the restarted flash is at its top
    run(0.2);                  // past the first hit's reset, which the second cancelled
    // Now 0.75 s after the first hit but only 0.55 s after the second, whose flash is still
    // fading.
    EXPECT_GT(alpha(), 0.15f);
    run(0.17);
    // About 0.73 s after the second hit its own reset has run, and the opacity is back at the base
    // of 0.1, not at zero.
    EXPECT_NEAR(alpha(), 0.1f, 1e-4f);
}

}  // namespace
