// The in-battle settings popup's buttons: the support links and popups, the tutorial set-up, and leaving
// the run for the home screen.
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/PopupSettingInGame.h"
#include "game/core/SceneNames.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/BossRaidUtils.h"
#include "game/modes/DailyEventUtils.h"
#include "game/modes/GoldMineUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/server/GameConfigManager.h"
#include "game/services/GameTracking.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLog.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLanguage.h"
#include "game/ui/PopupMessage.h"
#include "platform/url/UrlOpener.h"

namespace {

// The built-in page of the "facebook" button while remote configuration has none.
constexpr const char* kFacebookPage = "https://www.facebook.com/vexboltsiege";

std::string ingameText(const char* key, const char* fallback) {
    return LanguageUtils::GetLocalizeString(key, fallback, LanguageCategory::Ingame);
}

// An empty link opens nothing; the opener refuses anything but an http or https link.
void openLink(const std::string& link) {
    // Stopping here keeps an empty link from ever reaching the opener, so a button without a link
    // does nothing.
    if (link.empty()) return;
    platform::openUrl(link);
}

// The end of a daily-event run left early: its start counts are the plays still open today.
void logDailyEventQuit(const GameDataManager& run, int32_t maxPlays, int32_t playedToday) {
    // Example: 3 plays a day with 1 already played gives 2 left, so the event carries 2, 3 and 2,
    // with "ruby" or "free" telling how the run was started.
    const std::string startBy = run.m_IsDailyRubyRun ? "ruby" : "free";
    const int32_t left = maxPlays - playedToday;
    DailyEventUtils::LogTrackEndDailyEvent(run.m_GameMode, startBy, left, maxPlays, left, "quit");
}

}  // namespace

void PopupSettingInGame::OnClickActionButton(const std::string& action) {
    if (action == "support") {
        openLink(MyFirebase::GetRemoteConfigString(MyFirebase::KEY_SUPPORT_URL, ""));
    } else if (action == "discord") {
        openLink(MyFirebase::GetRemoteConfigString(MyFirebase::KEY_DISCORD_URL, ""));
    } else if (action == "facebook") {
        openLink(MyFirebase::GetRemoteConfigString(MyFirebase::KEY_FACEBOOK_URL, kFacebookPage));
    } else if (action == "language") {
        if (UI::Home::PopupLanguage* language = UI::Home::PopupLanguage::getInstance()) language->Show();
    } else if (action == "feedback") {
        FightCalls::FeedbackOpens.callIfAny();
    }
}

// Sets both buttons from the tutorial flag and can be called again at any time, since each call
// decides both states anew. In a tutorial the exit button is hidden whatever the configuration
// says; outside one a configured 0 hides it and 1 shows it.
void PopupSettingInGame::UpdateOntutorial(bool isOnTut) {
    if (engine::ui::Button* exit = m_BtnExitBattle.get()) {
        const bool shown = !isOnTut && GameConfigManager::CF_SHOW_SETTING_IN_GAME >= 1;
        exit->gameObject().setActive(shown);
        if (shown) exit->setInteractable(true);
    }
    if (engine::ui::Button* link = btnLinkAccount.get()) {
        const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
        // A missing player record, a missing auth_id and an empty auth_id all count as not linked.
        const bool unlinked = !player || player->auth_id.value_or("").empty();
        link->gameObject().setActive(isOnTut && unlinked);
    }
}

// Nothing about the run changes here: the fight is left only when the confirm action calls DoExit.
// Without a message box the player stays in the run, because there is no way to ask.
void PopupSettingInGame::OnClickExit() {
    PopupMessage* box = PopupMessage::getInstance();
    if (box == nullptr) {
        engine::log::error("No message box to confirm leaving the run");
        return;
    }
    // The confirm action runs later, when this popup may already be gone, so it holds a handle
    // instead of `this` and does nothing once the handle is empty.
    const engine::Handle<PopupSettingInGame> self(this);
    box->ShowWith2Btns(
        ingameText("msg_quit_level", "Any unsaved process will be lost."),
        ingameText("exit_level", "Exit level"),
        [self] {
            if (PopupSettingInGame* live = self.get()) live->DoExit();
        },
        ingameText("cancel", "Cancel"), nullptr, false);
    // The call above takes no title, so the title is filled in and made visible separately.
    if (engine::ui::Text* title = box->m_LbTitle.get()) {
        title->setText(ingameText("title_quit_level", "Exit level?"));
        title->gameObject().setActive(true);
    }
}

void PopupSettingInGame::DoExit() {
    // Cleared before the steps, so the flag is already down whichever way they end.
    InGameManager::IS_ON_GAME = false;
    try {
        ExitSteps();
    } catch (const std::exception& error) {
        // ExitSteps may have stopped anywhere, so this repeats just what is needed to get home:
        // clear the mission data, open the home screen, remove the popup. Some of it can run a
        // second time, for instance when opening the home screen was itself what threw.
        engine::log::error("Leaving the run failed ({}); going home", error.what());
        if (GameDataManager* run = GameDataManager::GetRunning()) run->ClearMissionData();
        FightCalls::HomeOpens.callIfAny(SceneNames::SCENE_STORY_MODE, "");
        RemovePopup();
    }
}

// The order matters: the hero is stopped first, the quit is logged while the run still holds its
// mission and perks, and only then is that data cleared. A missing manager, game base or hero just
// skips the stopping; a missing run state throws and leaves the rest to DoExit.
void PopupSettingInGame::ExitSteps() {
    HeroController* hero = nullptr;
    InGameManager* manager = InGameManager::getInstance();
    if (InGameBase* base = manager != nullptr ? manager->GetCurrentGameBase() : nullptr) {
        base->StopHeroSkill();
        hero = base->m_Hero.get();
        if (hero != nullptr) hero->StopControl();
    }
    // Time scale is global, so a paused or sped-up fight would carry its speed over to the home
    // screen. It is reset before the throw below, so that road home has normal speed too.
    engine::Time::setTimeScale(1.0f);
    GameDataManager* run = GameDataManager::getInstance();
    if (run == nullptr) throw std::runtime_error("no run state to leave");
    // Must come before ClearMissionData, because it reads the current mission and the held perks
    // from the run.
    TkGameLog::LogRunQuit(run->GetCurMission().get(), run->HeldPerkTrackIds());
    GameTracking::ClearCurrentMission();
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    // A plain pointer into the record; `gameData` has to stay in scope for as long as it is used.
    // When it is null the plays count as 0, so a daily limit of 3 is logged as 3 left.
    const DBUserProperty* progress = gameData && gameData->data ? gameData->data.get() : nullptr;
    // Only these two modes have a daily play count to report; a run in another mode logs no
    // daily-event end.
    if (run->m_GameMode == GameMode::GoldRush) {
        logDailyEventQuit(*run, GoldMineUtils::GetDailyGoldMinePlay(),
                          progress != nullptr ? progress->gold_mine_play_time : 0);
    } else if (run->m_GameMode == GameMode::BossRaid) {
        logDailyEventQuit(*run, BossRaidUtils::GetDailyBossRaidPlay(),
                          progress != nullptr ? progress->boss_raid_play_time : 0);
    }
    // The run's routines are stopped before its data is cleared, so none of them goes on working
    // with an emptied mission.
    run->stopAllRoutines();
    run->ClearMissionData();
    FightCalls::HomeOpens.callIfAny(SceneNames::SCENE_STORY_MODE, "");
    // Comes last because it takes away the popup this method is running on; no member is used
    // after it.
    RemovePopup();
}
