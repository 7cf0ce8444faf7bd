// Covers the user-acquisition reporting against a loopback endpoint: the purchase cache and its resends on
// the real-time loop, offline checks, a slow endpoint, the install record's single acceptance, cache
// entries that do not read, the advertising id and test mode, the records' JSON forms, reply parsing and the
// masked token in log lines.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/storage/Preferences.h"
#include "game/core/Constants.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/RuleRecords.h"
#include "game/services/ServerSettings.h"
#include "game/services/ServiceSecrets.h"
#include "game/services/TessraGameUA.h"
#include "game/services/UAConstants.h"
#include "game/services/UANetwork.h"
#include "platform/attribution/Attribution.h"
#include "platform/device/DeviceInfo.h"
#include "platform/reachability/Reachability.h"
#include "support/RawHttpServer.h"

namespace {

using namespace TessraGameUASDK;
using testhttp::RawHttpServer;

// Built from a compile-time constant, so it does not depend on the order in which source files set
// up their globals. TearDown searches the captured log lines for this same text.
const std::string kToken = servicesecrets::kUAToken;

// Acceptance needs the status of 1 in the body as well as the HTTP code; an HTTP 200 alone is not
// enough.
std::string accepted() {
    return RawHttpServer::reply(200, R"({"status":1})");
}
// A refusal still travels as HTTP 200 and is told apart by status 0 in the body. Both arguments
// are pasted into the JSON unescaped, so pass text without quotes or backslashes.
std::string refused(const std::string& code = "E42", const std::string& msg = "bad receipt") {
    return RawHttpServer::reply(200, R"({"status":0,"error_code":")" + code + R"(","msg":")" + msg + R"("})");
}

// The request line's target: "/iap?game_id=...".
std::string targetOf(const std::string& raw) {
    // For "POST /iap?game_id=x HTTP/1.1" the first blank is at 4, so start is 5 and the text up to
    // the next blank is "/iap?game_id=x".
    const size_t start = raw.find(' ') + 1;
    return raw.substr(start, raw.find(' ', start) - start);
}
std::string pathOf(const std::string& raw) {
    const std::string target = targetOf(raw);
    // Without a query, find gives npos and substr returns the whole target, so plain paths work
    // too.
    return target.substr(0, target.find('?'));
}

// The endpoint's script, per path: planned replies in order (accepted when none is left). A held reply is
// given only once the test releases it. Runs on the server's connection threads.
class Endpoint {
public:
    // Replies to one path are used up first in, first out. Plan them before the request can
    // arrive, or it gets the default acceptance.
    void plan(const std::string& path, std::string reply, bool hold = false) {
        std::lock_guard lock(mutex_);
        plans_[path].push_back(Planned{std::move(reply), hold});
    }
    // The flag is not set back, so one call frees the waiting replies and lets later held ones
    // pass at once. Calling it again, as TearDown does after a test's own release, changes
    // nothing.
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    std::string handle(const std::string& raw) {
        std::unique_lock lock(mutex_);
        std::deque<Planned>& queue = plans_[pathOf(raw)];
        Planned next{accepted(), false};
        if (!queue.empty()) {
            // The plan is copied and popped before any waiting, so a second request to the same
            // path takes the next plan while this one is held.
            next = queue.front();
            queue.pop_front();
        }
        // Waiting gives up the mutex, so other connections are still answered and release() can
        // get in. The predicate covers both a release that came earlier and a spurious wake-up.
        if (next.hold) changed_.wait(lock, [this] { return released_; });
        return next.reply;
    }

private:
    struct Planned {
        std::string reply;
        bool hold = false;
    };
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, std::deque<Planned>> plans_;
    bool released_ = false;
};

// Each test gets its own preferences folder, loopback server, engine loop and reporting manager.
// The server answers on its own threads while the test thread steps the loop, so a test has to
// pump frames through one of the helpers below before it looks at the results. Clocks move only by
// the seconds passed to step(), which lets the 10 s checks be tested without waiting for them.
class TessraGameUATest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the lines below because they set process-wide state: preferences,
        // reachability, log level and server settings. TearDown resets again so that little of it
        // leaks into the next test.
        engine::resetProcessState();
        folder = savedstate::makeTempFolder("ua-report");
        engine::preferences().open(folder / "prefs.json");
        platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        platform::deviceInfo().appVersion = "1.4.2";
        Constants::TEST_MODE = true;  // where the build has it: purchases go as "test"
        level = engine::log::level();
        // The lowest level lets the capture see detailed lines too, which widens the token search
        // in TearDown.
        engine::log::setLevel(engine::log::Level::Trace);
        engine::log::setStderrEnabled(false);
        capture = std::make_unique<engine::log::Capture>();
        // Concurrent mode is needed because a held reply blocks its connection thread; the slow
        // endpoint test has a purchase answered while the install request is still held.
        server = std::make_unique<RawHttpServer>(
            [this](const std::string& raw) { return endpoint.handle(raw); }, RawHttpServer::Mode::Concurrent);
        ServerSettings::current().UA_SERVER = server->url("/");
        ServerSettings::current().UA_TOKEN = kToken;
        engineLoop = std::make_unique<engine::Engine>();
        // A borrowed pointer. A test that destroys the manager's object must set it to null, which
        // settle() checks before using it.
        ua = TessraGameUA::getInstance();
    }

    void TearDown() override {
        // Must come first: a handler still waiting on a held reply would otherwise stay blocked
        // while the server is being shut down.
        endpoint.release();
        ua = nullptr;
        engineLoop.reset();
        server.reset();
        // This makes the token search part of each test here. It runs after the engine and server
        // are gone, so lines logged while they shut down are searched too, and before the capture
        // itself is dropped.
        for (const std::string& line : capture->lines())
            EXPECT_EQ(line.find(kToken), std::string::npos) << "a log line holds the access token: " << line;
        capture.reset();
        engine::log::setStderrEnabled(true);
        engine::log::setLevel(level);
        // The time scale is process-wide, and one test leaves it at 0.
        engine::Time::setTimeScale(1);
        platform::deviceInfo().appVersion.clear();
        engine::resetProcessState();
        // The error_code form does not throw, so a folder that cannot be removed does not fail the
        // test.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Lets every open request answer without moving the clocks (15 s of wall time at most).
    void settle() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        engineLoop->step(0);
        while (ua != nullptr && ua->OpenRequests() > 0) {
            // A fatal assertion leaves only this function; the calling test carries on with the
            // failure recorded.
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << "a request never answered";
            // Sleeps until a request thread hands over work or 20 ms pass. The zero-length step
            // then runs that work without bringing the next 10 s check any closer.
            engineLoop->scheduler().waitForMainThreadWork(std::chrono::milliseconds(20));
            engineLoop->step(0);
        }
    }
    // Steps `seconds` of real time in frames of 0.5 s, letting requests answer after each frame.
    void advance(double seconds) {
        // advance(9.5) makes 19 frames and advance(10) makes 20. The small margin keeps rounding
        // in the sum from adding a frame. Settling after each frame matters because a request
        // still open would hold back the resend of its record.
        for (double t = 0; t < seconds - 1e-9; t += 0.5) {
            engineLoop->step(0.5);
            settle();
        }
    }
    // Steps frames without moving the clocks until `done` holds (15 s of wall time at most).
    template <class F>
    bool pumpUntil(F done) {
        // The condition is tested before the time limit, so one that already holds returns without
        // a step. A timeout is only reported through the result, which the caller has to assert.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            engineLoop->scheduler().waitForMainThreadWork(std::chrono::milliseconds(10));
            engineLoop->step(0);
        }
        return true;
    }
    // Waits until the endpoint holds `count` requests, without moving the clocks.
    void waitForRequests(size_t count) {
        // Use this rather than settle() when a reply is held, since settle() would wait for that
        // open request until its limit. The final check fails on too many requests as well as on
        // too few.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (server->requests().size() < count && std::chrono::steady_clock::now() < limit) {
            engineLoop->scheduler().waitForMainThreadWork(std::chrono::milliseconds(10));
            engineLoop->step(0);
        }
        ASSERT_EQ(server->requests().size(), count);
    }

    // Held requests are included: the server lists a request before its reply is given, which the
    // slow endpoint test depends on.
    std::vector<std::string> requestsTo(const std::string& path) const {
        std::vector<std::string> found;
        for (const std::string& raw : server->requests())
            if (pathOf(raw) == path) found.push_back(raw);
        return found;
    }
    static std::string pref(const char* key) { return engine::preferences().GetString(key); }
    // The default makes a missing list and an empty one read alike, so a check against "[]" does
    // not tell them apart.
    static std::string idList() {
        return engine::preferences().GetString(UANetwork::IAP_DATA_NEED_SEND, "[]");
    }
    static PurchaseItemData purchase(const std::string& transactionId, double price = 4.99) {
        return PurchaseItemData("gem_pack_1", "rcpt-1", price, "EUR", transactionId);
    }
    // Goes straight into the cache in the tests that use it, without a first send. The price is
    // text here, unlike the number that purchase() takes.
    static UAPurchaseData record(const std::string& transactionId) {
        UAPurchaseData data;
        data.userId = "adid-7";
        data.iapId = "gem_pack_1";
        data.price = "1.99";
        data.transactionId = transactionId;
        return data;
    }
    bool logged(const std::string& text) const { return capture->contains(text); }
    std::string base() const { return server->url(""); }

    std::filesystem::path folder;
    engine::log::Level level = engine::log::Level::Info;
    engine::log::TestModeLog testModeLog;  // the reporting's own log lines are test-mode lines
    std::unique_ptr<engine::log::Capture> capture;
    // Declared before the server so that it is destroyed after it; the server's handler calls into
    // this object.
    Endpoint endpoint;
    std::unique_ptr<RawHttpServer> server;
    std::unique_ptr<engine::Engine> engineLoop;
    TessraGameUA* ua = nullptr;
};

TEST_F(TessraGameUATest, ARefusedPurchaseIsListedOnceResentEveryTenRealSecondsAndDroppedOnceAccepted) {
    // Two refusals are planned, so the first send and the first resend fail and the third request
    // meets an empty plan, which means acceptance.
    endpoint.plan("/iap", refused());
    endpoint.plan("/iap", refused());
    ua->InitSDK(TessraGameUA::GAME_ID, kToken);
    settle();
    EXPECT_TRUE(server->requests().empty()) << "nothing is recorded yet";

    ua->SendPurchase(purchase("GPA.1-T1"), "adid-7");
    settle();
    ASSERT_EQ(requestsTo("/iap").size(), 1u);
    const std::string first = requestsTo("/iap")[0];
    const std::string body =
        R"({"userId":"adid-7","iapId":"gem_pack_1","receipt":"rcpt-1","price":4.99,"isoCode":"EUR",)"
        R"("transactionId":"GPA.1-T1"})";
    EXPECT_EQ(testhttp::bodyOf(first), body);
    // The real request line carries the token in full, while the log line checked below must show
    // *** in its place.
    EXPECT_EQ(first.substr(0, first.find("\r\n")),
              "POST /iap?game_id=tarn_velvet_opus&token=" + kToken + "&app_version=1.4.2 HTTP/1.1");
    bool json = false;
    for (const std::string& line : testhttp::headerLines(first))
        json = json || line == "Content-Type: application/json";
    EXPECT_TRUE(json);
    EXPECT_EQ(idList(), R"(["GPA.1-T1"])");
    EXPECT_EQ(pref("GPA.1-T1"), body);
    EXPECT_TRUE(logged("UATool_API: Server error - URL: " + base() +
                       "/iap?game_id=tarn_velvet_opus&token=***&app_version=1.4.2 - error_code: E42 - Msg: "
                       "bad receipt"));

    // The loop runs on real time: at time scale 0 it still checks every 10 s.
    engine::Time::setTimeScale(0);
    // The split pins the check to its interval: 19 frames bring no resend, and the 20th, at 10 s,
    // does.
    advance(9.5);
    EXPECT_EQ(requestsTo("/iap").size(), 1u);
    advance(0.5);
    ASSERT_EQ(requestsTo("/iap").size(), 2u);
    EXPECT_EQ(testhttp::bodyOf(requestsTo("/iap")[1]), body);
    EXPECT_EQ(idList(), R"(["GPA.1-T1"])") << "a second failure does not list the id twice";
    EXPECT_EQ(pref("GPA.1-T1"), body);

    // The third request is accepted, which must remove both the id from the list and the record
    // stored under that id.
    advance(10);
    ASSERT_EQ(requestsTo("/iap").size(), 3u);
    EXPECT_EQ(idList(), "[]");
    EXPECT_FALSE(engine::preferences().HasKey("GPA.1-T1"));
    advance(30);
    EXPECT_EQ(requestsTo("/iap").size(), 3u);
    // Still zero because frames before the scale change had no length and those after it were
    // scaled by 0. The resends above therefore cannot have come from scaled time.
    EXPECT_EQ(engine::Time::time(), 0.0);
}

TEST_F(TessraGameUATest, OfflineChecksSendNothingAndChangeNothing) {
    const std::string user = R"({"gameId":"tarn_velvet_opus","userId":"adid-1"})";
    // A saved install without the sent flag counts as waiting, so this test starts with one
    // install and one purchase to deliver.
    engine::preferences().SetString(UAConstants::UA_SAVED_GAME_USER, user);
    UANetwork::AddTransactionToCache(record("T-2"));
    const std::string cached = pref("T-2");
    platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);

    ua->InitSDK(TessraGameUA::GAME_ID, kToken);
    // Covers the check at the start and those at 10, 20 and 30 s, all offline. The 5 s further
    // down reach the check at 40 s, which sends both records.
    advance(35);
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(pref(UAConstants::UA_SAVED_GAME_USER), user);
    EXPECT_FALSE(engine::preferences().HasKey(UAConstants::UA_SENT_TO_SERVER));
    EXPECT_EQ(idList(), R"(["T-2"])");
    EXPECT_EQ(pref("T-2"), cached);

    platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    advance(5);
    EXPECT_EQ(requestsTo("/user-acquisition").size(), 1u);
    EXPECT_EQ(requestsTo("/iap").size(), 1u);
    EXPECT_EQ(engine::preferences().GetInt(UAConstants::UA_SENT_TO_SERVER), 1);
    EXPECT_EQ(idList(), "[]");
}

TEST_F(TessraGameUATest, WhileASlowEndpointHoldsARequestNoSecondCopyIsPosted) {
    // The install is held from the start. The purchase is refused once, which puts it in the
    // cache, and its resend is then held as well.
    endpoint.plan("/user-acquisition", accepted(), true);
    endpoint.plan("/iap", refused());
    endpoint.plan("/iap", accepted(), true);
    ua->InitSDK(TessraGameUA::GAME_ID, kToken);
    platform::AttributionRecord attribution;
    attribution.network = "Organic";
    ua->RecordInstall("adid-1", attribution);  // posted at once, and held
    ua->SendPurchase(purchase("T-3"), "adid-1");
    // settle() cannot be used here because the held install request stays open.
    ASSERT_TRUE(pumpUntil([] { return idList() == R"(["T-3"])"; }));

    for (int i = 0; i < 20; ++i)
        engineLoop->step(0.5);  // the check at 10 s resends the cached purchase; the endpoint holds it too
    // One install and two purchase requests: the refused one and its resend at 10 s.
    waitForRequests(3);
    EXPECT_TRUE(ua->InFlight(TessraGameUA::PurchaseKey("T-3")));
    EXPECT_TRUE(ua->InFlight(TessraGameUA::InstallKey()));

    // Moves real time from 10 s to 60 s, so the checks at 20, 30, 40, 50 and 60 s all find both
    // records still in flight and must skip them.
    for (int i = 0; i < 50; ++i)
        engineLoop->step(1.0);                                    // five more checks while both are held
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // time for a stray copy to arrive
    EXPECT_EQ(requestsTo("/user-acquisition").size(), 1u);
    EXPECT_EQ(requestsTo("/iap").size(), 2u);
    // The purchase stays cached while its resend is open; it may go only on acceptance, or an
    // unanswered request would lose it.
    EXPECT_EQ(idList(), R"(["T-3"])");
    EXPECT_TRUE(logged("UASDK: the last request of this record is still open: iap"));

    endpoint.release();
    settle();
    EXPECT_EQ(idList(), "[]");
    EXPECT_FALSE(engine::preferences().HasKey("T-3"));
    EXPECT_EQ(engine::preferences().GetInt(UAConstants::UA_SENT_TO_SERVER), 1);
    advance(20);
    EXPECT_EQ(server->requests().size(), 3u);
}

TEST_F(TessraGameUATest, AnAcceptedInstallIsNeverPostedAgain) {
    ua->InitSDK(TessraGameUA::GAME_ID, kToken);
    platform::AttributionRecord attribution;
    attribution.adid = "a-9";
    attribution.network = "Google Ads";
    attribution.campaign = "spring";
    attribution.creative = "banner-2";
    attribution.trackerName = "Google Ads::spring";
    attribution.costAmount = 0.25;
    attribution.costCurrency = "USD";
    ua->RecordInstall("adid-1", attribution);
    settle();
    ASSERT_EQ(requestsTo("/user-acquisition").size(), 1u);
    // The attribution record travels as JSON text inside a JSON string, so the backslashes in this
    // raw literal are really part of the body. The cost of 0.25 is written as text in it.
    const std::string raw =
        R"({\"adid\":\"a-9\",\"network\":\"Google Ads\",\"adgroup\":\"\",\"campaign\":\"spring\",)"
        R"(\"creative\":\"banner-2\",\"clickLabel\":\"\",\"trackerName\":\"Google Ads::spring\",)"
        R"(\"trackerToken\":\"\",\"costType\":\"\",\"costAmount\":\"0.25\",\"costCurrency\":\"USD\"})";
    EXPECT_EQ(testhttp::bodyOf(requestsTo("/user-acquisition")[0]),
              R"({"gameId":"tarn_velvet_opus","userId":"adid-1","network":"Google Ads","campaign":"spring",)"
              R"("adgroup":"","creative":"banner-2","platform":"android","source":"Adjust","rawData":")" +
                  raw + R"("})");
    // This flag, not the removal of the saved record, is what stops later sends: the record is
    // still stored and gets replaced below.
    EXPECT_EQ(engine::preferences().GetInt(UAConstants::UA_SENT_TO_SERVER), 1);

    // A later install replaces the stored text, from either source, but is never sent.
    nlohmann::ordered_json second{{"network_id", 12}, {"campaign_id", "c-1"}, {"site", nullptr}};
    // The map form takes network and campaign from network_id and campaign_id. The number 12
    // becomes the text "12", missing fields become empty, and rawData keeps the map as given,
    // including the null.
    ua->RecordInstall("adid-2", second);
    EXPECT_EQ(
        pref(UAConstants::UA_SAVED_GAME_USER),
        R"({"gameId":"tarn_velvet_opus","userId":"adid-2","network":"12","campaign":"c-1","adgroup":"",)"
        R"("creative":"","platform":"android","source":"Kochava",)"
        R"("rawData":"{\"network_id\":12,\"campaign_id\":\"c-1\",\"site\":null}"})");
    // An empty map is still an install: with no network_id, the network falls back to the source's
    // name.
    ua->RecordInstall("adid-3", nlohmann::ordered_json::object());
    EXPECT_NE(pref(UAConstants::UA_SAVED_GAME_USER).find(R"("network":"Kochava")"), std::string::npos);
    ua->RecordInstall("adid-4", nlohmann::ordered_json::array());  // no map: ignored
    EXPECT_NE(pref(UAConstants::UA_SAVED_GAME_USER).find("adid-3"), std::string::npos);
    // Four more checks pass with a saved install at hand, and the sent flag holds it back each
    // time.
    advance(40);
    EXPECT_EQ(requestsTo("/user-acquisition").size(), 1u);
}

TEST_F(TessraGameUATest, CachedIdsWithoutARecordAreDroppedAndUnreadableOnesSkipped) {
    UANetwork::AddTransactionToCache(record("A"));
    UANetwork::AddTransactionToCache(record("A"));
    EXPECT_EQ(idList(), R"(["A"])") << "listed once";
    UANetwork::AddTransactionToCache(record("B"));
    UANetwork::AddTransactionToCache(record("C"));
    UANetwork::AddTransactionToCache(record("D"));
    // Leaves one entry of each kind: A reads, B has no record, C is broken JSON and D is a JSON
    // null. Loading returns A alone and takes only B off the list, so C and D stay listed although
    // they are skipped.
    engine::preferences().DeleteKey("B");           // its record preference was deleted
    engine::preferences().SetString("C", "{oops");  // not JSON
    engine::preferences().SetString("D", "null");   // parses to nothing
    const std::vector<UAPurchaseData> loaded = UANetwork::LoadListCachedIAP();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].transactionId, "A");
    EXPECT_EQ(loaded[0].price, "1.99");
    EXPECT_EQ(idList(), R"(["A","C","D"])");
    EXPECT_TRUE(logged("UASDK: the cached purchase C does not read"));

    UANetwork::RemoveTransactionFromCache("A");
    EXPECT_EQ(idList(), R"(["C","D"])");
    EXPECT_FALSE(engine::preferences().HasKey("A"));

    // The transaction id doubles as the preference key, so a record without one is neither listed
    // nor stored.
    UAPurchaseData nameless = record("");
    UANetwork::AddTransactionToCache(nameless);  // no key to store it under
    EXPECT_EQ(idList(), R"(["C","D"])");
    EXPECT_FALSE(engine::preferences().HasKey(""));
}

TEST_F(TessraGameUATest, AnUnreadableIdListIsLoggedAndNeverStopsTheLoop) {
    // Broken JSON, JSON that is not an array, and an array with an entry that is not text. The
    // last one does contain "ok", yet removing "ok" must not touch it, because a list is read as a
    // whole or not at all.
    const char* lists[] = {"{oops", R"({"a":1})", R"(["ok", 3])"};
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        engine::preferences().SetString(UANetwork::IAP_DATA_NEED_SEND, list);
        EXPECT_TRUE(UANetwork::LoadListCachedIAP().empty());
        UANetwork::RemoveTransactionFromCache("ok");
        EXPECT_EQ(idList(), list) << "removing leaves a list it cannot read as it is";
    }
    // The saved install is the probe: its request can only appear if the check gets past the
    // unreadable list.
    engine::preferences().SetString(UAConstants::UA_SAVED_GAME_USER, R"({"gameId":"g"})");
    ua->InitSDK(TessraGameUA::GAME_ID, kToken);
    settle();
    EXPECT_EQ(requestsTo("/user-acquisition").size(), 1u) << "the check went on past the list";
    EXPECT_TRUE(logged("UASDK: the list of unsent purchases does not read"));

    // A purchase refused now starts a new list rather than being lost.
    endpoint.plan("/iap", refused());
    ua->SendPurchase(purchase("T-5"), "adid-1");
    settle();
    // Adding replaces an unreadable list, whereas removing leaves it alone. The "ok" from the old
    // text is not carried over.
    EXPECT_EQ(idList(), R"(["T-5"])");
}

TEST_F(TessraGameUATest, InTestModeAPurchaseGoesAsTestWithoutAnIdQuery) {
    // In a release build the assignment in SetUp does not take effect, so the rest of the test
    // would not apply.
    if (Constants::IS_RELEASE_BUILD) {
        EXPECT_FALSE(Constants::TEST_MODE) << "release builds refuse test mode, so purchases ask for the id";
        return;
    }
    auto& sdk = platform::attributionStandIn();
    // With an id already stored, the body must still say "test": test mode wins over the stored id
    // as well as over a query.
    engine::preferences().SetString(UAConstants::UA_ADVERTISING_ID, "gaid-stored");
    ua->SendPurchase(purchase("T-6"));
    settle();
    ASSERT_EQ(requestsTo("/iap").size(), 1u);
    EXPECT_NE(testhttp::bodyOf(requestsTo("/iap")[0]).find(R"({"userId":"test",)"), std::string::npos);
    EXPECT_TRUE(sdk.adIdCall.calls().empty());
}

TEST_F(TessraGameUATest, OutsideTestModeTheAdvertisingIdIsAskedOnceAndKept) {
    Constants::TEST_MODE = false;
    auto& sdk = platform::attributionStandIn();
    sdk.adIdCall.answer("gaid-55");
    ua->SendPurchase(purchase("T-7"));
    settle();
    ua->SendPurchase(purchase("T-8"));
    settle();
    ASSERT_EQ(requestsTo("/iap").size(), 2u);
    for (const std::string& raw : requestsTo("/iap"))
        EXPECT_NE(testhttp::bodyOf(raw).find(R"({"userId":"gaid-55",)"), std::string::npos);
    // Two purchases but one query, since the second takes its id from the preference that the
    // first one stored.
    EXPECT_EQ(sdk.adIdCall.calls().size(), 1u);
    EXPECT_EQ(pref(UAConstants::UA_ADVERTISING_ID), "gaid-55");

    // A failed query goes on without an id and keeps nothing, so the next record asks again.
    engine::preferences().DeleteKey(UAConstants::UA_ADVERTISING_ID);
    sdk.adIdCall.fail("no advertising service");
    platform::AttributionRecord attribution;
    ua->RecordUA(attribution);
    settle();
    ASSERT_EQ(requestsTo("/user-acquisition").size(), 1u);
    EXPECT_NE(testhttp::bodyOf(requestsTo("/user-acquisition")[0]).find(R"("userId":"")"), std::string::npos);
    EXPECT_FALSE(engine::preferences().HasKey(UAConstants::UA_ADVERTISING_ID));
    EXPECT_EQ(sdk.adIdCall.calls().size(), 2u);
}

TEST_F(TessraGameUATest, WithoutABaseAddressTheLoopRunsAndSendsNothing) {
    ServerSettings::current().UA_SERVER.clear();
    ua->InitSDK(TessraGameUA::GAME_ID, kToken);
    ua->SendPurchase(purchase("T-9"), "adid-1");
    // Checked without a step in between: with no address to post to, the purchase is cached during
    // the call itself.
    EXPECT_EQ(idList(), R"(["T-9"])") << "kept for later";
    advance(30);
    EXPECT_TRUE(server->requests().empty());

    // The address is read when a request is made, so a change after the start takes effect at the
    // next check. It has no trailing slash, unlike the one in SetUp, and both must lead to the
    // path /iap.
    ServerSettings::current().UA_SERVER = server->url("");
    advance(10);
    EXPECT_EQ(requestsTo("/iap").size(), 1u);
    EXPECT_EQ(idList(), "[]");
}

TEST_F(TessraGameUATest, ARequestOpenWhenTheManagerGoesAnswersNoOne) {
    endpoint.plan("/iap", accepted(), true);
    ua->InitSDK(TessraGameUA::GAME_ID, kToken);
    UANetwork::AddTransactionToCache(record("T-10"));
    ua->CheckReSendMissingRequest();
    waitForRequests(1);
    // The pointer is cleared along with the object, and the step lets the loop carry out the
    // removal before the held reply is released.
    engine::destroy(&ua->gameObject());
    ua = nullptr;
    engineLoop->step(0);
    endpoint.release();
    // Gives the late acceptance up to 200 ms to arrive. It must not touch the cache once its
    // manager is gone.
    engineLoop->scheduler().waitForMainThreadWork(std::chrono::milliseconds(200));
    engineLoop->step(0);
    EXPECT_EQ(idList(), R"(["T-10"])") << "still cached for the next run";
}

TEST_F(TessraGameUATest, PurchaseRecordsKeepTheirFieldOrderAndThePricesDecimalText) {
    struct Case {
        double price;
        const char* text;
    } cases[] = {
        {4.99, "4.99"},  {0.1, "0.1"},   {1000, "1000"},      {19.999, "19.999"},
        {1e21, "1e+21"}, {-0.5, "-0.5"}, {std::nan(""), "0"}, {std::numeric_limits<double>::infinity(), "0"}};
    // The price is kept as text but written to JSON as a bare number, so 4.99 must not turn into a
    // longer decimal. JSON has no form for NaN or infinity, and both become 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UAPurchaseData data;
        data.price = UAPurchaseData::PriceText(c.price);
        EXPECT_EQ(data.price, c.text);
        const std::string json = data.ToJson();
        EXPECT_EQ(json, std::string(R"({"userId":"","iapId":"","receipt":"","price":)") + c.text +
                            R"(,"isoCode":"","transactionId":""})");
        const auto back = UAPurchaseData::FromJson(json);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->ToJson(), json) << "reads back to the same text";
    }

    // Quotes and line breaks in ids and receipts have to be escaped on writing and come back
    // unchanged.
    UAPurchaseData quoted = record("T-\"11\"");
    quoted.receipt = "{\"Store\":\"GooglePlay\"}\n";
    const auto back = UAPurchaseData::FromJson(quoted.ToJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->receipt, quoted.receipt);
    EXPECT_EQ(back->transactionId, quoted.transactionId);

    UAPurchaseData bad;
    bad.price = "4,99";  // not a JSON number: the record stays valid JSON
    EXPECT_NE(bad.ToJson().find(R"("price":0,)"), std::string::npos);

    // Three outcomes to keep apart: null gives no record, missing or unknown fields are tolerated
    // with the price defaulting to "0", and wrong types or broken JSON throw. Callers have to
    // handle the last case.
    EXPECT_FALSE(UAPurchaseData::FromJson("null").has_value());
    const auto sparse = UAPurchaseData::FromJson(R"({"transactionId":"x","extra":[1]})");
    ASSERT_TRUE(sparse.has_value());
    EXPECT_EQ(sparse->price, "0");
    for (const char* text : {R"({"price":"4.99"})", R"({"iapId":5})", "[1]", "{"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(UAPurchaseData::FromJson(text), std::exception);
    }
}

TEST_F(TessraGameUATest, OnlyATwoHundredReplyWithStatusOneIsAccepted) {
    // Acceptance takes a 2xx code together with a numeric status of 1. The 201 row passes, while
    // the text "1" and a 500 with status 1 do not. The body is handed back for the 2xx rows,
    // readable or not, and is dropped for the others.
    struct Case {
        const char* name;
        std::optional<int32_t> status;  // none: no response arrived
        const char* body;
        bool ok;
        bool keepsText;
        const char* logLine;  // part of the error line written
    } cases[] = {
        {"accepted", 200, R"({"status":1})", true, true, nullptr},
        {"created", 201, R"({"status":1,"id":7})", true, true, nullptr},
        {"refused", 200, R"({"status":0,"error_code":7,"msg":"dup"})", false, true,
         " - error_code: 7 - Msg: dup"},
        {"status as text", 200, R"({"status":"1"})", false, true, "UATool_API: Server error"},
        {"not an object", 200, "[1]", false, true, "UATool_API: Server error"},
        {"not JSON", 200, "<html>", false, true, "UATool_API: Data exception - URL: "},
        {"server error", 500, R"({"status":1})", false, false, " ErrorCode:500 ErrorMsg: HTTP 500"},
        {"redirect", 302, "", false, false, "UATool_API: Network error"},
        {"no connection", std::nullopt, "", false, false, " ErrorCode:0 ErrorMsg: connect"},
    };
    // The second argument asks for the form with the masked token, the only form that may go into
    // a log line.
    const std::string logUrl = ua->RequestUrl(UANetwork::PATH_IAP, true);
    EXPECT_EQ(ua->RequestUrl(UANetwork::PATH_IAP, true).find(kToken), std::string::npos);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::http::Result result;
        if (c.status) {
            result.response = platform::http::Response{*c.status, c.body};
        } else {
            result.failure = platform::http::Failure::Connect;
        }
        const auto [ok, text] = UANetwork::ParseServerCallback(logUrl, "{}", result);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(text, c.keepsText ? std::string(c.body) : std::string());
        if (c.logLine) {
            EXPECT_TRUE(logged(c.logLine));
        }
    }
}

TEST_F(TessraGameUATest, TheSampleSendsPostTheirFixedRecords) {
    endpoint.plan("/user-acquisition", RawHttpServer::reply(200, R"({"status":1,"success":1})"));
    // The second sample meets a 503, so both the success and the failure line get logged.
    endpoint.plan("/user-acquisition", RawHttpServer::reply(503, ""));
    ua->InitSDK(TessraGameUA::GAME_ID, kToken);
    UANetwork::TestSend();
    settle();
    UANetwork::TestSend();
    settle();
    ASSERT_EQ(requestsTo("/user-acquisition").size(), 2u);
    EXPECT_EQ(
        testhttp::bodyOf(requestsTo("/user-acquisition")[0]),
        R"({"gameId":"quillmere","userId":"6f1c2b7e-93a4-4d0b-8e15-2c7a9d40b3f8","network":"Organic",)"
        R"("campaign":"","adgroup":"","creative":"","platform":"android","source":"Adjust","rawData":"{}"})");
    EXPECT_TRUE(logged("Test send ok"));
    EXPECT_TRUE(logged("Test send failed"));

    UANetwork::TestSendIAP();
    settle();
    ASSERT_EQ(requestsTo("/iap").size(), 1u);
    const auto sent = UAPurchaseData::FromJson(testhttp::bodyOf(requestsTo("/iap")[0]));
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->transactionId.size(), 36u);
    // The transaction id is not known beforehand, so it is read from the body and put into the
    // expected text; only its length of 36 is fixed.
    EXPECT_EQ(sent->ToJson(), R"({"userId":"","iapId":"","receipt":"","price":0,"isoCode":"",)"
                              R"("transactionId":")" +
                                  sent->transactionId + R"("})");
}

TEST_F(TessraGameUATest, OneInstanceOnItsOwnObjectAndASecondStartKeepsOneLoop) {
    EXPECT_EQ(ua->gameObject().name(), "TessraGameUA");
    EXPECT_EQ(TessraGameUA::getInstance(), ua);
    ua->InitSDK(TessraGameUA::GAME_ID, kToken);
    const size_t pending = engineLoop->scheduler().pendingDelayedCalls();
    ua->InitSDK(TessraGameUA::GAME_ID, kToken);
    // Counting the timers is the direct proof. Request counts alone could miss a second loop,
    // because a copy posted while the first is open is held back.
    EXPECT_EQ(engineLoop->scheduler().pendingDelayedCalls(), pending);
    UANetwork::AddTransactionToCache(record("T-12"));
    endpoint.plan("/iap", refused());
    advance(10);
    EXPECT_EQ(requestsTo("/iap").size(), 1u);
    advance(10);
    EXPECT_EQ(requestsTo("/iap").size(), 2u);
}

}  // namespace
