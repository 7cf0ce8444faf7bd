// The player profile popup and its template.
#include "game/screens/account/PopupUserProfile.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "game/account/AccountSignOut.h"
#include "game/account/MyFacebookUtil.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsFormula.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/resources/AssetBundleManager.h"
#include "game/scene/SceneConfig.h"
#include "game/scene/ScreenLoading.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/account/PopupChangeName.h"
#include "game/screens/account/PopupMedalInfo.h"
#include "game/server/APIHelper.h"
#include "game/server/ErrorMgr.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TkGameLog.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ProgressSlider.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

using engine::Color;
using engine::ui::ElementOptions;

namespace {

// The key of the delayed UpdateMedal call. SelectMedal cancels and schedules under this same key,
// which is how a new selection replaces the one still waiting.
constexpr const char* kUpdateMedalCall = "UpdateMedal";

// Makes a picture anchored to its parent's middle that lets taps through. A caller that wants taps
// must turn the raycast target on again, as buildAvatar does for its frame.
engine::ui::Image* image(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                         engine::Vec2 size, Color color) {
    engine::ui::Image* made =
        engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size));
    made->setColor(color);
    made->setRaycastTarget(false);
    return made;
}

// The picture and the medal are children of the frame, so their positions count from the frame's
// centre. The Avatar component sits on the frame and reaches both through its handles.
Avatar* buildAvatar(engine::GameObject* body) {
    engine::ui::Image* frame =
        image("avatar", body, {-150.0f, 150.0f}, {150, 150}, Color::fromRgba8(30, 34, 54));
    auto* avatar = frame->gameObject().addComponent<Avatar>();
    avatar->image =
        image("image", &frame->gameObject(), {0.0f, 0.0f}, {136, 136}, Color::fromRgba8(120, 128, 160));
    engine::ui::Image* medal =
        image("medal", &frame->gameObject(), {55.0f, -55.0f}, {48, 48}, Color::fromRgba8(214, 170, 70));
    medal->gameObject().setActive(false);
    avatar->medal = medal;
    // The tester gate: quick taps on the picture.
    frame->setRaycastTarget(true);
    auto* tap = frame->gameObject().addComponent<engine::ui::Button>();
    // With no transition the picture looks the same while it is pressed.
    tap->setTransition(engine::ui::Selectable::Transition::None);
    // The gate is attached through a hook, so the popup does not depend on the code behind it.
    // With no hook set, the button stays without an action.
    ScreenOpens::TesterTapGate.callIfAny(tap);
    return avatar;
}

// Puts the FillBar on the bar's background object and gives it the slider, the fill image and the
// label, so that Show can update the whole bar with one SetValue call.
FillBar* buildExpBar(engine::GameObject* body) {
    const ProgressSlider built =
        ProgressSlider::Build("fillBar", body, {0.0f, 10.0f}, {460, 40}, Color::fromRgba8(30, 34, 50),
                              Color::fromRgba8(80, 200, 120));
    engine::ui::Image* bar = built.back;
    bar->setRaycastTarget(false);
    auto* fillBar = bar->gameObject().addComponent<FillBar>();
    fillBar->slider = built.slider;
    fillBar->imgBar = built.fill;
    engine::ui::Text* text =
        PopupBuilder::Label("txtExp", &bar->gameObject(), {0.0f, 0.0f}, {460.0f, 40.0f}, 24.0f);
    text->setRaycastTarget(false);
    text->setColor(Color::fromRgba8(255, 255, 255));
    fillBar->displayText = text;
    return fillBar;
}

MedalItem* buildMedalCell(engine::GameObject* parent) {
    engine::GameObject* cell = engine::ui::createElement(
        "MedalItem", parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {110, 140}));
    auto* item = cell->addComponent<MedalItem>();
    item->imgMedal = image("imgMedal", cell, {0.0f, 15.0f}, {96, 96}, Color::fromRgba8(214, 170, 70));
    // Same place and size as the medal and added after it, so it draws on top. Its alpha of 150
    // out of 255, about 59%, lets the medal show through.
    item->imgLock = image("imgLock", cell, {0.0f, 15.0f}, {96, 96}, Color::fromRgba8(0, 0, 0, 150));
    item->txtName = PopupBuilder::Label("txtName", cell, {0.0f, -55.0f}, {110.0f, 30.0f}, 18.0f);
    cell->setActive(false);
    return item;
}

engine::ui::Button* button(engine::GameObject* body, const char* name, const char* caption,
                           engine::Vec2 position, engine::Vec2 size, Color color) {
    engine::ui::Button* made = PopupBuilder::CaptionButton(name, body, position, size, color);
    PopupBuilder::CaptionOf(made)->setText(caption);
    return made;
}

constexpr int32_t kFbTokenInvalid = 123;
constexpr const char* kFacebookSignedIn = "Signed in to Facebook";
constexpr float kToastSeconds = 1.5f;

// The player learns how the Facebook sign-in went: a toast when it worked, the invalid-sign-in error when
// it did not.
engine::Task<void> runLogin(engine::Task<LoginFBResult> login) {
    // The task is taken by value, so it lives in this coroutine's frame and outlasts the click
    // handler that started it. After this wait the popup may be gone, which is why the code below
    // uses only the shared error and toast objects.
    const LoginFBResult result = co_await std::move(login);
    if (!result.success) {
        ErrorMgr::ShowErrorCode(kFbTokenInvalid);
        co_return;
    }
    if (Toast* toast = Toast::getInstance())
        toast->showToast(kFacebookSignedIn, kToastSeconds, ToastType::Info);
}

}  // namespace

PopupUserProfile* PopupUserProfile::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupUserProfile", &BuildTemplate);
}

// Builds the whole control tree in code, binds the buttons to the popup's methods and keeps
// handles to the controls that other methods update later. Texts that never change, such as the
// title and the level caption, get no handle.
engine::GameObject* PopupUserProfile::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupUserProfile", PopupOrder::TransparentInfo);
    // Added before the controls, because their handles are stored in it and their click handlers
    // bind to it.
    auto* popup = root->addComponent<PopupUserProfile>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 640.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 280.0f}, {440.0f, 50.0f}, 32.0f);
    title->setBold(true);
    title->setText("PROFILE");
    title->setColor(Color::fromRgba8(255, 214, 90));
    popup->avatar = buildAvatar(body);
    engine::ui::Text* name =
        PopupBuilder::Label("txtProfileName", body, {80.0f, 185.0f}, {280.0f, 44.0f}, 30.0f);
    name->setColor(Color::fromRgba8(255, 255, 255));
    popup->txtProfileName = name;
    engine::ui::Text* levelCaption =
        PopupBuilder::Label("LbLevel", body, {40.0f, 120.0f}, {120.0f, 40.0f}, 26.0f);
    levelCaption->setText("Level");
    levelCaption->setColor(Color::fromRgba8(210, 214, 228));
    engine::ui::Text* level = PopupBuilder::Label("txtLevel", body, {140.0f, 120.0f}, {100.0f, 40.0f}, 30.0f);
    level->setColor(Color::fromRgba8(255, 255, 255));
    popup->txtLevel = level;
    popup->fillBar = buildExpBar(body);
    engine::GameObject* grid = engine::ui::createElement(
        "m_GridList", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -110.0f}, {480, 160}));
    popup->m_GridList = grid;
    popup->medalItemTemplate = buildMedalCell(grid);
    PopupBuilder::OnClick(button(body, "BtnRename", "RENAME", {-130.0f, -250.0f}, {220.0f, 76.0f},
                                 Color::fromRgba8(74, 168, 84)),
                          popup, &PopupUserProfile::OnClickUpdate);
    engine::ui::Button* link = button(body, "btnLinkFB", "LINK FACEBOOK", {130.0f, -250.0f}, {220.0f, 76.0f},
                                      Color::fromRgba8(59, 89, 152));
    PopupBuilder::OnClick(link, popup, &PopupUserProfile::LinkWithFacebook);
    popup->btnLinkFB = link;
    engine::ui::Button* logout =
        button(body, "btnLogout", "LOG OUT", {0.0f, -60.0f}, {200.0f, 60.0f}, Color::fromRgba8(196, 64, 56));
    PopupBuilder::OnClick(logout, popup, &PopupUserProfile::OnClickLogOut);
    // Show can turn this button on but never turns it off, so starting hidden is what keeps it out
    // of sight when test mode is off.
    logout->gameObject().setActive(false);
    popup->btnLogout = &logout->gameObject();
    engine::ui::Button* close =
        button(body, "BtnClose", "X", {240.0f, 285.0f}, {56.0f, 56.0f}, Color::fromRgba8(190, 60, 60));
    close->gameObject().addComponent<Utils::BackButton>();
    // RemovePopup is inherited, so a pointer to it has the base class's type. Naming
    // PopupUserProfile as the template argument lets it convert to this class's type.
    PopupBuilder::OnClick<PopupUserProfile>(close, popup, &PopupUserProfile::RemovePopup);
    root->setActive(false);
    return root;
}

int64_t PopupUserProfile::ExpRequire(int32_t level) {
    // Levels 0 and 1 both ask the formula for level 1. Show passes 0 when there is no game data,
    // so that case still gets a valid argument.
    const double argument = level < 2 ? 1.0 : static_cast<double>(level);
    try {
        return static_cast<int64_t>(std::floor((*MyUtils::fnExpRequire())({argument})));
    } catch (const MyUtils::FormulaError& error) {
        engine::log::error("The level-up formula fails at level {}: {}", level, error.what());
        // A requirement of 0 makes ExpPercentText answer "100%", so a failing formula leaves a
        // readable bar label and an entry in the log, and the popup still opens.
        return 0;
    }
}

std::string PopupUserProfile::ExpPercentText(int64_t exp, int64_t required) {
    // Nothing to gain (a formula giving 0 or less) reads as a full bar rather than a division by zero.
    if (required <= 0) return "100%";
    // For 45 of 120 this is 37.5, floored to 37 and shown as "37%". Rounding down keeps the label
    // below 100% until the requirement is met. The value is not capped: 150 of 120 reads "125%".
    const float percent = std::floor(static_cast<float>(exp) * 100.0f / static_cast<float>(required));
    return std::to_string(static_cast<int64_t>(percent)) + "%";
}

// Reads both records again on each call and works without either one: no player gives an empty
// name and an empty avatar code, no game data gives level 0 and experience 0. The object is
// activated after the controls are filled, so it does not appear with the values of an earlier
// opening.
void PopupUserProfile::Show() {
    std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    PopupBuilder::SetText(txtProfileName, player ? player->username.value_or("") : std::string());
    const int32_t level = gameData ? gameData->level : 0;
    const int64_t exp = gameData ? gameData->exp : 0;
    PopupBuilder::SetText(txtLevel, std::to_string(level));
    if (Avatar* picture = avatar.get())
        picture->LoadAvatar(player ? player->avatar.value_or("") : std::string());
    const int64_t required = ExpRequire(level);
    if (FillBar* bar = fillBar.get())
        bar->SetValue(static_cast<float>(exp), static_cast<float>(required), ExpPercentText(exp, required));
    SimpleLog::Log("EXP require: " + std::to_string(required));
    gameObject().setActive(true);
    if (Constants::TEST_MODE) {
        if (engine::GameObject* logout = btnLogout.get()) logout->setActive(true);
    }
}

void PopupUserProfile::OnClickUpdate() {
    PopupChangeName* rename = PopupChangeName::getInstance();
    if (rename == nullptr) {
        engine::log::error("No rename popup to show");
        return;
    }
    // The rename finishes later, when this popup may already be destroyed. The callback therefore
    // holds a handle instead of this, and reads the player again at that moment to get the new
    // name.
    const engine::Handle<PopupUserProfile> self(this);
    rename->Show([self] {
        PopupUserProfile* live = self.get();
        std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
        if (live && player) PopupBuilder::SetText(live->txtProfileName, player->username.value_or(""));
    });
}

void PopupUserProfile::OnClickLogOut() {
    const engine::Handle<PopupUserProfile> self(this);
    // Nothing is cleared by the tap itself. All the work sits in the callback given to Confirm,
    // and it is skipped entirely if the popup has gone by then.
    AccountSignOut::Confirm([self] {
        PopupUserProfile* live = self.get();
        if (live == nullptr) return;
        ScreenCalls::HeaderHides.callIfAny();
        AccountSignOut::ForgetAccount();
        if (AssetBundleManager* bundles = AssetBundleManager::getInstance()) bundles->ClearCaches();
        SimpleLog::Log("Log out clear data");
        // Written after ForgetAccount on purpose of order: logging out clears preferences, and a
        // flag set before that step could be lost with them.
        GamePlayerPrefs::SetInt(kPrefClickLogout, 1);
        // Has to come last, because it starts the scene change and removes this popup. The account
        // and the caches must be cleared before the splash scene loads a player again.
        live->GoToFlashScreen();
    });
}

// Stores the preferences the restart depends on, then asks the loading screen for the splash
// scene. It hides the header itself because it is public and may be called without a log-out;
// after a log-out the header is hidden a second time.
void PopupUserProfile::GoToFlashScreen() {
    // The preferences are written before the scene load is requested, so the next scene finds them
    // in place.
    GamePlayerPrefs::SetReloadPlayerData(1);
    ScreenCalls::HeaderHides.callIfAny();
    GamePlayerPrefs::SetIsSaveOneSignalID(false);
    GamePlayerPrefs::SaveCurHeroID("");
    if (ScreenLoading* loading = ScreenLoading::getInstance()) {
        loading->LoadScene(SceneConfig::SCENE_SPLASH, false);
    } else {
        engine::log::error("No loading screen to restart through the splash scene");
    }
    // Runs on both branches: without a loading screen the restart is only logged as failed, but
    // the popup still closes.
    RemovePopup();
}

void PopupUserProfile::SelectMedal(const PlayerMedalModel& model) {
    if (!model.isUnlocked) {
        if (PopupMedalInfo* info = PopupMedalInfo::getInstance()) info->Show(model);
        return;
    }
    // The choice is stored before the listeners are told, so a listener that reads _updateMedal
    // sees the new id. Listeners hear of each selection of an unlocked medal at once; only
    // UpdateMedal is held back.
    _updateMedal = model.medalId;
    changeMedal.invoke(model.medalId);
    // Dropping the waiting call restarts the one-second delay. Selections at 0, 0.4 and 0.9
    // seconds lead to one UpdateMedal, at 1.9 seconds. Without this line each of them would run
    // its own.
    cancelDelayed(kUpdateMedalCall);
    const engine::Handle<PopupUserProfile> self(this);
    callDelayed(
        kUpdateMedalDelay, engine::TimeKind::Game,
        [self] {
            if (PopupUserProfile* live = self.get()) live->UpdateMedal();
        },
        kUpdateMedalCall);
}

// Adds one to the count that UpdateMedalRuns returns, so a quick burst of selections raises it by
// one and not by one per tap.
void PopupUserProfile::UpdateMedal() {
    ++updateMedalRuns_;
}

void PopupUserProfile::LinkWithFacebook() {
    // Logged before the helper is looked up, so the click is recorded even when there is no
    // Facebook helper and the method ends early.
    TkGameLog::LogClickLoginFB("user_profile");
    MyFacebookUtil* facebook = MyFacebookUtil::getInstance();
    if (facebook == nullptr) return;
    engine::Task<LoginFBResult> login = facebook->DoLoginFB();
    // The method returns without waiting for the sign-in. The spawned runLogin takes over the task
    // and reports the result to the player.
    engine::spawn(runLogin(std::move(login)));
}
