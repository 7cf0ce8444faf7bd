// Covers the attribution token lookup of the event names and the user-property allow-list.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/storage/Folders.h"
#include "game/core/BuildConfigs.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/UserProperty.h"

namespace {

namespace fs = std::filesystem;

// Runs the lookup against a build settings file in a temporary folder. The folder must be in place
// before the settings are first read, and the previous folders are kept so that TearDown can put
// them back.
class TkGameLogCodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetProcessState();
        previous_ = engine::folders();
        std::string pattern = (fs::temp_directory_path() / "vexbolt-codes-XXXXXX").string();
        // mkdtemp overwrites the trailing XXXXXX in place, so it needs a writable buffer, not a
        // constant string.
        root_ = mkdtemp(pattern.data());
        engine::setFolders(engine::Folders{root_, root_});
        fs::create_directories(root_ / "BuildConfig");
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the settings are reset and read again.
        std::ofstream(root_ / "BuildConfig" / "BuildConfigs.json")
            << R"({"AdjustIAPToken": "iaptok", "AdjustIAPValidatedToken": "valtok", "AdjustLevelCompleteToken": "lvltok",)"
               R"( "AdjustDeeplinkToken": ""})";
        BuildConfigs::Reset();
    }
    void TearDown() override {
        BuildConfigs::Reset();
        engine::resetProcessState();
        engine::setFolders(previous_);
        fs::remove_all(root_);
    }

    fs::path root_;
    engine::Folders previous_;
};

TEST_F(TkGameLogCodeTest, OnlyAllowedEventsWithATokenHaveOne) {
    // An empty result has three causes here: the event is not allowed, it has no token entry, or
    // its configured token is empty.
    struct Case {
        const char* event;
        const char* token;
    } cases[] = {
        {"room_start", ""},            // allowed, no token
        {"iap", "iaptok"},             // allowed, the configured token
        {"iap_validate", "valtok"},    // a completed store purchase
        {"level_complete", "lvltok"},  // the chapter win
        {"active_deeplink", ""},       // an empty token disables the event
        {"S2", ""},                    // not allowed
        {"S4", ""},                    // allowed, no token
        {"IAP", ""},                   // exact text only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(TkGameLogCode::GetAdjustToken(c.event), c.token);
    }
    // These counts pin both tables, so adding or removing an entry means changing them here too.
    EXPECT_EQ(TkGameLogCode::enableAdjustEvent().size(), 12u);
    EXPECT_EQ(TkGameLogCode::enableAdjustEvent().front(), TkGameLogCode::shop_purchase_item);
    EXPECT_EQ(TkGameLogCode::AdjustEventToken().size(), 5u);
}

TEST_F(TkGameLogCodeTest, TokensAreEmptyWithoutBuildSettings) {
    fs::remove(root_ / "BuildConfig" / "BuildConfigs.json");
    // Both resets follow the deletion, so settings loaded earlier cannot supply the token.
    BuildConfigs::Reset();
    engine::resetProcessState();
    EXPECT_EQ(TkGameLogCode::GetAdjustToken("iap"), "");
}

TEST_F(TkGameLogCodeTest, EventTextsAreSentAsTheyStand) {
    // Names and texts differ on purpose of the check: the text is what gets sent, so changing its
    // spelling would start a different event. The {0} is still unfilled in the constant.
    EXPECT_STREQ(TkGameLogCode::load_firebase_remote_fail, "load_FB_remote_fail");
    EXPECT_STREQ(TkGameLogCode::tutorial_complete_, "tutorial_end_");
    EXPECT_STREQ(TkGameLogCode::room_stage, "stage_{0}_start");
    EXPECT_STREQ(TkGameLogCode::season_event_purchase_sucess, "season_event_purchase_sucess");
    EXPECT_STREQ(TkGameLogCode::receive_endess_reward, "endress_reward");
}

TEST_F(TkGameLogCodeTest, PropertiesAreAllowedByExactText) {
    // The size and both ends are pinned. Below, a capital letter or a trailing blank is enough to
    // miss.
    EXPECT_EQ(UserProperty::ENABLE_PROPERTIES().size(), 33u);
    EXPECT_EQ(UserProperty::ENABLE_PROPERTIES().front(), "config_set_name");
    EXPECT_EQ(UserProperty::ENABLE_PROPERTIES().back(), "current_quest_queue");
    EXPECT_TRUE(UserProperty::IsEnabled(UserProperty::GOLD));
    EXPECT_TRUE(UserProperty::IsEnabled("best_time"));
    EXPECT_FALSE(UserProperty::IsEnabled("Gold"));
    EXPECT_FALSE(UserProperty::IsEnabled("gold "));
    // Having a constant does not put a property on the list; these two are defined but not
    // allowed.
    EXPECT_FALSE(UserProperty::IsEnabled(UserProperty::LAST_EVENT));
    EXPECT_FALSE(UserProperty::IsEnabled(UserProperty::TUT_STATUS));
}

}  // namespace
