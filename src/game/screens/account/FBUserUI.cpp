// The small Facebook profile widget.
#include "game/screens/account/FBUserUI.h"

#include <utility>

#include "engine/render/Color.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/LanguageCategory.h"
#include "game/resources/LanguageUtils.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/PopupBuilder.h"

using engine::Color;
using engine::ui::ElementOptions;

namespace {

// Shows either the stored Facebook profile or a login button, and changes over when a sign-in
// succeeds. Build assembles the widget; start reads the stored profile and then listens for
// sign-ins. Both the listener and the widget's own awaited login end in LoadFBUserInfoFromCache,
// so the display follows the stored profile and not the event's data.
constexpr engine::Vec2 kSize{380.0f, 120.0f};
const Color kFacebookBlue = Color::fromRgba8(24, 119, 242);

}  // namespace

FBUserUI* FBUserUI::Build(engine::GameObject* parent) {
    engine::GameObject* root =
        engine::ui::createElement("FBUserUI", parent, ElementOptions::at({0.5f, 0.5f}, {}, kSize));
    auto* widget = root->addComponent<FBUserUI>();
    PopupBuilder::Box("BG", root, kSize, Color::fromRgba8(54, 62, 104))->setRaycastTarget(false);
    engine::ui::Image* avatar = engine::ui::createImage(
        "m_ImgAvatar", root, ElementOptions::at({0.5f, 0.5f}, {-130.0f, 0.0f}, {96.0f, 96.0f}),
        kDefaultAvatar);
    avatar->setPreserveAspect(true);
    avatar->setRaycastTarget(false);
    widget->m_ImgAvatar = avatar->gameObject().addComponent<RemoteImage>();
    engine::ui::Text* name = PopupBuilder::Label("m_LbUserName", root, {50.0f, 0.0f}, {250.0f, 50.0f}, 26.0f);
    name->setAlignment(engine::ui::Alignment::MiddleLeft);
    name->setBold(true);
    name->setColor(Color::white());
    name->setOutline(Color::fromRgba8(20, 16, 30), 2.0f);
    name->setRaycastTarget(false);
    widget->m_LbUserName = name;
    // The 320 wide button shares the 380 wide box with the picture and the name, so
    // LoadFBUserInfoFromCache shows either the profile or the button.
    engine::ui::Button* login =
        PopupBuilder::CaptionButton("m_BtnLogin", root, {0.0f, 0.0f}, {320.0f, 72.0f}, kFacebookBlue);
    PopupBuilder::CaptionOf(login)->setText(LanguageUtils::GetLocalizeString(
        "login_facebook", "Log in with Facebook", LanguageCategory::Default));
    PopupBuilder::OnClick(login, widget, &FBUserUI::OnClickLogin);
    widget->m_BtnLogin = login;
    return widget;
}

// A player who signed in earlier appears from the stored profile; the listener serves the sign-ins
// that come later.
void FBUserUI::start() {
    LoadFBUserInfoFromCache();
    listen();
}

void FBUserUI::onDestroy() {
    stopListening();
}

void FBUserUI::listen() {
    MyFacebookUtil* facebook = MyFacebookUtil::getInstance();
    if (facebook == nullptr) return;
    // Called from start and again after each own login, so the earlier registration goes first;
    // otherwise one sign-in could reach the widget twice.
    stopListening();
    // The listener holds the widget by handle: a call that still came after the widget went finds it absent.
    const engine::Handle<FBUserUI> self(this);
    listenerId_ = facebook->OnLoginSuccess.addListener([self](const FBUserInfo& user) {
        if (FBUserUI* live = self.get()) live->OnLoginSuccess(user);
    });
    // The id belongs to this instance's event, so both are kept together for the removal.
    facebook_ = facebook;
}

// May run repeatedly: after the first call the handle is empty, and a second one removes nothing.
void FBUserUI::stopListening() {
    if (MyFacebookUtil* facebook = facebook_.get()) facebook->OnLoginSuccess.removeListener(listenerId_);
    facebook_.reset();
    listenerId_ = 0;
}

void FBUserUI::LoadFBUserInfoFromCache() {
    const FBUserInfo user = MyFacebookUtil::GetFBUserInfo();
    PopupBuilder::SetText(m_LbUserName, user.m_FBName);
    PopupBuilder::SetShown(m_BtnLogin, false);
    // The id alone decides: a stored name with an empty id still counts as signed out.
    const bool signedIn = !user.m_FBID.empty();
    if (engine::ui::Text* name = m_LbUserName.get()) name->gameObject().setActive(signedIn);
    if (RemoteImage* avatar = m_ImgAvatar.get()) avatar->gameObject().setActive(signedIn);
    if (!signedIn) {
        PopupBuilder::SetShown(m_BtnLogin, true);
        return;
    }
    if (RemoteImage* avatar = m_ImgAvatar.get())
        avatar->LoadImageFromURL(user.getAvatarURL(kAvatarSize), kMinPictureSize, nullptr);
}

void FBUserUI::OnClickLogin() {
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundClick();
    MyFacebookUtil* facebook = MyFacebookUtil::getInstance();
    if (facebook == nullptr) return;
    engine::Task<LoginFBResult> login = facebook->DoLoginFB();
    // The click handler returns at once; the coroutine gets a handle instead of `this` because the
    // widget may be destroyed during the login.
    engine::spawn(awaitLogin(engine::Handle<FBUserUI>(this), std::move(login)), aliveCheck());
}

// A login drops every success listener of the wrapper, this widget's too: the widget takes its own login's
// answer here and listens again afterwards.
engine::Task<void> FBUserUI::awaitLogin(engine::Handle<FBUserUI> self, engine::Task<LoginFBResult> login) {
    const LoginFBResult result = co_await std::move(login);
    FBUserUI* live = self.get();
    if (live == nullptr) co_return;
    // Registers again before looking at the result, so a failed or cancelled login also leaves the
    // widget listening.
    live->listen();
    if (result.success && result.userInfo) live->OnLoginSuccess(*result.userInfo);
}

// Rereading the stored profile makes a repeated call harmless.
void FBUserUI::OnLoginSuccess(const FBUserInfo& /*user*/) {
    LoadFBUserInfoFromCache();
}
