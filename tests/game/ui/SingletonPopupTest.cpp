// Covers the popup base: one instance per class, the home screen's open-popup count and its deferred
// checks, removal, the hand tutorial, the full-screen registry and the back key.
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "engine/loop/Time.h"
#include "game/home/SceneHome.h"
#include "game/tutorial/PopupHandTutorial.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SingletonPopup.h"

namespace {

// A test popup on a layer of its choosing, with a back button that hides it.
template <int Order>
class ProbePopup : public SingletonPopup<ProbePopup<Order>> {
public:
    // Each path is the key its template is registered under, so the two must differ. Every order
    // except 500 takes the second path, so a third order would share it with HighPopup.
    static constexpr const char* kPath = Order == 500 ? "Prefabs/Test/ProbeLow" : "Prefabs/Test/ProbeHigh";
    // Hides the base method of the same name and fills in the path and object name, so tests can
    // ask for the popup without arguments.
    static ProbePopup* getInstance() { return SingletonPopup<ProbePopup>::getInstance(kPath, "Probe"); }
    static engine::GameObject* Build() {
        engine::GameObject* root = PopupBuilder::Root("Probe", static_cast<PopupOrder>(Order));
        auto* popup = root->addComponent<ProbePopup>();
        engine::ui::Button* back =
            PopupBuilder::CaptionButton(Order == 500 ? "BackLow" : "BackHigh", root, {0.0f, 0.0f},
                                        {100.0f, 100.0f}, engine::Color::red());
        back->gameObject().addComponent<Utils::BackButton>();
        // The listener holds a handle, not the raw pointer: once the popup is destroyed, get()
        // returns null and a click does nothing.
        engine::Handle<ProbePopup> self(popup);
        back->onClick().addListener([self] {
            if (ProbePopup* live = self.get()) live->Hide();
        });
        return root;
    }
};
using LowPopup = ProbePopup<500>;
using HighPopup = ProbePopup<1000>;

// Both templates are registered before a test can ask for a popup, and the home screen exists from
// the start. Tests then read its popup count and, through order(), the deferred checks it ran.
class SingletonPopupTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine.resources().registerTemplate(LowPopup::kPath, &LowPopup::Build);
        engine.resources().registerTemplate(HighPopup::kPath, &HighPopup::Build);
        home = SceneHome::getInstance();
        // Checks may already have run by now; order() starts at this index and so leaves them out.
        before = home->ChecksRun().size();
    }
    // The deferred checks that ran since the set-up, in order.
    std::vector<std::string> order() const {
        std::vector<std::string> ran;
        const std::vector<HomeCheck>& all = home->ChecksRun();
        for (size_t i = before; i < all.size(); ++i) {
            const HomeCheck check = all[i];
            // Other kinds of check are passed over, so the result holds only "unlock" and "force",
            // in the order they ran.
            if (check == HomeCheck::NewFeatures) ran.emplace_back("unlock");
            if (check == HomeCheck::ForcePopups) ran.emplace_back("force");
        }
        return ran;
    }
    SceneHome* home = nullptr;
    size_t before = 0;
};

TEST_F(SingletonPopupTest, OneInstancePerClassAndALaterCopyDestroysItself) {
    LowPopup* first = LowPopup::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LowPopup::getInstance(), first);
    EXPECT_EQ(first->gameObject().name(), "Probe");

    // Instantiating the template directly goes round getInstance() and makes a true second copy.
    // The frame gives its destruction time to take effect, after which the handle reads false.
    engine::Handle<engine::GameObject> copy(engine.resources().instantiate(LowPopup::kPath));
    engine.runFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(LowPopup::getInstance(), first);
    // The copy's end must not clear the registered instance, which still has to be the first
    // popup.
    EXPECT_EQ(LowPopup::Instance(), first);
}

TEST_F(SingletonPopupTest, ShowTwiceHideTwiceBringsTheCountBackToZero) {
    LowPopup* popup = LowPopup::getInstance();
    popup->Show();
    // A popup counts once however often it is shown, so the count stays at 1. In the same way the
    // second Hide() must leave it at 0, not -1.
    popup->Show();
    EXPECT_EQ(home->GetPopupCount(), 1);
    popup->Hide();
    EXPECT_EQ(home->GetPopupCount(), 0);
    popup->Hide();
    EXPECT_EQ(home->GetPopupCount(), 0);

    HighPopup* other = HighPopup::getInstance();
    popup->Show();
    other->Show();
    EXPECT_EQ(home->GetPopupCount(), 2);
    popup->gameObject().setActive(false);  // closed by other means: its count goes with it
    EXPECT_EQ(home->GetPopupCount(), 1);
    // Removal of an open popup takes its count along and clears the instance at once, before any
    // frame runs.
    other->RemovePopup();
    EXPECT_EQ(home->GetPopupCount(), 0);
    EXPECT_EQ(HighPopup::Instance(), nullptr);
}

TEST_F(SingletonPopupTest, DeferredChecksRunHalfASecondAfterTheLastCloseUnlessSomethingReopened) {
    LowPopup* popup = LowPopup::getInstance();
    popup->Show();
    popup->Hide();
    run(0.3);
    // The checks fall due 0.5 s after the close. This reopening at 0.3 s comes first, so the
    // following second must pass without them.
    popup->Show();  // reopened before the checks were due
    run(1.0);
    EXPECT_TRUE(order().empty());

    engine::Time::setTimeScale(0.0f);  // real time: a paused game still gets its checks
    popup->Hide();
    // 0.4 s is still short of the half second, and the next 0.2 s bring the total to 0.6 s, past
    // it.
    run(0.4);
    EXPECT_TRUE(order().empty());
    run(0.2);
    EXPECT_EQ(order(), (std::vector<std::string>{"unlock", "force"}));
    // The time scale is shared by the whole process, so it is put back for whatever runs next.
    engine::Time::setTimeScale(1.0f);

    PopupTutorialMask::m_IsShowing = true;
    popup->Show();
    popup->Hide();
    run(1.0);
    // The two entries are those from before: a close while the tutorial mask is showing adds no
    // checks, even after a full second.
    EXPECT_EQ(order().size(), 2u);
    PopupTutorialMask::m_IsShowing = false;
}

TEST_F(SingletonPopupTest, UncountedPopupsAndPopupsWithoutAHomeScreenLeaveTheCountAlone) {
    LowPopup* popup = LowPopup::getInstance();
    popup->isPopupCount = false;
    popup->Show();
    EXPECT_EQ(home->GetPopupCount(), 0);
    popup->Hide();

    popup->isPopupCount = true;
    // The home screen must be gone before the next Show(), so it is destroyed at once. From here
    // on the fixture's home pointer is dangling, and the rest of the test uses fresh.
    engine::destroyImmediate(&home->gameObject());
    popup->Show();  // no home screen: only shown
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_FALSE(popup->IsCounted());
    SceneHome* fresh = SceneHome::getInstance();
    // The popup was shown uncounted, so hiding it must not take the new home screen's count from 0
    // to -1.
    popup->Hide();
    EXPECT_EQ(fresh->GetPopupCount(), 0);
    run(1.0);
    EXPECT_EQ(fresh->ChecksRunOf(HomeCheck::NewFeatures),
              0);  // a hide it never counted does not release its checks
}

TEST_F(SingletonPopupTest, RemovedPopupsReadAbsentAndAreBuiltAnew) {
    LowPopup* popup = LowPopup::getInstance();
    engine::Handle<LowPopup> old(popup);
    popup->Hide();
    popup->RemovePopup();
    EXPECT_EQ(home->GetPopupCount(), 0);
    // The instance reads absent right after removal, while the object itself is only checked for
    // after the next frame.
    EXPECT_EQ(LowPopup::Instance(), nullptr);
    engine.runFrames(1);
    EXPECT_FALSE(old);
    LowPopup* fresh = LowPopup::getInstance();
    ASSERT_NE(fresh, nullptr);
    // Handles are compared because a new popup could be allocated at the old one's address, which
    // would make raw pointers equal.
    EXPECT_NE(engine::Handle<LowPopup>(fresh), old);
}

TEST_F(SingletonPopupTest, ShowingAPopupHidesTheHandTutorial) {
    auto* tutorial = engine::GameObject::create("PopupHandTutorial")->addComponent<PopupHandTutorial>();
    tutorial->Show();
    EXPECT_EQ(home->GetPopupCount(), 1);
    LowPopup::getInstance()->Show();
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    EXPECT_FALSE(PopupHandTutorial::m_IsShowing);
    // The tutorial was counted as 1. Showing the popup hides it and counts the popup instead, so
    // the total stays at 1 and does not reach 2.
    EXPECT_EQ(home->GetPopupCount(), 1);
}

TEST_F(SingletonPopupTest, FullScreenRegistryCountsWhatIsPresentAndActive) {
    PopupManager* manager = PopupManager::getInstance();
    EXPECT_EQ(PopupManager::getInstance(), manager);
    EXPECT_EQ(manager->CountPopupFullShowing(), 0);
    manager->m_PopupShop = &LowPopup::getInstance()->gameObject();
    manager->m_PopupMail = &HighPopup::getInstance()->gameObject();
    // Neither popup has been shown: a newly built one is already active, and that is enough for
    // the registry to count it.
    EXPECT_EQ(manager->CountPopupFullShowing(), 2);
    // The two entries drop out in different ways: this one still exists but is inactive, and the
    // other is destroyed during the next frame.
    HighPopup::getInstance()->Hide();
    LowPopup::getInstance()->RemovePopup();
    engine.runFrames(1);
    EXPECT_EQ(manager->CountPopupFullShowing(), 0);
}

TEST_F(SingletonPopupTest, EscapeClicksTheBackButtonsOfEveryOpenPopup) {
    LowPopup* low = LowPopup::getInstance();
    HighPopup* high = HighPopup::getInstance();
    low->Show();
    high->Show();
    engine.runFrames(1);
    // One key press has to close both layers, not just the upper one, and each close must be
    // counted, taking the total from 2 to 0.
    driver.pressKey(engine::Key::Escape);
    EXPECT_FALSE(high->gameObject().activeSelf());
    EXPECT_FALSE(low->gameObject().activeSelf());
    EXPECT_EQ(home->GetPopupCount(), 0);
}

}  // namespace
