// The game's door to Facebook: one persistent instance that initialises the SDK and its app events, logs the
// player in with read permissions, keeps the Facebook user id and name in the stored preferences, fetches
// the profile name and picture, shares links, and looks up the player's country once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UiEvent.h"
#include "game/core/SingletonObject.h"
#include "platform/facebook/Facebook.h"

// The stored Facebook user.
class FBUserInfo {
public:
    std::string m_FBID;
    std::string m_FBName;

    FBUserInfo() = default;
    // An empty name becomes "Unknow".
    FBUserInfo(std::string id, std::string name);

    // A copy made as by the (id, name) construction, so an empty name comes back as "Unknow".
    FBUserInfo Clone() const;
    void CopyValue(const FBUserInfo& other);
    // The square profile picture of `size` pixels on the graph service; empty for an empty id or when the
    // build settings name no graph service.
    std::string getAvatarURL(int32_t size) const;
};

struct LoginFBResult {
    bool success = false;
    std::optional<FBUserInfo> userInfo;  // none on failure
    std::string error_msg;               // empty on success
};

class MyFacebookUtil : public SingletonObject<MyFacebookUtil> {
public:
    static constexpr const char* AVATAR_FILE = "Avatar";  // in the cached-images folder
    static constexpr const char* REPLACED_LOGIN = "replaced by a newer login";

    using SuccessHandler = std::function<void(const FBUserInfo&)>;
    using FailHandler = std::function<void(const std::string&)>;

    // The success listeners; other screens add and remove their own. A DoLoginFB drops them all.
    engine::ui::UiEvent<const FBUserInfo&> OnLoginSuccess;
    FailHandler OnLoginFail;

    // The live instance, else a new persistent object "MyFacebookUtil" carrying one. Needs an engine world.
    static MyFacebookUtil* getInstance() {
        return SingletonObject<MyFacebookUtil>::getInstance("MyFacebookUtil");
    }

    void InitFacebook();

    // Logs in and completes with the outcome. An earlier awaited login still pending completes at once with
    // a failure (REPLACED_LOGIN); this one receives the result.
    engine::Task<LoginFBResult> DoLoginFB();
    // Replaces the listeners with these two handlers (either may be empty) and logs in.
    void DoLoginFB(SuccessHandler onSuccess, FailHandler onFail);
    void OnLoginFBResult(const platform::FacebookLoginResult& result);

    static FBUserInfo GetFBUserInfo();
    static void SaveFBUserInfo(const FBUserInfo& info);
    static bool IsLoginFB();

    // The profile name, then the picture; logs in first when nobody is logged in.
    void DoGetUserInfo();
    void OnGetUserInfoCallback(const platform::FacebookGraphResult& result);
    // Stores the picture as AVATAR_FILE; a reply that is no picture, or a failed write, keeps the old one.
    void OnGetAvatarCallback(const platform::FacebookGraphResult& result);

    void OnInitComplete();
    void OnHideUnity(bool isGameShown);

    void DoShareFBLink(const std::string& url);
    void OnShareCallback(const platform::FacebookShareResult& result);

    // Asks the country lookup once, when online and no country is stored yet; stores it in lower case.
    void UpdateCountry();

protected:
    void start() override;

private:
    void DropPendingLogin();
    void StartLogin();
    engine::Task<void> AwaitInit(engine::Task<void> init);
    engine::Task<void> AwaitLogin(engine::Task<platform::FacebookLoginResult> login);
    engine::Task<void> AwaitUserInfo(engine::Task<platform::FacebookGraphResult> request);
    engine::Task<void> AwaitAvatar(engine::Task<platform::FacebookGraphResult> request);
    engine::Task<void> AwaitShare(engine::Task<platform::FacebookShareResult> share);

    // The source of the awaited login still waiting for its result, if any.
    std::shared_ptr<engine::CompletionSource<LoginFBResult>> pendingLogin_;
};
