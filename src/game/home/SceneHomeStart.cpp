// Preparing runs from home: each start checks its connection rule, sets the run state the fight starts from,
// drops the saved run, counts the play and saves the game data. A story mission is paid in stamina and the
// fight behind home takes it up at once.
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/Constants.h"
#include "game/core/EconomyRandom.h"
#include "game/core/GameTime.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/SceneHome.h"
#include "game/home/UIHeader.h"
#include "game/player/UserData.h"
#include "game/quests/DBHelperChallengeMode.h"
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/APIHelper.h"
#include "game/server/BaseResponse.h"
#include "game/server/ErrorMgr.h"
#include "game/server/InternetHelper.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TkGameLog.h"
#include "game/shop/GachaManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/RewardShower.h"

namespace {

constexpr const char* kRequireInternet = "endless_require_internet";
constexpr const char* kClickPlayCount = "pref_click_play_count";
constexpr int32_t kGoldRushWorlds = 3;
constexpr const char* kTestBox = "CmpBoxW5";

// A null world matches no type, so a true result also proves the pointer can be used. A row
// without a type compares as empty text.
bool isWorldOfType(const std::shared_ptr<DBWorldConfig>& world, const char* type) {
    return world != nullptr && world->type.value_or("") == type;
}

void updateHeader() {
    if (UIHeader* header = UIHeader::Instance()) header->UpdateUI();
}

// Raises the counter only in memory, and only if the record has one for this mode and world. The
// caller has to save afterwards.
void countPlay(const std::shared_ptr<DBGameData>& gameData, GameMode mode, int32_t world) {
    if (gameData == nullptr || gameData->data == nullptr) return;
    if (const auto count = gameData->data->GetGamePlayCount(mode, world)) ++count->m_PlayCount;
}

// The grant is taken by value so the coroutine owns a share of it. The shower lives in the
// coroutine's frame and so lasts until the wait on ShowReward ends.
engine::Task<void> showTestReward(std::shared_ptr<BaseRewardData> grant) {
    const RewardShower shower(std::move(grant), true);
    co_await shower.ShowReward(true, nullptr);
}

}  // namespace

// This count is kept in the player preferences, not in the game data, so it does not depend on a
// loaded DBGameData.
void SceneHome::countPreparedRun() {
    GamePlayerPrefs::SetInt(kClickPlayCount, GamePlayerPrefs::GetInt(kClickPlayCount, 0) + 1);
}

// The run fields are set first, then the saved run is cleared, then the plays are counted, and the
// save comes last so that it includes the new count. Callers check the connection rule beforehand,
// as nothing here can refuse.
void SceneHome::prepareCountedRun(GameMode mode, int32_t world, int32_t worldScale) {
    updateHeader();
    GameDataManager* run = GameDataManager::getInstance();
    run->m_GameMode = mode;
    run->m_CurWorld = world;
    run->m_WorldScale = worldScale;
    run->ClearMissionData();
    countPreparedRun();
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    countPlay(gameData, mode, world);
    if (gameData != nullptr) DBHelper::SaveGameData(gameData, false);
}

void SceneHome::ClickStart() {
    TkGameLog::LogClickHomeStart();
    const std::shared_ptr<DBWorldConfig> world = DBHelper::GetWorldConfig(UserData::GetCurWorldID());
    // An endless world is handed to the connection helper and this call ends there. Without a
    // helper the tap goes on to DoStartMission, which applies the connection rule itself.
    if (isWorldOfType(world, "endless") && _internetHelper) {
        _internetHelper->CheckInternet();
        return;
    }
    DoStartMission();
}

// The checks run from the cheapest to the payment: connection, world type, then the battle. An
// endless world without a permitted connection gets the message; with one it still stops at the
// story check, before any stamina is spent.
void SceneHome::DoStartMission() {
    TkGameLog::LogClickHomeStart();
    const int32_t worldId = UserData::GetCurWorldID();
    const std::shared_ptr<DBWorldConfig> world = DBHelper::GetWorldConfig(worldId);
    SimpleLog::Log("Selected World ID: " + std::to_string(worldId));
    if (isWorldOfType(world, "endless") && !InternetHelper::CanPlayWithNoInternet(kRequireInternet)) {
        ShowMsgRequireInternet();
        return;
    }
    // Only a story world prepares a run: any other (or none) is refused before the stamina is spent.
    if (!isWorldOfType(world, "story")) {
        SimpleLog::LogWarning("No story world " + std::to_string(worldId) + ": the mission does not start");
        return;
    }
    // The stamina pays for a fight the player sees: without one to start (no battle, no room for the
    // world's chapter, or a started mission or a dungeon run still on) the tap spends nothing.
    const InGameBase* battle = inGameBase();
    // `world` cannot be null here, because a null world already failed the story check above.
    if (battle == nullptr || !battle->CanStartStoryMission(world->index)) {
        SimpleLog::LogWarning("The mission of world " + std::to_string(world->index) + " cannot start now");
        return;
    }
    // The callback holds its own share of the world row, so the row is still valid when the reply
    // comes. It does not capture `this`, so it can finish without the home controller.
    APIHelper::StartMission(
        *world, [world](bool ok, int32_t /*errorCode*/,
                        std::shared_ptr<DataServices::API::Response::BaseResponse> reply) {
            // On failure the run state, the counters and the save stay untouched; only the error
            // shows.
            if (!ok) {
                ErrorMgr::ShowError(reply);
                return;
            }
            updateHeader();
            const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
            GameDataManager* run = GameDataManager::getInstance();
            // The run state must be complete before StartStoryMission below, since the fight
            // starts from it. World and scale are the same number here: the world with index 3 is
            // fought at scale 3.
            run->m_GameMode = GameMode::StoryMode;
            run->m_CurWorld = world->index;
            run->m_WorldScale = world->index;
            run->ClearMissionData();
            countPreparedRun();
            // A story start raises two counts in the game data, the total of story runs here and
            // the one for this world on the next line. Both go into the save that follows.
            if (gameData != nullptr && gameData->data != nullptr) ++gameData->data->play_story_mode_count;
            countPlay(gameData, GameMode::StoryMode, run->m_CurWorld);
            if (gameData != nullptr) DBHelper::SaveGameData(gameData, false);
            // The battle is looked up again because the one tested before the request may be gone
            // by the time the reply arrives. If the fight does not start, the failure is logged,
            // and the run state and counts set above remain.
            InGameBase* fight = InGameBase::instance.get();
            if (fight == nullptr || !fight->StartStoryMission())
                engine::log::error("The prepared mission of world {} did not start", world->index);
        });
}

void SceneHome::DoStartChallenge(int32_t challengeIndex) {
    TkGameLog::LogClickHomeStart();
    const std::shared_ptr<ChallengeMissionModel> mission =
        DBHelper::GetChallengeMissionModelByIndex(challengeIndex);
    // An index without a mission ends here without a message, before the connection rule is asked.
    if (mission == nullptr) return;
    // The mission's chapter number serves as the world id for this lookup.
    const std::shared_ptr<DBWorldConfig> world = DBHelper::GetWorldConfig(mission->m_ChapNumber);
    SimpleLog::Log("Selected Challenge World: " + std::to_string(mission->m_ChapNumber) + " number " +
                   std::to_string(mission->m_MissionNumber));
    if (!InternetHelper::CanPlayWithNoInternet(kRequireInternet)) {
        ShowMsgRequireInternet();
        return;
    }
    // The challenge's world must exist: without it there is no world scale to fight at.
    if (world == nullptr) {
        SimpleLog::LogWarning("No world " + std::to_string(mission->m_ChapNumber) + " for the challenge");
        return;
    }
    updateHeader();
    GameDataManager* run = GameDataManager::getInstance();
    run->m_CurWorld = world->index;
    run->m_WorldScale = world->index;
    // The run gets its own copy of the mission, so changes made to it during the run do not reach
    // the model that was looked up.
    run->m_CurrentChallengeModel = std::make_shared<ChallengeMissionModel>(*mission);
    run->ClearMissionData();
    countPreparedRun();
    if (const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData())
        DBHelper::SaveGameData(gameData, false);
}

bool SceneHome::DoStartGoldRush() {
    TkGameLog::LogClickHomeStart();
    if (!InternetHelper::CanPlayWithNoInternet(kRequireInternet)) {
        ShowMsgRequireInternet();
        return false;
    }
    // The drawn number becomes the run's world, while the scale comes from the player's best
    // world, so the place varies from run to run and the scale follows progress.
    prepareCountedRun(GameMode::GoldRush, EconomyRandom::Stream().Range(1, kGoldRushWorlds + 1),
                      UserData::GetBestWorld());
    return true;
}

bool SceneHome::DoStartBossRaid() {
    TkGameLog::LogClickHomeStart();
    if (!InternetHelper::CanPlayWithNoInternet(kRequireInternet)) {
        ShowMsgRequireInternet();
        return false;
    }
    // World and scale are both fixed at 1, so boss raid plays all count under world 1, whatever
    // the player has reached.
    prepareCountedRun(GameMode::BossRaid, 1, 1);
    return true;
}

// Past the connection rule nothing changes, so a permitted tap only leaves its click in the log.
void SceneHome::ClickStartEvent(int32_t WorldID) {
    TkGameLog::LogClickHomeStart();
    if (!InternetHelper::CanPlayWithNoInternet(kRequireInternet)) {
        ShowMsgRequireInternet();
        return;
    }
    // The event world's row would be read here; no event run is prepared from it.
    static_cast<void>(WorldID);
}

void SceneHome::ShowMsgRequireInternet() {
    PopupMessage::ShowNoInternet();
}

void SceneHome::ClickTest1() {
    const std::shared_ptr<OfferData> roll = GachaManager::OpenGachaBox(std::string(kTestBox), 1, 0);
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    // A missing roll or missing game data ends here, before anything is granted.
    if (roll == nullptr || gameData == nullptr || gameData->data == nullptr) {
        SimpleLog::LogWarning(std::string("Test box ") + kTestBox + " gave nothing");
        return;
    }
    const std::shared_ptr<BaseRewardData> grant = OfflineLogic::GetReward(*roll, gameData, "test", nullptr);
    // The reward shows only after the grant has been made and its save step has returned true, so
    // the player is not shown something that step turned down.
    if (grant == nullptr || !rulereplies::saveGrantRowsIfListed("ClickTest1", gameData, grant.get())) return;
    // The roll and the grant are turned into text only in test mode; the grant and its display
    // happen in either mode.
    if (Constants::TEST_MODE) {
        SimpleLog::Log("Test roll: " + JsonForm::ToText(*roll));
        SimpleLog::Log("Test grant: " + JsonForm::ToText(*grant));
    }
    updateHeader();
    // The display goes on after this function returns, and the task keeps its own share of the
    // grant until then.
    engine::spawn(showTestReward(grant), aliveCheck());
}

void SceneHome::ClickTest() {
    if (!Constants::TEST_MODE) return;
    SimpleLog::Log("Test");
    SimpleLog::Log("Time frame now " + GameTime::GetTimeFrameNowString(10));
}
