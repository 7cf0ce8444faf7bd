// The game's door to Sign in with Apple: one persistent instance that makes the service's manager where the
// platform supports it, asks it for an Apple ID credential bound to the login manager's nonce, and hands
// the credential to the login manager's authentication step. Keeps the stored Apple user id and name.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "game/core/SingletonObject.h"
#include "game/server/LoginData.h"
#include "platform/apple/AppleSignIn.h"

// The stored Apple user.
class AppleUserInfo {
public:
    std::string m_AppleID;
    std::string m_AppleName;

    AppleUserInfo() = default;
    // An empty name becomes "Unknow".
    AppleUserInfo(std::string id, std::string name);

    // A copy made as by the (id, name) construction, so an empty name comes back as "Unknow".
    AppleUserInfo Clone() const;
    void CopyValue(const AppleUserInfo& other);
    std::string getAvatarURL(int32_t size) const;
};

// The details of an Apple ID credential. The token texts are credentials: never logged.
struct AppleAccountInfo {
    std::string _ID;
    std::string _Name;
    std::string _Email;
    std::string _IdentityToken;
    std::string _AuthorizationCode;
};

struct LoginAppleResult {
    bool success = false;
    std::optional<AppleUserInfo> userInfo;  // none on failure
    std::string error_msg;
};

class MyAppleUtil : public SingletonObject<MyAppleUtil> {
public:
    using LoginData = ExternalModules::LoginManager::LoginData;
    // The outcome of one sign-in: the record, or none when it failed.
    using LoginCallback = std::function<void(std::optional<LoginData>)>;

    static constexpr double LOGIN_START_DELAY = 0.5;  // real seconds before the service is asked

    // The live instance, else a new persistent object "MyAppleUtil" carrying one. Needs an engine world.
    static MyAppleUtil* getInstance() { return SingletonObject<MyAppleUtil>::getInstance("MyAppleUtil"); }

    // Makes the manager when the platform supports the service; nothing otherwise.
    void InitApple();
    bool HasManager() const { return _AppleAuthManager != nullptr; }

    // Starts a sign-in whose outcome reaches `callback` (on the main thread). The task completes after the
    // start delay with the record of the previous successful sign-in of this process (none before the
    // first), not with this one's. Without the service the callback gets none at once.
    engine::Task<std::optional<LoginData>> DoLogin(LoginCallback callback);
    // Keeps a copy of a signed-in record: its texts, update_type 0 and no avatar.
    void GetLoginData(const LoginData& data);

    static AppleUserInfo GetAppleUserInfo();
    static void SaveAppleUserInfo(const AppleUserInfo& info);
    static bool IsLoginApple();

    platform::AppleLoginArgs _loginArgs;
    AppleAccountInfo _AppleAccountInfo;
    std::string _Nonce;     // SHA-256 of the raw nonce, lower-case hex; set by the login manager
    std::string _RawNonce;  // set by the login manager
    bool _OnRunning = false;
    std::optional<LoginData> _LoginData;

protected:
    void start() override;
    void update() override;

private:
    void OnCredential(const platform::AppleCredential& credential, const std::string& rawNonce,
                      const LoginCallback& callback);
    engine::Task<void> Authenticate(platform::AppleCredential credential, std::string rawNonce,
                                    LoginCallback callback);

    platform::AppleSignIn* _AppleAuthManager = nullptr;
};
