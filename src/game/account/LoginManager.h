// The login manager: turns a social account into a game-server login. One provider sign-in per identity
// provider (Facebook, Google, Play Games, Sign in with Apple), each vouched for by the authentication
// service and described in a LoginData; the first login that ties the device to the account's save; and the
// link of the account to the playing player, settling a save conflict. It keeps no state of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "game/server/LoginData.h"
#include "platform/apple/AppleSignIn.h"
#include "platform/auth/Auth.h"

struct LinkFBInfo;
namespace DataServices::API::Response {
struct FBLoginData;
struct FBLoginResponse;
}  // namespace DataServices::API::Response

namespace ExternalModules::LoginManager {

enum class LoginProvider : int32_t { None = 0, Facebook = 1, IOS = 2, PlayGameService = 3, Google = 4 };

// The outcome of a server login.
struct LoginFirebaseResult {
    bool success = false;
    int32_t error_code = 0;    // 0 on success and when the conflict popup was closed; 2 when no reply came
    bool need_reload = false;  // the player tables were cleared: the caller reloads through the splash
};

// The outcome of one sign-in at the authentication service.
struct SdkLoginResult {
    bool isCanceled = false;
    bool isFaulted = false;
    std::optional<platform::AuthUser> firebaseUser;  // set only when neither flag is
};

class LoginManager {
public:
    using Completion = std::function<void(std::optional<LoginData>)>;
    using DataSetter = std::function<void(const LoginData&)>;

    // Each answers the signed-in record, or none when any step fails. The awaiting caller resumes on the
    // main thread, whichever thread the authentication service answered on.
    static engine::Task<std::optional<LoginData>> DoLoginFacebook();
    static engine::Task<std::optional<LoginData>> DoLoginGoogle();
    static engine::Task<std::optional<LoginData>> DoLoginPlayServices();
    // Signs in with Apple; the outcome reaches `completion` and is also this task's answer (none when the
    // sign-in failed or the component is missing).
    static engine::Task<std::optional<LoginData>> DoLoginIOS(Completion completion);
    // The authentication step of an Apple credential: on success calls `setter`, then `completion`, with
    // the record, and answers it; otherwise calls only `completion`, with none. Both run on the main thread.
    static engine::Task<std::optional<LoginData>> PerformFirebaseAuthentication(
        platform::AppleCredential credential, std::string rawNonce, DataSetter setter, Completion completion);

    // The provider the player picks in the login select popup; None when it was closed. No time limit.
    static engine::Task<LoginProvider> ShowLoginSelect();

    // The login scene's first login: on success the device takes the account's player and save.
    static engine::Task<LoginFirebaseResult> LoginToServerFirst(LoginData record);
    // Links the account to the playing player; a provider account that already has a player is a save
    // conflict the player settles. The loading overlay is left shown; the caller hides it.
    static engine::Task<LoginFirebaseResult> LoginToServer(LoginData record);

    static engine::Task<SdkLoginResult> DoLoginTask(platform::AuthCredential credential);

    // The server save's summary the conflict popup shows.
    static LinkFBInfo LinkInfoOf(const DataServices::API::Response::FBLoginData* data);
};

}  // namespace ExternalModules::LoginManager
