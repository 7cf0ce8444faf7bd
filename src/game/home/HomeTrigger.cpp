// The home trigger component's marks and checks.
#include "game/home/HomeTrigger.h"

#include <memory>

#include "engine/time/Clock.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGameData.h"
#include "game/home/PopupUnlockWorld.h"
#include "game/home/SceneHome.h"
#include "game/player/UserData.h"
#include "game/quests/AchievementUtils.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TkGameLog.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialTrigger.h"

namespace {
// Key of the mark in checkPopup, which lives as long as this component; the key below names the
// stored preference.
constexpr const char* kUnlockNewWorld = "unlock_new_world";
constexpr const char* kPrefUnlockNewWorld = "pref_unlock_new_world";
}  // namespace

// Looks the key up with find, so asking about an unknown popup adds no entry. A missing key and a
// stored false give the same answer.
bool HomeTrigger::HasShowPopup(const std::string& key) const {
    const auto it = checkPopup.find(key);
    return it != checkPopup.end() && it->second;
}

void HomeTrigger::SetPopupShow(const std::string& key, bool isShow) {
    checkPopup[key] = isShow;
}

void HomeTrigger::Reset() {
    checkPopup.clear();
}

void HomeTrigger::CheckGameFeaturesStatus() {
    if (SceneHome* home = SceneHome::Instance()) home->CheckGameFeaturesStatus();
}

// While the preference is below 1, each call refreshes the feature states. At 1 or more the mark
// is set instead, and later calls skip this block until Reset or the unlock popup's callback
// clears it.
bool HomeTrigger::TriggerHomeScene(const void* /*offerMgr*/, const std::string& /*FROM_SCENE*/) {
    DBHelper::GetGameData();
    if (!HasShowPopup(kUnlockNewWorld)) {
        if (GamePlayerPrefs::GetInt(kPrefUnlockNewWorld, 0) < 1)
            CheckGameFeaturesStatus();
        else
            SetPopupShow(kUnlockNewWorld, true);
    }
    HasShowPopup("home_notice");
    return false;
}

// The stored time is the start of the day after the last reset. On the 5th, the first call
// compares the 6th with an earlier date and resets; a second call compares the 6th with the 6th
// and does nothing.
bool HomeTrigger::DailyLoginCheck() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return false;
    const engine::DateTime tomorrow = GetNextDay();
    if (tomorrow.Date() > gameData->daily_reset_time.Date()) {
        AchievementUtils::ResetAchievementComplete("Login");
        DBHelper::SetUserProperty("Login", "1");
        gameData->daily_reset_time = tomorrow;
        DBHelper::SaveGameData(gameData, false);
    }
    return false;
}

engine::DateTime HomeTrigger::GetNextDay() {
    return engine::Clock::Now().Date().AddDays(1);
}

bool HomeTrigger::TriggerTutSkin(const std::string& /*from_scene*/) {
    if (!TutorialMgr::IsTutorialOpened("Equipment") || DBHelper::GetUserPropertyInt("got_reward_skin", 0) < 1)
        return false;
    // Stored before the tutorial is triggered, so the property stays set even if Trigger returns
    // false.
    DBHelper::SetUserProperty("show_skin_button", "1");
    TkGameLog::LogUnlockSkin(DBHelper::GetGameData().get());
    return TutorialTrigger::Trigger("trigger_skin");
}

void HomeTrigger::CheckShowUnlockNewWorld() {
    const std::shared_ptr<DBWorldConfig> world = DBHelper::GetWorldConfig(UserData::GetCurWorldID());
    if (world != nullptr && world->type.value_or("") == "story") {
        if (PopupUnlockWorld* popup = PopupUnlockWorld::getInstance()) {
            // The popup's callback can outlive this component, so it holds a handle and does
            // nothing once the trigger is gone.
            const engine::Handle<HomeTrigger> self(this);
            popup->Show(world, [self](int32_t) {
                if (HomeTrigger* trigger = self.get()) {
                    trigger->SetPopupShow(kUnlockNewWorld, false);
                    trigger->CheckGameFeaturesStatus();
                }
            });
        }
    }
    // Cleared on every path, also when the world is not a story world or there is no popup, so a
    // later TriggerHomeScene goes back to refreshing the features.
    GamePlayerPrefs::SetInt(kPrefUnlockNewWorld, 0);
}
