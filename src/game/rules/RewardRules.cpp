// The grant of an offer, kind by kind in a fixed order: gear, gloves, currencies, materials, fragments,
// single amounts, keys, tokens, skins, shards, heroes and summon boxes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/MyUtilsCollections.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperLookups.h"
#include "game/database/GameDataStore.h"
#include "game/database/Guid.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/GlovesUtils.h"
#include "game/hero/DBHelperSkins.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/liveops/DBHelperBattlePass.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RandomItemCache.h"
#include "game/services/GameTracking.h"

namespace {

// Applies an offer to the player's game data and builds the result that tells the caller what was
// given. GetReward runs the helpers in a fixed order on one shared result. Amounts such as
// currencies, materials, tokens and skin shards are booked at once, directly or through DBHelper,
// while gear rows and new heroes are only listed in the result. The sums made here go through
// addSaturated, which stops at the type's maximum, and the game data is saved once the result is
// filled.
template <class T>
T addSaturated(T a, T b) {
    // Compares by subtraction, because a + b could itself overflow, which is undefined for signed
    // integers. For int32_t with a = 2147483600 and b = 100 the limit is 2147483547; a lies above
    // it, so 2147483647 is returned. b > 0 has to be tested first, since max - b would overflow
    // for a negative b.
    if (b > 0 && a > std::numeric_limits<T>::max() - b) return std::numeric_limits<T>::max();
    return a + b;
}

// What the result reports of an amount: nothing is taken away, so 0 or less reads 0.
template <class T>
T given(T amount) {
    // A NaN fails the comparison and so reads 0 as well.
    return amount > 0 ? amount : T{};
}

void track(const std::string& assetType, const std::string& location, double before, double amount) {
    GameTracking::TrackAssetChangeElementIncrease(assetType, location, before, amount);
}

// Adds n under the key to the player's map and the result's, tracked as prefix + key.
void addCounted(TextKeyMap<int32_t>& held, CountMap& given, const std::string& key, int32_t n,
                const std::string& prefix, const std::string& location) {
    if (!held) held.emplace();
    int32_t& count = (*held)[key];
    // Copied before the sum, because count is a reference into the player's map and changes with
    // it.
    const int32_t before = count;
    count = addSaturated(count, n);
    given[key] = addSaturated(given[key], n);
    track(prefix + key, location, before, n);
}

// Entries of 1 or more; the key "random" is split over random keys by `split` and never stored itself.
template <class Split>
void addMaterials(const CountMap& offered, TextKeyMap<int32_t>& held, CountMap& given,
                  const std::string& prefix, const std::string& location, Split split) {
    for (const auto& [key, amount] : offered) {
        if (amount < 1) continue;
        if (key == "random") {
            // Each share is booked and tracked under its drawn key. If split(5) returns two keys
            // with 3 and 2, the player's map and the result both get these two keys, and "random"
            // appears in neither.
            for (const auto& [drawn, share] : split(amount))
                addCounted(held, given, drawn, share, prefix, location);
        } else {
            addCounted(held, given, key, amount, prefix, location);
        }
    }
}

// One T is deduced from both the offered amount and the balance, so the two must have the same
// type or the call does not compile.
template <class T>
void addSingle(T offered, T& held, const char* assetType, const std::string& location) {
    // The negated form also turns away a NaN, which would otherwise spoil the balance for good.
    if (!(offered > 0)) return;
    const T before = held;
    held = addSaturated(held, offered);
    track(assetType, location, static_cast<double>(before), static_cast<double>(offered));
}

// Builds a row with its own uid for each usable item and puts it into the result; the game data is
// not given the row here. An empty code means there was nothing to draw from, and just that item
// is skipped.
void grantEquipment(const OfferData& offer, BaseRewardData& result, DBGameData& gameData) {
    if (offer.equipments.empty()) return;
    RandomItemCache& cache = RandomItemCache::getInstance();
    const std::string playerId = DBHelper::GetPlayerId();
    int32_t made = 0;
    for (const auto& item : offer.equipments) {
        if (!item) continue;
        const std::string code = cache.GetItemId(*item);
        if (code.empty()) {
            engine::log::error("No gear row to draw a random equipment from; the item was skipped");
            continue;
        }
        int32_t level = cache.GetItemLevel(*item);
        // A level below 1 means that neither the item nor the cache has one. The level is then
        // drawn at this moment and not written back to the cache.
        if (level < 1) level = DBHelper::randomLevel();
        auto row = std::make_shared<DBPlayerEquipmentItem>();
        row->uid = Guid::NewGuidText();
        row->playerUid = playerId;
        row->level = level;
        row->e_name_code = code;
        row->rarity = static_cast<int32_t>(item->rarity);
        row->onNew = 1;
        result.equipments.push_back(std::move(row));
        ++made;
    }
    // Counts the rows built, not the items offered, so it can be 0 when the items were null or had
    // no code.
    GameTracking::TrackItemCollected(&gameData, made);
}

void grantGloves(const OfferData& offer, BaseRewardData& result) {
    for (const auto& item : offer.gloves) {
        if (!item) continue;
        // A null result drops the entry, so no null from here reaches result.gloves.
        if (auto gloves = GlovesUtils::CreatePlayerGloves(item->level, item->rarity, item->list_bonus))
            result.gloves.push_back(std::move(gloves));
    }
}

// Each kind of token sits in its own record, which is created on the first token so that a player
// without one still receives it. Daily and weekly tokens count twice: 10 daily tokens go to the
// daily record, and the same 10 are passed on to the battle pass.
void grantTokens(const OfferData& offer, const std::shared_ptr<DBGameData>& gameData,
                 const std::string& location) {
    DBUserProperty& data = *gameData->data;
    if (offer.challenge_token > 0) {
        if (!data.challenge_7days) data.challenge_7days = std::make_shared<Challenge7Days>();
        addSingle(offer.challenge_token, data.challenge_7days->challenge_token, "challenge_token", location);
    }
    if (offer.daily_quest_token > 0) {
        if (!data.daily_quest_record) data.daily_quest_record = std::make_shared<DailyQuest>();
        addSingle(offer.daily_quest_token, data.daily_quest_record->daily_quest_token, "daily_quest_token",
                  location);
        DBHelper::IncreaseBPToken(gameData, offer.daily_quest_token, location, nullptr);
    }
    if (offer.weekly_quest_token > 0) {
        if (!data.weekly_quest_record) data.weekly_quest_record = std::make_shared<WeeklyQuest>();
        addSingle(offer.weekly_quest_token, data.weekly_quest_record->weekly_quest_token,
                  "weekly_quest_token", location);
        DBHelper::IncreaseBPToken(gameData, offer.weekly_quest_token, location, nullptr);
    }
    if (offer.season_event_token > 0) {
        if (!data.season_event_data) data.season_event_data = std::make_shared<SeasonEventData>();
        addSingle(offer.season_event_token, data.season_event_data->season_event_token, "season_event_token",
                  location);
    }
    if (offer.bp_token > 0) {
        // Taken before the increase, since tracking needs the old balance. The daily and weekly
        // calls above have already run by then.
        const int32_t before = data.bp_token;
        DBHelper::IncreaseBPToken(gameData, offer.bp_token, location, nullptr);
        track("battle_pass_token", location, before, offer.bp_token);
    }
}

// Collects shards until the skin's rarity requirement is met, then unlocks the skin and resets its
// shards. With 50 required and 30 held, 15 more are stored as 45, while 25 more make 55 and unlock
// it with 0 left over. A skin already unlocked has its shards set to 0.
void grantSkins(const OfferData& offer) {
    for (const auto& [code, count] : offer.skins) {
        if (count < 1) continue;
        const int32_t held = DBHelper::GetSkinShard(code);
        const auto skin = DBHelper::GetSkinByNameCode(code);
        if (!skin) {
            engine::log::error("No skin row of \"{}\"; its {} shards were skipped", code, count);
            continue;
        }
        if (DBHelper::IsSkinUnlocked(code)) {
            DBHelper::SetSkinShard(code, 0);
        } else if (const int32_t required = DBHelper::SkinShardRequire(skin->rarity);
                   int64_t{held} + count < required) {
            // The sum was compared in int64_t and found below an int32_t requirement, so this
            // int32_t addition cannot overflow.
            DBHelper::SetSkinShard(code, held + count);
        } else {
            DBHelper::SetSkinShard(code, 0);
            DBHelper::SetSkinUnlocked(code);
        }
        // Set once and then left alone. An entry for a skin that was already unlocked sets it too;
        // one without a skin row does not get here.
        if (DBHelper::GetUserPropertyInt("got_reward_skin", 0) < 1)
            DBHelper::SetUserProperty("got_reward_skin", "1");
    }
}

// Splits the heroes in the result by ownership: an owned one turns into shards and leaves
// result.heroes, a new one becomes a level 1 row in unlock_heros. That list is dereferenced
// without a test, so the caller must have created it.
void grantHeroes(BaseRewardData& result, DBGameData& gameData, const std::string& location) {
    if (result.heroes.empty()) return;
    const auto owned = DBHelper::GetListPlayerHeroes();
    const std::string playerId = DBHelper::GetPlayerId();
    std::vector<std::string> given;
    for (const auto& entry : result.heroes) {
        const std::string& code = entry.first;
        const bool isOwned = std::any_of(owned.begin(), owned.end(), [&code](const auto& row) {
            return row && row->hero_name_code == code;
        });
        if (isOwned) {
            TextKeyMap<int32_t>& shards = gameData.data->hero_shards;
            if (!shards) shards.emplace();
            int32_t& held = (*shards)[code];
            const int32_t before = held;
            const int32_t unlock = DBHelper::GetHeroShardUnlock();
            held = addSaturated(held, unlock);
            track("hero_shard", location, before, unlock);
            given.push_back(code);
            continue;
        }
        auto hero = std::make_shared<DBPlayerHero>();
        hero->uid = Guid::NewGuidText();
        hero->playerUid = playerId;
        hero->level = 1;
        hero->promotion = 1;
        hero->current_skin = 0;
        hero->hero_name_code = code;
        // Listed only: the caller's grant commit stores it, so a grant that fails leaves no hero behind.
        result.unlock_heros->push_back(hero);
        track("hero", location, 0, 1);
    }
    // Removed after the loop, because erasing from the container while the loop walks it could
    // invalidate its iterators.
    for (const auto& code : given)
        result.heroes.erase(code);
}

void openBoxes(const OfferData& offer, BaseRewardData& result) {
    const std::pair<int32_t, int32_t> boxes[] = {
        {offer.summon_box, 15}, {offer.large_summon_box, 35}, {offer.mega_summon_box, 105}};
    for (const auto& [count, summons] : boxes) {
        if (count <= 0) continue;
        const auto box = OfflineLogic::GetSummonBoxReward(summons, true, true, true, true);
        MyUtils::AddRange(result.shards, box->shards);
    }
}

}  // namespace

// Returns null without game data or without a progress record, in both cases before anything is
// changed. Otherwise a result is returned even for an empty offer.
std::shared_ptr<BaseRewardData> OfflineLogic::GetReward(
    const OfferData& offer, const std::shared_ptr<DBGameData>& gameData, const std::string& source,
    const OrderedMap<std::string, std::string>* customData) {
    if (!gameData) return nullptr;
    if (!gameData->data) {
        engine::log::error("Grant {}: the game data has no progress record; nothing was granted", source);
        return nullptr;
    }
    auto result = std::make_shared<BaseRewardData>();
    BaseRewardData& grant = *result;
    grant.game_data = gameData;
    // grantHeroes relies on this list being there.
    grant.unlock_heros.emplace();
    DBUserProperty& data = *gameData->data;

    grantEquipment(offer, grant, *gameData);
    grantGloves(offer, grant);
    if (offer.gold > 0) {
        // Each currency gets its own copy, because the callee receives a non-const pointer;
        // whatever it adds stays out of the caller's customData and out of the other currency's
        // details.
        CurrencyDetails details = customData ? *customData : CurrencyDetails{};
        DBHelper::IncreaseGold(gameData, offer.gold, source, &details, false);
        // The result reports whole gold: an offer of 12.7 reads 12.
        grant.gold = std::trunc(offer.gold);
    }
    if (offer.ruby > 0) {
        CurrencyDetails details = customData ? *customData : CurrencyDetails{};
        DBHelper::IncreaseRuby(gameData, offer.ruby, source, &details);
        grant.ruby = offer.ruby;
    }
    // The stamina record is created whatever the offer holds, so the save below finds one.
    if (!gameData->stamina) {
        gameData->stamina = std::make_shared<DBStamina>();
        gameData->stamina->type = 1;
        gameData->stamina->value = 0;
    }
    if (!data.material) data.material.emplace();

    // grant.material receives the keys really drawn, not the offer's "random" entry.
    addMaterials(offer.material, data.material, grant.material, "materials_", source,
                 [](int32_t amount) { return DBHelper::GetRandomMaterialEquipment(amount); });
    addMaterials(offer.alchemy_fragments, data.alchemy_fragments, grant.alchemy_fragments,
                 "alchemy_fragments_", source,
                 [](int32_t amount) { return DBHelper::GetRandomAlchemyFragment(amount); });

    addSingle(offer.hero_material, data.hero_material, "hero_material", source);
    addSingle(offer.hero_upgrade, data.hero_upgrade, "hero_upgrade", source);
    // Widened to the type of the balance, as addSingle needs both to match.
    addSingle(int64_t{offer.research_material}, data.research_material, "research_material", source);
    addSingle(offer.graveyard_shovel, data.graveyard_shovel, "graveyard_shovel", source);
    addSingle(offer.graveyard_sword, data.graveyard_sword, "graveyard_sword", source);
    addSingle(offer.graveyard_TNT, data.graveyard_TNT, "graveyard_TNT", source);
    addSingle(offer.relic_material, data.relic_material, "relic_mterial", source);
    addSingle(offer.trait_material, data.trait_material, "trait_material", source);
    addSingle(offer.gloves_material, data.gloves_material, "gloves_material", source);
    addSingle(offer.luminous, data.luminous, "luminous", source);
    addSingle(offer.hero_stone, data.hero_stone, "hero_stone", source);

    if (!data.keys) data.keys.emplace();
    // Keys are added without a tracking call, and counts below 1 change nothing.
    for (const auto& [key, count] : offer.keys)
        if (count >= 1) (*data.keys)[key] = addSaturated((*data.keys)[key], count);

    grantTokens(offer, gameData, source);
    grantSkins(offer);
    if (!offer.shards.empty()) GetRewardShard(offer.shards, source, gameData);

    // Copied first, because grantHeroes reads the heroes from the result and removes the owned
    // ones; the offer stays unchanged.
    grant.heroes = offer.heroes;
    grantHeroes(grant, *gameData, source);

    // Has to come before openBoxes, which appends to grant.shards; the other way round this
    // assignment would wipe the box shards.
    grant.shards = offer.shards;
    openBoxes(offer, grant);

    // From here on the result is only filled in and the balances stay as they are. The offered
    // amounts are reported, not the differences of the balances, so a balance stopped at its
    // maximum still shows the full amount.
    grant.hero_material = given(offer.hero_material);
    grant.hero_upgrade = given(offer.hero_upgrade);
    grant.graveyard_shovel = given(offer.graveyard_shovel);
    grant.graveyard_sword = given(offer.graveyard_sword);
    grant.graveyard_TNT = given(offer.graveyard_TNT);
    grant.relic_material = given(offer.relic_material);
    grant.trait_material = given(offer.trait_material);
    grant.gloves_material = given(offer.gloves_material);
    grant.luminous = given(offer.luminous);
    grant.hero_stone = given(offer.hero_stone);
    grant.bp_token = given(offer.bp_token);
    grant.daily_quest_token = given(offer.daily_quest_token);
    grant.weekly_quest_token = given(offer.weekly_quest_token);
    grant.season_event_token = given(offer.season_event_token);
    grant.summon_box = given(offer.summon_box);
    grant.large_summon_box = given(offer.large_summon_box);
    grant.mega_summon_box = given(offer.mega_summon_box);
    grant.orange_shining_box = given(offer.orange_shining_box);
    grant.keys = offer.keys;
    grant.skins = offer.skins;
    // Comes last so that the save covers every change made to the game data above. New heroes are
    // not part of it; they travel in the result.
    DBHelper::SaveGameData(gameData, false);
    return result;
}
