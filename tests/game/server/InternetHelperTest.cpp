// Covers the connection gate: when play goes on, which question is asked, and the delayed re-check.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "game/server/InternetHelper.h"
#include "game/ui/LocalizationTable.h"
#include "platform/reachability/Reachability.h"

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

}  // namespace
