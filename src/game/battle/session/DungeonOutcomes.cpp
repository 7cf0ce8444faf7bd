// The dungeon outcomes: each win pays the level's reward, raises the best level and spends a key; a
// tyrant-dragon run pays what the dragon level reached earns, won or lost; every dungeon returns to the
// saved story chapter, most through the mode's reward popup.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/EnumNames.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/modes/dungeons/DungeonUtils.h"
#include "game/quests/Challenge7DaysUtils.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"

namespace {

// Pays out finished dungeon runs and schedules the way back to the story. A normal win works out
// its reward from m_Level, raises the best level, stores the reward and spends the key, all on one
// DBGameData object fetched near the start, then hands over to an OnDone method. Runs of the daily
// event leave that path early and are settled by OfflineLogic. Without game data the payment is
// skipped, but the return is still scheduled. Delayed steps hold a handle to the controller and
// check it when they fire, because it may be gone by then.
CurrencyDetails levelDetails(int32_t level) {
    CurrencyDetails details;
    details.set("level", std::to_string(level));
    return details;
}

// The reward's rows (heroes its shards unlock among them), their uploads and the game data in one commit.
void storeGrant(const char* rule, const std::shared_ptr<DBGameData>& gameData,
                const std::shared_ptr<BaseRewardData>& grant) {
    // Without a grant the game data must still be saved, since the callers may already have raised
    // the best level in it.
    if (grant)
        rulereplies::saveGrant(rule, gameData, *grant);
    else
        DBHelper::SaveGameData(gameData, false);
}

void fadeToBlack(const BattleController& controller, float seconds) {
    if (InGameBase* root = controller.inGameBase.get()) root->DoFadeInBlackSplash(seconds);
}

}  // namespace

// Stores the level after the one just played, and only in memory, so the caller has to save. With
// a best level of 5 and a cap of 10, playing level 5 stores 6, level 7 stores 8 and level 4
// changes nothing. Level 10 is refused, which keeps this rule from storing a value above the cap.
// The result is true only when the best level was written.
bool BattleController::ApplyBestLevelRule(GameMode mode, int32_t level,
                                          const std::shared_ptr<DBGameData>& gameData) {
    if (!gameData || !gameData->data) return false;
    const int32_t best = gameData->data->GetDungeonBestLevel(mode);
    if (level < best || level >= DBHelper::GetDungeonUnlockCap(mode)) return false;
    gameData->data->SetDungeonBestLevel(mode, level + 1);
    return true;
}

// ---- wins ----

void BattleController::winBossRaid() {
    // These three records come before the daily event check, so an event run counts towards the
    // quests too.
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::ClearBossRaid, 1);
    Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::CLEAR_BOSS_RAID, 1);
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::ClearBossRaid, 1);
    // An event run ends here: it raises no best level, pays no ruby through this method and does
    // not reach the key call below.
    if (m_IsDailyEventRun) {
        finishDailyEventRun(true);
        return;
    }
    const double reward = DBHelper::GetBossRaidReward(m_Level);
    const auto gameData = DBHelper::GetGameData();
    // Runs before the save further down, so the raised level and the ruby are written together.
    ApplyBestLevelRule(GameMode::BossRaid, m_Level, gameData);
    QuestQueueUtils::RecordSetQuestQueueClearBossRaid();
    if (gameData) {
        CurrencyDetails details = levelDetails(m_Level);
        // Ruby is a whole number, so the fraction is dropped: a reward of 12.9 adds 12. The reward
        // passed to OnDoneBossRaid keeps its fraction.
        DBHelper::IncreaseRuby(gameData, static_cast<int64_t>(std::trunc(reward)), "bossraid_win", &details);
        DBHelper::SaveGameData(gameData, false);
    }
    DungeonUtils::UseDungeonKey(GameMode::BossRaid, gameData);
    OnDoneBossRaid(gameData, reward);
}

void BattleController::winGoldRush() {
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::ClearGoldRush, 1);
    Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::CLEAR_GOLD_RUSH, 1);
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::ClearGoldRush, 1);
    // As with the boss raid, the quest records above still count for an event run, while the best
    // level, the gold and the key below are left out.
    if (m_IsDailyEventRun) {
        finishDailyEventRun(true);
        return;
    }
    const double reward = DBHelper::GetGoldRushReward(m_Level);
    const auto gameData = DBHelper::GetGameData();
    ApplyBestLevelRule(GameMode::GoldRush, m_Level, gameData);
    QuestQueueUtils::RecordSetQuestQueueClearGoldRush();
    if (gameData) {
        CurrencyDetails details = levelDetails(m_Level);
        // Unlike ruby, gold is passed on as a double without dropping the fraction.
        DBHelper::IncreaseGold(gameData, reward, "goldrush_win", &details);
        DBHelper::SaveGameData(gameData, false);
    }
    DungeonUtils::UseDungeonKey(GameMode::GoldRush, gameData);
    OnDoneGoldRush(gameData, reward);
}

void BattleController::finishDailyEventRun(bool isWin) {
    OfferData offer;
    // Without a running GameDataManager the offer keeps its default gold; otherwise the collected
    // coins lose their fraction, so 250.7 becomes 250.
    if (const GameDataManager* run = GameDataManager::GetRunning())
        offer.gold = std::trunc(run->m_CoinCollected);
    // Two ways only: every mode other than BossRaid is finished as a gold rush, so a further event
    // mode would need its own case here.
    const auto reply = m_GameMode == GameMode::BossRaid ? OfflineLogic::FinishBossRaid(isWin, offer)
                                                        : OfflineLogic::FinishGoldRush(isWin, offer);
    if (reply == nullptr || reply->success != 1)
        engine::log::error("BattleController: the daily {} run's end was refused (error {})",
                           EnumToString(m_GameMode), reply != nullptr ? reply->error_code : -1);
    // Also runs after a refused reply, so an error is logged but does not keep the player in the
    // finished run.
    startRoutine(IESetupBattle(2));
}

void BattleController::winFallenWarrior() {
    const double reward = DBHelper::GetFallenWarriorReward(m_Level);
    const auto gameData = DBHelper::GetGameData();
    ApplyBestLevelRule(GameMode::FallenWarrior, m_Level, gameData);
    QuestQueueUtils::RecordSetQuestQueueClearFallenWarrior();
    // The relic material is written straight through `data`, so that pointer is tested as well as
    // the game data itself.
    if (gameData && gameData->data) {
        gameData->data->relic_material += reward;
        DBHelper::SaveGameData(gameData, false);
    }
    DungeonUtils::UseDungeonKey(GameMode::FallenWarrior, gameData);
    OnDoneDungeon(GameMode::FallenWarrior, gameData, reward);
}

void BattleController::winTyrantDragon() {
    // This number only goes to the reward popup. What the player receives comes from
    // GetTyrantDragonOfferReward below, so a change to one has to be matched in the other.
    const int32_t material = DBHelper::GetTyrantDragonMaterialRewardByLevel(m_Level);
    const auto gameData = DBHelper::GetGameData();
    ApplyBestLevelRule(GameMode::TyrantDragon, m_Level, gameData);
    if (gameData) {
        const CurrencyDetails details = levelDetails(m_Level);
        const auto granted = OfflineLogic::GetReward(DBHelper::GetTyrantDragonOfferReward(m_Level), gameData,
                                                     "win_tyrant_dragon", &details);
        // Saves the raised best level as well, even when GetReward returned no grant.
        storeGrant("win_tyrant_dragon", gameData, granted);
    }
    DungeonUtils::UseDungeonKey(GameMode::TyrantDragon, gameData);
    QuestQueueUtils::RecordSetQuestQueueTryTyrantDragon();
    OnDoneDungeon(GameMode::TyrantDragon, gameData, material);
}

// ---- the tyrant dragon's end: the timer's end is the normal end of every run ----

double BattleController::failTyrantDragon() {
    // The level the run had reached when it ended. Chest and reward are paid for the level below
    // it: a run ending on level 4 records chest 3 and grants the offer of level 3, while the
    // currency details still name level 4.
    const int32_t level = m_Level;
    const auto gameData = DBHelper::GetGameData();
    ApplyBestLevelRule(GameMode::TyrantDragon, level, gameData);
    DungeonUtils::UseDungeonKey(GameMode::TyrantDragon, gameData);
    if (gameData && gameData->data) {
        gameData->data->CheckTyrantDragonHighestScore(total_dmg_boss);
        gameData->data->CheckTyrantDragonBestChestReward(level - 1);
    }
    // A run that ends on level 1 has no lower level to be paid for, so it skips the grant and the
    // reveal and returns after 2 seconds.
    if (level > 1 && gameData) {
        SimpleLog::Log("complete_tyrant_dragon");
        const CurrencyDetails details = levelDetails(level);
        const auto granted = OfflineLogic::GetReward(DBHelper::GetTyrantDragonOfferReward(level - 1),
                                                     gameData, "complete_tyrant_dragon", &details);
        storeGrant("complete_tyrant_dragon", gameData, granted);
        // Copied now because the reveal opens later, when the member may already hold another
        // value.
        const double damage = total_dmg_boss;
        const engine::Handle<BattleController> self(this);
        later(2, true, [self, granted, damage] {
            BattleController* controller = self.get();
            // By the time this fires the controller may be destroyed or playing another mode; the
            // reveal is then dropped so that it cannot break into a different fight.
            if (controller == nullptr || controller->m_GameMode != GameMode::TyrantDragon) return;
            const bool shown =
                FightCalls::TyrantDragonRevealShows.callOr(false, granted, damage, 1000, [self] {
                    if (BattleController* live = self.get()) live->OnDoneTyrantDragon(0);
                });
            // When the slot is empty or the popup is missing, the close callback never runs, so
            // the return has to start here or the run would never get back to the story. When the
            // popup did show, closing it starts the return, and starting it here too would do it
            // twice.
            if (!shown) controller->OnDoneTyrantDragon(0);
        });
    } else {
        OnDoneTyrantDragon(2);
    }
    const double bossHealth = currentBossHealth();
    // Needed for a level 1 run, where no grant was stored and nothing else in this method saves
    // the score and the chest.
    if (gameData) DBHelper::SaveGameData(gameData, false);
    QuestQueueUtils::RecordSetQuestQueueTryTyrantDragon();
    return bossHealth;
}

// ---- returns ----

void BattleController::OnDoneBossRaid(std::shared_ptr<DBGameData> /*gameData*/, double reward) {
    // The callback runs when the reward popup is closed and brings the player back to the entry
    // popup of the same mode.
    returnThroughReward(GameMode::BossRaid, reward,
                        [] { FightCalls::DungeonEntryOpens.callIfAny(GameMode::BossRaid); });
}

void BattleController::OnDoneGoldRush(std::shared_ptr<DBGameData> /*gameData*/, double reward) {
    returnThroughReward(GameMode::GoldRush, reward,
                        [] { FightCalls::DungeonEntryOpens.callIfAny(GameMode::GoldRush); });
}

void BattleController::returnThroughReward(GameMode mode, double reward, std::function<void()> reopen) {
    const engine::Handle<BattleController> self(this);
    // Both timers start from the same moment, so the fade is asked for 2 seconds before the popup
    // and the story setup, not in sequence with them.
    later(2, false, [self] {
        if (const BattleController* controller = self.get()) fadeToBlack(*controller, 1);
    });
    // Taken before the delay, so the popup names the level that was played even if m_Level changes
    // in the meantime.
    const int32_t level = m_Level;
    later(4, false, [self, mode, level, reward, reopen = std::move(reopen)] {
        // Only the story setup needs the controller; the popup and the hub refresh happen even if
        // it is gone.
        FightCalls::DungeonRewardShows.callIfAny(mode, level, reward, reopen);
        if (BattleController* controller = self.get()) controller->setupStoryBattle();
        FightCalls::DungeonHubRefreshes.callIfAny();
    });
}

void BattleController::OnDoneDungeon(GameMode mode, std::shared_ptr<DBGameData> /*gameData*/, double reward) {
    const engine::Handle<BattleController> self(this);
    // Same timing as returnThroughReward: fade at 2 seconds, popup and story setup at 4.
    later(2, false, [self] {
        if (const BattleController* controller = self.get()) fadeToBlack(*controller, 1);
    });
    const int32_t level = m_Level;
    later(4, false, [self, mode, level, reward] {
        FightCalls::DungeonRewardShows.callIfAny(mode, level, reward, [mode] {
            // Any mode other than FallenWarrior reopens the tyrant dragon's entry popup, so
            // another mode sent through here would need its own case.
            FightCalls::DungeonEntryOpens.callIfAny(mode == GameMode::FallenWarrior ? GameMode::FallenWarrior
                                                                                    : GameMode::TyrantDragon);
        });
        if (BattleController* controller = self.get()) controller->setupStoryBattle();
        FightCalls::DungeonHubRefreshes.callIfAny();
    });
}

void BattleController::OnDoneTyrantDragon(float delay) {
    // A delay of 2 passes 1 to the fade; a delay of 0 would pass -1 and is held at 0.
    fadeToBlack(*this, std::max(delay - 1.0f, 0.0f));
    const engine::Handle<BattleController> self(this);
    later(delay, false, [self] {
        BattleController* controller = self.get();
        if (controller == nullptr) return;
        // No reward popup on this path: the run's reveal, if there was one, has already been
        // closed, so the entry popup opens by itself shortly after the story is set up.
        controller->setupStoryBattle();
        // Scheduled in the story fight that has just started.
        controller->later(0.25f, false, [] {
            FightCalls::DungeonEntryOpens.callIfAny(GameMode::TyrantDragon);
            FightCalls::DungeonHubRefreshes.callIfAny();
        });
    });
}

void BattleController::OnDoneChallengeBalrog(float /*delay*/, std::shared_ptr<DBGameData> gameData) {
    // Without a bonus model the grade is 0 and the level is shown as played. With one, level 10
    // and a bonus of 3 are shown as 13.
    const int32_t grade = challengeBalerogBonusModel ? challengeBalerogBonusModel->bonus_grade : 0;
    const int32_t bonusLevel = challengeBalerogBonusModel ? challengeBalerogBonusModel->bonus_level : 0;
    if (!FightCalls::ChallengeResultShows.callOr(false, current_wave_index, m_Level + bonusLevel, grade,
                                                 challengeBalerogGloveBonusModel))
        engine::log::warn("BattleController: no challenge result popup; the result is not shown");
    // Reached whether or not the popup could show, so a missing screen does not spare the key.
    DungeonUtils::UseDungeonKey(GameMode::DungeonChallengeBalrog, std::move(gameData));
}
