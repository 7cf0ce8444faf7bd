// Covers the in-app review stand-in: the desktop request failing at once, a scripted ticket launched with
// its id, scripted failures and never, and the process-wide service.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "platform/review/Review.h"

namespace {

using platform::ReviewStandIn;
using platform::ReviewTicket;

// The outcome of one review: the ticket's id, or the error text of the step that failed.
struct Outcome {
    // Becomes true after a failure as well; false means that a step is still waiting.
    bool done = false;
    std::string ticket;
    std::string error;
    bool launched = false;
};

// The launch needs the ticket, so a failed request skips it. Either step's exception ends up in
// error, and a ticket id beside an error means it was the launch that failed. The service is held
// by reference and has to stay alive as long as the task runs.
engine::Task<void> review(platform::Review& service, std::shared_ptr<Outcome> out) {
    try {
        engine::Task<ReviewTicket> request = service.requestReviewFlow();
        ReviewTicket ticket = co_await std::move(request);
        out->ticket = ticket.id;
        engine::Task<bool> launch = service.launchReviewFlow(ticket);
        out->launched = co_await std::move(launch);
    } catch (const std::exception& e) {
        out->error = e.what();
    }
    out->done = true;
}

class ReviewTest : public ::testing::Test {
protected:
    void SetUp() override { engine::resetProcessState(); }
    void TearDown() override { engine::resetProcessState(); }

    // No frame is stepped, so a review whose steps answer at once is already done when this
    // returns.
    std::shared_ptr<Outcome> start() {
        auto out = std::make_shared<Outcome>();
        scheduler.spawn(review(stand, out));
        return out;
    }

    engine::Scheduler scheduler{1};
    engine::Scheduler::Scope scope{scheduler};
    ReviewStandIn stand;
};

TEST_F(ReviewTest, TheDesktopRequestFailsAtOnce) {
    auto out = start();
    ASSERT_TRUE(out->done);
    EXPECT_EQ(out->error, platform::kReviewNotAvailable);
    // The request's exception ended the flow, so the launch was not even attempted.
    EXPECT_TRUE(stand.launchCall.calls().empty());
}

TEST_F(ReviewTest, AScriptedTicketIsLaunchedWithItsId) {
    // Only the request is scripted; the launch that succeeds below uses its own default.
    stand.requestCall.answer({"t-1"});
    auto out = start();
    ASSERT_TRUE(out->done);
    EXPECT_EQ(out->ticket, "t-1");
    EXPECT_TRUE(out->launched);
    EXPECT_EQ(stand.launchCall.calls(), std::vector<std::string>{"launchReviewFlow t-1"});
}

TEST_F(ReviewTest, ScriptedFailuresCarryTheirTextAndNeverWaits) {
    struct Case {
        const char* what;
        bool requestFails;
        const char* error;
    } cases[] = {{"request", true, "quota"}, {"launch", false, "cancelled"}};
    for (const Case& c : cases) {
        // Clears what the previous row left, so that each row starts from an empty script.
        stand.reset();
        if (c.requestFails) {
            stand.requestCall.fail(c.error);
        } else {
            // The launch failure can only be reached with a ticket in hand, so the request has to
            // succeed first.
            stand.requestCall.answer({"t-2"});
            stand.launchCall.fail(c.error);
        }
        auto out = start();
        ASSERT_TRUE(out->done) << c.what;
        EXPECT_EQ(out->error, c.error) << c.what;
        EXPECT_FALSE(out->launched) << c.what;
    }
    stand.reset();
    stand.requestCall.never();
    auto waiting = start();
    EXPECT_FALSE(waiting->done);
    // The call is counted as waiting, which tells it apart from one that was not made.
    EXPECT_EQ(stand.requestCall.waitingForever(), 1u);
}

TEST_F(ReviewTest, TheProcessWideServiceIsTheStandInUnlessReplaced) {
    EXPECT_EQ(&platform::review(), &platform::reviewStandIn());
    auto other = std::make_shared<ReviewStandIn>();
    platform::installReview(other);
    EXPECT_EQ(&platform::review(), other.get());
    platform::installReview(nullptr);
    EXPECT_EQ(&platform::review(), &platform::reviewStandIn());
}

}  // namespace
