// The terms popup and its template.
#include "game/startup/PopupTerm.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/account/OneSignalManager.h"
#include "game/database/DBHelperConfig.h"
#include "game/resources/AssetBundleManager.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/SceneConfig.h"
#include "game/scene/ScreenLoading.h"
#include "game/server/APIHelper.h"
#include "game/server/UpdateTaskMgr.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLog.h"
#include "game/startup/SceneCheckAssets.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupError.h"
#include "game/ui/ScreenCalls.h"
#include "platform/url/UrlOpener.h"

namespace {

// Opens the link a remote-configuration key holds; nothing when none is configured.
void openConfiguredLink(const char* key) {
    const std::string link = MyFirebase::GetRemoteConfigString(key, "");
    if (link.empty()) {
        engine::log::info("No link configured under {}: nothing opened", key);
        return;
    }
    platform::openUrl(link);
}

}  // namespace

// No back-key binding: the terms are agreed to, not closed.
engine::GameObject* PopupTerm::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupTerm", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupTerm>();
    popup->isPopupCount = false;
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 600.0f})->gameObject();
    PopupBuilder::Title("Title", body, {0.0f, 252.0f}, {480.0f, 50.0f}, 32.0f)
        ->setText(
            LanguageUtils::GetLocalizeString("terms_title", "TERMS OF SERVICE", LanguageCategory::Default));
    engine::ui::Text* message =
        PopupBuilder::Label("m_LbMessage", body, {0.0f, 90.0f}, {470.0f, 200.0f}, 26.0f);
    message->setColor(
        engine::Color::fromRgba8(236, 236, 242));  // the label's default dark grey is lost on the panel
    // The texts are looked up here, while the template is built; Show does not look them up again,
    // so a later language change does not reach them through it.
    message->setText(LanguageUtils::GetLocalizeString(
        "terms_message", "Please read and agree to our Privacy Policy and Terms of Service to play.",
        LanguageCategory::Default));
    const engine::Color link = engine::Color::fromRgba8(64, 120, 200);
    engine::ui::Button* privacy =
        PopupBuilder::CaptionButton("BtnPrivacy", body, {0.0f, -40.0f}, {380.0f, 64.0f}, link);
    PopupBuilder::CaptionOf(privacy)->setText(
        LanguageUtils::GetLocalizeString("privacy_policy", "Privacy Policy", LanguageCategory::Default));
    engine::ui::Button* tos =
        PopupBuilder::CaptionButton("BtnTOS", body, {0.0f, -120.0f}, {380.0f, 64.0f}, link);
    PopupBuilder::CaptionOf(tos)->setText(
        LanguageUtils::GetLocalizeString("terms_of_service", "Terms of Service", LanguageCategory::Default));
    engine::ui::Button* agree = PopupBuilder::CaptionButton(
        "BtnAgree", body, {0.0f, -225.0f}, {260.0f, 84.0f}, engine::Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(agree)->setText(
        LanguageUtils::GetLocalizeString("agree", "AGREE", LanguageCategory::Default));
    // Show and the click methods work without these three handles; the clicks are bound directly
    // to the buttons below.
    popup->m_BtnPrivacy = privacy;
    popup->m_BtnTOS = tos;
    popup->m_BtnAgree = agree;
    PopupBuilder::OnClick(privacy, popup, &PopupTerm::ClickPrivacy);
    PopupBuilder::OnClick(tos, popup, &PopupTerm::ClickTOS);
    PopupBuilder::OnClick(agree, popup, &PopupTerm::ClickAgree);
    root->setActive(false);
    return root;
}

void PopupTerm::Show() {
    gameObject().setActive(true);
    // Sampled once per show: a token stored while the popup is open does not change what
    // ClickAgree logs.
    import_ok = !APIHelper::GetPlayerToken().empty();
    // The callback captures nothing of the popup, so the answer may arrive after it is hidden or
    // destroyed.
    APIHelper::UpdateGameVersion([](bool ok) { TkGameLog::LogLoadConfig(ok); });
}

void PopupTerm::ClickAgree() {
    // The token only picks which event is logged; the player moves on either way.
    if (import_ok)
        TkGameLog::LogAcceptTerm();
    else
        TkGameLog::LogAcceptTermFail();
    GoToHome();
    // Push notifications start only after the agreement, and after GoToHome has cleared the
    // saved-id flag.
    if (OneSignalManager* push = OneSignalManager::getInstance()) push->Init();
}

// Clears what belongs to the earlier session (upload callbacks, the saved push id flag, the
// current hero, an open error popup), then leaves by one of two routes: through the asset check
// scene when bundles must be fetched first, or straight to DoGoToHome.
void PopupTerm::GoToHome() {
    if (UpdateTaskMgr* uploads = UpdateTaskMgr::getInstance()) uploads->ClearCallback();
    GamePlayerPrefs::SetIsSaveOneSignalID(false);
    GamePlayerPrefs::SaveCurHeroID("");
    if (UI::Common::PopupError* error = UI::Common::PopupError::Instance()) error->Hide();
    Hide();
    AssetBundleManager* bundles = AssetBundleManager::getInstance();
    if (bundles != nullptr && bundles->CheckNeedDownloadAssets()) {
        // Set before the scene is loaded, so the check scene finds its next step ready. DoGoToHome
        // is static, so the stored action does not depend on this popup still existing.
        SceneCheckAssets::ActionNext() = [] { DoGoToHome(); };
        SceneConfig::LoadScene(SceneConfig::SCENE_CHECK_ASSETS, false);
        // The forced update below is skipped on this route, as the check scene has taken over the
        // downloads.
        return;
    }
    DoGoToHome();
    // Reached only when nothing had to be fetched first, so this download runs alongside the move
    // to the home scene and does not delay it. The null test comes first because bundles may be
    // missing.
    if (bundles != nullptr && bundles->CheckCanUpdateByAssetBundle() && bundles->IS_FORCE_UPDATE)
        bundles->StartDownloadAsync();
}

void PopupTerm::DoGoToHome() {
    // A missing key counts as 1, so home is the default; any other value loads no scene here,
    // although GoToHome has already hidden the popup.
    if (DBHelper::GetConfigInt(kConfigToHome, 1) != 1) return;
    if (ScreenLoading* loading = ScreenLoading::getInstance())
        loading->LoadScene(SceneConfig::SCENE_HOME, false);
}

void PopupTerm::ClickPrivacy() {
    openConfiguredLink(MyFirebase::KEY_APP_POLICY_URL);
}

void PopupTerm::ClickTOS() {
    openConfiguredLink(MyFirebase::KEY_APP_TOS_URL);
}

// Only logs the retry; it starts no new request and leaves the popup as it is.
void PopupTerm::AskRetry() {
    TkGameLog::LogTermRetry();
}

// The way back to the splash scene: it resets the push id flag and the hero as GoToHome does, but
// goes through the loading screen with no asset check and without reading kConfigToHome.
void PopupTerm::GoToFlashScreen() {
    ScreenCalls::HeaderHides.callIfAny();
    GamePlayerPrefs::SetIsSaveOneSignalID(false);
    GamePlayerPrefs::SaveCurHeroID("");
    if (ScreenLoading* loading = ScreenLoading::getInstance())
        loading->LoadScene(SceneConfig::SCENE_SPLASH, false);
    // Comes after the saved flag is cleared above, so the id no longer counts as saved when it is
    // sent again.
    OneSignalManager::ReSendIdToServer();
    Hide();
}
