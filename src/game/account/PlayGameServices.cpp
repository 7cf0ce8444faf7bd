// Play Games configuration and the Play Games and Google sign-ins.
#include "game/account/PlayGameServices.h"

#include <memory>
#include <utility>

#include "engine/tasks/CompletionSource.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/SimpleLog.h"
#include "platform/playgames/PlayGames.h"

// Configures Google Play Games and turns its authentication into results for a Play Games or a
// Google sign-in. The component's start tries the set-up early, and each sign-in tries it again
// through EnsureConfigured, so a device that was offline at first gets another chance. The two
// Async methods wrap the callback methods in a completion source. A callback method either answers
// at once with a failure or starts a routine that awaits the platform and then calls back.
void PlayGameServices::start() {
    InitPlayServices();
}

void PlayGameServices::InitPlayServices() {
    platform::PlayGames& games = platform::playGames();
    // Once activated, the platform is not configured a second time. Offline, the method leaves
    // without activating, so the next call starts again from here.
    if (games.activated() || !MyUtils::CheckInternet()) return;
    platform::PlayGamesClientConfig config;
    config.requestEmail = true;
    config.requestServerAuthCode = true;
    config.forceRefreshServerAuthCode = false;
    // AuthenticateGoogle depends on this request: it later reads the ID token from the platform
    // and hands it on as its result.
    config.requestIdToken = true;
    games.initializeInstance(config);
    games.setDebugLogEnabled(true);
    games.activate();
}

bool PlayGameServices::EnsureConfigured() {
    InitPlayServices();
    // InitPlayServices reports nothing and returns quietly when offline, so the platform itself is
    // asked how it went.
    return platform::playGames().activated();
}

// ---- Play Games ----

engine::Task<PlayServiceResult> PlayGameServices::LoginAsync() {
    // The source is shared because std::function needs a callback that can be copied. The task is
    // taken before the sign-in starts, since an early failure calls back before
    // SignInWithPlayServices returns.
    auto source = std::make_shared<engine::CompletionSource<PlayServiceResult>>();
    engine::Task<PlayServiceResult> result = source->task();
    SignInWithPlayServices([source](PlayServiceResult outcome) { source->setResult(std::move(outcome)); });
    return result;
}

void PlayGameServices::SignInWithPlayServices(std::function<void(PlayServiceResult)> callback) {
    if (!EnsureConfigured()) {
        SimpleLog::Log("Login failed", false);
        if (callback) callback(PlayServiceResult{});
        return;
    }
    // The routine runs on this component, so an inactive or disabled one answers with a failure at
    // once; otherwise a caller waiting on LoginAsync would get no reply.
    if (!isActiveAndEnabled()) {
        if (callback) callback(PlayServiceResult{});
        return;
    }
    startRoutine(AuthenticatePlayServices(std::move(callback)));
}

engine::Task<void> PlayGameServices::AuthenticatePlayServices(
    std::function<void(PlayServiceResult)> callback) {
    engine::Task<platform::PlayGamesAuthResult> authenticating = platform::playGames().authenticate();
    const platform::PlayGamesAuthResult auth = co_await std::move(authenticating);
    PlayServiceResult result;
    result.success = auth.success;
    if (!auth.success) SimpleLog::Log("Login failed", false);
    // The callback runs for a refused sign-in as well as an accepted one, which is what completes
    // the task of LoginAsync. It may be empty, hence the test.
    if (callback) callback(std::move(result));
}

// ---- Google ----

engine::Task<LoginGoogleResult> PlayGameServices::LoginGoogleAsync() {
    auto source = std::make_shared<engine::CompletionSource<LoginGoogleResult>>();
    engine::Task<LoginGoogleResult> result = source->task();
    SignInWithGoogle([source](LoginGoogleResult outcome) { source->setResult(std::move(outcome)); });
    return result;
}

void PlayGameServices::SignInWithGoogle(std::function<void(LoginGoogleResult)> callback) {
    if (Constants::SHOW_LOG) SimpleLog::Log("Login with Google start");
    if (!EnsureConfigured()) {
        if (Constants::SHOW_LOG) SimpleLog::Log("Login with Google failed.", "Play Games is not configured");
        if (callback) callback(LoginGoogleResult{});
        return;
    }
    // As in the Play Games sign-in, the default result (success false, no token) is the answer
    // when the routine cannot be started here.
    if (!isActiveAndEnabled()) {
        if (callback) callback(LoginGoogleResult{});
        return;
    }
    startRoutine(AuthenticateGoogle(std::move(callback)));
}

engine::Task<void> PlayGameServices::AuthenticateGoogle(std::function<void(LoginGoogleResult)> callback) {
    platform::PlayGames& games = platform::playGames();
    engine::Task<platform::PlayGamesAuthResult> authenticating = games.authenticate();
    const platform::PlayGamesAuthResult auth = co_await std::move(authenticating);
    LoginGoogleResult result;
    // The token and the name are read only after a successful authentication. On failure the
    // result keeps its defaults, so a caller can go by success alone. The name serves the log line
    // and is not copied into the result.
    if (auth.success) {
        const std::string idToken = games.localUserIdToken();
        const std::string userName = games.localUserName();
        // The token's value stays out of the log.
        if (Constants::SHOW_LOG)
            SimpleLog::Log("Login with Google done. IdToken: " + (" - UserName: " + userName));
        result.success = true;
        result.googleIdToken = idToken;
    } else if (Constants::SHOW_LOG) {
        SimpleLog::Log("Login with Google failed.", auth.message);
    }
    if (callback) callback(std::move(result));
}
