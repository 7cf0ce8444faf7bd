// A mail's reward: its gift granted under "mail" once, the claim recorded in the same commit as the gift; a
// mail the server marks claimed pays nothing.
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/RewardPayloads.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/services/GamePlayerPrefs.h"

using DataServices::APIV2::Response::V2_MailReceiveRewardResponse;

using namespace rulereplies;

// Refuses before touching the player's state when there is no game data or the mail was claimed
// before. Otherwise GetReward applies the gift to the cached game data, the mail is marked as
// received and saveGrant stores the result. The reply is filled last, from the grant that was
// saved.
std::shared_ptr<V2_MailReceiveRewardResponse> OfflineLogic::ReceiveMailReward(const DBMail& dbMail) {
    auto gameData = currentGameData("ReceiveMailReward");
    if (!gameData) return refused<V2_MailReceiveRewardResponse>(ErrorCode::NO_PLAYER);
    // Either mark is enough: a record that still says is_claimed 0 is refused once the local mark
    // for its id exists.
    if (dbMail.is_claimed == 1 || GamePlayerPrefs::IsMailRewardReceive(dbMail.id)) {
        engine::log::info("ReceiveMailReward: mail {} was claimed already; nothing more is given", dbMail.id);
        return refused<V2_MailReceiveRewardResponse>(0);
    }
    OrderedMap<std::string, std::string> customData;
    customData.set("mail_id", std::to_string(dbMail.id));
    // A mail without a gift takes the same path with an empty offer, so it is marked as received
    // too.
    const OfferData nothing;
    std::shared_ptr<BaseRewardData> grant =
        GetReward(dbMail.gift ? *dbMail.gift : nothing, gameData, "mail", &customData);
    if (!grant) return refused<V2_MailReceiveRewardResponse>(ErrorCode::NO_PLAYER);
    // Marked before saveGrant so that the save covers the claim as well as the gift.
    GamePlayerPrefs::SetMailRewardReceive(dbMail.id);
    if (!saveGrant("ReceiveMailReward", gameData, *grant))
        return refused<V2_MailReceiveRewardResponse>(ErrorCode::SERVER_ERROR);
    auto reply = succeeded<V2_MailReceiveRewardResponse>();
    reply->data = std::make_shared<MailRewardData>();
    reply->data->ImportFrom(*grant);
    return reply;
}
