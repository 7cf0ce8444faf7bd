// Covers the conversion milestones: the stored counters, the derived events at the listed counts only,
// counters left by an earlier process, and events that are not listed or not sent through the send path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Preferences.h"
#include "game/account/OfflineMgr.h"
#include "game/database/SavedStateFixture.h"
#include "game/services/ConversionLogCheck.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/services/TkGameLog.h"

namespace {

// Each test sends events through TkGameLog and then reads two results: the events captured by
// sentanalytics, in order, and the "log_" + event counters in GamePlayerPrefs. Both outlive a
// single call, so SetUp loads player "p1" first and clears the captured events last, which keeps
// anything sent during loading out of the expected lists.
class ConversionLogCheckTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        OfflineMgr::InitData("p1");
        sentanalytics::Clear();
    }
    void TearDown() override {
        TkGameLog::Shutdown();
        SavedStateTest::TearDown();
    }

    static std::vector<std::string> sentNames() {
        std::vector<std::string> names;
        for (const auto& event : sentanalytics::Events())
            names.push_back(event.name);
        return names;
    }
};

TEST_F(ConversionLogCheckTest, DerivedEventsFireAtTheListedCountsOnly) {
    struct Case {
        std::string event;
        int times;
        // Expected derived names in sending order. "reroll_ad" sent 5 times gives _x2 and _x3 and
        // then nothing, while its counter still runs on to 5.
        std::vector<std::string> derived;
    } cases[] = {
        {"reroll_ad", 5, {"reroll_ad_x2", "reroll_ad_x3"}},
        {"revive_gem", 6, {"revive_gem_x2", "revive_gem_x3", "revive_gem_x4"}},
        {"Shard1_shop_ruby", 3, {"Shard1_shop_ruby_x2"}},
        {"Chest2_shop_ruby", 4, {"Chest2_shop_ruby_x3", "Chest2_shop_ruby_x4"}},
        {"Reroll_ad", 3, {}},  // names match exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        sentanalytics::Clear();
        for (int i = 0; i < c.times; ++i)
            TkGameLog::LogEvent(c.event, AnalyticsValues{{"i", i}});
        std::vector<std::string> derived;
        for (const auto& event : sentanalytics::Events())
            if (event.name != c.event) derived.push_back(event.name);
        EXPECT_EQ(derived, c.derived);
        // The default of -1 tells a missing counter from a stored one. An empty derived list
        // stands here for an unlisted name, so a listed event sent too few times to reach a
        // milestone would need a different expectation.
        EXPECT_EQ(GamePlayerPrefs::GetInt("log_" + c.event, -1), c.derived.empty() ? -1 : c.times);
    }
}

TEST_F(ConversionLogCheckTest, TheDerivedEventCarriesTheTriggeringData) {
    GamePlayerPrefs::SetInt("log_merchant_buy", 1);  // left by an earlier process
    TkGameLog::LogEvent("merchant_buy", AnalyticsValues{{"item", "sword"}});
    const auto sent = sentanalytics::Events();
    // This must stop the test on a mismatch, because sent[1] is read next. The stored 1 becomes 2
    // with this single call, which is why _x2 follows at once.
    ASSERT_EQ(sentNames(), (std::vector<std::string>{"merchant_buy", "merchant_buy_x2"}));
    EXPECT_EQ(sent[1].parameters, sent[0].parameters);
    EXPECT_EQ(sentanalytics::Param(sent[1], "world_level_chapter"), "1_1_1");
    EXPECT_EQ(GamePlayerPrefs::GetInt("log_merchant_buy", 0), 2);
    TkGameLog::LogEvent("merchant_buy");
    EXPECT_EQ(sentNames().size(), 3u) << "no milestone past the last listed count";
}

TEST_F(ConversionLogCheckTest, UnlistedEventsAndTheTextFormTouchNoPreference) {
    // Saving first writes out whatever the setup left pending. Without it, the unsaved-changes
    // check and the file comparison below could fail for reasons unrelated to logging.
    ASSERT_TRUE(GamePlayerPrefs::Save());
    const auto before = engine::readWholeFile(engine::preferences().path());
    for (int i = 0; i < 3; ++i) {
        TkGameLog::LogEvent("run_start");
        // The name is a listed one, yet this call leaves no counter: only LogEvent counts towards
        // milestones.
        TkGameLog::FirebaseLogEvent("reroll_ad", AnalyticsParams{});
    }
    EXPECT_EQ(sentNames().size(), 6u);
    EXPECT_FALSE(engine::preferences().HasKey("log_reroll_ad"));
    EXPECT_FALSE(engine::preferences().HasKey("log_run_start"));
    EXPECT_FALSE(engine::preferences().hasUnsavedChanges());
    EXPECT_EQ(engine::readWholeFile(engine::preferences().path()), before);
    // Called directly and after the preference checks, since counting a listed event changes its
    // counter. The unlisted name gives 0, and the first count of "stamina_ads" gives 1.
    EXPECT_EQ(ConversionLogCheck::CheckCount("run_start"), 0);
    EXPECT_EQ(ConversionLogCheck::CheckCount("stamina_ads"), 1);
}

}  // namespace
