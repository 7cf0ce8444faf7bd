// The grant of an offer. Only the currencies are granted so far; shards, gear, heroes, materials and the
// other kinds wait for their owners, so an offer holding any of them is refused whole.
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/records/OfferData.h"
#include "game/rules/BaseRewardData.h"
#include "game/rules/OfflineLogic.h"

bool OfflineLogic::CanGrant(const OfferData& offer) {
    OfferData currencies;
    currencies.gold = offer.gold;
    currencies.ruby = offer.ruby;
    return offer == currencies;
}

std::shared_ptr<BaseRewardData> OfflineLogic::GetReward(
    const OfferData& offer, const std::shared_ptr<DBGameData>& gameData, const std::string& source,
    const OrderedMap<std::string, std::string>* customData) {
    if (!gameData) return nullptr;
    if (!CanGrant(offer)) {
        engine::log::error("Grant {}: the offer holds kinds that cannot be granted yet; nothing was granted",
                           source);
        return nullptr;
    }
    auto grant = std::make_shared<BaseRewardData>();
    grant->game_data = gameData;
    if (offer.gold > 0) {
        CurrencyDetails details = customData ? *customData : CurrencyDetails{};
        DBHelper::IncreaseGold(gameData, offer.gold, source, &details);
        grant->gold = offer.gold;
    }
    if (offer.ruby > 0) {
        CurrencyDetails details = customData ? *customData : CurrencyDetails{};
        DBHelper::IncreaseRuby(gameData, offer.ruby, source, &details);
        grant->ruby = offer.ruby;
    }
    return grant;
}
