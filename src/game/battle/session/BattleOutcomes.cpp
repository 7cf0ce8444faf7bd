// How a fight ends: the story chapter moves on after a win, back after a normal-wave loss, and replays
// with its normal waves looping after a boss-wave loss; a test map replays its room; dungeon outcomes
// (DungeonOutcomes.cpp) pay, spend their key and return to the story. Every outcome reports the fight.
#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/FixedStepDelay.h"
#include "engine/text/NumberFormat.h"
#include "game/ads/FlyingBoxUtils.h"
#include "game/battle/combatants/E_BulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/StoryChapters.h"
#include "game/battle/skills/PopupDefeated.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/CallFuncDelay.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroModel.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/quests/Challenge7DaysUtils.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/sound/SoundConfig.h"

namespace {

// The home screen's tutorial gate; without a home screen, the controller allowing tutorials in a story fight.
bool mayShowTutorial(const BattleController& controller) {
    // The home screen's answer is final, even when it is false. The nullopt default marks that
    // nobody answered, which a plain bool could not tell apart from a refusal.
    if (const std::optional<bool> allowed = FightCalls::HomeAllowsTutorial.callOr(std::nullopt))
        return *allowed;
    return controller.ENABLE_TUT && controller.m_GameMode == GameMode::StoryMode;
}

std::string abbreviated(double value, int decimals) {
    return AbbrevationUtils::AbbreviateNumber(value, decimals, 4, 3);
}

}  // namespace

// Without a scene root the fight counts as a normal one, so a win or loss then records progress
// instead of replaying the room.
bool BattleController::onTestMap() const {
    const InGameBase* root = inGameBase.get();
    return root != nullptr && root->IS_TEST_MAP;
}

// Runs the action after the delay only if the controller still exists and is still in the fight
// that scheduled it. The fight number is copied now and compared when the delay ends, so an action
// scheduled in fight 7 is dropped once fightId_ is 8. Work that must outlive the fight cannot go
// through here.
void BattleController::later(float delay, bool isRealTime, std::function<void()> action) {
    const engine::Handle<BattleController> self(this);
    const int64_t fight = fightId_;
    auto inThisFight = [self, fight, action = std::move(action)] {
        // The handle is resolved before fightId_ is read, because the controller may have been
        // destroyed during the wait.
        const BattleController* controller = self.get();
        if (controller == nullptr || controller->fightId_ != fight) return;
        action();
    };
    // Game time is the fight's fixed steps, so what follows lands on the same step at any frame rate.
    if (isRealTime)
        CallFuncDelay::CallFunc(delay, true, std::move(inThisFight), aliveCheck());
    else
        engine::callAfterFixedDelay(delay, std::move(inThisFight), aliveCheck());
}

// The caller chooses the round: a win passes the last wave's index, a loss the wave it happened
// in. Without a hero record the run is reported with an empty code and level 0.
void BattleController::trackLastChapter(int32_t round, const std::string& status) {
    InGameBase* root = inGameBase.get();
    if (root == nullptr) return;
    const auto record = heroRecord();
    root->TrackLastChapterRun(m_WorldID, m_Level, m_Chapter, round, record ? record->m_NameCode : "",
                              record ? record->m_Level : 0, play_count, status);
}

// ---- win ----

void BattleController::OnWinBattle() {
    // END_GAME is shared with DoBattleFail, so whichever outcome comes first shuts out the other
    // and any repeat of itself. It is set before the work below, which could otherwise lead back
    // in here.
    if (END_GAME) return;
    BOSS_TIMER = false;
    END_GAME = true;
    // The win is this fight's one outcome: the scene root's latch refuses a later loss of it, and what the
    // enemies still have in flight lands nowhere.
    if (InGameBase* root = inGameBase.get()) root->DoRoomComplete();
    stopEnemyBullets();
    GameTracking::TrackAssetChange();
    const GameMode mode = roomModel->m_GameMode;
    if (mode == GameMode::StoryMode) {
        // False means a test map is being replayed: no victory sound, report or level event
        // follows.
        if (!winStory()) return;
    } else if (mode == GameMode::BossRaid) {
        winBossRaid();
    } else if (mode == GameMode::GoldRush) {
        winGoldRush();
    } else if (mode == GameMode::FallenWarrior) {
        winFallenWarrior();
    } else if (mode == GameMode::TyrantDragon) {
        winTyrantDragon();
    } else if (m_GameMode == GameMode::DungeonChallengeBalrog) {
        // This branch tests the controller's own m_GameMode, so it is reached only when the room
        // model's mode is none of the five above. The record loaded here serves both the
        // best-level rule and the payout, while a loss passes nullptr instead.
        const auto gameData = DBHelper::GetGameData();
        ApplyBestLevelRule(GameMode::DungeonChallengeBalrog, m_Level, gameData);
        OnDoneChallengeBalrog(0, gameData);
    }
    SoundConfig::getInstance()->PlaySoundVictory();
    if (UIBattleStatus* status = m_UIBattleStatus.get()) status->PlayVictoryAnimation();
    reportFightEnd(true, 0.0, "");
    if (mode == GameMode::StoryMode) {
        const AnalyticsValues data{{"world", m_WorldID}, {"level", m_Level}, {"chapter", m_Chapter}};
        TkGameLog::LogEvent(TkGameLogCode::adjust_level_complete, data);
    }
    // time_mission is filled in by reportFightEnd, so this line has to stay after that call.
    engine::log::info("BattleController: {} won after {} s", RunInfoEnd(), time_mission);
}

bool BattleController::winStory() {
    if (onTestMap()) {
        ResetBattle(3);
        return false;
    }
    // A win ends the looping of normal waves that a boss-wave loss switched on.
    m_LoopNormalWave = false;
    LoadNextBgMap();
    // This only starts a routine whose first step is a wait, so the records below are still
    // written under the world, level and chapter that were just won.
    DoPlayNextGame();
    DBHelper::SetTryNormal(m_WorldID, m_Level, m_Chapter);
    QuestQueueUtils::RecordSetQuestQueueTryNormal();
    QuestQueueUtils::RecordSetQuestQueueClearNormal();
    Challenge7DaysUtils::RecordClearChapterChallenge();
    UserData::SetBestWorldRoom(m_WorldID, m_Level, m_Chapter);
    // Waves count from 0 here: a win in a chapter of five waves reports round 4.
    trackLastChapter(waveCount() - 1, "win");
    FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Cooldown);
    // Undoes the NerfBossStoryMode calls that recorded story losses make in failStory.
    DBHelper::ResetNerfBossStoryMode();
    return true;
}

void BattleController::stopEnemyBullets() {
    // Bullets that are inactive or already ended are skipped, so none is ended twice. The
    // qualified name calls the base class's End directly, bypassing any override in
    // E_BulletController.
    for (E_BulletController* bullet : engine::findAll<E_BulletController>())
        if (bullet->IS_ACTIVE && !bullet->IsEnded()) bullet->BulletController::End();
}

// ---- loss ----

void BattleController::DoBattleFail(const std::string& reason) {
    if (END_GAME) return;
    BOSS_TIMER = false;
    END_GAME = true;
    // The waves, sub-waves and boss start still due stop with the fight; what follows the loss starts below.
    stopAllRoutines();
    // The boss button of a looping fight goes with it.
    if (m_LoopNormalWave) UpdateUI();
    // Full health is what gets reported when the fight was lost before the boss wave; only the
    // branches that read the boss's health replace it.
    double bossHealth = 1.0;
    const GameMode mode = roomModel->m_GameMode;
    if (mode == GameMode::BossRaid || mode == GameMode::GoldRush) {
        bossHealth = currentBossHealth();
        // A daily event run is closed by its own function, so the usual new setup after two
        // seconds is not started for it.
        if (m_IsDailyEventRun)
            finishDailyEventRun(false);
        else
            startRoutine(IESetupBattle(2));
    } else if (mode == GameMode::FallenWarrior) {
        // The current target counts as the boss only in the last wave; a loss in an earlier one
        // keeps the reported 1.0.
        if (current_wave_index == lastWaveIndex()) bossHealth = currentBossHealth();
        startRoutine(IESetupBattle(2));
    } else if (mode == GameMode::TyrantDragon) {
        bossHealth = failTyrantDragon();
    } else if (mode == GameMode::StoryMode) {
        // failStory writes bossHealth through the reference. It returns false for a replayed test
        // map, which skips the report, the log line and the defeat screen.
        if (!failStory(bossHealth)) return;
    } else if (m_GameMode == GameMode::DungeonChallengeBalrog) {
        if (current_wave_index == lastWaveIndex()) bossHealth = currentBossHealth();
        OnDoneChallengeBalrog(0, nullptr);
    } else {
        startRoutine(IESetupBattle(2));
    }
    reportFightEnd(false, bossHealth, reason);
    engine::log::info("BattleController: {} lost ({}) after {} s", RunInfoEnd(), reason, time_mission);
    showDefeatScreen();
}

// A last-wave loss resets the battle with looping on, an earlier loss on a test map replays the
// room, and any other loss goes back a chapter. The boss wave is checked first, so a test map lost
// there takes the looping path and is recorded too.
bool BattleController::failStory(double& bossHealth) {
    if (current_wave_index == lastWaveIndex()) {
        m_LoopNormalWave = true;
        later(1, true, [] {
            // Gold is tried first. Ruby gets its turn when gold is not prioritized or its box
            // could not be triggered, so at most one box appears.
            if (FlyingBoxUtils::IsFlyingBoxBeingPrioritized(FlyingBoxType::Gold) &&
                FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Gold))
                return;
            if (FlyingBoxUtils::IsFlyingBoxBeingPrioritized(FlyingBoxType::Ruby))
                FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Ruby);
        });
        ResetBattle(2);
        bossHealth = currentBossHealth();
    } else if (onTestMap()) {
        ResetBattle(3);
        return false;
    } else {
        startRoutine(IEPlayPrevChapter(3));
    }
    // Reached by boss-wave losses and by losses that go back a chapter. In the second case the
    // routine is still waiting, so the ids are those of the chapter just lost.
    DBHelper::SetTryNormal(m_WorldID, m_Level, m_Chapter);
    UserData::SetBestWorldRoom(m_WorldID, m_Level, m_Chapter);
    QuestQueueUtils::RecordSetQuestQueueTryNormal();
    trackLastChapter(current_wave_index, "lose");
    DBHelper::NerfBossStoryMode();
    return true;
}

void BattleController::showDefeatScreen() {
    const bool defeatUnlocked = GameFeaturesUtils::IsUnlockedFeature(GameFeature::Defeat);
    // The tutorial path below needs all three: the defeat feature still locked, a story room, and
    // tutorials allowed. Any other loss leaves through this block, where the popup shows only in
    // story mode and while the home screen is not busy; with no home screen to ask, it counts as
    // not busy.
    if (defeatUnlocked || roomModel->m_GameMode != GameMode::StoryMode || !mayShowTutorial(*this)) {
        if (!FightCalls::HomeBusy.callOr(false) && m_GameMode == GameMode::StoryMode)
            if (PopupDefeated* popup = PopupDefeated::getInstance()) popup->Show();
        return;
    }
    // Two real seconds on, even when the next fight has started by then (at double speed it starts sooner).
    const engine::Handle<BattleController> self(this);
    // CallFuncDelay is used directly because later() would drop the callback once the fight number
    // changes.
    CallFuncDelay::CallFunc(
        2, true,
        [self] {
            const BattleController* controller = self.get();
            // The gate is asked again because the answer may have changed during the wait. If it
            // now refuses, first_defeat is not stored either.
            if (controller == nullptr || !mayShowTutorial(*controller)) return;
            FightCalls::FirstDefeat.callIfAny();
            GamePlayerPrefs::SetInt("first_defeat", 1);
        },
        aliveCheck());
}

// ---- reports ----

double BattleController::BossHealthFraction(const EnemyController* target) {
    // A missing target, missing data or a maximum that is not above zero counts as full health,
    // which also avoids dividing by zero. Otherwise 250 of 1000 health gives 0.25.
    if (target == nullptr || !target->m_EnemyData || !(target->m_EnemyData->m_HP > 0)) return 1.0;
    return target->m_HP / target->m_EnemyData->m_HP;
}

// The boss is taken to be whatever the hero is targeting at this moment; with no hero or no target
// the result is 1.0.
double BattleController::currentBossHealth() const {
    const HeroController* fighter = hero.get();
    return BossHealthFraction(fighter != nullptr ? fighter->GetCurrentTarget() : nullptr);
}

void BattleController::reportFightEnd(bool win, double bossHealth, const std::string& reason) {
    if (GameCameraController* camera = m_CameraController.get()) camera->StopFollow();
    // Set before postMissionEnd, which sends it, and read again by the callers' log lines.
    time_mission = static_cast<float>(engine::Time::time()) - time_chapter_start;
    postMissionEnd(win, bossHealth, reason);
    TrackingEndStorymode(m_WorldID, m_Level, m_Chapter, win, FightCalls::QuestLineIndex.callOr(0));
}

void BattleController::postMissionEnd(bool win, double bossHealth, const std::string& reason) {
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* progress = gameData && gameData->data ? gameData->data.get() : nullptr;
    const GameDataManager* run = GameDataManager::GetRunning();
    // Without saved progress each upgrade is reported as level 1, and without a running
    // GameDataManager each stat value as 0.
    auto upgradeLevel = [progress](HeroMainStat stat) {
        return progress != nullptr ? progress->GetMainUpgradeLevel(stat) : 1;
    };
    auto statValue = [run](HeroMainStat stat, int decimals) {
        return abbreviated(run != nullptr ? run->m_HeroMainStat.GetHeroMainStat(stat) : 0.0, decimals);
    };
    std::string rounds;
    // Wave times are joined with one decimal and no trailing bar: 12.5 and 8 become "12.5|8.0".
    for (size_t i = 0; i < time_wave.size(); ++i) {
        if (i > 0) rounds += '|';
        rounds += engine::formatFixed(time_wave[i], 1);
    }
    const bool bossWave = current_wave_index == lastWaveIndex();
    const size_t pets =
        progress != nullptr && progress->list_owned_pet ? progress->list_owned_pet->size() : 0;
    const size_t skills =
        progress != nullptr && progress->list_owned_skill ? progress->list_owned_skill->size() : 0;

    // The order of the six values has to match the event key atk_hp_hpre_aspd_crc_crd, since the
    // string carries no labels. The next string follows the same order, with critical damage shown
    // without decimals.
    const std::string upgrades =
        fmt::format("{}_{}_{}_{}_{}_{}", upgradeLevel(HeroMainStat::ATK), upgradeLevel(HeroMainStat::HP),
                    upgradeLevel(HeroMainStat::HPRecovery), upgradeLevel(HeroMainStat::ASPD),
                    upgradeLevel(HeroMainStat::CritChance), upgradeLevel(HeroMainStat::CritDmg));
    const std::string values =
        fmt::format("{}_{}_{}_{}_{}_{}", statValue(HeroMainStat::ATK, 2), statValue(HeroMainStat::HP, 2),
                    statValue(HeroMainStat::HPRecovery, 2), statValue(HeroMainStat::ASPD, 2),
                    statValue(HeroMainStat::CritChance, 2), statValue(HeroMainStat::CritDmg, 0));
    // On a win the health and reason arguments are ignored. Boss time is m_BossTime minus
    // m_CurrentBossTime, so 60 and 22.5 give "37.50", and a fight that ended before the last wave
    // gives "0.00". In skill_pet the pet count comes first: 3 pets and 7 skills give "3_7".
    const AnalyticsValues data{
        {"run_info", RunInfoEnd()},
        {"boss_hp", win ? std::string("0%") : engine::formatFixed(bossHealth * 100.0, 0)},
        {"boss_time", engine::formatFixed(bossWave ? m_BossTime - m_CurrentBossTime : 0.0f, 2)},
        {"time_round", rounds},
        {"time_mission", time_mission},
        {"result", win ? "win" : "lose"},
        {"skill_pet", fmt::format("{}_{}", pets, skills)},
        {"atk_hp_hpre_aspd_crc_crd", upgrades},
        {"numatk_hp_hpre_aspd_crc_crd", values},
        {"total_num", statValue(HeroMainStat::Power, 2)},
        {"lose_reason", win ? std::string() : reason}};
    TkGameLog::LogEvent("mission_end", data);
}

void BattleController::TrackingEndStorymode(int32_t world, int32_t level, int32_t chapter, bool isWin,
                                            int32_t currentQuest) {
    // Called at the end of every reported fight, but only the first two levels of world 1 get past
    // this line. Level 2, chapter 3 is sent as "tutorial_23".
    if (world > 1 || level > 2) return;
    const AnalyticsValues data{{"result", isWin ? 1 : 0}, {"current_quest", currentQuest}};
    std::string name = "tutorial_";
    name += std::to_string(level * 10 + chapter);
    TkGameLog::LogEvent(name, data);
}

// ---- what follows ----

void BattleController::DoPlayNextGame() {
    startRoutine(IEPlayNextChapter());
}

// The next chapter starts four game seconds after the win, with the fade to black beginning
// halfway. The scene root is looked up afresh after each wait, since it may have gone in the
// meantime.
engine::Task<void> BattleController::IEPlayNextChapter() {
    co_await engine::delay(2.0, engine::TimeKind::Game);
    if (InGameBase* root = inGameBase.get()) root->DoFadeInBlackSplash(1.0f);
    co_await engine::delay(2.0, engine::TimeKind::Game);
    if (InGameBase* root = inGameBase.get())
        root->PlayNextChapter();
    else
        engine::log::warn("BattleController: no scene root; the next chapter is not started");
}

engine::Task<void> BattleController::IEPlayPrevChapter(float delay) {
    co_await engine::delay(delay, engine::TimeKind::Game);
    if (InGameBase* root = inGameBase.get())
        root->PlayPrevChapter();
    else
        engine::log::warn("BattleController: no scene root; the previous chapter is not started");
}

// Dungeon losses come through here as well, so the scene root's SetupBattle decides which fight
// follows.
engine::Task<void> BattleController::IESetupBattle(float delay) {
    co_await engine::delay(delay, engine::TimeKind::Game);
    setupStoryBattle();
}

void BattleController::setupStoryBattle() {
    if (InGameBase* root = inGameBase.get())
        root->SetupBattle();
    else
        engine::log::warn("BattleController: no scene root; the story fight is not set up again");
}
