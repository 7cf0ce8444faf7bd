// The player's Facebook profile, small: the profile name and picture once the player signed in with
// Facebook, else a login button that starts the sign-in; a sign-in that succeeds switches it over at once.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/account/MyFacebookUtil.h"
#include "game/images/RemoteImage.h"

class FBUserUI : public engine::Component {
public:
    static constexpr int32_t kAvatarSize = 128;
    // Downloaded pictures smaller than this on both sides are refused.
    static constexpr int32_t kMinPictureSize = 6;
    static constexpr const char* kDefaultAvatar = "Images/Icon/Icon";

    // A widget under `parent`, named "FBUserUI"; it shows the stored profile when it starts.
    static FBUserUI* Build(engine::GameObject* parent);

    engine::Handle<engine::ui::Text> m_LbUserName;
    engine::Handle<RemoteImage> m_ImgAvatar;
    engine::Handle<engine::ui::Button> m_BtnLogin;

    // Without a stored Facebook id only the login button shows; with one, the stored name and the picture
    // of the id's avatar address.
    void LoadFBUserInfoFromCache();
    // Plays the click and starts the Facebook login without waiting for it.
    void OnClickLogin();
    // Shows the stored profile again; the user given is not read.
    void OnLoginSuccess(const FBUserInfo& user);

protected:
    void start() override;
    void onDestroy() override;

private:
    void listen();
    void stopListening();
    static engine::Task<void> awaitLogin(engine::Handle<FBUserUI> self, engine::Task<LoginFBResult> login);

    engine::Handle<MyFacebookUtil> facebook_;  // the instance the listener was added to
    int listenerId_ = 0;
};
