// Covers the effect components: the explosion series' staggered starts and its single final explosion,
// the melt clone's loop, ending and failure, and the blink trail's slide by facing.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "game/battle/combatants/EnemyFixture.h"
#include "game/battle/skills/FXBoomSeri.h"
#include "game/battle/skills/FXMelt.h"

namespace {

// Builds the effects on objects made in code, over two small skeletons that SetUp writes to the
// fixture's folder, then steps the engine and reads which objects are active, where they stand and
// what they play. SetUp has to come before a figure is made, since boom and the melt test load
// those skeletons by name. A series is wired by hand and stepped once before DoBoom is called. The
// timing checks compare engine time with the moment of the call, so they allow one frame of
// sampling error.
class EffectComponentsTest : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        enemytest::EnemyTest::SetUp();
        std::ofstream(folder / "package" / "animation" / "boom_tester.json") << R"({
          "bones": [{"name": "root"}], "slots": [{"name": "fx", "bone": "root", "attachment": "fx"}],
          "animations": [{"name": "boom", "duration": 0.5}]
        })";
        std::ofstream(folder / "package" / "animation" / "melt_tester.json") << R"({
          "bones": [{"name": "root"}], "slots": [{"name": "clone", "bone": "root", "attachment": "clone"}],
          "animations": [{"name": "skill_Melt_clone_idle", "duration": 0.4},
                         {"name": "skill_Melt_clone_end", "duration": 0.3}]
        })";
        // Drops skeletons cached by earlier loads, so both names are read from the files just
        // written.
        engine::SkeletonData::clearCache();
    }

    // A null parent makes a root object. The figure plays the 0.5 s "boom" clip as its starting
    // animation.
    engine::SkeletonAnimation* boom(const char* name, engine::GameObject* parent) {
        engine::GameObject* object =
            engine::GameObject::create(name, parent != nullptr ? &parent->transform() : nullptr);
        auto* figure = object->addComponent<engine::SkeletonAnimation>("boom_tester");
        figure->setStartingAnimation("boom");
        return figure;
    }
    // A series of `count` explosions under a parent, and a final one.
    FXBoomSeri* series(int count) {
        engine::GameObject* root = engine::GameObject::create("FXBoomSeri");
        engine::GameObject* parent = engine::GameObject::create("Booms", &root->transform());
        auto* fx = root->addComponent<FXBoomSeri>();
        fx->m_BoomFXParent = parent;
        for (int i = 0; i < count; ++i)
            fx->m_ListBoomFX.emplace_back(boom("Boom", parent));
        fx->m_LastBoomFX = boom("LastBoom", root);
        // The fields are filled before this step. After it the first test finds the parent and the
        // final explosion inactive, though DoBoom has not been called.
        engine.step(kFrame);
        return fx;
    }
};

TEST_F(EffectComponentsTest, FourExplosionsOverTwoSecondsStartAQuarterApartWithinTheirJitter) {
    FXBoomSeri* fx = series(4);
    EXPECT_FALSE(fx->m_BoomFXParent->activeSelf());
    EXPECT_FALSE(fx->m_LastBoomFX->gameObject().activeSelf());
    for (int round = 0; round < 3; ++round) {
        // The same series is used again in each round. Explosions left active from the round
        // before would be recorded as started on the first frame, so they are hidden by hand.
        for (const auto& b : fx->m_ListBoomFX)
            b->gameObject().setActive(false);
        fx->m_LastBoomFX->gameObject().setActive(false);
        const double start = engine::Time::time();
        fx->DoBoom();
        EXPECT_TRUE(fx->m_BoomFXParent->activeSelf());
        // -1 marks an explosion not seen yet, so only the first active frame is recorded. One that
        // does not start keeps -1 and fails the checks below.
        std::vector<double> started(4, -1.0);
        double last = -1.0;
        for (double t = 0; t < 2.5; t += kFrame) {
            engine.step(kFrame);
            for (size_t i = 0; i < 4; ++i)
                if (started[i] < 0 && fx->m_ListBoomFX[i]->gameObject().activeSelf())
                    started[i] = engine::Time::time() - start;
            if (last < 0 && fx->m_LastBoomFX->gameObject().activeSelf()) last = engine::Time::time() - start;
        }
        for (size_t i = 0; i < 4; ++i) {
            // Four explosions over 2 s are due at 0, 0.5, 1.0 and 1.5 s. The tolerance is 0.2 s of
            // jitter plus one frame, so the last may start from about 1.3 to 1.7 s.
            EXPECT_NEAR(started[i], 0.5 * static_cast<double>(i), 0.2 + kFrame + 1e-6) << "explosion " << i;
            EXPECT_EQ(fx->m_ListBoomFX[i]->sortingOrder(), FXBoomSeri::kSortingOrder);
            EXPECT_EQ(fx->m_ListBoomFX[i]->state().getCurrent(0).animationName(), "boom");
        }
        // The final explosion has no jitter: only the one frame of sampling is allowed.
        EXPECT_NEAR(last, 2.0, kFrame + 1e-6);
        EXPECT_EQ(fx->m_LastBoomFX->sortingOrder(), FXBoomSeri::kSortingOrder);
    }
}

TEST_F(EffectComponentsTest, ASecondSeriesBeforeTheFinalExplosionStillGivesOneAtTheFirstCallsTime) {
    FXBoomSeri* fx = series(2);
    int finals = 0;
    // Counts animation starts instead of reading activeSelf, because a second start on an object
    // already active would not show there.
    fx->m_LastBoomFX->state().onStart([&finals](engine::TrackEntry) { ++finals; });
    const double start = engine::Time::time();
    fx->DoBoom();
    run(1.0);
    fx->DoBoom();
    double at = -1.0;
    // The second call comes 1 s after the first, so a final explosion of its own would be due at 3
    // s. The loop runs on to 4 s and would count it.
    for (double t = 0; t < 3.0; t += kFrame) {
        engine.step(kFrame);
        if (at < 0 && finals > 0) at = engine::Time::time() - start;
    }
    EXPECT_EQ(finals, 1);
    EXPECT_NEAR(at, 2.0, kFrame + 1e-6);

    // An empty series schedules only the final explosion; a series without one does nothing at its end.
    FXBoomSeri* empty = series(0);
    // Cleared after series has stepped the object, so the null is met by DoBoom and by the end of
    // the series.
    empty->m_LastBoomFX = nullptr;
    empty->DoBoom();
    run(2.5);
    EXPECT_TRUE(empty->m_BoomFXParent->activeSelf());
}

TEST_F(EffectComponentsTest, TheMeltCloneLoopsFacingItsSideAndHidesWhenItsEndingCompletes) {
    engine::GameObject* object = engine::GameObject::create("FXMelt");
    auto* figure = object->addComponent<engine::SkeletonAnimation>("melt_tester");
    auto* melt = object->addComponent<FXMelt>();
    melt->m_SkeletonAnim = figure;
    // No frame has been stepped yet, so the hiding does not wait for an update.
    EXPECT_FALSE(object->activeSelf()) << "hidden when made";
    melt->StartFX({2.0f, 1.0f, 0.0f}, MoveDirect::Left);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->transform().position(), (engine::Vec3{2.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(object->transform().localScale().x, -1.0f);
    // 1 s is two and a half passes of the 0.4 s idle clip, so a clip played once would have ended
    // by now.
    run(1.0);
    EXPECT_TRUE(object->activeSelf()) << "the idle loops";
    EXPECT_EQ(figure->state().getCurrent(0).animationName(), "skill_Melt_clone_idle");
    melt->EndEffect();
    EXPECT_EQ(figure->state().getCurrent(0).animationName(), "skill_Melt_clone_end");
    // Longer than the 0.3 s ending clip, whose completion hides the object.
    run(0.4);
    EXPECT_FALSE(object->activeSelf());

    melt->StartFX({0.0f, 0.0f, 0.0f}, MoveDirect::None);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f);
    // This skeleton has no "skill_Melt_clone_end", so the ending cannot play. The failure is
    // logged and the clone stays visible, as no ending completes to hide it.
    figure->setSkeletonName("boom_tester");
    engine::log::Capture log;
    melt->EndEffect();
    EXPECT_TRUE(log.contains("Effect Melt Error: "));
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(EffectComponentsTest, TheBlinkSlidesByFacingAndHidesAFifthOfASecondLater) {
    engine::GameObject* object = engine::GameObject::create("FXBlink");
    auto* trail = object->addComponent<engine::TrailRenderer>();
    auto* blink = object->addComponent<FXBlink>();
    blink->m_Trail = trail;
    // The slide is 5 * 0.4 = 2 units from x = 1: Left ends at -1 and Right at 3. None stays at 1
    // and keeps the unmirrored scale.
    struct Case {
        MoveDirect direct;
        float endX, scaleX;
    } cases[] = {
        {MoveDirect::None, 1.0f, 1.0f}, {MoveDirect::Left, -1.0f, -1.0f}, {MoveDirect::Right, 3.0f, 1.0f}};
    for (const Case& c : cases) {
        blink->StartEffect({1.0f, 2.0f, 0.0f}, c.direct, 5.0f, 0.4f);
        EXPECT_TRUE(object->activeSelf());
        // Read before a frame is stepped. From the second case on, this shows that the points of
        // the previous slide are gone.
        EXPECT_EQ(trail->positionCount(), 0) << "cleared";
        EXPECT_FLOAT_EQ(object->transform().localScale().x, c.scaleX);
        // 0.5 s lies between the end of the slide at 0.4 s and the hiding at 0.6 s. The further
        // 0.2 s below reaches 0.7 s, past both.
        run(0.5);
        EXPECT_NEAR(object->transform().position().x, c.endX, 1e-4) << static_cast<int>(c.direct);
        EXPECT_FLOAT_EQ(object->transform().position().y, 2.0f);
        EXPECT_TRUE(object->activeSelf());
        run(0.2);
        EXPECT_FALSE(object->activeSelf());
    }
}

}  // namespace
