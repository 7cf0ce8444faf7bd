// The in-app review stand-in of the desktop build.
#include "platform/review/Review.h"

#include <stdexcept>
#include <utility>

#include "engine/core/ResetRegistry.h"

namespace platform {
namespace {

std::shared_ptr<Review>& installed() {
    static std::shared_ptr<Review> service;
    return service;
}

}  // namespace

engine::Task<ReviewTicket> ReviewStandIn::requestReviewFlow() {
    // The throw sits inside the callback, so it becomes the call's error and a queued outcome
    // avoids it.
    return requestCall.run("requestReviewFlow",
                           []() -> ReviewTicket { throw std::runtime_error(kReviewNotAvailable); });
}

engine::Task<bool> ReviewStandIn::launchReviewFlow(ReviewTicket ticket) {
    // A ticket with id "42" is recorded as "launchReviewFlow 42".
    return launchCall.run("launchReviewFlow " + ticket.id, [] { return true; });
}

void ReviewStandIn::reset() {
    requestCall.reset();
    launchCall.reset();
}

ReviewStandIn& reviewStandIn() {
    static ReviewStandIn standIn;
    static const engine::ResetEntry reset("review stand-in", engine::ResetStage::Settings,
                                          [] { standIn.reset(); });
    return standIn;
}

Review& review() {
    if (const auto& service = installed()) return *service;
    return reviewStandIn();
}

void installReview(std::shared_ptr<Review> service) {
    installed() = std::move(service);
}

}  // namespace platform
