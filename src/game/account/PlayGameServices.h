// The game's door to Google Play Games: one persistent instance that configures and activates the platform
// when it starts, and signs the local player in for a Play Games sign-in or a Google sign-in.
#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "game/core/SingletonObject.h"

// The outcome of a Play Games sign-in. `authCode` is always empty: the login manager reads the server auth
// code from the platform itself.
struct PlayServiceResult {
    bool success = false;
    std::string authCode;
};

// The outcome of a Google sign-in; only `googleIdToken` is filled, on success. The token is a credential:
// never logged.
struct LoginGoogleResult {
    bool success = false;
    std::string userName;
    std::string googleIdToken;
    std::string googleAccessToken;
};

class PlayGameServices : public SingletonObject<PlayGameServices> {
public:
    // The live instance, else a new persistent object "PlayGameServices" carrying one. Needs an engine world.
    static PlayGameServices* getInstance() {
        return SingletonObject<PlayGameServices>::getInstance("PlayGameServices");
    }

    // Configures and activates the platform when online; at most once per process.
    void InitPlayServices();
    // Nothing: the component's start does the work.
    void Init() {}

    engine::Task<PlayServiceResult> LoginAsync();
    // A sign-in while the platform was never configured configures it first when online, and fails at once
    // when offline.
    void SignInWithPlayServices(std::function<void(PlayServiceResult)> callback);
    engine::Task<LoginGoogleResult> LoginGoogleAsync();
    void SignInWithGoogle(std::function<void(LoginGoogleResult)> callback);

protected:
    void start() override;

private:
    // True when the platform is configured, after configuring it now if it was not and the device is online.
    bool EnsureConfigured();
    engine::Task<void> AuthenticatePlayServices(std::function<void(PlayServiceResult)> callback);
    engine::Task<void> AuthenticateGoogle(std::function<void(LoginGoogleResult)> callback);
};
