// The login select popup, its template, and the account wipe and sign-out it carries.
#include "game/screens/account/PopupLoginSelect.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/CompletionSource.h"
#include "game/account/AccountSignOut.h"
#include "game/account/LoginCalls.h"
#include "game/core/CallFuncDelay.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBPlayer.h"
#include "game/scene/SceneConfig.h"
#include "game/scene/ScreenLoading.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/account/PopupClearData.h"
#include "game/server/APIHelper.h"
#include "game/server/ErrorMgr.h"
#include "game/server/UpdateTaskMgr.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

namespace {

using LoginProvider = PopupLoginSelect::LoginProvider;

// The pause between two looks at the upload queue while the wipe waits for it.
constexpr float kIdleCheckSeconds = 0.1f;

// Makes a button that runs one of the popup's methods through a handle, so a press after the
// popup's removal does nothing.
engine::ui::Button* addButton(engine::GameObject* body, const char* name, const char* caption,
                              engine::Vec2 position, engine::Vec2 size, engine::Color color,
                              engine::Handle<PopupLoginSelect> popup, void (PopupLoginSelect::*action)()) {
    engine::ui::Button* button = PopupBuilder::CaptionButton(name, body, position, size, color);
    if (auto* label = button->gameObject().getComponentInChildren<engine::ui::Text>(true))
        label->setText(caption);
    button->onClick().addListener([popup, action] {
        if (PopupLoginSelect* live = popup.get()) (live->*action)();
    });
    return button;
}

// Deactivates the whole button object, caption included. A handle with nothing behind it is
// ignored.
void hide(const engine::Handle<engine::ui::Button>& button) {
    if (engine::ui::Button* live = button.get()) live->gameObject().setActive(false);
}

// The restart's steps after the popup is gone: the splash scene loads the device's account afresh.
void reloadThroughSplash() {
    // Game time may have been slowed or stopped when the restart was asked for; the scale is reset
    // so that this does not carry over into the next scene.
    engine::Time::setTimeScale(1.0f);
    ScreenCalls::HeaderHides.callIfAny();
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->StopAllMusic();
    // The three preferences are written before the scene load starts, so whatever the splash scene
    // runs already finds them in place.
    GamePlayerPrefs::SetReloadPlayerData(1);
    GamePlayerPrefs::SetIsSaveOneSignalID(false);
    GamePlayerPrefs::SaveCurHeroID("");
    if (ScreenLoading* loading = ScreenLoading::getInstance()) {
        loading->LoadScene(SceneConfig::SCENE_SPLASH, false);
    } else {
        // Without a loading screen the scene does not change, though the music has stopped and the
        // preferences are already written.
        engine::log::error("No loading screen to restart through the splash scene");
    }
}

// Leaves the account, and the game restarts as a local guest.
void signOut(PopupLoginSelect* popup) {
    // The account is forgotten before the restart begins; otherwise the splash scene could load
    // the old account again.
    AccountSignOut::ForgetAccount();
    // The popup can be gone by the time a confirmation or a server reply arrives. The other branch
    // runs the same steps as GoToFlashScreen, minus the removal of the popup.
    if (popup != nullptr) {
        popup->GoToFlashScreen();
    } else {
        ScreenOpens::HomeInstanceClears.callIfAny();
        reloadThroughSplash();
    }
}

// Undoes the pause set by DoClearData. Both outcomes of the wipe must reach it, or uploads would
// stay stopped.
void resumeUploads() {
    if (UpdateTaskMgr* queue = UpdateTaskMgr::getInstance()) queue->pauseTask = false;
}

// The wipe is asked for only once no upload is in flight: one answered after it would write the save back.
void clearOnServerWhenIdle() {
    // Schedules itself again until the queue is idle. If an upload ends 0.25 seconds after the
    // first look, the looks at about 0.1 and 0.2 still wait and the one at about 0.3 sends the
    // request. A missing queue counts as idle.
    UpdateTaskMgr* queue = UpdateTaskMgr::getInstance();
    if (queue != nullptr && queue->HasTaskRunning()) {
        CallFuncDelay::CallFunc(kIdleCheckSeconds, true, &clearOnServerWhenIdle);
        return;
    }
    // The loading cover from DoClearData stays up through the waiting and the request, and comes
    // down here for either answer.
    APIHelper::ClearPlayerData([](bool ok, int32_t errorCode) {
        PopupLoading::Hide();
        if (ok) {
            // The local sign-out comes before uploads resume. In the reverse order, rows still
            // queued for the wiped save could be sent again.
            signOut(PopupLoginSelect::Instance());
            resumeUploads();  // the queue's rows went with the player tables
            ScreenOpens::PopupSettingsCloses.callIfAny();
            return;
        }
        // Refused or unanswered: nothing local is touched.
        resumeUploads();
        // The server's error code becomes the message text. The player stays signed in and can try
        // again.
        if (PopupMessage* box = PopupMessage::getInstance())
            box->ShowWithMsg(ErrorMgr::getErrorCodeString(errorCode), "ERROR", "OK", nullptr, false);
    });
}

// The login flow asks this popup for the provider.
const UpCallInstall providerChosen(LoginCalls::ProviderChosen, &PopupLoginSelect::ShowAsync);
}  // namespace

PopupLoginSelect* PopupLoginSelect::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupLoginSelect", &BuildTemplate);
}

// Creates every button, including those that Show then hides. Only the Facebook, Play Games and
// Apple buttons are kept in handles, because they are the ones whose visibility changes later.
engine::GameObject* PopupLoginSelect::BuildTemplate() {
    using engine::Color;
    engine::GameObject* root = PopupBuilder::Root("PopupLoginSelect", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupLoginSelect>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 760.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 320.0f}, {440.0f, 56.0f}, 34.0f);
    title->setBold(true);
    title->setColor(Color::fromRgba8(255, 214, 90));
    title->setText("LOGIN");
    const engine::Handle<PopupLoginSelect> self(popup);
    const engine::Vec2 wide{400.0f, 84.0f};
    addButton(body, "BtnClose", "X", {240.0f, 340.0f}, {56.0f, 56.0f}, Color::fromRgba8(190, 60, 60), self,
              &PopupLoginSelect::ClickClose)
        ->gameObject()
        .addComponent<Utils::BackButton>();
    popup->btnFacebook = addButton(body, "btnFacebook", "Facebook", {0.0f, 210.0f}, wide,
                                   Color::fromRgba8(59, 89, 152), self, &PopupLoginSelect::ClickFbLogin);
    addButton(body, "btnGoogle", "Google", {0.0f, 110.0f}, wide, Color::fromRgba8(219, 68, 55), self,
              &PopupLoginSelect::ClickGoogleLogin);
    popup->btnPlayService =
        addButton(body, "btnPlayService", "Play Games", {0.0f, 10.0f}, wide, Color::fromRgba8(1, 135, 95),
                  self, &PopupLoginSelect::ClickPlayGameServices);
    popup->btnIOS = addButton(body, "btnIOS", "Sign in with Apple", {0.0f, -90.0f}, wide,
                              Color::fromRgba8(20, 20, 24), self, &PopupLoginSelect::ClickIOSLogin);
    addButton(body, "BtnClearData", "Delete data", {-105.0f, -300.0f}, {190.0f, 72.0f},
              Color::fromRgba8(150, 52, 46), self, &PopupLoginSelect::ClickClearData);
    addButton(body, "BtnSignOut", "Sign out", {105.0f, -300.0f}, {190.0f, 72.0f},
              Color::fromRgba8(96, 100, 120), self, &PopupLoginSelect::DoSignOut);
    // Left inactive until the popup is shown.
    root->setActive(false);
    return root;
}

// Stores the handler and narrows the offered providers. It only hides buttons and never brings one
// back, which works because a report removes the popup and the next use starts from a new one.
void PopupLoginSelect::Show(std::function<void(LoginProvider)> handler) {
    SingletonPopup::Show();
    ClickLogin = std::move(handler);
    hide(btnPlayService);
    hide(btnIOS);
    std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    // A missing player, a null auth_id and an empty one all leave the Facebook button visible;
    // only a non-empty id hides it.
    if (player && !player->auth_id.value_or("").empty()) hide(btnFacebook);
}

// Wraps the callback form of Show in a task that yields the chosen provider.
engine::Task<LoginProvider> PopupLoginSelect::ShowAsync() {
    PopupLoginSelect* popup = getInstance();
    if (popup == nullptr) co_return LoginProvider::None;
    engine::CompletionSource<LoginProvider> choice;
    // Taken before the source moves into the handler, since the local source cannot be used after
    // that.
    engine::Task<LoginProvider> wait = choice.task();
    // The handler holds the only source, so a popup gone without a report abandons the wait.
    popup->Show([choice = std::move(choice)](LoginProvider provider) mutable { choice.setResult(provider); });
    // Signing out or wiping the account removes the popup without reporting a provider. The stored
    // handler goes with it, the wait is abandoned, and the caller receives None.
    try {
        co_return co_await std::move(wait);
    } catch (const engine::AbandonedError&) {
        co_return LoginProvider::None;
    }
}

// The handler is moved out before the popup is removed, as the member may not survive the removal,
// and the member is cleared so that a second press reports nothing. The handler runs last, when
// the popup is already out of the way.
void PopupLoginSelect::Report(LoginProvider provider) {
    std::function<void(LoginProvider)> handler = std::move(ClickLogin);
    ClickLogin = nullptr;
    RemovePopup();
    if (handler) handler(provider);
}

void PopupLoginSelect::ClickPlayGameServices() {
    Toast::ShowComingSoon();
}

void PopupLoginSelect::ClickClearData() {
    // DoClearData is static, so the confirmation needs no pointer to this popup, which may be gone
    // when the player answers.
    PopupClearData::ShowClearPopup(&PopupLoginSelect::DoClearData, nullptr, false);
}

// First step of the wipe: cover the screen, pause uploads, then hand over to
// clearOnServerWhenIdle, which waits for the queue, asks the server, and either signs out or shows
// the error.
void PopupLoginSelect::DoClearData() {
    PopupLoading::Show("Loading");
    // Paused before the server is asked, so no later upload re-creates the cleared save.
    if (UpdateTaskMgr* queue = UpdateTaskMgr::getInstance()) queue->pauseTask = true;
    // The first look at the queue comes one second later; from then on it repeats at the shorter
    // idle interval.
    CallFuncDelay::CallFunc(1.0f, true, &clearOnServerWhenIdle);
}

void PopupLoginSelect::DoSignOut() {
    const engine::Handle<PopupLoginSelect> self(this);
    // The handle is resolved when the player confirms, not when the box opens. If the popup has
    // gone meanwhile, signOut gets null and restarts without it.
    AccountSignOut::Confirm([self] { signOut(self.get()); });
}

// Clears the home screen's instance and removes the popup before the reload.
void PopupLoginSelect::GoToFlashScreen() {
    ScreenOpens::HomeInstanceClears.callIfAny();
    RemovePopup();
    // A free function that uses none of the popup's members, so it can run after the removal.
    reloadThroughSplash();
}
