// The beginner challenge's claims through the reward engine.
#include "game/rules/Challenge7DaysClaims.h"

#include <vector>

#include "engine/log/Log.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/DBGameData.h"
#include "game/quests/Challenge7DaysCalls.h"
#include "game/quests/Challenge7DaysHelper.h"
#include "game/quests/Challenge7DaysManager.h"
#include "game/quests/Challenge7DaysUtils.h"
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"

namespace {

// Used by ClaimQuest and ClaimDay as the reward source, and also as the rule name in the game data
// lookup and the save.
constexpr const char* kQuestSource = "claim_beginner_challenge_quest";
constexpr const char* kChestSource = "claim_beginner_challenge_reward";

// The grant and the claimed flags set on `gameData` reach the file together; null when the commit failed
// (the flags are then put back with the rest of the game data).
std::shared_ptr<BaseRewardData> commit(const char* source, const std::shared_ptr<DBGameData>& gameData,
                                       const OfferData& offer,
                                       const OrderedMap<std::string, std::string>& custom) {
    // The callers have set their claimed flags on `gameData` before this call, so the save below
    // covers the flags and the reward together.
    const std::shared_ptr<BaseRewardData> grant = OfflineLogic::GetReward(offer, gameData, source, &custom);
    if (!grant) {
        engine::log::error("{}: the grant failed; nothing changed", source);
        return nullptr;
    }
    if (!rulereplies::saveGrant(source, gameData, *grant)) return nullptr;
    // The upload and the refresh of the home button wait until the save has succeeded, so neither
    // shows a claim that was not stored.
    TaskCreator::AddTaskUpdateGameData();
    Challenge7DaysCalls::RefreshesHomeButton.callIfAny();
    return grant;
}

}  // namespace

namespace Challenge7DaysClaims {

std::shared_ptr<BaseRewardData> ClaimQuest(const std::string& uid) {
    const auto gameData = rulereplies::currentGameData(kQuestSource);
    if (!gameData || !gameData->data || !gameData->data->challenge_7days) return nullptr;
    const auto quests = Challenge7DaysUtils::Quests();
    if (!quests) return nullptr;
    for (const Challenge7DaysModel& quest : *quests) {
        // `c_uid` is optional, and an empty one never equals a text, so quests without an id are
        // passed over.
        if (quest.c_uid != uid) continue;
        // Reaching the goal exactly is enough: with a goal of 10, 9 points are refused and 10 are
        // paid.
        if (DBHelper::GetChallengeQuestPoint(gameData, uid) < quest.quest_goal) return nullptr;
        if (DBHelper::IsChallengeQuestClaim(gameData, uid)) return nullptr;
        // Set only after both checks have passed and before commit, whose save has to contain it.
        gameData->data->challenge_7days->SetChallengeQuestClaim(uid, true);
        OfferData offer;
        offer.ruby = quest.ruby;
        offer.challenge_token = quest.token;
        const OrderedMap<std::string, std::string> custom{{"quest_id", uid}};
        auto grant = commit(kQuestSource, gameData, offer, custom);
        // Logged only for a grant that was stored, so a failed save leaves no claim in the log.
        if (grant) Challenge7DaysUtils::LogClaimQuest(quest);
        return grant;
    }
    return nullptr;
}

std::shared_ptr<BaseRewardData> ClaimDay(int32_t day) {
    const auto gameData = rulereplies::currentGameData(kQuestSource);
    if (!gameData || !gameData->data || !gameData->data->challenge_7days) return nullptr;
    Challenge7Days& challenge = *gameData->data->challenge_7days;
    OfferData offer;
    OrderedMap<std::string, std::string> custom;
    // Holds pointers into the list behind `quests`, so that list must stay alive and unchanged
    // until the logging at the end.
    std::vector<const Challenge7DaysModel*> claimed;
    const auto quests = Challenge7DaysUtils::Quests();
    if (quests) {
        for (const Challenge7DaysModel& quest : *quests) {
            if (quest.day != day || !quest.c_uid) continue;
            if (!DBHelper::IsChallengeQuestComplete(gameData, *quest.c_uid)) continue;
            if (DBHelper::IsChallengeQuestClaim(gameData, *quest.c_uid)) continue;
            // The amounts add up over the day: two open quests worth 20 and 30 ruby give one grant
            // of 50.
            offer.ruby += quest.ruby;
            offer.challenge_token += quest.token;
            // Each quest gets a key of its own, since a shared "quest_id" key would keep just the
            // last quest of the day.
            custom.set("quest_id_" + *quest.c_uid, *quest.c_uid);
            challenge.SetChallengeQuestClaim(*quest.c_uid, true);
            claimed.push_back(&quest);
        }
    }
    // Called once after the loop, so all the quests of the day are stored or none is, and the log
    // lines follow only on success.
    auto grant = commit(kQuestSource, gameData, offer, custom);
    if (grant)
        for (const Challenge7DaysModel* quest : claimed)
            Challenge7DaysUtils::LogClaimQuest(*quest);
    return grant;
}

std::shared_ptr<BaseRewardData> ClaimChest(int32_t index) {
    const auto gameData = rulereplies::currentGameData(kChestSource);
    if (!gameData || !gameData->data || !gameData->data->challenge_7days) return nullptr;
    const auto chests = DBHelper::GetList7DaysChallengeRewardConfig();
    if (!chests) return nullptr;
    for (const Challenge7DaysRewardModel& chest : chests->listReward) {
        if (chest.index != index) continue;
        Challenge7Days& challenge = *gameData->data->challenge_7days;
        // The points are compared and not spent, so one total can open several chests: 50 points
        // reach a chest at 30 and another at 50, but not one at 60.
        if (challenge.challenge_token < chest.token || DBHelper::IsChallengeRewardClaim(index))
            return nullptr;
        challenge.SetChallengeProgressClaim(index, true);
        const std::shared_ptr<OfferData> offer = rulereplies::offerOf(chest.rewards);
        // Records which chest was paid; quests are identified by their text id, chests by this
        // number.
        const OrderedMap<std::string, std::string> custom{{"reward_index", std::to_string(index)}};
        auto grant = offer ? commit(kChestSource, gameData, *offer, custom) : nullptr;
        if (grant) Challenge7DaysUtils::LogClaimChest(chest);
        return grant;
    }
    return nullptr;
}

}  // namespace Challenge7DaysClaims
