// Google Play Games as its platform offers it: a client configuration, initialisation and activation as the
// game's social platform, authentication of the local user, and the local user's id token, name and the
// server auth code. The desktop build has no vendor: its stand-in follows the scripted form, and unscripted
// an authentication fails at once.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "platform/scripted/ScriptedOperation.h"

namespace platform {

// The error text of an authentication the desktop build cannot make.
inline constexpr const char* kPlayGamesNotAvailable = "not available on this device";

// What the client asks the platform to hand out after a sign-in.
struct PlayGamesClientConfig {
    bool requestEmail = false;
    bool requestServerAuthCode = false;
    bool forceRefreshServerAuthCode = false;
    bool requestIdToken = false;
};

// The local user as the platform knows it after a sign-in. The id token and the server auth code are
// credentials: never logged nor recorded.
struct PlayGamesUser {
    std::string id;
    std::string userName;
    std::string email;
    std::string idToken;
    std::string serverAuthCode;
};

struct PlayGamesAuthResult {
    bool success = false;
    std::string message;  // why it failed; empty on success
};

class PlayGames {
public:
    virtual ~PlayGames() = default;

    virtual void initializeInstance(PlayGamesClientConfig config) = 0;
    virtual void setDebugLogEnabled(bool enabled) = 0;
    // Makes the platform the game's social platform; authentication goes through it from then on.
    virtual void activate() = 0;
    virtual bool activated() const = 0;

    // Never throws. Fails while the platform is not initialised and activated.
    virtual engine::Task<PlayGamesAuthResult> authenticate() = 0;
    virtual bool authenticated() const = 0;
    // Empty unless a user is signed in and the configuration asked for the value.
    virtual std::string localUserIdToken() const = 0;
    virtual std::string localUserName() const = 0;
    virtual std::string localUserEmail() const = 0;
    virtual std::string serverAuthCode() const = 0;
};

// The desktop stand-in. An authentication answers what a test queued: a user (then signed in), a failure
// message or never.
class PlayGamesStandIn final : public PlayGames {
public:
    void initializeInstance(PlayGamesClientConfig config) override;
    void setDebugLogEnabled(bool enabled) override { debugLog_ = enabled; }
    void activate() override { activated_ = config_.has_value(); }
    bool activated() const override { return activated_; }

    engine::Task<PlayGamesAuthResult> authenticate() override;
    bool authenticated() const override { return user_.has_value(); }
    std::string localUserIdToken() const override;
    std::string localUserName() const override { return user_ ? user_->userName : std::string(); }
    std::string localUserEmail() const override;
    std::string serverAuthCode() const override;

    ScriptedOperation<PlayGamesUser> authenticateCall{"authenticate"};

    // The last configuration, and how often one was given.
    const std::optional<PlayGamesClientConfig>& config() const { return config_; }
    size_t configurations() const { return configurations_; }
    bool debugLogEnabled() const { return debugLog_; }

    // Back to a fresh stand-in: not configured, nobody signed in, no script.
    void reset();

private:
    engine::Task<PlayGamesAuthResult> runAuthenticate(engine::Task<PlayGamesUser> call);

    std::optional<PlayGamesClientConfig> config_;
    size_t configurations_ = 0;
    bool debugLog_ = false;
    bool activated_ = false;
    std::optional<PlayGamesUser> user_;
};

// The service the game asks: by default the process-wide stand-in; installPlayGames replaces it and
// installPlayGames(nullptr) goes back to the stand-in.
PlayGames& playGames();
PlayGamesStandIn& playGamesStandIn();
void installPlayGames(std::shared_ptr<PlayGames> service);

}  // namespace platform
