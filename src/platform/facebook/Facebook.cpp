// The Facebook stand-in of the desktop build.
#include "platform/facebook/Facebook.h"

#include <exception>
#include <stdexcept>

#include "engine/core/ResetRegistry.h"

namespace platform {
namespace {

std::shared_ptr<Facebook>& installed() {
    static std::shared_ptr<Facebook> service;
    return service;
}

// Used to build the text of a login call: {"email", "public_profile"} gives
// "email,public_profile", and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) text += ",";
        text += item;
    }
    return text;
}

// Being [[noreturn]], it can be the whole body of the lambdas below, which declare a return type
// but have no value to give.
[[noreturn]] void notAvailable() {
    throw std::runtime_error(kFacebookNotAvailable);
}

// The scripted call's value, or `failed` made from its error text.
template <typename T, typename Failed>
engine::Task<T> orFailure(engine::Task<T> call, Failed failed) {
    // The text is copied out of the exception, which no longer exists once its handler ends. Call
    // and `failed` are taken by value, so the coroutine frame keeps them across a suspension.
    std::string error;
    try {
        T value = co_await std::move(call);
        co_return value;
    } catch (const std::exception& e) {
        error = e.what();
    }
    co_return failed(std::move(error));
}

}  // namespace

engine::Task<void> FacebookStandIn::init(std::string appId, HideHandler onHide) {
    // Kept at the call, as the SDK reads its settings before it finishes.
    appId_ = std::move(appId);
    // Each init replaces the handler of the one before; an empty handler is accepted, and
    // showGame() then does nothing.
    onHide_ = std::move(onHide);
    return runInit(initCall.run("init", [] { return true; }));
}

engine::Task<void> FacebookStandIn::runInit(engine::Task<bool> call) {
    const bool initialized = co_await std::move(call);
    // Sticky: once an init succeeded, a later one that answers false does not undo it. Only
    // reset() does.
    initialized_ = initialized_ || initialized;
}

void FacebookStandIn::logAppEvent(const std::string& name, std::optional<float> valueToSum,
                                  const FacebookEventParams& parameters) {
    // Recorded whether or not init has succeeded, in call order.
    appEvents_.push_back(FacebookAppEvent{name, valueToSum, parameters});
}

engine::Task<FacebookLoginResult> FacebookStandIn::logInWithReadPermissions(
    std::vector<std::string> permissions) {
    return runLogin(loginCall.run("logInWithReadPermissions " + joined(permissions),
                                  []() -> FacebookAccessToken { notAvailable(); }));
}

engine::Task<FacebookLoginResult> FacebookStandIn::runLogin(engine::Task<FacebookAccessToken> call) {
    std::string error;
    try {
        FacebookAccessToken token = co_await std::move(call);
        // The token is stored before the result is handed over, so isLoggedIn() is already true
        // when the awaiting code resumes. A failed login skips this line and leaves an earlier
        // token in place.
        token_ = token;
        FacebookLoginResult result;
        result.accessToken = std::move(token);
        co_return result;
    } catch (const std::exception& e) {
        error = e.what();
    }
    FacebookLoginResult result;
    result.error = std::move(error);
    co_return result;
}

engine::Task<FacebookGraphResult> FacebookStandIn::graphGet(std::string query) {
    // The query becomes part of the call's text, and an error thrown by the call comes back as a
    // result holding only that error.
    return orFailure(graphCall.run("graphGet " + query, []() -> FacebookGraphResult { notAvailable(); }),
                     [](std::string error) {
                         FacebookGraphResult result;
                         result.error = std::move(error);
                         return result;
                     });
}

engine::Task<FacebookShareResult> FacebookStandIn::shareLink(std::string url, std::string /*title*/,
                                                             std::string /*description*/,
                                                             std::string /*photoUrl*/) {
    // Only the URL goes into the call's text; title, description and photo URL are ignored. A
    // cancelled share is an ordinary value and passes through orFailure() unchanged.
    return orFailure(shareCall.run("shareLink " + url, []() -> FacebookShareResult { notAvailable(); }),
                     [](std::string error) {
                         FacebookShareResult result;
                         result.error = std::move(error);
                         return result;
                     });
}

void FacebookStandIn::showGame(bool isGameShown) {
    // Without a handler, as before init or after reset(), the call has no effect.
    if (onHide_) onHide_(isGameShown);
}

void FacebookStandIn::reset() {
    initCall.reset();
    loginCall.reset();
    graphCall.reset();
    shareCall.reset();
    initialized_ = false;
    appId_.clear();
    onHide_ = nullptr;
    token_.reset();
    activations_ = 0;
    logOuts_ = 0;
    appEvents_.clear();
}

FacebookStandIn& facebookStandIn() {
    static FacebookStandIn standIn;
    static const engine::ResetEntry reset("facebook stand-in", engine::ResetStage::Settings,
                                          [] { standIn.reset(); });
    return standIn;
}

Facebook& facebook() {
    if (const auto& service = installed()) return *service;
    return facebookStandIn();
}

void installFacebook(std::shared_ptr<Facebook> service) {
    installed() = std::move(service);
}

}  // namespace platform
