// The game data a rule changes, and the save step of a grant: its rows, their uploads and the game-data row
// in one commit, the record cache after it; a failed commit puts the game data back as the rule found it.
#include "game/rules/RuleReplies.h"

#include <exception>

#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/PlayerTables.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/OfflineRuleCalls.h"
#include "game/server/TaskCreator.h"

namespace rulereplies {

namespace {

// A store never filled is filled from the file, which holds the new rows now.
template <class T>
void cacheCommitted(const RecordList<T>& rows) {
    if (rows.empty()) return;
    if (DBHelper::memoryCache.NeedReloadCache<T>())
        DBHelper::GetList<T>();
    else
        DBHelper::memoryCache.AddItems(rows);
    DBWriteHooks<T>::AfterAdd(rows);
}

template <class T>
void recache(const RecordList<T>& rows) {
    if (rows.empty()) return;
    try {
        const RecordList<T> stored = DBService::getInstance().GetList<T>();
        DBHelper::memoryCache.ReplaceItems(stored);
        DBWriteHooks<T>::AfterReplace(stored);
    } catch (const std::exception& e) {
        engine::log::error("{} cannot be read again: {}", T::fields().tableName(), e.what());
        DBHelper::memoryCache.GetCacheTable<T>().ClearItems();
    }
}

// `work` and the game-data row in one transaction; on failure the game data as the rule found it.
bool commitWithGameData(const char* rule, const std::shared_ptr<DBGameData>& gameData,
                        const std::function<void()>& work, const char* failure) {
    DBHelper::SaveGameData(gameData, false);
    DBService& db = DBService::getInstance();
    try {
        db.RunInTransaction([&] {
            work();
            // As the coalesced write would store it; an unreadable stored row is never written over.
            if (!DBHelper::IsGameDataUnreadable()) db.AddNewItem(gameData);
        });
    } catch (const std::exception& e) {
        engine::log::error("{}: {}: {}", rule, failure, e.what());
        if (!DBHelper::RestoreGameDataCopy(gameData))
            engine::log::error(
                "{}: no copy of the game data as the rule found it; it keeps the rule's changes", rule);
        return false;
    }
    DBHelper::DropGameDataCopy();
    return true;
}

}  // namespace

std::shared_ptr<DBGameData> currentGameData(const char* rule) {
    auto gameData = DBHelper::GetGameData();
    if (!gameData) {
        engine::log::error("{}: there is no game data; nothing was applied", rule);
        return gameData;
    }
    DBHelper::KeepGameDataCopy();
    return gameData;
}

bool saveStep(const char* rule, const std::shared_ptr<DBGameData>& gameData,
              const std::function<void()>& store) {
    return commitWithGameData(rule, gameData, store, "the step could not be stored, nothing was applied");
}

bool saveGrant(const char* rule, const std::shared_ptr<DBGameData>& gameData, const BaseRewardData& grant,
               const std::function<void()>& alsoStore) {
    DBService& db = DBService::getInstance();
    const bool stored = commitWithGameData(
        rule, gameData,
        [&] {
            db.AddNewItems(grant.equipments);
            db.AddNewItems(grant.gloves);
            if (grant.unlock_heros) db.AddNewItems(*grant.unlock_heros);
            TaskCreator::UpdateReward(&grant);
            if (alsoStore) alsoStore();
        },
        "the grant's rows and uploads could not be saved, none of them was stored");
    if (!stored) return false;
    cacheCommitted(grant.equipments);
    cacheCommitted(grant.gloves);
    if (grant.unlock_heros) cacheCommitted(*grant.unlock_heros);
    return true;
}

void recacheGrantRows(const BaseRewardData& grant) {
    recache(grant.equipments);
    recache(grant.gloves);
    if (grant.unlock_heros) recache(*grant.unlock_heros);
}

}  // namespace rulereplies

// The rules the server facade forwards to. Installed from this file, which every rule links through
// currentGameData, so the answers are linked in with any rule (a rule file that only the facade reached
// would otherwise be left out of the program).
namespace {

const UpCallInstall answersWatchAdReward(OfflineRuleCalls::WatchAdReward, &OfflineLogic::WatchAdReward);
const UpCallInstall answersBuyGoldRubyPopup(OfflineRuleCalls::BuyGoldRubyPopup,
                                            &OfflineLogic::BuyGoldRubyPopup);
const UpCallInstall answersBuyGoldAdPopup(OfflineRuleCalls::BuyGoldAdPopup, &OfflineLogic::BuyGoldAdPopup);
const UpCallInstall answersClaimDailyGift(OfflineRuleCalls::ClaimDailyGift, &OfflineLogic::ClaimDailyGift);
const UpCallInstall answersClaimDailyReward(OfflineRuleCalls::ClaimDailyReward,
                                            &OfflineLogic::ClaimDailyReward);
const UpCallInstall answersClaimDailyRewardChest(OfflineRuleCalls::ClaimDailyRewardChest,
                                                 &OfflineLogic::ClaimDailyRewardChest);
const UpCallInstall answersClaimLogin7DaysReward(OfflineRuleCalls::ClaimLogin7DaysReward,
                                                 &OfflineLogic::ClaimLogin7DaysReward);
const UpCallInstall answersWatchAdsRuby(OfflineRuleCalls::WatchAdsRuby, &OfflineLogic::WatchAdsRuby);
const UpCallInstall answersUsingRevive(OfflineRuleCalls::UsingRevive, &OfflineLogic::UsingRevive);
const UpCallInstall answersUsingReviveRuby(OfflineRuleCalls::UsingReviveRuby, &OfflineLogic::UsingReviveRuby);
const UpCallInstall answersStartMission(OfflineRuleCalls::StartMission, &OfflineLogic::StartMission);
const UpCallInstall answersReceiveMailReward(OfflineRuleCalls::ReceiveMailReward,
                                             &OfflineLogic::ReceiveMailReward);
const UpCallInstall answersLevelUpHero(OfflineRuleCalls::LevelUpHero, &OfflineLogic::LevelUpHero);
const UpCallInstall answersDoUpgradeEquipment(OfflineRuleCalls::DoUpgradeEquipment,
                                              &OfflineLogic::DoUpgradeEquipment);
const UpCallInstall answersDoUpgradeMaxEquipment(OfflineRuleCalls::DoUpgradeMaxEquipment,
                                                 &OfflineLogic::DoUpgradeMaxEquipment);
const UpCallInstall answersDoLevelDown(OfflineRuleCalls::DoLevelDown, &OfflineLogic::DoLevelDown);
const UpCallInstall answersDoFuse(OfflineRuleCalls::DoFuse, &OfflineLogic::DoFuse);
const UpCallInstall answersDoFuseAll(OfflineRuleCalls::DoFuseAll, &OfflineLogic::DoFuseAll);
const UpCallInstall answersReceiveAchievement(OfflineRuleCalls::ReceiveAchievement,
                                              &OfflineLogic::ReceiveAchievement);
const UpCallInstall answersCheckName(OfflineRuleCalls::CheckName, &OfflineLogic::CheckName);
const UpCallInstall answersRedeemGiftCode(OfflineRuleCalls::RedeemGiftCode, &OfflineLogic::RedeemGiftCode);

}  // namespace
