// Facebook as its SDK offers it: initialisation with a hide callback, the initialised and logged-in states,
// app events, login with read permissions, the current access token, graph GET requests and link sharing.
// The desktop build has no vendor: its stand-in follows the scripted form; unscripted, it initialises at
// once and every login, graph request and share fails at once.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "platform/scripted/ScriptedOperation.h"

namespace platform {

// The error text of every call the desktop build cannot make.
inline constexpr const char* kFacebookNotAvailable = "not available on this device";

// The token of a logged-in user. `tokenString` is a credential: it is never logged nor recorded.
struct FacebookAccessToken {
    std::string userId;
    std::string tokenString;
    std::vector<std::string> permissions;  // granted permissions, in the SDK's order
};

// A login's outcome: the token when the user logged in, else the SDK's error text.
struct FacebookLoginResult {
    std::optional<FacebookAccessToken> accessToken;
    std::string error;
};

// A graph request's outcome: the raw JSON text of the reply, or for a picture its bytes; an error text
// when it failed.
struct FacebookGraphResult {
    std::string error;
    std::string rawResult;
    std::string picture;

    static FacebookGraphResult json(std::string text) { return {{}, std::move(text), {}}; }
    static FacebookGraphResult pictureBytes(std::string bytes) { return {{}, {}, std::move(bytes)}; }
};

// A share's outcome: the post id (may be empty) unless it was cancelled or failed.
struct FacebookShareResult {
    bool cancelled = false;
    std::string postId;
    std::string error;

    static FacebookShareResult posted(std::string id) { return {false, std::move(id), {}}; }
    static FacebookShareResult cancelledByUser() { return {true, {}, {}}; }
};

// Parameters of an app event, in their order.
using FacebookEventParams = std::vector<std::pair<std::string, std::string>>;

struct FacebookAppEvent {
    std::string name;
    std::optional<float> valueToSum;
    FacebookEventParams parameters;
};

class Facebook {
public:
    // Called with whether the game is shown when the SDK's own screens cover or uncover it.
    using HideHandler = std::function<void(bool isGameShown)>;

    virtual ~Facebook() = default;

    // Completes when the SDK finished initialising (isInitialized() tells whether it succeeded).
    virtual engine::Task<void> init(std::string appId, HideHandler onHide) = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isLoggedIn() const = 0;
    // The app id the SDK was initialised with; empty before init.
    virtual std::string appId() const = 0;

    virtual void activateApp() = 0;
    virtual void logAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const FacebookEventParams& parameters) = 0;

    // Never throws: a failure is the result's error text.
    virtual engine::Task<FacebookLoginResult> logInWithReadPermissions(
        std::vector<std::string> permissions) = 0;
    virtual std::optional<FacebookAccessToken> currentAccessToken() const = 0;
    // Forgets the logged-in user and its token.
    virtual void logOut() = 0;

    // GET of a graph path such as "/me"; never throws.
    virtual engine::Task<FacebookGraphResult> graphGet(std::string query) = 0;
    // Never throws.
    virtual engine::Task<FacebookShareResult> shareLink(std::string url, std::string title,
                                                        std::string description, std::string photoUrl) = 0;
};

// The desktop stand-in. Each scripted call answers what a test queued: init a flag (whether it
// initialised) or never; login a token (the user is then logged in with it), an error text or never; graph
// requests a reply, an error or never; shares an outcome, an error or never.
class FacebookStandIn final : public Facebook {
public:
    engine::Task<void> init(std::string appId, HideHandler onHide) override;
    bool isInitialized() const override { return initialized_; }
    bool isLoggedIn() const override { return token_.has_value(); }
    std::string appId() const override { return appId_; }

    void activateApp() override { ++activations_; }
    void logAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const FacebookEventParams& parameters) override;

    engine::Task<FacebookLoginResult> logInWithReadPermissions(std::vector<std::string> permissions) override;
    std::optional<FacebookAccessToken> currentAccessToken() const override { return token_; }
    void logOut() override {
        token_.reset();
        ++logOuts_;
    }

    engine::Task<FacebookGraphResult> graphGet(std::string query) override;
    engine::Task<FacebookShareResult> shareLink(std::string url, std::string title, std::string description,
                                                std::string photoUrl) override;

    ScriptedOperation<bool> initCall{"init"};
    ScriptedOperation<FacebookAccessToken> loginCall{"logInWithReadPermissions"};
    ScriptedOperation<FacebookGraphResult> graphCall{"graphGet"};
    ScriptedOperation<FacebookShareResult> shareCall{"shareLink"};

    // As the SDK does when its screens cover (false) or uncover (true) the game.
    void showGame(bool isGameShown);
    // A user already logged in (as an earlier run left the SDK), or none.
    void setLoggedIn(std::optional<FacebookAccessToken> token) { token_ = std::move(token); }
    size_t activations() const { return activations_; }
    size_t logOuts() const { return logOuts_; }
    const std::vector<FacebookAppEvent>& appEvents() const { return appEvents_; }

    // Back to a fresh stand-in: not initialised, nobody logged in, no script, nothing recorded.
    void reset();

private:
    engine::Task<void> runInit(engine::Task<bool> call);
    engine::Task<FacebookLoginResult> runLogin(engine::Task<FacebookAccessToken> call);

    bool initialized_ = false;
    std::string appId_;
    HideHandler onHide_;
    std::optional<FacebookAccessToken> token_;
    size_t activations_ = 0;
    size_t logOuts_ = 0;
    std::vector<FacebookAppEvent> appEvents_;
};

// The service the game asks: by default the process-wide stand-in; installFacebook replaces it and
// installFacebook(nullptr) goes back to the stand-in.
Facebook& facebook();
FacebookStandIn& facebookStandIn();
void installFacebook(std::shared_ptr<Facebook> service);

}  // namespace platform
