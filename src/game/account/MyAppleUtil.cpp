// Sign in with Apple and the stored Apple user.
#include "game/account/MyAppleUtil.h"

#include <utility>

#include "engine/core/Handle.h"
#include "engine/tasks/Awaitables.h"
#include "game/account/LoginManager.h"
#include "game/core/SimpleLog.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

// Carries an Apple sign-in from the request to a stored record, and keeps the Apple user's id and
// name in the preferences. InitApple sets the service pointer only where the platform supports the
// sign-in, and DoLogin and update test it before use. DoLogin only sends the request; the answer
// comes back through OnCredential and Authenticate to the caller's callback. Work that outlasts a
// call holds a Handle rather than a bare pointer, because the component may be gone by then.
constexpr const char* kUnknownName = "Unknow";
constexpr int32_t kFullNameAndEmail = platform::kAppleLoginFullName | platform::kAppleLoginEmail;

}  // namespace

AppleUserInfo::AppleUserInfo(std::string id, std::string name)
    : m_AppleID(std::move(id)), m_AppleName(name.empty() ? std::string(kUnknownName) : std::move(name)) {}

// Goes through the constructor, so an empty name turns into the placeholder in the clone, whereas
// CopyValue keeps it empty.
AppleUserInfo AppleUserInfo::Clone() const {
    return AppleUserInfo(m_AppleID, m_AppleName);
}

void AppleUserInfo::CopyValue(const AppleUserInfo& other) {
    m_AppleID = other.m_AppleID;
    m_AppleName = other.m_AppleName;
}

std::string AppleUserInfo::getAvatarURL(int32_t /*size*/) const {
    return {};
}

void MyAppleUtil::start() {
    InitApple();
}

void MyAppleUtil::update() {
    if (_AppleAuthManager == nullptr) return;
    _AppleAuthManager->update();
    _OnRunning = true;
}

void MyAppleUtil::InitApple() {
    platform::AppleSignIn& service = platform::appleSignIn();
    if (!service.isSupported()) return;
    _AppleAuthManager = &service;
    _loginArgs = platform::AppleLoginArgs{kFullNameAndEmail, {}, {}};
}

engine::Task<std::optional<MyAppleUtil::LoginData>> MyAppleUtil::DoLogin(LoginCallback callback) {
    // The Part's failing awaitable would end the caller's flow with its overlay still shown.
    if (_AppleAuthManager == nullptr) {
        // DoLoginIOS waits for an outcome that this callback sets, so returning without calling it
        // would leave that wait unanswered.
        if (callback) callback(std::nullopt);
        co_return std::nullopt;
    }
    engine::Handle<MyAppleUtil> self(this);
    // Real time lets the delay run out even while game time is paused.
    co_await engine::delay(LOGIN_START_DELAY, engine::TimeKind::Real);
    // The component may have been destroyed during the delay, so from here on it is reached
    // through the handle and not through this.
    MyAppleUtil* live = self.get();
    if (live == nullptr || live->_AppleAuthManager == nullptr) {
        if (callback) callback(std::nullopt);
        co_return std::nullopt;
    }
    live->_loginArgs = platform::AppleLoginArgs{kFullNameAndEmail, live->_Nonce, {}};
    // The raw nonce goes with the hash read now, so a later sign-in's nonce cannot reach this credential.
    const std::string rawNonce = live->_RawNonce;
    auto onCredential = [self, rawNonce, callback](const platform::AppleCredential& credential) {
        if (MyAppleUtil* util = self.get()) util->OnCredential(credential, rawNonce, callback);
    };
    // Captures only the callback, so a failure can be reported even after the component is gone.
    auto onError = [callback](const platform::AppleSignInError& error) {
        SimpleLog::LogWarning("IOS: Sign in with Apple failed: " + error.message);
        if (callback) callback(std::nullopt);
    };
    live->_AppleAuthManager->loginWithAppleId(live->_loginArgs, std::move(onCredential), std::move(onError));
    // Apple has normally not answered yet, so this is whatever record an earlier sign-in stored.
    // This sign-in's outcome comes through the callback.
    co_return live->_LoginData;
}

void MyAppleUtil::OnCredential(const platform::AppleCredential& credential, const std::string& rawNonce,
                               const LoginCallback& callback) {
    // Only an Apple ID credential can sign in; any other still ends the waiting flow, with none.
    if (credential.kind != platform::AppleCredential::Kind::AppleId) {
        if (callback) callback(std::nullopt);
        return;
    }
    // Authenticate takes its arguments by value, because these references may end with the call
    // while the routine is still waiting.
    startRoutine(Authenticate(credential, rawNonce, callback));
}

engine::Task<void> MyAppleUtil::Authenticate(platform::AppleCredential credential, std::string rawNonce,
                                             LoginCallback callback) {
    engine::Handle<MyAppleUtil> self(this);
    auto setter = [self](const LoginData& data) {
        if (MyAppleUtil* util = self.get()) util->GetLoginData(data);
    };
    auto completion = [callback](std::optional<LoginData> data) {
        if (callback) callback(std::move(data));
    };
    engine::Task<std::optional<LoginData>> signIn =
        ExternalModules::LoginManager::LoginManager::PerformFirebaseAuthentication(
            std::move(credential), std::move(rawNonce), setter, completion);
    co_await std::move(signIn);
}

// Stores a reduced copy: no avatar, update_type 0, and login_provider left at its default. The
// callback receives the full record, not this one.
void MyAppleUtil::GetLoginData(const LoginData& data) {
    LoginData copy;
    copy.ftoken = data.ftoken;
    copy.update_type = 0;
    copy.username = data.username;
    copy.avatar_url = "";
    copy.email = data.email;
    copy.f_user_id = data.f_user_id;
    _LoginData = std::move(copy);
}

AppleUserInfo MyAppleUtil::GetAppleUserInfo() {
    // Fields are filled directly rather than through the constructor, so a missing name stays
    // empty instead of becoming the placeholder.
    AppleUserInfo info;
    info.m_AppleID = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_APPLE_ID, "");
    info.m_AppleName = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_APPLE_NAME, "");
    SimpleLog::Log("Get user info: " + info.m_AppleName);
    return info;
}

void MyAppleUtil::SaveAppleUserInfo(const AppleUserInfo& info) {
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_APPLE_ID, info.m_AppleID);
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_APPLE_NAME, info.m_AppleName);
    GamePlayerPrefs::Save();
    SimpleLog::Log("Save user info: " + info.m_AppleName);
}

bool MyAppleUtil::IsLoginApple() {
    // Tests the stored id alone, and a preference never written reads the same as an empty one. It
    // says nothing about whether a session is still valid.
    return !GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_APPLE_ID, "").empty();
}
