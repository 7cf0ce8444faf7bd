// The shop purchase rules: a card bought once or as a ten-pack, a daily deal, and a gacha box opened at a
// caller's tag. Each pays the price, chooses the boxes, grants them under "shop", records the purchase and
// queues the uploads.
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/time/Clock.h"
#include "game/core/EnumNames.h"
#include "game/core/UpCall.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBService.h"
#include "game/database/Guid.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/ShopTables.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/rules/StorePurchases.h"
#include "game/server/TaskCreator.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/shop/GachaManager.h"
#include "game/shop/OfferFuseMgr.h"
#include "game/shop/PurchaseCalls.h"
#include "game/shop/ShopCounters.h"
#include "game/shop/ShopSaleStatus.h"
#include "game/shop/ShopUtils.h"

using DataServices::API::Response::BaseRewardResponse;

using namespace rulereplies;

namespace {

bool isSet(const std::optional<std::string>& box) {
    return box.has_value() && !box->empty();
}

bool isFuseCard(const DBShopItem& item) {
    return item.cond_type.value_or("") == OfferFuseMgr::FUSE_OFFER_COND;
}

// Pays `price` in `unit` (rubies, gold or keys of a kind); null when paid, else the refusal, changing
// nothing. `countOpening` raises the chest-opening counter of a gold or silver keys payment.
std::shared_ptr<BaseRewardResponse> pay(const std::shared_ptr<DBGameData>& gameData, const std::string& unit,
                                        float price, CurrencyDetails& customData, bool countOpening) {
    const bool keys = unit.starts_with("key_") && unit.size() > 4;
    if (unit != "ruby" && unit != "gold" && !keys) {
        engine::log::error("shop: the price unit \"{}\" is not paid here; nothing was applied", unit);
        return refused<BaseRewardResponse>(ErrorCode::SHOP_WRONG_TYPE);
    }
    const int32_t shortCode = unit == "ruby"   ? ErrorCode::SHOP_NOT_ENOUGH_RUBY
                              : unit == "gold" ? ErrorCode::SHOP_NOT_ENOUGH_GOLD
                                               : ErrorCode::SHOP_NOT_ENOUGH_KEY;
    // The price is paid cut to a whole number, so it must fit one.
    const std::optional<int32_t> whole = wholePrice(price);
    if (!whole) return refusedForBadPrice<BaseRewardResponse>("shop", "price", price, shortCode);
    if (unit == "ruby") {
        if (auto refusal = refusedUnlessHeld<BaseRewardResponse>(*gameData, Currency::Ruby, price, shortCode))
            return refusal;
        DBHelper::DecreaseRuby(gameData, *whole, "shop", &customData);
    } else if (unit == "gold") {
        if (auto refusal = refusedUnlessHeld<BaseRewardResponse>(*gameData, Currency::Gold, price, shortCode))
            return refusal;
        DBHelper::DecreaseGold(gameData, *whole, "shop", &customData);
    } else {
        DBUserProperty& data = *gameData->data;
        const std::string kind = unit.substr(4);
        if (!data.keys) data.keys.emplace();
        const int32_t* stored = data.keys->get(kind);
        const int32_t held = stored != nullptr ? *stored : 0;
        if (static_cast<double>(held) < price) return refused<BaseRewardResponse>(shortCode);
        data.keys->set(kind, held - *whole);
        if (countOpening && kind == "gold") ++data.chest_gold_open_count;
        if (countOpening && kind == "silver") ++data.chest_silver_open_count;
    }
    return nullptr;
}

// Whether the card's price and boxes can be applied at all: a "Fuse" card needs a current fuse offer
// (refused with error 0), and the game data needs its progress record.
std::shared_ptr<BaseRewardResponse> refusedUnlessSellable(const char* rule,
                                                          const std::shared_ptr<DBGameData>& gameData,
                                                          const DBShopItem& item) {
    if (!gameData) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    if (!gameData->data) {
        engine::log::error("{}: the game data has no progress record; nothing was applied", rule);
        return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    }
    if (isFuseCard(item) && !OfferFuseMgr::offer_fuse) {
        engine::log::error("{}: the fuse card {} has no current fuse offer; nothing was applied", rule,
                           item.name_code.value_or(""));
        return refused<BaseRewardResponse>(0);
    }
    return nullptr;
}

bool isPack(const std::string& category) {
    return category == "Gold" || category == "Ruby";
}

// A free claim counts only on a gold or ruby pack whose free way is unused: the free counter limits it.
bool isCountedFreeClaim(const DBShopItem& item) {
    const ShopItemData settings = item.data.value_or(ShopItemData{});
    const std::string altUnit = settings.alt_price_unit.value_or("");
    return settings.sale_time <= 0 && isPack(item.category.value_or("")) &&
           (altUnit == "free" || altUnit == "daily_free") &&
           DBHelper::GetShopItemFree(item.name_code.value_or("")) == 0;
}

bool samePrice(const std::string& unit, float price, const std::string& currentUnit, float currentPrice) {
    return unit == currentUnit && (price == currentPrice || (std::isnan(price) && std::isnan(currentPrice)));
}

// The card's way of payment is decided from its row and the stored counters, not from the screen: a watched
// ad needs the ad claim open now, a price must be the one the card asks now (else the screen is stale and
// nothing is charged), a free claim must be a counted one within its limit, and an ad price is never paid
// without the ad. Null when the purchase may go ahead.
std::shared_ptr<BaseRewardResponse> refusedUnlessCurrent(const char* rule, const DBShopItem& item,
                                                         const std::string& askedUnit, float askedPrice,
                                                         const std::string& currentUnit, float currentPrice,
                                                         bool adOpen, bool watchAds) {
    const std::string code = item.name_code.value_or("");
    if (watchAds) {
        if (adOpen) return nullptr;
        engine::log::warn("{}: {} has no ad claim open; nothing was granted", rule, code);
        return refused<BaseRewardResponse>(ErrorCode::SHOP_FREE_TIME_LIMIT);
    }
    if (!samePrice(askedUnit, askedPrice, currentUnit, currentPrice)) {
        engine::log::warn("{}: {} costs {} {} now, not {} {}; nothing was charged", rule, code, currentPrice,
                          currentUnit, askedPrice, askedUnit);
        return refused<BaseRewardResponse>(ErrorCode::SHOP_WRONG_TYPE);
    }
    if (currentUnit == "ad" || (currentUnit == "free" && !isCountedFreeClaim(item))) {
        engine::log::warn("{}: {} is not claimable for \"{}\" now; nothing was granted", rule, code,
                          currentUnit);
        return refused<BaseRewardResponse>(ErrorCode::SHOP_FREE_TIME_LIMIT);
    }
    return nullptr;
}

enum class BoxOrder { Single, TenPackUnit };

// The box of one unit, advancing the card's counters. The single purchase tests the alternate pity last,
// so it wins; a ten-pack unit tests the pity box last.
std::optional<std::string> chooseBox(const DBShopItem& item, BoxOrder order) {
    const std::string code = item.name_code.value_or("");
    const ShopItemData settings = item.data.value_or(ShopItemData{});
    std::optional<std::string> box = item.box;
    int32_t n = DBHelper::GetShopBuy(code);
    if (n == 0 && isSet(settings.first_box)) box = settings.first_box;
    const auto pity = [&] {
        ++n;
        if (settings.pity_count > 0 && n >= settings.pity_count && isSet(settings.pity_box)) {
            box = settings.pity_box;
            n = 0;
        }
    };
    const auto altPity = [&] {
        if (settings.alt_pity_count <= 0) return;
        int32_t m = DBHelper::GetShopBuy("alt_" + code) + 1;
        if (m >= settings.alt_pity_count && isSet(settings.alt_pity_box)) {
            box = settings.alt_pity_box;
            m = 0;
        }
        DBHelper::SetShopBuy("alt_" + code, m);
    };
    if (order == BoxOrder::Single) {
        pity();
        altPity();
    } else {
        altPity();
        pity();
    }
    DBHelper::SetShopBuy(code, n);
    return box;
}

std::shared_ptr<OfferData> unitOffer(const DBShopItem& item, const std::optional<std::string>& box) {
    if (isFuseCard(item)) return OfferFuseMgr::offer_fuse->GetOfferData();
    return GachaManager::OpenGachaBox(box, 1, 0);
}

std::shared_ptr<DBPlayerShopItem> purchaseRow(const std::string& itemCode, const std::string& iapId,
                                              const std::string& receipt) {
    auto row = std::make_shared<DBPlayerShopItem>();
    row->uid = Guid::NewGuidText();
    row->playerUid = DBHelper::GetPlayerId();
    row->item_code = itemCode;
    row->status = "complete";
    row->msg = "success";
    row->iap_id = iapId;
    row->receipt = receipt;
    row->type = "shop";
    return row;
}

// Grants the offer under "shop" and stores the grant, the purchase row and their uploads in one commit.
// A missing offer grants nothing and still answers success without a grant.
std::shared_ptr<BaseRewardResponse> grantPurchase(const char* rule,
                                                  const std::shared_ptr<DBGameData>& gameData,
                                                  const std::shared_ptr<OfferData>& offer,
                                                  CurrencyDetails& customData,
                                                  const std::shared_ptr<DBPlayerShopItem>& row) {
    std::shared_ptr<BaseRewardData> grant;
    if (offer)
        grant = OfflineLogic::GetReward(*offer, gameData, "shop", &customData);
    else
        engine::log::error("{}: the card's box gave no offer; nothing was granted", rule);
    const BaseRewardData nothing;
    DBService& db = DBService::getInstance();
    const bool stored = saveGrant(rule, gameData, grant ? *grant : nothing, [&] {
        db.AddNewItem(row);
        TaskCreator::AddTaskAddShopItem(*row);
    });
    if (!stored) return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    if (!DBHelper::memoryCache.NeedReloadCache<DBPlayerShopItem>())
        DBHelper::memoryCache.AddItems<DBPlayerShopItem>({row});
    auto reply = succeeded<BaseRewardResponse>();
    reply->data = std::move(grant);
    return reply;
}

}  // namespace

std::shared_ptr<BaseRewardResponse> OfflineLogic::BuyShopItem(const DBShopItem& item,
                                                              const ShopSaleStatus& status, bool watchAds) {
    auto gameData = currentGameData("BuyShopItem");
    if (auto refusal = refusedUnlessSellable("BuyShopItem", gameData, item)) return refusal;
    const std::string code = item.name_code.value_or("");
    const std::string category = item.category.value_or("");
    const ShopSaleStatus current = ShopUtils::GetChestStatus(item);
    if (auto refusal =
            refusedUnlessCurrent("BuyShopItem", item, status.price_unit, status.price, current.price_unit,
                                 current.price, current.ads_available, watchAds))
        return refusal;
    CurrencyDetails customData;
    customData.set("item_id", code);
    if (watchAds) {
        if (category == "Chest") DBHelper::SetChestTime(code, engine::Clock::Now());
        if (isPack(category)) DBHelper::SetShopItemWatch(code, DBHelper::GetShopItemWatch(code) + 1);
    } else if (current.price_unit == "free") {
        DBHelper::SetShopItemFree(code, DBHelper::GetShopItemFree(code) + 1);
    } else if (auto refusal = pay(gameData, current.price_unit, current.price, customData, true)) {
        return refusal;
    }
    auto offer = unitOffer(item, chooseBox(item, BoxOrder::Single));
    // A gold card's box holds per mille of an hour of patrol gold.
    if (offer && category == "Gold") offer->gold = offer->gold * DBHelper::GetGoldPatrolHourly() / 1000;
    return grantPurchase("BuyShopItem", gameData, offer, customData, purchaseRow(code, "", ""));
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::Buy10ShopItem(const DBShopItem& item,
                                                                const ShopSaleStatus& status, bool watchAds) {
    auto gameData = currentGameData("Buy10ShopItem");
    if (auto refusal = refusedUnlessSellable("Buy10ShopItem", gameData, item)) return refusal;
    const std::string code = item.name_code.value_or("");
    // Ten units cost the row's alternate price; a watched ad opens them only while the ad claim is open.
    const ShopItemData settings = item.data.value_or(ShopItemData{});
    const std::string tenUnit = settings.alt_price_unit.value_or("");
    if (auto refusal =
            refusedUnlessCurrent("Buy10ShopItem", item, status.alt_price_unit, status.alt_price, tenUnit,
                                 settings.alt_price, ShopUtils::GetChestStatus(item).ads_available, watchAds))
        return refusal;
    if (!watchAds && tenUnit == "free") {
        engine::log::warn("Buy10ShopItem: ten units of {} are never free; nothing was granted", code);
        return refused<BaseRewardResponse>(ErrorCode::SHOP_FREE_TIME_LIMIT);
    }
    CurrencyDetails customData;
    customData.set("item_id", "10_" + code);
    if (watchAds) {
        DBHelper::SetChestTime(code, engine::Clock::Now());
    } else if (auto refusal = pay(gameData, tenUnit, settings.alt_price, customData, false)) {
        return refusal;
    }
    auto total = std::make_shared<OfferData>();
    for (int i = 0; i < 10; ++i)
        total->AddOffer(unitOffer(item, chooseBox(item, BoxOrder::TenPackUnit)));
    return grantPurchase("Buy10ShopItem", gameData, total, customData, purchaseRow("10_" + code, "", ""));
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::BuyShopDailyItem(const DBShopItem& item,
                                                                   const ShopDailyStatus& status) {
    auto gameData = currentGameData("BuyShopDailyItem");
    if (!gameData) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    if (!gameData->data) {
        engine::log::error("BuyShopDailyItem: the game data has no progress record; nothing was applied");
        return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    }
    const std::string code = item.name_code.value_or("");
    std::shared_ptr<ShopDailyItem> deal = gameData->data->GetShopDailyItem(code);
    const auto items =
        deal ? OfferData::GetListItemRewardData(deal->reward_data) : std::vector<ItemRewardData>{};
    if (items.empty()) return refused<BaseRewardResponse>(0);
    // The deal's state is read again: bought up today, or a price other than the one shown, is refused.
    const ShopDailyStatus current = ShopUtils::GetShopDailyStatus(item);
    if (!current.can_buy) {
        engine::log::warn("BuyShopDailyItem: {} is bought up for today; nothing was granted", code);
        return refused<BaseRewardResponse>(ErrorCode::SHOP_FREE_TIME_LIMIT);
    }
    if (!samePrice(status.price_unit, status.price, current.price_unit, current.price)) {
        engine::log::warn("BuyShopDailyItem: {} costs {} {} now, not {} {}; nothing was charged", code,
                          current.price, current.price_unit, status.price, status.price_unit);
        return refused<BaseRewardResponse>(ErrorCode::SHOP_WRONG_TYPE);
    }
    CurrencyDetails customData;
    customData.set("shop_item_id", code);
    customData.set("item_type", EnumToString(items.front().type));
    customData.set("item_name_code", items.front().e_name_code.value_or(""));
    // A deal is paid only in ruby or gold; keys and the other units cost nothing.
    if (current.price_unit == "ruby" || current.price_unit == "gold") {
        if (auto refusal = pay(gameData, current.price_unit, current.price, customData, false))
            return refusal;
    }
    ++deal->buy_count;
    DBHelper::SetShopBuy(code, DBHelper::GetShopBuy(code) + 1);
    gameData->data->SaveShopDailyItem(code, deal);
    return grantPurchase("BuyShopDailyItem", gameData, deal->reward_data, customData,
                         purchaseRow(code, "", ""));
}

namespace {

constexpr const char* kRemoveAdsItem = "RemoveAds";

std::shared_ptr<BaseRewardResponse> applyStorePurchase(const PurchaseItemData& data, const DBShopItem& item,
                                                       const std::shared_ptr<OfferData>& offered) {
    const char* rule = "PurchaseShopItem";
    auto gameData = currentGameData(rule);
    if (!offered || !isFuseCard(item)) {
        if (auto refusal = refusedUnlessSellable(rule, gameData, item)) return refusal;
    } else if (!gameData || !gameData->data) {
        return refused<BaseRewardResponse>(gameData ? ErrorCode::SERVER_ERROR : ErrorCode::NO_PLAYER);
    }
    const std::string code = item.name_code.value_or("");
    StoreGrant grant;
    grant.rule = rule;
    grant.type = "shop";
    grant.itemCode = code;
    grant.location = "shop";
    grant.purchaseEvent = TkGameLogCode::shop_purchase_item;
    grant.usdPrice = usdSpending(&item, data);
    grant.removesAds = code == kRemoveAdsItem;
    CurrencyDetails customData;
    customData.set("item_id", code);
    grant.apply = [&]() -> std::shared_ptr<BaseRewardData> {
        // What the flow offered, else the card's current fuse offer or one opening of its box.
        std::shared_ptr<OfferData> offer = offered;
        if (!offer)
            offer = isFuseCard(item) ? OfferFuseMgr::offer_fuse->GetOfferData()
                                     : GachaManager::OpenGachaBox(item.box, 1, 0);
        if (!offer) {
            engine::log::error("GachaBox offer null: {}", item.box.value_or(""));
            throw std::runtime_error("the card gave no offer");
        }
        auto granted = OfflineLogic::GetReward(*offer, gameData, "shop", &customData);
        DBHelper::SetShopBuy(code, DBHelper::GetShopBuy(code) + 1);
        return granted;
    };
    return commitStorePurchase(gameData, data, grant);
}

}  // namespace

engine::Task<std::shared_ptr<BaseRewardResponse>> OfflineLogic::PurchaseShopItem(
    const PurchaseItemData& data, const DBShopItem& item, const std::shared_ptr<OfferData>& offered) {
    engine::CompletionSource<std::shared_ptr<BaseRewardResponse>> source;
    engine::Task<std::shared_ptr<BaseRewardResponse>> answer = source.task();
    try {
        source.setResult(applyStorePurchase(data, item, offered));
    } catch (...) {
        source.setException(std::current_exception());
    }
    return answer;
}

// The boxes are expected to hold no gear; a grant that lists rows is stored with its uploads all the same,
// so none of them is lost.
std::shared_ptr<BaseRewardResponse> OfflineLogic::GetRewardGacha(const std::string& gachaBox,
                                                                 const std::string& location) {
    auto gameData = currentGameData("GetRewardGacha");
    if (!gameData) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    std::shared_ptr<BaseRewardData> grant;
    if (auto offer = GachaManager::OpenGachaBox(gachaBox, 1, 0))
        grant = GetReward(*offer, gameData, location, nullptr);
    else
        engine::log::error("GetRewardGacha: the box {} gave no offer; nothing was granted", gachaBox);
    const bool listsRows = grant && (!grant->equipments.empty() || !grant->gloves.empty() ||
                                     (grant->unlock_heros && !grant->unlock_heros->empty()));
    if (listsRows) {
        if (!saveGrant("GetRewardGacha", gameData, *grant))
            return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    } else {
        DBHelper::SaveGameData(gameData, false);
    }
    TaskCreator::AddTaskUpdateGameData();
    TkGameLog::LogEvent("start_chest");
    auto reply = succeeded<BaseRewardResponse>();
    reply->data = std::move(grant);
    return reply;
}

namespace {

const UpCallInstall grantsPurchases(PurchaseCalls::GrantPurchase, &OfflineLogic::PurchaseShopItem);

}  // namespace
