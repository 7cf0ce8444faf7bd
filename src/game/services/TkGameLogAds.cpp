// Typed events of ads, the battle pass and the mailbox.
#include "engine/log/Log.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/OfferData.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/TkGameLogEvents.h"

using tkgamelog::Present;
using tkgamelog::Send;

namespace {

// Turns ad, battle pass and mailbox actions into named events with small key/value maps, all
// handed to Send. The four ad-reward methods differ only in event name and refusal label, so they
// share one helper that reads the gold and ruby amounts from the offer. Methods that take a record
// pointer check it with Present first and return without sending when it is refused. Nothing here
// keeps state between calls.
void logAdReward(const char* eventName, const char* operation, const std::string& adLocation,
                 const OfferData* offer) {
    // Must come before the map is built, because the offer's fields are read through the pointer
    // there. The operation text names the calling method, so a refusal can be told apart among the
    // four callers.
    if (!Present(offer, operation, "offer")) return;
    Send(eventName,
         AnalyticsValues{
             {"ad_location", adLocation}, {"gold_receive", offer->gold}, {"ruby_receive", offer->ruby}});
}

}  // namespace

void TkGameLog::LogAdEvent(const std::string& eventName, const std::string& buttonName,
                           const AnalyticsValues* extra) {
    engine::log::debug("Ad event {}->{}", eventName, buttonName);
    AnalyticsValues data{{"button_name", buttonName}};
    // A null extra is valid and leaves the button name as the event's only pair.
    if (extra != nullptr)
        for (const auto& [key, value] : *extra)
            data.set(key, value);
    Send(eventName, data);
}

void TkGameLog::LogWatchAdReward(const std::string& adLocation, const OfferData* offer) {
    logAdReward(TkGameLogCode::watch_ad_reward, "LogWatchAdReward", adLocation, offer);
}

void TkGameLog::LogAskWatchAdReward(const std::string& adLocation, const OfferData* offer) {
    logAdReward(TkGameLogCode::ask_watch_reward, "LogAskWatchAdReward", adLocation, offer);
}

void TkGameLog::LogAskWatchAdOk(const std::string& adLocation, const OfferData* offer) {
    logAdReward(TkGameLogCode::ask_watch_reward_ok, "LogAskWatchAdOk", adLocation, offer);
}

void TkGameLog::LogAskWatchAdCancel(const std::string& adLocation, const OfferData* offer) {
    logAdReward(TkGameLogCode::ask_watch_reward_cancel, "LogAskWatchAdCancel", adLocation, offer);
}

void TkGameLog::LogAdRetry(int32_t retryCount) {
    // The value is a count of retries, not a duration: a retryCount of 3 goes out as the integer 3
    // under "retry_time".
    Send(TkGameLogCode::retry_ad, AnalyticsValues{{"retry_time", retryCount}});
}

void TkGameLog::ShowAdNetwork(const std::string& network) {
    Send(TkGameLogCode::show_ad_network, AnalyticsValues{{"network", network}});
}

void TkGameLog::LogClaimBPTask(const DBBattlePassTask* task) {
    if (!Present(task, "LogClaimBPTask", "task")) return;
    Send(TkGameLogCode::battle_pass_claim_task, AnalyticsValues{{"action", tkgamelog::Text(task->action)}});
}

void TkGameLog::LogClaimBPReward(const DBBattlePassReward* reward) {
    if (!Present(reward, "LogClaimBPReward", "reward")) return;
    // This key is in camel case, unlike the snake case keys around it; renaming it would change
    // the parameter name that analytics receives.
    Send(TkGameLogCode::battle_pass_claim_reward, AnalyticsValues{{"rewardId", reward->rewardId}});
}

void TkGameLog::LogPurchaseBP() {
    // An empty map is enough, since the event name carries the whole message and the send path
    // still adds the chapter.
    Send(TkGameLogCode::battle_pass_purchase, AnalyticsValues{});
}

void TkGameLog::LogOpenPopupPurchaseBP() {
    Send(TkGameLogCode::battle_pass_open_popup_purchase, AnalyticsValues{});
}

void TkGameLog::LogByPassBP(int32_t index, int32_t price, int32_t nextToken) {
    Send(TkGameLogCode::bp_bypass,
         AnalyticsValues{{"index", index}, {"price", price}, {"next_token", nextToken}});
}

void TkGameLog::ViewEmail(int32_t mailId) {
    Send(TkGameLogCode::view_email, AnalyticsValues{{"email_id", mailId}});
}

void TkGameLog::ClickEmail(int32_t mailId) {
    Send(TkGameLogCode::click_email, AnalyticsValues{{"email_id", mailId}});
}
