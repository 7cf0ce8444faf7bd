// The facade's token handling and its local-rule operations; the server calls live in APIHelperAccount.cpp
// and APIHelperServerData.cpp.
#include "game/server/APIHelper.h"

#include <exception>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/QuestTables.h"
#include "game/server/GameConfigManager.h"
#include "game/server/GearResponses.h"
#include "game/server/OfflineRuleCalls.h"
#include "game/server/RewardResponses.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TrackingCalls.h"

using namespace DataServices::API::Response;
using DataServices::APIV2::Response::V2_MailReceiveRewardResponse;

namespace {

// The reset empties the cache only. A token still in the preferences is loaded again by the next
// GetPlayerToken, and the set name goes back to the default it has in the header.
const engine::ResetEntry tokenReset("player token", engine::ResetStage::Settings, [] {
    APIHelper::PLAYER_TOKEN.clear();
    APIHelper::CONFIG_SET_NAME = "main";
});

// Installed during static initialisation, so tracking code can ask for the login state through its
// own slot.
const UpCallInstall loggedIn(TrackingCalls::LoggedIn, APIHelper::IsLoggedIn);

// This is a coroutine so that the rethrow happens in its body and faults the task instead of
// throwing at the call. The parameters are taken by value because they live on in the coroutine's
// frame; references to the caller's locals could dangle.
template <class R>
engine::Task<std::shared_ptr<R>> settled(std::shared_ptr<R> reply, std::exception_ptr failure) {
    if (failure) std::rethrow_exception(failure);
    co_return reply;
}

// The answer of the installed offline rule; without one, a logged refusal with the server-error code.
template <class R, class... Params, class... Args>
std::shared_ptr<R> offline(const char* rule, const UpCall<std::shared_ptr<R>(Params...)>& slot,
                           Args&&... args) {
    // The rule's name is used only for the refusal below. Should the result be null, Answer turns
    // it into (false, -1, null).
    if (slot) return slot.callOr(nullptr, std::forward<Args>(args)...);
    return OfflineRuleCalls::NoRule<R>(rule);
}

}  // namespace

// ---- the player token ----

std::string APIHelper::GetPlayerToken() {
    // An empty cache stands for "not read yet", so while no token is stored each call asks the
    // preferences again.
    if (PLAYER_TOKEN.empty())
        PLAYER_TOKEN = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, "");
    return PLAYER_TOKEN;
}

void APIHelper::SetPlayerToken(const std::string& token) {
    PLAYER_TOKEN = token;
    // Both keys in one save: a stop between two would leave a token naming another player than the id.
    engine::Preferences& prefs = engine::preferences();
    prefs.SetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, token);
    // The id is the part before the first "|": "42|abc" gives "42". Without a "|", find returns
    // npos and substr keeps the whole token as the id.
    prefs.SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, token.substr(0, token.find('|')));
    prefs.Save();
    SimpleLog::Log(std::string("Player token set"));
}

void APIHelper::ClearPlayerToken() {
    PLAYER_TOKEN.clear();
    // The stored key has to go too: with only the cache cleared, the next GetPlayerToken would
    // bring the old token back.
    GamePlayerPrefs::DeleteKey(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN);
}

bool APIHelper::IsLoggedIn() {
    // After a start or a reset this is false, even with a token on disk, until GetPlayerToken has
    // loaded it. Code that decides by it must run after that.
    return !PLAYER_TOKEN.empty();
}

// ---- local rules ----

void APIHelper::WatchAdReward(const std::string& location, const OfferData& data,
                              Callback<WatchAdRewardResponse> callback) {
    // The rule runs while the argument for Answer is built, so it takes effect even when the
    // callback is empty. If it throws, the exception leaves this call and the callback is not run.
    // The other callback operations below follow the same pattern.
    Answer(callback, offline("WatchAdReward", OfflineRuleCalls::WatchAdReward, location, data));
}

void APIHelper::BuyGoldRubyPopup(int32_t ruby, int32_t gold, Callback<BuyGoldPopupResponse> callback) {
    Answer(callback, offline("BuyGoldRubyPopup", OfflineRuleCalls::BuyGoldRubyPopup, ruby, gold));
}

void APIHelper::BuyGoldAdPopup(int32_t gold, Callback<BuyGoldPopupResponse> callback) {
    Answer(callback, offline("BuyGoldAdPopup", OfflineRuleCalls::BuyGoldAdPopup, gold));
}

void APIHelper::ClaimDailyGift(const DBDailyGift& dailyGift, bool x2,
                               Callback<ClaimDailyGiftResponse> callBack) {
    // The x2 flag is handed to the rule as it is; no doubling happens here.
    Answer(callBack, offline("ClaimDailyGift", OfflineRuleCalls::ClaimDailyGift, dailyGift, x2));
}

void APIHelper::ClaimDailyReward(int32_t day, Callback<ClaimDailyRewardResponse> callBack) {
    Answer(callBack, offline("ClaimDailyReward", OfflineRuleCalls::ClaimDailyReward, day));
}

void APIHelper::ClaimDailyRewardChest(int32_t day, Callback<ClaimDailyRewardChestResponse> callBack) {
    Answer(callBack, offline("ClaimDailyRewardChest", OfflineRuleCalls::ClaimDailyRewardChest, day));
}

void APIHelper::ClaimLogin7DaysReward(int32_t day, Callback<ClaimLogin7DaysRewardResponse> callBack) {
    Answer(callBack, offline("ClaimLogin7DaysReward", OfflineRuleCalls::ClaimLogin7DaysReward, day));
}

void APIHelper::WatchAdsRuby(int32_t ruby, Callback<WatchAdsRubyResponse> callback) {
    Answer(callback, offline("WatchAdsRuby", OfflineRuleCalls::WatchAdsRuby, ruby));
}

void APIHelper::UsingRevive(const std::string& location, Callback<UsingReviveResponse> callback) {
    Answer(callback, offline("UsingRevive", OfflineRuleCalls::UsingRevive, location));
}

void APIHelper::UsingReviveRuby(int32_t ruby, int32_t revive_count, Callback<UsingReviveResponse> callback) {
    Answer(callback, offline("UsingReviveRuby", OfflineRuleCalls::UsingReviveRuby, ruby, revive_count));
}

// An absent code never equals a text, so no code and an unknown code both fall through to the
// general mission cost. The comparison is exact and case-sensitive.
int32_t APIHelper::MissionStaminaCost(const std::optional<std::string>& MissionStaminaCode) {
    if (MissionStaminaCode == "event_endless_stamina") return GameConfigManager::CF_ENDLESS_EVENT_STAMINA;
    if (MissionStaminaCode == "event_story_stamina") return GameConfigManager::CF_STORY_EVENT_STAMINA;
    return DBHelper::GetConfigInt("stamina_mission", 5);
}

void APIHelper::StartMission(const DBWorldConfig& worldConfig, Callback<BaseResponse> callback) {
    // Without a code MissionStaminaCost takes its last branch, so this overload charges the
    // general cost.
    StartMission(worldConfig, std::nullopt, std::move(callback));
}

void APIHelper::StartMission(const DBWorldConfig& /*worldConfig*/,
                             const std::optional<std::string>& MissionStaminaCode,
                             Callback<BaseResponse> callback) {
    // The cost is worked out first and the rule receives only that number, so it does not learn
    // which event the start belongs to. A new event cost therefore belongs in MissionStaminaCost.
    Answer(callback,
           offline("StartMission", OfflineRuleCalls::StartMission, MissionStaminaCost(MissionStaminaCode)));
}

void APIHelper::ReceiveMailReward(const DBMail& dbMail, Callback<V2_MailReceiveRewardResponse> callback) {
    Answer(callback, offline("ReceiveMailReward", OfflineRuleCalls::ReceiveMailReward, dbMail));
}

std::shared_ptr<LevelUpHeroResponse> APIHelper::LevelUpHero(const HeroModel& heroModel) {
    // There is no Answer step for the operations that return their reply: the caller reads success
    // and error_code itself, and an exception from the rule reaches it directly.
    return offline("LevelUpHero", OfflineRuleCalls::LevelUpHero, heroModel);
}

std::shared_ptr<APIHelper::BaseResponse> APIHelper::DoUpgradeEquipment(const UpgradeEquipmentRequire& require,
                                                                       EquipmentModel& model) {
    return offline("DoUpgradeEquipment", OfflineRuleCalls::DoUpgradeEquipment, require, model);
}

std::shared_ptr<APIHelper::BaseResponse> APIHelper::DoUpgradeMaxEquipment(
    const UpgradeEquipmentRequire& require, EquipmentModel& model) {
    return offline("DoUpgradeMaxEquipment", OfflineRuleCalls::DoUpgradeMaxEquipment, require, model);
}

std::shared_ptr<LevelDownResponse> APIHelper::DoLevelDown(EquipmentModel& model) {
    return offline("DoLevelDown", OfflineRuleCalls::DoLevelDown, model);
}

engine::Task<std::shared_ptr<BaseRewardResponse>> APIHelper::ReceiveAchievement(
    const DBAchievement& dbAchievement) {
    std::shared_ptr<BaseRewardResponse> reply;
    std::exception_ptr failure;
    // This function is not a coroutine, so an exception from the rule would escape before any task
    // exists. It is caught here and carried into settled, which raises it again inside the task.
    try {
        reply = offline("ReceiveAchievement", OfflineRuleCalls::ReceiveAchievement, dbAchievement);
    } catch (...) {
        failure = std::current_exception();
    }
    // A null failure means the rule returned normally. After a throw the reply is still null, and
    // settled rethrows before looking at it.
    return settled(std::move(reply), failure);
}

std::shared_ptr<FuseResponse> APIHelper::DoFuse(const std::vector<std::shared_ptr<EquipmentModel>>& models) {
    return offline("DoFuse", OfflineRuleCalls::DoFuse, models);
}

std::shared_ptr<FuseAllResponse> APIHelper::DoFuseAll() {
    return offline("DoFuseAll", OfflineRuleCalls::DoFuseAll);
}

engine::Task<std::shared_ptr<FuseAllResponse>> APIHelper::DoFuseAllAsync() {
    std::shared_ptr<FuseAllResponse> reply;
    std::exception_ptr failure;
    try {
        // The work is done by the synchronous DoFuseAll, so both forms use the same rule and the
        // fuse is over before the caller gets the task. Only the way an exception is delivered
        // differs.
        reply = DoFuseAll();
    } catch (...) {
        failure = std::current_exception();
    }
    return settled(std::move(reply), failure);
}
