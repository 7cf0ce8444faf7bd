// The in-battle link of a provider account, through the settings' shared link flow: what the popup does at
// each end. A link that reaches the server clears the saved battle run (not on the Apple road, whose
// completion keeps it).
#include <optional>
#include <utility>

#include "engine/tasks/Scheduler.h"
#include "game/account/AccountLinkHelper.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/PopupSettingInGame.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

using ExternalModules::LoginManager::LoginData;

constexpr const char* kShouldShowTut = "pref_should_show_tut";

void removeSettings() {
    if (PopupSettingInGame* popup = PopupSettingInGame::Instance()) popup->RemovePopup();
}

void hideSettings() {
    PopupSettingInGame* popup = PopupSettingInGame::Instance();
    if (popup != nullptr && popup->gameObject().activeInHierarchy()) popup->Hide();
}

void clearSavedRun() {
    if (GameDataManager* run = GameDataManager::getInstance()) run->ClearMissionData();
}

AccountLinkHelper::Ends battleEnds() {
    AccountLinkHelper::Ends ends;
    ends.linked = [](bool needReload, bool fromApple) {
        removeSettings();
        if (!fromApple) clearSavedRun();
        if (needReload) PopupSettingInGame::GoToFlashScreen();
    };
    ends.linkedLocally = [](bool fromApple) {
        if (!fromApple) clearSavedRun();
        hideSettings();
    };
    return ends;
}

}  // namespace

void PopupSettingInGame::ClickLoginCall() {
    engine::spawn(ClickLogin());
}

engine::Task<void> PopupSettingInGame::ClickLogin() {
    engine::Task<void> flow = AccountLinkHelper::Link(battleEnds());
    co_await std::move(flow);
}

engine::Task<void> PopupSettingInGame::SynchronizeWithFireBase(std::optional<LoginData> record) {
    engine::Task<void> link = AccountLinkHelper::LinkAppleRecord(std::move(record), battleEnds());
    co_await std::move(link);
}

void PopupSettingInGame::GoToFlashScreen() {
    GamePlayerPrefs::SetInt(AccountLinkHelper::kLoggingFb, 0);
    removeSettings();
    if (InGameManager* manager = InGameManager::Instance()) manager->GAME_SPEED = 1.0f;
    GamePlayerPrefs::SetInt(kShouldShowTut, 0);
    FightCalls::RestartsThroughSplash.callIfAny();
}
