// The store's in-app review as its platform offers it: request a review ticket, then launch the review flow
// with it. The desktop build has no store: its stand-in follows the scripted form, and unscripted a request
// fails at once, so the game falls back to opening the store page.
#pragma once

#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "platform/scripted/ScriptedOperation.h"

namespace platform {

// The error text of a request the desktop build cannot make.
inline constexpr const char* kReviewNotAvailable = "in-app review is not available on this device";

// What a granted request hands back; the flow is launched with it.
struct ReviewTicket {
    std::string id;
};

// Both steps throw on an error (std::exception, its text the platform's reason).
class Review {
public:
    virtual ~Review() = default;
    virtual engine::Task<ReviewTicket> requestReviewFlow() = 0;
    // Completes once the platform's review flow has ended.
    virtual engine::Task<bool> launchReviewFlow(ReviewTicket ticket) = 0;
};

class ReviewStandIn final : public Review {
public:
    engine::Task<ReviewTicket> requestReviewFlow() override;
    // Unscripted, a launch completes at once.
    engine::Task<bool> launchReviewFlow(ReviewTicket ticket) override;

    ScriptedOperation<ReviewTicket> requestCall{"requestReviewFlow"};
    ScriptedOperation<bool> launchCall{"launchReviewFlow"};  // each call is recorded with its ticket id

    void reset();
};

// The service the game asks: by default the process-wide stand-in; installReview replaces it and
// installReview(nullptr) goes back to the stand-in.
Review& review();
ReviewStandIn& reviewStandIn();
void installReview(std::shared_ptr<Review> service);

}  // namespace platform
