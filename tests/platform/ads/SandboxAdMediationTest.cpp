// Covers the test-ad mode of the desktop's ad mediation: loads that fill at once, a show handed to the
// presenter and its events in the SDK's order once the player closes it (the reward only for a rewarded ad
// whose countdown ran out), one report per show, and the shows it refuses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdMediation.h"
#include "platform/ads/SandboxAdMediation.h"

namespace {

using platform::AdFormat;
using platform::AdInfo;
using platform::SandboxAdMediation;
using platform::TestAd;

// The events of both formats as one list, each "<format> <event>" ("<format> failed: <error>").
struct EventLog {
    std::vector<std::string> events;

    // The handlers keep a pointer to this log, so the log must outlive every service that may
    // still call them. The prefix is copied into each handler, so one log can serve both formats.
    platform::AdListener listenerFor(AdFormat format) {
        const std::string prefix = format == AdFormat::Rewarded ? "rewarded " : "inter ";
        platform::AdListener listener;
        // Makes a handler for the events that share one signature. The failed display also carries
        // an error text, so it gets its own handler below.
        const auto note = [this, prefix](const char* what) {
            return
                [this, prefix, what](const std::string&, const AdInfo&) { events.push_back(prefix + what); };
        };
        listener.loaded = note("loaded");
        listener.displayed = note("displayed");
        listener.hidden = note("hidden");
        listener.rewardReceived = note("reward");
        listener.revenuePaid = note("revenue");
        listener.displayFailed = [this, prefix](const std::string&, const std::string& error, const AdInfo&) {
            events.push_back(prefix + "failed: " + error);
        };
        return listener;
    }
    // Hands over the events and leaves the list empty, so each check sees only what happened since
    // the one before it.
    std::vector<std::string> take() {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }
};

// The ads handed to the screen, each with the close it answers to.
struct Screen {
    // An ad as the presenter received it, with the callback that ends it. The callback's argument
    // says whether the countdown was watched to its end.
    struct Shown {
        TestAd ad;
        std::function<void(bool)> closed;
    };
    std::vector<Shown> shown;

    // Only stores the ad and its callback. The ad therefore stays on screen until a test calls
    // closed, which lets the tests look at the state in between.
    platform::TestAdPresenter presenter() {
        return [this](const TestAd& ad, std::function<void(bool)> closed) {
            shown.push_back({ad, std::move(closed)});
        };
    }
};

class SandboxAdMediationTest : public ::testing::Test {
protected:
    SandboxAdMediationTest() {
        sdk.setListener(AdFormat::Rewarded, log.listenerFor(AdFormat::Rewarded));
        sdk.setListener(AdFormat::Interstitial, log.listenerFor(AdFormat::Interstitial));
    }

    // The order of these members matters. The service takes its presenter from screen and its
    // listeners write to log, so it is created last and destroyed first.
    EventLog log;
    Screen screen;
    SandboxAdMediation sdk{screen.presenter(), 4.0};
};

using Events = std::vector<std::string>;

TEST_F(SandboxAdMediationTest, ALoadFillsAtOnceAndAShowWaitsOnScreenForItsClose) {
    EXPECT_FALSE(sdk.isReady(AdFormat::Rewarded, "unit-r"));
    bool started = false;
    // The handler runs inside initialize, before that call returns, and may already load an ad.
    // That is why the checks below need no waiting.
    sdk.setInitializedHandler([this, &started] {
        started = true;
        sdk.load(AdFormat::Rewarded, "unit-r");
    });
    sdk.initialize();
    EXPECT_TRUE(started);
    EXPECT_TRUE(sdk.initialized());
    EXPECT_EQ(log.take(), Events{"rewarded loaded"});
    EXPECT_TRUE(sdk.isReady(AdFormat::Rewarded, "unit-r"));
    EXPECT_FALSE(sdk.isReady(AdFormat::Interstitial, "unit-i")) << "each format loads on its own";

    sdk.show(AdFormat::Rewarded, "unit-r", "quick_patrol");
    EXPECT_EQ(log.take(), Events{"rewarded displayed"}) << "nothing more until the player closes it";
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown[0].ad.format, AdFormat::Rewarded);
    EXPECT_EQ(screen.shown[0].ad.placement, "quick_patrol");
    // The 4 seconds given to the service's constructor travel with each ad to the screen.
    EXPECT_EQ(screen.shown[0].ad.countdownSeconds, 4.0);
    EXPECT_TRUE(sdk.onScreen(AdFormat::Rewarded));
    EXPECT_FALSE(sdk.isReady(AdFormat::Rewarded, "unit-r")) << "the show used the loaded ad";

    screen.shown[0].closed(true);
    // The reward comes before the hidden event, so a listener already knows about it when the ad
    // goes away.
    EXPECT_EQ(log.take(), (Events{"rewarded reward", "rewarded hidden"}));
    EXPECT_FALSE(sdk.onScreen(AdFormat::Rewarded));
    // Later calls of the same callback are ignored whatever they pass, so one show cannot pay its
    // reward twice.
    screen.shown[0].closed(true);
    screen.shown[0].closed(false);
    EXPECT_TRUE(log.take().empty()) << "one report per show";
}

TEST_F(SandboxAdMediationTest, TheCloseSendsTheRewardOnlyForARewardedAdWatchedToTheEnd) {
    struct Case {
        const char* name;
        AdFormat format;
        bool watched;
        Events afterClose;
    };
    // The reward needs both a rewarded format and a full watch. The other three combinations
    // report only that the ad was hidden.
    const Case cases[] = {
        {"rewarded, watched", AdFormat::Rewarded, true, {"rewarded reward", "rewarded hidden"}},
        {"rewarded, closed early", AdFormat::Rewarded, false, {"rewarded hidden"}},
        {"interstitial, watched", AdFormat::Interstitial, true, {"inter hidden"}},
        {"interstitial, closed early", AdFormat::Interstitial, false, {"inter hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string prefix = c.format == AdFormat::Rewarded ? "rewarded " : "inter ";
        // Each case uses up its own loaded ad. Closing that ad frees its format, so the next case
        // of the same format can be shown.
        sdk.load(c.format, "unit");
        sdk.show(c.format, "unit", "place");
        EXPECT_EQ(log.take(), (Events{prefix + "loaded", prefix + "displayed"}));
        ASSERT_FALSE(screen.shown.empty());
        screen.shown.back().closed(c.watched);
        EXPECT_EQ(log.take(), c.afterClose);
        EXPECT_FALSE(sdk.onScreen(c.format));
    }
}

TEST_F(SandboxAdMediationTest, AShowWithoutALoadedAdOrAScreenFailsToDisplay) {
    // A show with nothing loaded is reported through the failure event and never reaches the
    // presenter.
    sdk.show(AdFormat::Rewarded, "unit", "nothing_loaded");
    EXPECT_EQ(log.take(), Events{"rewarded failed: no ad loaded"});
    EXPECT_TRUE(screen.shown.empty());

    // One rewarded ad on screen: a second one is refused, while an interstitial may still show.
    sdk.load(AdFormat::Rewarded, "unit");
    sdk.show(AdFormat::Rewarded, "unit", "first");
    // Loading is allowed while an ad of the same format is on screen; only the show that follows
    // is refused.
    sdk.load(AdFormat::Rewarded, "unit");
    sdk.show(AdFormat::Rewarded, "unit", "second");
    sdk.load(AdFormat::Interstitial, "unit");
    sdk.show(AdFormat::Interstitial, "unit", "home");
    EXPECT_EQ(log.take(), (Events{"rewarded loaded", "rewarded displayed", "rewarded loaded",
                                  "rewarded failed: an ad of this format is already on screen",
                                  "inter loaded", "inter displayed"}));
    // The first rewarded ad and the interstitial reached the screen, and the refused one did not,
    // so the interstitial has index 1.
    ASSERT_EQ(screen.shown.size(), 2u);
    EXPECT_EQ(screen.shown[1].ad.format, AdFormat::Interstitial);
    EXPECT_TRUE(sdk.isReady(AdFormat::Rewarded, "unit")) << "the refused show kept its loaded ad";

    // Without a presenter a load still fills, and the missing screen is reported only when an ad
    // is to be shown.
    SandboxAdMediation blind(nullptr);
    EventLog blindLog;
    blind.setListener(AdFormat::Rewarded, blindLog.listenerFor(AdFormat::Rewarded));
    blind.load(AdFormat::Rewarded, "unit");
    blind.show(AdFormat::Rewarded, "unit", "place");
    EXPECT_EQ(blindLog.take(), (Events{"rewarded loaded", "rewarded failed: no test-ad screen installed"}));
}

TEST(SandboxAdMediationLifetimeTest, AClosedAdOutlivingItsServiceReportsNothing) {
    EventLog log;
    Screen screen;
    {
        // The service lives only inside this block, while the screen keeps the ad's callback
        // beyond it.
        SandboxAdMediation sdk(screen.presenter());
        sdk.setListener(AdFormat::Rewarded, log.listenerFor(AdFormat::Rewarded));
        sdk.load(AdFormat::Rewarded, "unit");
        sdk.show(AdFormat::Rewarded, "unit", "place");
        // No countdown was given here, so the ad carries the default one.
        EXPECT_EQ(screen.shown.at(0).ad.countdownSeconds, SandboxAdMediation::kDefaultCountdownSeconds);
    }
    // Throws away the loaded and displayed events, so that only what the late close might add is
    // checked.
    log.take();
    // The callback must notice that its service is gone: it may neither touch the destroyed object
    // nor send a reward or a hidden event.
    screen.shown.at(0).closed(true);
    EXPECT_TRUE(log.take().empty());
}

}  // namespace
