// The Sign in with Apple stand-in of the desktop build.
#include "platform/apple/AppleSignIn.h"

#include <utility>

#include "engine/core/ResetRegistry.h"

namespace platform {
namespace {

std::shared_ptr<AppleSignIn>& installed() {
    static std::shared_ptr<AppleSignIn> service;
    return service;
}

}  // namespace

void AppleSignInStandIn::loginWithAppleId(AppleLoginArgs args, CredentialHandler onCredential,
                                          ErrorHandler onError) {
    logins_.push_back(std::move(args));
    Outcome outcome;
    if (!queue_.empty()) {
        outcome = std::move(queue_.front());
        queue_.pop_front();
    } else {
        // The kind keeps its default, Error, so a login without a script fails with code 1000;
        // supported_ changes just the message.
        outcome.error = {1000, supported_ ? "no answer was scripted" : "Sign in with Apple is not supported"};
    }
    Pending pending{std::move(outcome), std::move(onCredential), std::move(onError)};
    // A login that is never answered keeps its handlers, as the service would.
    (pending.outcome.kind == Outcome::Kind::Never ? waiting_ : ready_).push_back(std::move(pending));
}

void AppleSignInStandIn::update() {
    // Handlers may log in again; what they start is delivered at a later update.
    std::deque<Pending> due;
    // Swapping empties ready_ before any handler runs, so a handler that logs in again does not
    // grow the deque being walked. With two logins ready and the first handler starting an
    // unscripted third, this call delivers two and undelivered() is then 1.
    due.swap(ready_);
    for (Pending& pending : due) {
        if (pending.outcome.kind == Outcome::Kind::Credential) {
            if (pending.onCredential) pending.onCredential(pending.outcome.credential);
        } else if (pending.onError) {
            pending.onError(pending.outcome.error);
        }
    }
}

void AppleSignInStandIn::answer(AppleCredential credential) {
    Outcome outcome;
    outcome.kind = Outcome::Kind::Credential;
    outcome.credential = std::move(credential);
    queue_.push_back(std::move(outcome));
}

void AppleSignInStandIn::fail(AppleSignInError error) {
    Outcome outcome;
    outcome.kind = Outcome::Kind::Error;
    outcome.error = std::move(error);
    queue_.push_back(std::move(outcome));
}

void AppleSignInStandIn::never() {
    Outcome outcome;
    outcome.kind = Outcome::Kind::Never;
    queue_.push_back(std::move(outcome));
}

void AppleSignInStandIn::reset() {
    supported_ = false;
    queue_.clear();
    ready_.clear();
    waiting_.clear();
    logins_.clear();
}

AppleSignInStandIn& appleSignInStandIn() {
    static AppleSignInStandIn standIn;
    // Registered once, on first use; the lambda can name standIn without a capture because it is
    // static.
    static const engine::ResetEntry reset("apple sign-in stand-in", engine::ResetStage::Settings,
                                          [] { standIn.reset(); });
    return standIn;
}

AppleSignIn& appleSignIn() {
    if (const auto& service = installed()) return *service;
    return appleSignInStandIn();
}

void installAppleSignIn(std::shared_ptr<AppleSignIn> service) {
    installed() = std::move(service);
}

}  // namespace platform
