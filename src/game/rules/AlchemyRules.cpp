// The castle's alchemy: the daily luminous, the daily shop bought with luminous, hero stones crafted into
// fragments of random hero classes, fragments exchanged between classes and heroes crafted from fragments.
// Apart from the hero craft these rules change the counters themselves and build the reply by hand.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "engine/text/NumberFormat.h"
#include "game/castle/CastleCalls.h"
#include "game/castle/alchemy/DBHelperAlchemy.h"
#include "game/core/EconomyRandom.h"
#include "game/core/UpCall.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/CastleRecords.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/HeroTables.h"
#include "game/hero/HeroModel.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/RewardResponses.h"

using DataServices::API::Response::BaseRewardResponse;

using namespace rulereplies;

namespace {

// Spends and pays out the castle's alchemy counters, which live on the player's progress record:
// luminous, hero stones and fragments per hero class. Each rule fetches that record through
// gameDataWithProgress, tests its conditions before changing a counter, then saves and replies.
// The shop and the hero craft obtain their goods from GetReward and take the price only once a
// grant exists, while the other rules write the counters themselves. The shard draws are hooked
// into CastleCalls by objects built at program start.
constexpr int32_t kFragmentsPerStone = 5;
// Ten stones at five fragments each make 50 fragments per craft, spread over the classes drawn.
constexpr int32_t kStonesPerTenCraft = 10;

// A class after None, drawn uniformly from the gameplay stream.
std::string drawHeroClass() {
    // Starting at 1 skips None, and the table's size is the upper bound, so a class added to
    // EnumNames joins the draw by itself. The cast relies on enum values that run from 0 without
    // gaps.
    const int32_t members = static_cast<int32_t>(std::size(EnumNames<HeroClass>::entries));
    return EnumToString(static_cast<HeroClass>(EconomyRandom::Stream().Range(1, members)));
}

// Carries the fragments gained by this craft or exchange, not the player's new totals.
std::shared_ptr<BaseRewardResponse> fragmentsReply(CountMap fragments) {
    auto reply = succeeded<BaseRewardResponse>();
    reply->data = std::make_shared<BaseRewardData>();
    reply->data->alchemy_fragments = std::move(fragments);
    return reply;
}

// The shop's shards, drawn when the shop is made.
const UpCallInstall castleEquipmentShards(CastleCalls::RandomEquipmentShard,
                                          &OfflineLogic::GetRandomEquipmentShard);
// Nothing refers to this object by name; it is there for its constructor, which ties the function
// to the castle's call.
const UpCallInstall castleSkillShards(CastleCalls::RandomSkillShard, &OfflineLogic::GetRandomSkillShard);
const UpCallInstall castlePetShards(CastleCalls::RandomPetShard, &OfflineLogic::GetRandomPetShard);

}  // namespace

std::shared_ptr<BaseRewardResponse> OfflineLogic::ReceiveDailyLuminous() {
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = gameDataWithProgress("ReceiveDailyLuminous", refusal);
    if (!gameData) return refusal;
    DBUserProperty& data = *gameData->data;
    if (data.alchemy_receive_daily_luminous)
        return refused<BaseRewardResponse>(ErrorCode::ALCHEMY_ALREADY_RECEIVED_DAILY_LUMINOUS);
    const int32_t amount = DBHelper::GetAlchemyDailyLuminous();
    data.luminous += amount;
    // Flag and amount go into the same save, so the luminous is not stored without the mark that
    // blocks a second claim.
    data.alchemy_receive_daily_luminous = true;
    DBHelper::SaveGameData(gameData, false);
    auto reply = succeeded<BaseRewardResponse>();
    reply->data = std::make_shared<BaseRewardData>();
    reply->data->luminous = amount;
    return reply;
}

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::BuyAlchemyShopItem(AlchemyShopModel& model) {
    std::shared_ptr<BaseResponse> refusal;
    auto gameData = gameDataWithProgress("BuyAlchemyShopItem", refusal);
    if (!gameData) return refusal;
    DBUserProperty& data = *gameData->data;
    // Only an offer of today's list can be bought: the stored entry of the same slot, which may sit at
    // another position when the table left a slot out.
    std::shared_ptr<AlchemyShopModel> stored;
    // With slots 1, 2 and 4 in the list, slot 4 sits at index 2, so entries are matched by slot
    // number and not by position. A missing list leaves stored null, and the purchase is refused
    // below.
    if (data.alchemy_daily_shop)
        for (const auto& entry : *data.alchemy_daily_shop)
            if (entry && entry->slot == model.slot) {
                stored = entry;
                break;
            }
    if (!stored || !model.rewardData) return refused<BaseResponse>(0);
    // The stored entry decides too: a copy taken before the slot was bought still reads unsold.
    if (model.is_sold || stored->is_sold) return refused<BaseResponse>(ErrorCode::ALCHEMY_SHOP_ITEM_SOLD_OUT);
    // Must precede the balance test: a price of -50 would pass that test, and the subtraction
    // further down would then add 50 luminous.
    if (!isChargeable(model.price))
        return refusedForBadPrice<BaseResponse>("BuyAlchemyShopItem", "luminous price", model.price,
                                                ErrorCode::ALCHEMY_NOT_ENOUGH_LUMINOUS);
    if (data.luminous < model.price) return refused<BaseResponse>(ErrorCode::ALCHEMY_NOT_ENOUGH_LUMINOUS);
    // Converted from a copy, so the slot keeps its stored form.
    ItemRewardDataConfig reward = *model.rewardData;
    const std::shared_ptr<OfferData> offer = reward.ConvertToOfferData();
    if (!offer) return refused<BaseResponse>(0);

    OrderedMap<std::string, std::string> custom;
    custom.set("namecode", model.rewardData->e_name_code.value_or(""));
    custom.set("amount", engine::formatGeneral(model.rewardData->count));
    custom.set("price_luminous", std::to_string(model.price));
    std::shared_ptr<BaseRewardData> grant = GetReward(*offer, gameData, "buy_alchemy_shop", &custom);
    // Leaves before the sold marks and the payment, so a missing grant costs the player nothing
    // and the slot stays open.
    if (!grant) return refused<BaseResponse>(ErrorCode::NO_PLAYER);
    // Both are marked because model may be a separate copy: the caller sees its own entry sold,
    // and the stored entry blocks a purchase through another copy.
    model.SetSold(true);
    stored->SetSold(true);
    // Cannot drop below zero, since the balance was compared with this same price above: 120
    // luminous less a price of 100 leaves 20.
    data.luminous -= model.price;
    if (!saveGrantRowsIfListed("BuyAlchemyShopItem", gameData, grant.get()))
        return refused<BaseResponse>(ErrorCode::SERVER_ERROR);
    return succeeded<BaseResponse>();
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::GetCraftAlchemyFragment1() {
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = gameDataWithProgress("GetCraftAlchemyFragment1", refusal);
    if (!gameData) return refusal;
    DBUserProperty& data = *gameData->data;
    if (data.hero_stone < 1) return refused<BaseRewardResponse>(ErrorCode::ALCHEMY_NOT_ENOUGH_HERO_STONE);
    // Drawn only after the stone check, so a refused craft does not advance the gameplay random
    // stream.
    const std::string heroClass = drawHeroClass();
    data.SetAlchemyFragment(heroClass, data.GetAlchemyFragment(heroClass) + kFragmentsPerStone);
    data.hero_stone -= 1;
    DBHelper::SaveGameData(gameData, false);
    CountMap fragments;
    fragments.set(heroClass, kFragmentsPerStone);
    return fragmentsReply(std::move(fragments));
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::GetCraftAlchemyFragment10() {
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = gameDataWithProgress("GetCraftAlchemyFragment10", refusal);
    if (!gameData) return refusal;
    DBUserProperty& data = *gameData->data;
    if (data.hero_stone < kStonesPerTenCraft)
        return refused<BaseRewardResponse>(ErrorCode::ALCHEMY_NOT_ENOUGH_HERO_STONE);
    // Draws are summed per class first, because a class can come up repeatedly: three draws of one
    // class give a single entry of 15. The same map then updates the counters and becomes the
    // reply.
    CountMap fragments;
    for (int32_t i = 0; i < kStonesPerTenCraft; ++i) {
        const std::string heroClass = drawHeroClass();
        // Null until the class has been drawn once, hence the fallback to 0.
        const int32_t* counted = fragments.get(heroClass);
        fragments.set(heroClass, (counted ? *counted : 0) + kFragmentsPerStone);
    }
    for (const auto& [heroClass, count] : fragments)
        data.SetAlchemyFragment(heroClass, data.GetAlchemyFragment(heroClass) + count);
    data.hero_stone -= kStonesPerTenCraft;
    DBHelper::SaveGameData(gameData, false);
    return fragmentsReply(std::move(fragments));
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::ExchangeAlchemyFragment(HeroClass res_hero_class,
                                                                          HeroClass consume_hero_class,
                                                                          int32_t res_count) {
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = gameDataWithProgress("ExchangeAlchemyFragment", refusal);
    if (!gameData) return refusal;
    // Receiving nothing or less would take fragments from the received class; an exchange within one class
    // would turn the ratio's fragments into more of the same.
    if (res_count < 1 || res_hero_class == consume_hero_class) return refused<BaseRewardResponse>(0);
    // The ratio is the number of given fragments paid for each one received: at a ratio of 2,
    // receiving 3 costs 6, and a holding of 10 is left with 4.
    const int32_t ratio = DBHelper::GetAlchemyFragmentExchangeRatio();
    if (!isChargeableRatio(ratio))
        return refusedForBadPrice<BaseRewardResponse>("ExchangeAlchemyFragment", "exchange ratio", ratio,
                                                      ErrorCode::ALCHEMY_NOT_ENOUGH_FRAGMENT);
    DBUserProperty& data = *gameData->data;
    const std::string received = EnumToString(res_hero_class);
    const std::string given = EnumToString(consume_hero_class);
    // Widened before multiplying: 100,000 fragments at a ratio of 30,000 come to 3,000,000,000,
    // which does not fit into 32 bits.
    const int64_t cost = static_cast<int64_t>(res_count) * ratio;
    const int32_t have = data.GetAlchemyFragment(given);
    if (have < cost) return refused<BaseRewardResponse>(ErrorCode::ALCHEMY_NOT_ENOUGH_FRAGMENT);
    const int32_t receivedBefore = data.GetAlchemyFragment(received);
    // Written as a subtraction because the sum itself could overflow; res_count is at least 1
    // here, so the subtraction cannot. Tested before either counter is written, so a refusal
    // leaves both as they were.
    if (receivedBefore > INT32_MAX - res_count) return refused<BaseRewardResponse>(0);
    data.SetAlchemyFragment(received, receivedBefore + res_count);
    // Uses the count read before the line above wrote. That holds only because the two classes
    // differ; within one class this write would wipe out the fragments just received.
    data.SetAlchemyFragment(given, static_cast<int32_t>(have - cost));
    DBHelper::SaveGameData(gameData, false);
    CountMap fragments;
    fragments.set(received, res_count);
    return fragmentsReply(std::move(fragments));
}

// Crafts one hero for fragments of its own class, at a price set by its rarity. Fragments are
// compared before ownership, so a player who owns the hero but is short of fragments gets the
// fragment refusal.
std::shared_ptr<BaseRewardResponse> OfflineLogic::GetCraftAlchemyHero(const HeroModel& heroModel) {
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = gameDataWithProgress("GetCraftAlchemyHero", refusal);
    if (!gameData) return refusal;
    DBUserProperty& data = *gameData->data;
    const std::string heroClass = EnumToString(heroModel.m_Class);
    const int32_t need = DBHelper::GetHeroFragmentRequire(heroModel.m_Rarity);
    const int32_t have = data.GetAlchemyFragment(heroClass);
    if (have < need) return refused<BaseRewardResponse>(ErrorCode::ALCHEMY_NOT_ENOUGH_FRAGMENT);
    // Ownership is matched by name code over the player's hero rows, with null rows skipped. It
    // has to be settled before GetReward, which would otherwise be asked for a hero the player
    // already has.
    for (const auto& owned : DBHelper::GetListPlayerHeroes())
        if (owned && owned->hero_name_code == heroModel.m_NameCode)
            return refused<BaseRewardResponse>(ErrorCode::HERO_ALREADY_UNLOCK);

    OfferData offer;
    offer.heroes.set(heroModel.m_NameCode, 1);
    OrderedMap<std::string, std::string> custom;
    custom.set("hero_namecode", heroModel.m_NameCode);
    custom.set("fragment", std::to_string(need));
    std::shared_ptr<BaseRewardData> grant = GetReward(offer, gameData, "craft_alchemy_hero", &custom);
    if (!grant) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    // Written from the count read before the grant, so the offer should stay limited to the hero:
    // fragments of this class added by the grant would be overwritten here.
    data.SetAlchemyFragment(heroClass, have - need);
    // The new hero's row is uploaded with the game data, or it is lost at the next load from the server.
    if (!saveGrantRowsIfListed("GetCraftAlchemyHero", gameData, grant.get()))
        return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    auto reply = succeeded<BaseRewardResponse>();
    // Moved only now, because the save above still reads the grant.
    reply->data = std::move(grant);
    return reply;
}
