// Covers the connection gate: when play goes on, which question is asked, the delayed re-check, and the
// question in the message box with the busy overlay up while a retry checks again.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "game/resources/LocalizationTable.h"
#include "game/server/InternetHelper.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "platform/reachability/Reachability.h"
#include "support/TestFolders.h"

namespace {

using platform::NetworkReachability;

class InternetHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The button labels come from the shipped language file, whatever an earlier test left loaded.
        const auto texts = engine::readWholeFile(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" /
                                                 LocalizationTable::kDataPath);
        LocalizationTable::getInstance().Reset();
        ASSERT_TRUE(texts && LocalizationTable::getInstance().LoadFromText(*texts));
        platform::reachabilityStandIn().set(NetworkReachability::NotReachable);
        InternetHelper::ShowAskMessage = [this](const AskInternetMessage& message) { asked = message; };
        helper = engine::GameObject::create("Screen")->addComponent<InternetHelper>();
    }
    void TearDown() override {
        InternetHelper::ShowAskMessage = nullptr;
        LocalizationTable::getInstance().Reset();
        platform::reachabilityStandIn().set(NetworkReachability::NotReachable);
    }

    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& button : asked->buttons)
            out.push_back(button.label);
        return out;
    }

    engine::Engine engine;
    InternetHelper* helper = nullptr;
    std::optional<AskInternetMessage> asked;
    int bypassed = 0;
};

TEST_F(InternetHelperTest, PlayGoesOnWhenNothingIsNeededOrTheDeviceIsOnline) {
    helper->Init(0, [this] { ++bypassed; });
    helper->CheckInternet();
    EXPECT_EQ(bypassed, 1);
    helper->Init(2, [this] { ++bypassed; });
    platform::reachabilityStandIn().set(NetworkReachability::ReachableViaLocalAreaNetwork);
    helper->CheckInternet();
    EXPECT_EQ(bypassed, 2);
    EXPECT_FALSE(asked);
}

TEST_F(InternetHelperTest, OfflineAsksWithTheButtonsOfTheRequirement) {
    helper->Init(1, [this] { ++bypassed; });
    helper->CheckInternet();
    ASSERT_TRUE(asked);
    EXPECT_EQ(labels(), (std::vector<std::string>{"RETRY", "Play Anyway"}));
    EXPECT_TRUE(asked->disableHide);
    EXPECT_EQ(asked->title, "NOTICE");
    EXPECT_EQ(asked->text, "Please turn on your internet connection for the game to load more resources!");
    asked->buttons[1].action();
    EXPECT_EQ(bypassed, 1);

    helper->Init(2, [this] { ++bypassed; });
    helper->CheckInternet();
    EXPECT_EQ(labels(), std::vector<std::string>{"RETRY"});
    EXPECT_FALSE(asked->disableHide);
}

TEST_F(InternetHelperTest, RetryChecksAgainAfterOneSecondOfRealTime) {
    helper->Init(2, [this] { ++bypassed; });
    helper->CheckInternet();
    ASSERT_TRUE(asked);
    asked->buttons[0].action();
    engine.runFrames(30);  // half a second
    platform::reachabilityStandIn().set(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(bypassed, 0);
    engine.runFrames(40);
    EXPECT_EQ(bypassed, 1);
}

TEST_F(InternetHelperTest, CanPlayWithNoInternetFollowsTheDevice) {
    EXPECT_FALSE(InternetHelper::CanPlayWithNoInternet("endless_require_internet"));
    platform::reachabilityStandIn().set(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(InternetHelper::CanPlayWithNoInternet("endless_require_internet"));
}

// No screen hook: the question goes to the message box.
class InternetHelperBoxTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        const auto texts = engine::readWholeFile(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" /
                                                 LocalizationTable::kDataPath);
        ASSERT_TRUE(texts && LocalizationTable::getInstance().LoadFromText(*texts));
        offline();
        helper = engine::GameObject::create("Screen")->addComponent<InternetHelper>();
    }
    void TearDown() override {
        offline();
        GameUiTest::TearDown();
    }
    static void offline() { platform::reachabilityStandIn().set(NetworkReachability::NotReachable); }
    static void online() {
        platform::reachabilityStandIn().set(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    static bool overlayUp() { return PopupLoading::getInstance()->IsShowing(); }

    InternetHelper* helper = nullptr;
    int bypassed = 0;
};

TEST_F(InternetHelperBoxTest, TwoButtonQuestionRetriesUnderTheOverlayAndPlaysAnyway) {
    helper->Init(1, [this] { ++bypassed; });
    helper->CheckInternet();
    run(0.4);
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(driver.text("Title"), "NOTICE");
    EXPECT_EQ(driver.text("BtnLeft"), "RETRY");
    EXPECT_EQ(driver.text("BtnRight"), "Play Anyway");
    EXPECT_EQ(driver.find("BtnMiddle"), nullptr);

    // Retry while still offline: the overlay is up for the check, then the question is asked again.
    ASSERT_TRUE(driver.click("BtnLeft"));
    EXPECT_TRUE(overlayUp());
    EXPECT_EQ(PopupLoading::getInstance()->Message(), "Loading...");
    run(0.6);
    EXPECT_TRUE(PopupLoading::getInstance()->IsVisible());
    run(0.5);  // the check ran at 1 s
    EXPECT_EQ(PopupMessage::Pending().size(), 1u);
    run(0.25);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(bypassed, 0);

    // Retry once the device is online: the check lets play go on and the overlay goes.
    ASSERT_TRUE(driver.click("BtnLeft"));
    online();
    run(1.05);
    EXPECT_EQ(bypassed, 1);
    run(0.25);
    EXPECT_FALSE(overlayUp());

    // Play anyway runs the caller's action at once; the box stays up for the next check to rewrite.
    offline();
    helper->CheckInternet();
    run(0.4);
    ASSERT_TRUE(driver.click("BtnRight"));
    EXPECT_EQ(bypassed, 2);
    EXPECT_EQ(PopupMessage::Pending().size(), 1u);
}

TEST_F(InternetHelperBoxTest, OneButtonQuestionOffersOnlyRetry) {
    helper->Init(2, [this] { ++bypassed; });
    helper->CheckInternet();
    run(0.4);
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(PopupMessage::Pending()[0].lbMiddle, "RETRY");
    EXPECT_EQ(driver.find("BtnLeft"), nullptr);
    EXPECT_EQ(driver.find("BtnRight"), nullptr);
    ASSERT_TRUE(driver.click("BtnMiddle"));
    EXPECT_TRUE(PopupMessage::Pending().empty());  // the one-button box closes on its click
    EXPECT_TRUE(overlayUp());
    online();
    run(1.05);
    EXPECT_EQ(bypassed, 1);
    run(0.25);
    EXPECT_FALSE(overlayUp());
}

}  // namespace
