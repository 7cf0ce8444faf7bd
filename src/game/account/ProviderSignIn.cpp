// Provider sign-in by the choice of the login select.
#include "game/account/ProviderSignIn.h"

#include <utility>

#include "game/core/SimpleLog.h"

namespace ExternalModules::LoginManager {

// Runs the LoginManager sign-in that belongs to the given provider and passes its record on
// unchanged. Facebook, Play Games and Google each start their own login task, which is awaited
// here.
engine::Task<std::optional<LoginData>> SignInWithProvider(LoginProvider provider) {
    switch (provider) {
        case LoginProvider::Facebook: {
            SimpleLog::Log("Show login facebook");
            engine::Task<std::optional<LoginData>> login = LoginManager::DoLoginFacebook();
            co_return co_await std::move(login);
        }
        case LoginProvider::PlayGameService: {
            engine::Task<std::optional<LoginData>> login = LoginManager::DoLoginPlayServices();
            co_return co_await std::move(login);
        }
        case LoginProvider::Google: {
            engine::Task<std::optional<LoginData>> login = LoginManager::DoLoginGoogle();
            co_return co_await std::move(login);
        }
        // Naming these values instead of using a default lets compilers warn when a new provider
        // has no case.
        case LoginProvider::None:
        case LoginProvider::IOS:
            break;
    }
    co_return std::nullopt;
}

}  // namespace ExternalModules::LoginManager
