// Covers the transition cover (fade in, covered while loading, fade out; fades in real time) and the logo's
// animation sequences on the skeletal-animation stand-in.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Time.h"
#include "game/screens/hero/LogoAnim.h"
#include "game/startup/PopupTransition.h"
#include "game/ui/GameUiFixture.h"

namespace {

// Steps the transition cover and the logo component through frames and compares flags, visibility
// and callback counts at chosen moments. The first fixture registers a home scene whose loader
// counts its runs and copies the static fading flag at that instant, which shows whether the
// screen was covered when the scene changed. The second fixture builds a logo object by hand and
// reads the animation on track 0. Nothing advances between the run calls, so the short waits
// before and after a fade or an animation bracket its end.
class PopupTransitionTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine.scenes().registerScene("SceneHome", [this] {
            ++homeStarts;
            fadingAtStart = PopupTransition::IS_FADING;
        });
    }
    void TearDown() override {
        // The time scale is static and outlives a test, so it goes back to 1 here; otherwise the
        // paused test would leave later ones at scale 0.
        engine::Time::setTimeScale(1.0f);
        GameUiTest::TearDown();
    }
    static bool shown() {
        PopupTransition* popup = PopupTransition::Instance();
        // A cover that does not exist counts as hidden, as does one whose object is inactive.
        return popup != nullptr && popup->gameObject().activeInHierarchy();
    }

    int homeStarts = 0;
    bool fadingAtStart = false;
};

TEST_F(PopupTransitionTest, FadesInLoadsCoveredAndFadesOut) {
    int fadedOut = 0;
    PopupTransition* popup = PopupTransition::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->LoadScene(
        "SceneHome", true, [&] { ++fadedOut; }, false);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(PopupTransition::IS_FADING);
    EXPECT_FALSE(popup->m_BlackPanel->activeSelf());
    // At 0.4 s the fade in is still under way: the flag is not set and the home scene has not been
    // loaded.
    run(0.4);
    EXPECT_FALSE(PopupTransition::IS_FADING);
    EXPECT_EQ(homeStarts, 0);
    ASSERT_TRUE(engine.runUntil([&] { return homeStarts > 0; }, 120));
    EXPECT_TRUE(fadingAtStart) << "covered while the scene changes";
    EXPECT_EQ(fadedOut, 0);
    ASSERT_TRUE(engine.runUntil([&] { return fadedOut > 0; }, 60));
    EXPECT_FALSE(PopupTransition::IS_FADING);
    EXPECT_FALSE(shown());
    // A further second would expose a second run of the callback.
    run(1.0);
    EXPECT_EQ(fadedOut, 1);
}

TEST_F(PopupTransitionTest, WithoutAutoFadeOutTheScreenStaysCovered) {
    PopupTransition* popup = PopupTransition::getInstance();
    popup->LoadScene("SceneHome", false, nullptr, false);
    ASSERT_TRUE(engine.runUntil([&] { return homeStarts > 0; }, 120));
    run(1.0);
    EXPECT_TRUE(PopupTransition::IS_FADING);
    EXPECT_TRUE(popup->m_BlackPanel->activeSelf());
    EXPECT_TRUE(shown());
    int out = 0;
    popup->FadeOut([&] { ++out; });
    run(0.6);
    EXPECT_EQ(out, 1);
    EXPECT_FALSE(PopupTransition::IS_FADING);
    EXPECT_FALSE(shown());
}

TEST_F(PopupTransitionTest, ShowPOutHidesAtTheEndAlsoWhileThePlayIsPaused) {
    // At scale 0 scaled time stands still, so the 0.6 s below can end the fade just because it
    // counts unscaled time.
    engine::Time::setTimeScale(0.0f);
    PopupTransition* popup = PopupTransition::getInstance();
    popup->Show();
    int done = 0;
    popup->ShowP(false, [&] { ++done; });
    run(0.6);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(shown());
}

class LogoAnimTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine::GameObject* object = engine::GameObject::create("Logo");
        figure = object->addComponent<engine::SkeletonGraphic>(PopupTransition::kSkeleton);
        logo = object->addComponent<LogoAnim>();
        logo->skelGraphic = figure;
        run(0.05);  // the component starts and listens
    }
    std::string playing() const { return figure->state().getCurrent(0).animationName(); }

    engine::SkeletonGraphic* figure = nullptr;
    LogoAnim* logo = nullptr;
};

TEST_F(LogoAnimTest, ShowAnimReportsItsEndOnce) {
    int finished = 0;
    logo->ShowAnim("in", [&] { ++finished; });
    EXPECT_EQ(playing(), "in");
    EXPECT_FALSE(figure->state().getCurrent(0).loop());
    run(0.4);
    EXPECT_EQ(finished, 0);
    // The two waits bracket the end of "in": not finished at 0.4 s, finished by 0.6 s.
    run(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(logo->OnAnimFinish);
    run(1.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(LogoAnimTest, ShowAnimAndRepeatLoopsTheSecondAnimation) {
    logo->ShowAnimAndRepeat("in", "out");
    EXPECT_EQ(playing(), "in");
    run(0.6);
    EXPECT_EQ(playing(), "out");
    EXPECT_TRUE(figure->state().getCurrent(0).loop());
    // A mix of 0 means the looped animation replaces the first without a blend.
    EXPECT_FLOAT_EQ(figure->state().getCurrent(0).mixDuration(), 0.0f);
    run(1.3);
    EXPECT_EQ(playing(), "out");
    EXPECT_FALSE(logo->OnAnimFinish);
}

}  // namespace
