// Named notifications: delivery order, changes to the observers during a post, subscriptions and data.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/notify/NotificationCenter.h"

namespace {

using engine::Notification;
using engine::NotificationCenter;
using engine::NotificationData;
using engine::Subscription;

// Posts named notifications to observers that push labels into a shared list, so the order and
// number of calls can be compared afterwards. AddObserver returns a Subscription that the test has
// to hold, because destroying, resetting or reassigning it ends the registration. PostNotification
// runs the handlers before it returns and reports how many it called. The fixture gives its tests
// a fresh center and list, while the NotificationCenterLife tests get their center elsewhere, as
// they end its life during the test or use the process-wide one.
class NotificationCenterTest : public ::testing::Test {
protected:
    // An observer that records its label when called.
    engine::NotificationHandler record(std::string label) {
        // The label is copied into the handler, but the list is reached through the fixture
        // pointer, so the handler must not run after the test has ended.
        return [this, label](const Notification&) { calls.push_back(label); };
    }

    NotificationCenter center;
    std::vector<std::string> calls;
};

TEST_F(NotificationCenterTest, DeliversInRegistrationOrderToThatNameOnly) {
    // Each result is kept in a named variable: a discarded Subscription would be destroyed at the
    // end of the statement and take its registration with it.
    auto a = center.AddObserver("OnUpdateMoney", record("a"));
    auto b = center.AddObserver("OnUpdateMoney", record("b"));
    auto other = center.AddObserver("OnReloadHero", record("other"));
    // A repeated label is still a registration of its own, so one post gives a, b, a and a count
    // of 3.
    auto again = center.AddObserver("OnUpdateMoney", record("a"));

    EXPECT_EQ(center.PostNotification("OnUpdateMoney"), 3u);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
    // Names match by exact case, so this post reaches nobody and the list stays at three entries.
    EXPECT_EQ(center.PostNotification("onupdatemoney"), 0u);
    EXPECT_EQ(center.PostNotification("Nobody"), 0u);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(NotificationCenterTest, CarriesSenderAndData) {
    int popup = 0;
    std::optional<Notification> seen;
    // The handler copies the whole notification, because the data passed to the post is a
    // temporary that is gone when the checks below run.
    auto sub = center.AddObserver("OnReloadHero", [&](const Notification& n) { seen = n; });
    center.PostNotification("OnReloadHero", &popup,
                            NotificationData{{"hero_uid", std::string("h-7")}}.set("level", 3));

    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->name, "OnReloadHero");
    EXPECT_EQ(seen->sender, &popup);
    EXPECT_EQ(seen->data.get("hero_uid", ""), "h-7");
    EXPECT_EQ(seen->data.get("level", 0), 3);
    // Types are exact: an int is not read as a long, and a missing key gives the fallback.
    EXPECT_EQ(seen->data.find<int64_t>("level"), nullptr);
    EXPECT_EQ(seen->data.get("missing", 9.5), 9.5);

    // A post with neither sender nor data overwrites the copy with a null sender and empty data;
    // nothing lingers from the post before.
    center.PostNotification("OnReloadHero");
    EXPECT_EQ(seen->sender, nullptr);
    EXPECT_TRUE(seen->data.empty());
}

TEST(NotificationData, KeepsInsertionOrderAndReplacesInPlace) {
    NotificationData data;
    // The second "power" replaces 12.5 with 13.0 in its slot, so the size is 3 and the key stays
    // at index 1 instead of moving to the end.
    data.set("stat", std::string("atk")).set("power", 12.5).set("noti", true).set("power", 13.0);
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data.entries()[0].first, "stat");
    EXPECT_EQ(data.entries()[1].first, "power");
    EXPECT_EQ(data.get("power", 0.0), 13.0);
    EXPECT_TRUE(data.get("noti", false));
    // A literal is stored as std::string, not as a pointer.
    data.set("name_code", "skill_fire");
    EXPECT_NE(data.find<std::string>("name_code"), nullptr);
}

TEST_F(NotificationCenterTest, ObserverRemovingItselfIsCalledOnceInThatPost) {
    // Declared ahead of the registration so that the handler can capture it by reference and drop
    // its own subscription while it runs.
    Subscription self;
    self = center.AddObserver("OnHeroDie", [&](const Notification&) {
        calls.push_back("self");
        self.reset();
    });
    auto after = center.AddObserver("OnHeroDie", record("after"));

    center.PostNotification("OnHeroDie");
    center.PostNotification("OnHeroDie");
    // The first post calls both observers, as removing "self" must not make the loop skip the one
    // behind it; the second post finds only "after".
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after", "after"}));
    EXPECT_FALSE(self.active());
}

TEST_F(NotificationCenterTest, LaterObserverRemovedDuringPostIsNotCalled) {
    // The first handler reads this token only when the post runs, by which time the variable has
    // been assigned.
    Subscription later;
    auto first = center.AddObserver("OnMissionStart", [&](const Notification&) {
        calls.push_back("first");
        EXPECT_TRUE(center.RemoveObserver(later.token()));
    });
    later = center.AddObserver("OnMissionStart", record("later"));
    auto last = center.AddObserver("OnMissionStart", record("last"));

    // Three observers are registered when the post starts, but the count covers those really
    // called, so the removed one is left out.
    EXPECT_EQ(center.PostNotification("OnMissionStart"), 2u);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    EXPECT_FALSE(later.active());
    later.reset();  // harmless after RemoveObserver
}

TEST_F(NotificationCenterTest, ObserverAddedDuringPostWaitsForTheNextPost) {
    std::vector<Subscription> added;
    auto adder = center.AddObserver("OnShopClose", [&](const Notification&) {
        calls.push_back("adder");
        // The vector keeps the new registration alive after the handler returns, and the empty
        // check limits it to one, so the second post gives adder, new and adds nothing further.
        if (added.empty()) added.push_back(center.AddObserver("OnShopClose", record("new")));
    });

    center.PostNotification("OnShopClose");
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    center.PostNotification("OnShopClose");
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "adder", "new"}));
}

TEST_F(NotificationCenterTest, NestedPostSeesTheChangesOfItsOuterPost) {
    Subscription second;
    auto first = center.AddObserver("Outer", [&](const Notification&) {
        calls.push_back("outer");
        // The removal comes before the inner post, which is delivered at once, inside the outer
        // one. The outer post then resumes and must still skip "second".
        second.reset();
        center.PostNotification("Inner");
    });
    second = center.AddObserver("Outer", record("second"));
    auto inner = center.AddObserver("Inner", record("inner"));

    center.PostNotification("Outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(NotificationCenterTest, SubscriptionUnsubscribesWhenDestroyedOrReassigned) {
    {
        auto scoped = center.AddObserver("OnUpdateStamina", record("scoped"));
        EXPECT_TRUE(scoped.active());
        EXPECT_EQ(center.observerCount("OnUpdateStamina"), 1u);
    }
    EXPECT_EQ(center.observerCount("OnUpdateStamina"), 0u);

    auto sub = center.AddObserver("OnUpdateStamina", record("one"));
    // The new observer is registered first, then the assignment drops the old one, so a post calls
    // "two" alone.
    sub = center.AddObserver("OnUpdateStamina", record("two"));
    // Moving hands the registration over without ending it; only the new holder can end it from
    // here on.
    Subscription moved = std::move(sub);
    EXPECT_FALSE(sub.active());  // NOLINT(bugprone-use-after-move): a moved-from subscription is empty
    EXPECT_TRUE(moved.active());
    center.PostNotification("OnUpdateStamina");
    EXPECT_EQ(calls, (std::vector<std::string>{"two"}));
}

// How a component ties its registration to enable and disable.
TEST_F(NotificationCenterTest, SubscriptionFollowsEnableAndDisable) {
    struct Header {
        explicit Header(NotificationCenter& c) : center(c) {}
        NotificationCenter& center;
        int refreshes = 0;
        Subscription money;
        void onEnable() {
            // The handler captures this, so the component must stay at its address while
            // subscribed. Assigning over an earlier subscription also drops it, so enabling twice
            // would still leave one registration.
            money = center.AddObserver("OnUpdateMoney", [this](const Notification&) { ++refreshes; });
        }
        void onDisable() { money.reset(); }
    } header(center);

    header.onEnable();
    center.PostNotification("OnUpdateMoney");
    header.onDisable();
    center.PostNotification("OnUpdateMoney");
    header.onEnable();
    center.PostNotification("OnUpdateMoney");
    // The posts before the disable and after the second enable count; the one in between does not.
    EXPECT_EQ(header.refreshes, 2);
}

TEST_F(NotificationCenterTest, ReleasedTokenIsRemovedByHand) {
    // release() parts the registration from the temporary Subscription, whose end would otherwise
    // remove it. From here only the token can remove it.
    const engine::ObserverToken token = center.AddObserver("OnSkinUpdate", record("skin")).release();
    EXPECT_NE(token, 0u);
    center.PostNotification("OnSkinUpdate");
    EXPECT_TRUE(center.RemoveObserver(token));
    // A token works once, and 0 never names an observer; both calls report false.
    EXPECT_FALSE(center.RemoveObserver(token));
    EXPECT_FALSE(center.RemoveObserver(0));
    center.PostNotification("OnSkinUpdate");
    EXPECT_EQ(calls, (std::vector<std::string>{"skin"}));
}

TEST_F(NotificationCenterTest, EmptyNameOrHandlerRegistersNothing) {
    auto unnamed = center.AddObserver("", record("x"));
    auto empty = center.AddObserver("OnX", nullptr);
    EXPECT_FALSE(unnamed.active());
    EXPECT_FALSE(empty.active());
    EXPECT_EQ(center.observerCount("OnX"), 0u);
    EXPECT_EQ(center.PostNotification(""), 0u);
}

TEST_F(NotificationCenterTest, ThrowingObserverStopsThePostAndLeavesTheCenterUsable) {
    auto thrower =
        center.AddObserver("OnBoom", [](const Notification&) { throw std::runtime_error("boom"); });
    auto after = center.AddObserver("OnBoom", record("after"));
    // The exception reaches the poster, and observers behind the thrower are not called in that
    // post.
    EXPECT_THROW(center.PostNotification("OnBoom"), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    thrower.reset();
    // The count of 1 shows that the aborted post left no state behind that blocks later posts or
    // removals.
    EXPECT_EQ(center.PostNotification("OnBoom"), 1u);
}

TEST(NotificationCenterLife, SubscriptionMayOutliveItsCenter) {
    Subscription survivor;
    {
        NotificationCenter center;
        survivor = center.AddObserver("OnX", [](const Notification&) {});
        EXPECT_TRUE(survivor.active());
    }
    // The subscription notices that its center is gone, so it reports inactive and the reset below
    // does nothing.
    EXPECT_FALSE(survivor.active());
    survivor.reset();
}

TEST(NotificationCenterLife, ObserverMayDestroyTheCenterDuringAPost) {
    // Held by pointer so that the first handler can destroy the center while its post is still
    // running.
    auto center = std::make_unique<NotificationCenter>();
    int later = 0;
    auto first = center->AddObserver("OnQuit", [&](const Notification&) { center.reset(); });
    auto second = center->AddObserver("OnQuit", [&](const Notification&) { ++later; });
    center->PostNotification("OnQuit");
    EXPECT_EQ(center, nullptr);
    // The post under way carries on to the second observer, so its list of handlers must not die
    // with the center.
    EXPECT_EQ(later, 1);
}

TEST(NotificationCenterLife, ProcessWideCenterIsShared) {
    int calls = 0;
    // The center outlives this test, so the local subscription matters: it removes the handler
    // before the captured counter goes out of scope.
    auto sub = engine::notifications().AddObserver("OnLocalizeChange", [&](const Notification&) { ++calls; });
    engine::notifications().PostNotification("OnLocalizeChange");
    EXPECT_EQ(calls, 1);
}

}  // namespace
