// The Play Games stand-in of the desktop build.
#include "platform/playgames/PlayGames.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/ResetRegistry.h"

namespace platform {
namespace {

// Answers sign-in requests from a script and keeps the resulting user in memory. A configuration
// has to be given before activate() takes effect, and authenticate() refuses until then. The
// outcome of a sign-in passes through runAuthenticate(), which stores the user or turns the
// exception into a message. The credential getters then read both that user and the configuration.
std::shared_ptr<PlayGames>& installed() {
    static std::shared_ptr<PlayGames> service;
    return service;
}

// Wraps an immediate refusal in a task, so that callers await it like a real attempt. The message
// is taken by value so that the coroutine owns it.
engine::Task<PlayGamesAuthResult> refused(std::string message) {
    PlayGamesAuthResult result;
    result.message = std::move(message);
    co_return result;
}

}  // namespace

void PlayGamesStandIn::initializeInstance(PlayGamesClientConfig config) {
    config_ = config;
    ++configurations_;
}

engine::Task<PlayGamesAuthResult> PlayGamesStandIn::authenticate() {
    if (!activated_) return refused("Play Games is not activated");
    // The lambda is the unscripted outcome; its exception becomes the message of a failed result.
    return runAuthenticate(authenticateCall.run(
        "authenticate", []() -> PlayGamesUser { throw std::runtime_error(kPlayGamesNotAvailable); }));
}

// Takes the task by value, so the coroutine keeps it alive for as long as it is suspended.
engine::Task<PlayGamesAuthResult> PlayGamesStandIn::runAuthenticate(engine::Task<PlayGamesUser> call) {
    PlayGamesAuthResult result;
    try {
        PlayGamesUser user = co_await std::move(call);
        // Reached only when the call succeeded, so a failed attempt leaves user_ as it was.
        user_ = std::move(user);
        result.success = true;
    } catch (const std::exception& e) {
        result.message = e.what();
    }
    co_return result;
}

std::string PlayGamesStandIn::localUserIdToken() const {
    // Needs a signed-in user, a configuration and the matching request flag; otherwise the string
    // is empty, even if the user record holds a token.
    return user_ && config_ && config_->requestIdToken ? user_->idToken : std::string();
}

std::string PlayGamesStandIn::localUserEmail() const {
    return user_ && config_ && config_->requestEmail ? user_->email : std::string();
}

std::string PlayGamesStandIn::serverAuthCode() const {
    return user_ && config_ && config_->requestServerAuthCode ? user_->serverAuthCode : std::string();
}

void PlayGamesStandIn::reset() {
    authenticateCall.reset();
    config_.reset();
    configurations_ = 0;
    debugLog_ = false;
    activated_ = false;
    user_.reset();
}

PlayGamesStandIn& playGamesStandIn() {
    static PlayGamesStandIn standIn;
    static const engine::ResetEntry reset("play games stand-in", engine::ResetStage::Settings,
                                          [] { standIn.reset(); });
    return standIn;
}

PlayGames& playGames() {
    if (const auto& service = installed()) return *service;
    return playGamesStandIn();
}

void installPlayGames(std::shared_ptr<PlayGames> service) {
    installed() = std::move(service);
}

}  // namespace platform
