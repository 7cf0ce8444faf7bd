// Covers the attribution wrapper: its start from the build settings, game events forwarded by the logger
// with their parameters as texts, the tester and token checks, store purchases with and without revenue, ad
// revenue, the attribution-changed callback's analytics events and properties, secrets kept out of the log,
// and the spending segments.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/account/OfflineMgr.h"
#include "game/core/BuildConfigs.h"
#include "game/core/Constants.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/RuleRecords.h"
#include "game/services/MyAdjust.h"
#include "game/services/SentAnalytics.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "platform/analytics/Analytics.h"
#include "platform/attribution/Attribution.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

namespace fs = std::filesystem;
using platform::AttributionParameters;

platform::AttributionStandIn& sdk() {
    return platform::attributionStandIn();
}

// Gives every test its own BuildConfigs.json. Its token texts are distinctive, so a test can tell
// which setting reached an event (lvtok-55 or iaptok-91) and can search the log for them.
class MyAdjustTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        fs::create_directories(folder / "package" / "BuildConfig");
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before anything can read the settings.
        std::ofstream(folder / "package" / "BuildConfig" / "BuildConfigs.json") << R"({
            "AdjustKey": "appkey-7Hq2",
            "AdjustSecrets": [424242, 1717171717, 1313131313, 1919191919, 1111111111],
            "AdjustIAPToken": "iaptok-91",
            "AdjustLevelCompleteToken": "lvtok-55"})";
        // Comes after the write, so that settings loaded for an earlier test do not stand in for
        // this file.
        BuildConfigs::Reset();
        // The level is shared by the whole process and one test below changes it; TearDown puts
        // this value back.
        level = engine::log::level();
    }
    // The logger is shut down before the settings and the saved state are reset, because its
    // worker may still be forwarding events that depend on them.
    void TearDown() override {
        engine::log::setLevel(level);
        TkGameLog::Shutdown();
        BuildConfigs::Reset();
        SavedStateTest::TearDown();
    }

    // Makes the guest player "p1" and returns the progress record. Tests that ignore the result
    // still call it for its effect: the player must exist before makeTester can read an id.
    static std::shared_ptr<DBGameData> guest() { return OfflineMgr::InitData("p1"); }
    // The remote tester list names the player: a tester in every build type (release builds ignore the
    // progress record's tester flag).
    static void makeTester() {
        const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
        // A failed ASSERT leaves only this helper, not the calling test, which would then go on
        // with an ordinary player. guest() has to run first.
        ASSERT_TRUE(player && player->uid);
        platform::remoteConfigStandIn().activate({{"list_tester", *player->uid}});
    }
    // Only the product id varies. Price, currency and transaction id are the same each time, so a
    // missing revenue can come only from the id.
    static PurchaseItemData purchase(std::string iapId) {
        return PurchaseItemData(std::move(iapId), "receipt-1", 4.99, "EUR", "GPA.3381-0001");
    }
    // Static, so the address passed to LogPurchaseEvent stays valid. "1_2_3" differs from the
    // "1_1_1" the logger adds for a new guest, which shows whose chapter an event carries.
    static const AnalyticsValues& chapter() {
        static const AnalyticsValues data{{TkGameLog::WORLD_LEVEL_CHAPTER, "1_2_3"}};
        return data;
    }

    engine::log::Level level = engine::log::Level::Info;
};

TEST_F(MyAdjustTest, StartUsesTheBuildSettingsAndInstallsTheLoggersForwarder) {
    guest();
    // Has to come before the logger calls below: it installs the forwarder through which TkGameLog
    // reaches the attribution service.
    MyAdjust::StartAdjust();
    ASSERT_EQ(sdk().starts().size(), 1u);
    const platform::AttributionStart kept = sdk().starts()[0];
    // The recorded start tells only whether a token and a secret were given, not their texts.
    EXPECT_TRUE(kept.hasAppToken);
    EXPECT_EQ(kept.environment, platform::AttributionEnvironment::Production);
    EXPECT_TRUE(kept.allowSuppressLogLevel);
    EXPECT_EQ(kept.logLevel, platform::AttributionLogLevel::Debug);
    EXPECT_TRUE(kept.sendInBackground);
    EXPECT_TRUE(kept.eventBufferingEnabled);
    EXPECT_DOUBLE_EQ(kept.delayStartSeconds, 3.5);
    EXPECT_EQ(kept.attributionReceiverName, "Adjust");
    EXPECT_TRUE(kept.hasAttributionHandler);
    EXPECT_TRUE(kept.hasAppSecret);

    // An integer arrives as decimal text, as callback and as partner parameter; the logger adds its chapter.
    TkGameLog::LogEvent(TkGameLogCode::adjust_level_complete,
                        AnalyticsValues{{"level", 12}, {"big", int64_t{1} << 40}});
    TkGameLog::LogEvent(TkGameLogCode::room_start, AnalyticsValues{{"room", 1}});  // allowed, but no token
    TkGameLog::LogEvent("mission_start", AnalyticsValues{{"room", 1}});            // not forwarded at all
    // The logger sends from a worker, so the record is complete only after this wait. Without it
    // the count below would depend on timing.
    ASSERT_TRUE(TkGameLog::WaitUntilSent(10));
    const std::vector<platform::AttributionEvent> events = sdk().events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].token, "lvtok-55");
    // 1 << 40 needs more than 32 bits, so the text 1099511627776 shows that the value was not
    // narrowed on its way. The chapter comes last, after the two pairs the caller gave.
    const AttributionParameters expected = {
        {"level", "12"}, {"big", "1099511627776"}, {TkGameLog::WORLD_LEVEL_CHAPTER, "1_1_1"}};
    EXPECT_EQ(events[0].callbackParameters, expected);
    EXPECT_EQ(events[0].partnerParameters, expected);
    // A plain event leaves both fields unset; only LogPurchaseEvent fills them.
    EXPECT_FALSE(events[0].revenue.has_value());
    EXPECT_FALSE(events[0].transactionId.has_value());
}

// Calls MyAdjust directly, so no worker is involved and no wait is needed. The three refused calls
// come first, which lets the single event at the end be checked by a count of one.
TEST_F(MyAdjustTest, TheTesterCheckUsesTheFlagTakenOnTheCallersThreadAndTheAdjustSwitch) {
    guest();
    // The tester list has not been activated here, so the true in this argument is the only thing
    // that can hold the event back.
    MyAdjust::LogEvent(TkGameLogCode::adjust_level_complete, chapter(),
                       TkGameLog::AttributionEvent{"lvtok-55", true});
    EXPECT_TRUE(sdk().events().empty()) << "the caller saw a tester, whatever the player is now";
    MyAdjust::LogEvent(TkGameLogCode::adjust_level_complete, chapter(),
                       TkGameLog::AttributionEvent{"", false});
    EXPECT_TRUE(sdk().events().empty()) << "no token, no event";
    // This switch is static and outlives the call. The check that follows is an EXPECT, so even if
    // it fails the test goes on and turns the switch on again.
    Constants::ENABLE_ADJUST = false;
    MyAdjust::LogEvent(TkGameLogCode::adjust_level_complete, chapter(),
                       TkGameLog::AttributionEvent{"lvtok-55", false});
    EXPECT_TRUE(sdk().events().empty());
    Constants::ENABLE_ADJUST = true;
    // Three pairs go in and two texts come out: 0.5 becomes "0.5" and true becomes "True" with a
    // capital. No chapter appears, because the logger that adds it is bypassed.
    const AnalyticsValues data{{"ratio", 0.5}, {"gone", AnalyticsValue()}, {"won", true}};
    MyAdjust::LogEvent(TkGameLogCode::adjust_level_complete, data,
                       TkGameLog::AttributionEvent{"lvtok-55", false});
    ASSERT_EQ(sdk().events().size(), 1u);
    const AttributionParameters texts = {{"ratio", "0.5"}, {"won", "True"}};
    EXPECT_EQ(sdk().events()[0].callbackParameters, texts) << "a pair without a value is skipped";
    EXPECT_EQ(sdk().events()[0].partnerParameters, texts);

    // The two-argument form asks itself.
    makeTester();
    // Here the caller passes neither flag nor token, so the tester state is looked up during the
    // call. The count stays at the one event accepted above.
    MyAdjust::LogEvent(TkGameLogCode::adjust_level_complete, chapter());
    EXPECT_EQ(sdk().events().size(), 1u);
}

TEST_F(MyAdjustTest, PurchasesCarryRevenueOnlyWithAProductAndATestersGiveNothingWhileAdRevenueIsReported) {
    auto gameData = guest();
    const PurchaseItemData bought = purchase("gem_pack_1");
    const PurchaseItemData noProduct = purchase("");
    // Of these five calls the first three give events. A null parameter table is allowed and means
    // an event without parameters, while a null purchase or a name without a token means no event.
    MyAdjust::LogPurchaseEvent(TkGameLogCode::in_app_purchase, &chapter(), &bought);
    MyAdjust::LogPurchaseEvent(TkGameLogCode::in_app_purchase, &chapter(), &noProduct);
    MyAdjust::LogPurchaseEvent(TkGameLogCode::in_app_purchase, nullptr, &bought);
    MyAdjust::LogPurchaseEvent(TkGameLogCode::in_app_purchase, &chapter(), nullptr);  // no purchase
    MyAdjust::LogPurchaseEvent("mission_start", &chapter(), &bought);                 // no token

    std::vector<platform::AttributionEvent> events = sdk().events();
    ASSERT_EQ(events.size(), 3u);
    const AttributionParameters chapterText = {{TkGameLog::WORLD_LEVEL_CHAPTER, "1_2_3"}};
    // The caller passes only the event name; the token is found from the build settings by that
    // name.
    EXPECT_EQ(events[0].token, "iaptok-91");
    EXPECT_EQ(events[0].callbackParameters, chapterText);
    EXPECT_EQ(events[0].partnerParameters, chapterText);
    // The field is optional, and an empty optional never equals a number, so this checks presence
    // and value together.
    EXPECT_EQ(events[0].revenue, 4.99);
    EXPECT_EQ(events[0].currency, "EUR");
    EXPECT_EQ(events[0].transactionId, "GPA.3381-0001");
    // Without a product the event is still sent with its parameters; only the money fields are
    // left out.
    EXPECT_EQ(events[1].callbackParameters, chapterText);
    EXPECT_FALSE(events[1].revenue.has_value()) << "an empty product id has no revenue";
    EXPECT_FALSE(events[1].transactionId.has_value());
    EXPECT_TRUE(events[2].callbackParameters.empty());
    EXPECT_EQ(events[2].revenue, 4.99);

    // Done after the three ordinary purchases, so the same purchase and parameters that were
    // accepted before are now refused because of the player alone.
    makeTester();
    MyAdjust::LogPurchaseEvent(TkGameLogCode::in_app_purchase, &chapter(), &bought);
    MyAdjust::LogAdRevenue(0.0125, "USD", "AppLovin", "unit-77", "revive");
    EXPECT_EQ(sdk().events().size(), 3u) << "a tester's purchase gives no event";
    const std::vector<platform::AttributionAdRevenue> revenues = sdk().adRevenues();
    ASSERT_EQ(revenues.size(), 1u) << "a tester's ad revenue is still reported";
    // The source is not among the arguments of LogAdRevenue; the wrapper supplies it, and the
    // other fields pass through unchanged.
    EXPECT_EQ(revenues[0].source, "applovin_max_sdk");
    EXPECT_EQ(revenues[0].revenue, 0.0125);
    EXPECT_EQ(revenues[0].currency, "USD");
    EXPECT_EQ(revenues[0].network, "AppLovin");
    EXPECT_EQ(revenues[0].unit, "unit-77");
    EXPECT_EQ(revenues[0].placement, "revive");
}

TEST_F(MyAdjustTest, AnAttributionBecomesCampaignDetailsAndAppOpenWithEmptyTextsForMissingFields) {
    guest();
    MyAdjust::StartAdjust();
    // Drops whatever the guest's creation and the start have sent, so the count below covers the
    // two deliveries only.
    sentanalytics::Clear();
    // The ad group is left unset on purpose: it must come out as an empty text, not as a missing
    // pair.
    platform::AttributionRecord record;
    record.trackerName = "Organic::cpi";
    record.network = "Unity Ads";
    record.campaign = "spring";
    record.creative = "video_3";
    EXPECT_TRUE(sdk().deliverAttribution(std::nullopt));
    EXPECT_TRUE(sdk().deliverAttribution(record));

    const std::vector<sentanalytics::Event> sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 2u) << "nothing for a missing record, two events for one";
    // The tracker name becomes the medium and the network becomes the source. Comparing vectors
    // fixes the order of the pairs too, with the logger's chapter last.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"medium", "Organic::cpi"}, {"source", "Unity Ads"},      {"campaign", "spring"},
        {"group_id", ""},           {"creative_name", "video_3"}, {TkGameLog::WORLD_LEVEL_CHAPTER, "1_1_1"}};
    EXPECT_EQ(sent[0].name, "campaign_details");
    EXPECT_EQ(sentanalytics::Texts(sent[0]), expected);
    EXPECT_EQ(sent[1].name, "app_open");
    EXPECT_EQ(sentanalytics::Texts(sent[1]), expected);

    const std::vector<std::pair<std::string, std::string>> properties = {
        {"network", "Unity Ads"}, {"campaign", "spring"}, {"adgroup", ""}, {"creative", "video_3"}};
    // Asked for directly, because these pairs cannot be observed in analytics. They carry neither
    // the tracker name nor the chapter.
    EXPECT_EQ(MyAdjust::AttributionProperties(record), properties);
    // Off the allow-list, so none reaches analytics.
    for (const auto& [key, value] : properties)
        EXPECT_EQ(sentanalytics::Property(key), "<unset>") << key;
}

TEST_F(MyAdjustTest, NoLogLineCarriesTheAppTokenTheSecretOrAnEventToken) {
    const engine::log::TestModeLog testModeLog;
    guest();
    // Set before the start, so that detailed lines are produced and searched as well.
    engine::log::setLevel(engine::log::Level::Trace);
    engine::log::Capture log;
    Constants::TEST_MODE = true;
    Constants::SHOW_LOG = true;
    MyAdjust::StartAdjust();
    MyAdjust::LogEvent(TkGameLogCode::adjust_level_complete, chapter(),
                       TkGameLog::AttributionEvent{"lvtok-55", false});
    // A record with no field set still runs the whole handler, including its log line.
    sdk().deliverAttribution(platform::AttributionRecord{});
    Constants::TEST_MODE = false;
    const PurchaseItemData bought = purchase("gem_pack_1");
    MyAdjust::LogPurchaseEvent(TkGameLogCode::in_app_purchase, &chapter(), &bought);
    // Lets the worker finish, so that lines it writes are in the capture before the search.
    ASSERT_TRUE(TkGameLog::WaitUntilSent(10));
    // Two events prove that both tokens were really in use; otherwise their absence from the log
    // would show nothing.
    EXPECT_EQ(sdk().events().size(), 2u);
    // These three lines prove that the capture works. Searching an empty log would pass for the
    // wrong reason.
    EXPECT_TRUE(log.contains("Adjust log event: level_complete"));
    EXPECT_TRUE(log.contains("Adjust: Attribution changed!"));
    EXPECT_TRUE(log.contains("IAP: Adjust log purchase event: iap"));
    for (const char* secret : {"appkey-7Hq2", "424242", "1717171717", "1111111111", "lvtok-55", "iaptok-91"})
        for (const std::string& line : log.lines())
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(MyAdjustTest, MonetizationSegmentTable) {
    // Asked before guest() has made a record: the answer is Free, not a failure.
    EXPECT_EQ(MonetizationManager::GetMonetizationUserSegment(), MonetizationUserSegment::Free)
        << "no record";
    EXPECT_FALSE(MonetizationManager::ShouldSpendRuby());
    auto gameData = guest();
    // The rows test from the top down: any purchase gives IAP whatever the rest; else 15 ads or
    // 500 rubies give PreIAP; else 3 ads give Ads; else Free. The row 0, 14, 499 sits just below
    // both PreIAP limits and so falls to Ads.
    struct Case {
        int32_t purchases;
        int32_t ads;
        int32_t rubySpent;
        MonetizationUserSegment segment;
    } cases[] = {
        {0, 0, 0, MonetizationUserSegment::Free},     {1, 0, 0, MonetizationUserSegment::IAP},
        {1, 20, 900, MonetizationUserSegment::IAP},   {0, 15, 0, MonetizationUserSegment::PreIAP},
        {0, 0, 500, MonetizationUserSegment::PreIAP}, {0, 14, 499, MonetizationUserSegment::Ads},
        {0, 3, 0, MonetizationUserSegment::Ads},      {0, 2, 0, MonetizationUserSegment::Free},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.purchases << " " << c.ads << " " << c.rubySpent);
        // Writes into the record the manager reads, so no save is needed. All three fields are set
        // for each row, so nothing carries over from the row before.
        gameData->data->purchase_count = c.purchases;
        gameData->data->ad_watched = c.ads;
        gameData->data->ruby_spent = c.rubySpent;
        EXPECT_EQ(MonetizationManager::GetMonetizationUserSegment(), c.segment);
        EXPECT_EQ(MonetizationManager::ShouldSpendRuby(),
                  c.segment == MonetizationUserSegment::PreIAP || c.segment == MonetizationUserSegment::IAP);
    }
}

}  // namespace
