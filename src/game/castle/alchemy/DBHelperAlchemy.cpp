// The alchemy's configuration reads, its daily shop and daily reset.
#include "game/castle/alchemy/DBHelperAlchemy.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/castle/CastleCalls.h"
#include "game/core/EconomyRandom.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ShopTables.h"

namespace DBHelper {

namespace {

// Reads the alchemy's settings and runs its daily shop. CheckAlchemyNewTime compares local dates
// and, on a later day, calls ResetAlchemyDaily, which builds a shop, stamps the time, reopens the
// luminous claim and saves. The shop is built slot by slot: a table row is drawn, then turned into
// an offer, which may draw a shard code as well. The luminous and hero lists are kept between
// calls until the Caches reset.
constexpr const char* kDailyLuminousDefault = "100|122|141|160|177|194|210|225|240|255";

// The "|"-separated pieces of a text, empty ones included.
std::vector<std::string_view> splitBars(std::string_view text) {
    // Returns at least one piece, even for an empty text; "a||b" gives "a", "" and "b". The pieces
    // are views into the text, so the caller must keep it alive while using them.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        pieces.push_back(text.substr(start, bar == std::string_view::npos ? text.npos : bar - start));
        if (bar == std::string_view::npos) return pieces;
        start = bar + 1;
    }
}

std::optional<std::vector<int32_t>> dailyLuminous;
const engine::ResetEntry dailyLuminousReset("alchemy daily luminous list", engine::ResetStage::Caches,
                                            [] { dailyLuminous.reset(); });

const std::vector<int32_t>& dailyLuminousList() {
    if (dailyLuminous) return *dailyLuminous;
    const std::string text = GetConfigString("daily_luminus_by_hero", kDailyLuminousDefault).value_or("");
    dailyLuminous.emplace();
    for (const std::string_view piece : splitBars(text)) {
        const std::optional<int32_t> amount = ParseConfigInt(piece);
        // A bad entry still takes its place, so the later amounts stay matched to their hero
        // counts: "100|x|141" becomes 100, 0, 141, and 3 heroes still get 141.
        if (!amount) engine::log::warn("daily_luminus_by_hero: \"{}\" is not an amount; it counts 0", piece);
        dailyLuminous->push_back(amount.value_or(0));
    }
    return *dailyLuminous;
}

// Emptiness doubles as the "not read yet" mark. GetListHeroAlchemy hands out a reference to this
// list, so its contents vanish for holders at the Caches reset.
std::vector<std::string> heroAlchemy;
const engine::ResetEntry heroAlchemyReset("alchemy hero list", engine::ResetStage::Caches,
                                          [] { heroAlchemy.clear(); });

// The shard of that kind and rarity the offer sells; the configured code while no rule answers.
std::optional<std::string> drawShard(const ItemRewardDataConfig& reward) {
    // A missing or unknown subValue is treated as weapon, so such a shard still gets an equipment
    // draw.
    const EquipmentType kind =
        EnumFromName<EquipmentType>(reward.subValue.value_or("")).value_or(EquipmentType::weapon);
    switch (kind) {
        case EquipmentType::weapon:
        case EquipmentType::armor:
            return CastleCalls::RandomEquipmentShard.callOr(reward.e_name_code, kind, reward.rarity);
        case EquipmentType::pet:
            return CastleCalls::RandomPetShard.callOr(reward.e_name_code, reward.rarity);
        case EquipmentType::skill:
            return CastleCalls::RandomSkillShard.callOr(reward.e_name_code, reward.rarity);
        default:
            return reward.e_name_code;
    }
}

}  // namespace

int32_t GetAlchemyDailyLuminous() {
    const size_t owned = CastleCalls::OwnedHeroes.callOr(0);
    if (owned == 0) return 100;
    const std::vector<int32_t>& amounts = dailyLuminousList();
    return amounts[std::min(owned, amounts.size()) - 1];
}

int32_t GetHeroFragmentRequire(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Exotic:
            return GetConfigInt("craft_hero_fragment_cost_6", 125);
        case ItemRarity::Mythic:
            return GetConfigInt("craft_hero_fragment_cost_5", 50);
        default:
            return 125;
    }
}

int32_t GetAlchemyFragmentExchangeRatio() {
    return GetConfigInt("alchemy_fragment_exchange_ratio", 5);
}

const std::vector<std::string>& GetListHeroAlchemy() {
    if (!heroAlchemy.empty()) return heroAlchemy;
    const std::string text = GetConfigString("list_hero_alchemy", "Witch|Snowy").value_or("");
    for (const std::string_view piece : splitBars(text))
        if (!piece.empty()) heroAlchemy.emplace_back(piece);
    return heroAlchemy;
}

RecordList<DBAlchemyShop> GetListDBAlchemyShop() {
    return GetList<DBAlchemyShop>();
}

std::vector<std::shared_ptr<AlchemyShopModel>> GetListAlchemyShopModel() {
    const RecordList<DBAlchemyShop> rows = GetListDBAlchemyShop();
    std::vector<std::shared_ptr<AlchemyShopModel>> shop;
    if (rows.empty() || !rows.back()) return shop;
    // The slot count comes from the last row alone, so the table must end with its highest slot: a
    // last row of slot 5 gives slots 0 to 5, and an earlier row of slot 7 would never be offered.
    const int32_t slots = rows.back()->slot + 1;
    for (int32_t slot = 0; slot < slots; ++slot) {
        RecordList<DBAlchemyShop> candidates;
        for (const auto& row : rows)
            if (row && row->slot == slot) candidates.push_back(row);
        if (candidates.empty()) {
            engine::log::warn("alchemy shop: no row for slot {}; the slot is left out", slot);
            continue;
        }
        const int count = static_cast<int>(candidates.size());
        // One index is drawn among the slot's rows, so two rows selling the same thing double its
        // chance.
        const auto& picked = candidates[static_cast<size_t>(EconomyRandom::Stream().Range(0, count))];
        // A row without a reward yields null and leaves a gap, so an offer's position can differ
        // from its slot: with slot 1 left out, the second offer has slot 2.
        if (auto offer = GetAlchemyShopModelByDB(picked, slot, false)) shop.push_back(std::move(offer));
    }
    return shop;
}

std::shared_ptr<AlchemyShopModel> GetAlchemyShopModelByDB(const std::shared_ptr<DBAlchemyShop>& row,
                                                          int32_t slot, bool is_sold) {
    if (!row) return nullptr;
    if (!row->rewards || row->rewards->empty()) {
        engine::log::warn("alchemy shop row {} has no reward; slot {} is left out", row->id, slot);
        return nullptr;
    }
    // Works on a clone, because the name code drawn below must not be written into the shared
    // table row.
    auto reward = std::make_shared<ItemRewardDataConfig>(row->rewards->front().Clone());
    if (reward->type == RewardType::shard) {
        reward->name_code = drawShard(*reward);
        reward->Normalize();
    }
    auto offer = std::make_shared<AlchemyShopModel>();
    offer->slot = slot;
    offer->rewardData = std::move(reward);
    offer->price = row->price;
    offer->SetSold(is_sold);
    return offer;
}

void ResetAlchemyDaily() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    DBUserProperty& data = *gameData->data;
    // Replaces the whole list, so yesterday's sold marks go with it: new offers are built unsold.
    // All three fields change before the single save.
    data.alchemy_daily_shop = GetListAlchemyShopModel();
    data.last_alchemy_shop_time = engine::Clock::Now();
    data.alchemy_receive_daily_luminous = false;
    SaveGameData(gameData, false);
}

bool CheckAlchemyNewTime() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return false;
    engine::DateTime last = gameData->data->last_alchemy_shop_time;
    // A UTC time must become local before the dates are compared: at UTC+2, 23:30 UTC already
    // belongs to the next local day.
    if (last.Kind() == engine::DateTimeKind::Utc) last = last.ToLocalTime();
    // Only the calendar date counts: 23:59 to 00:01 resets, several missed days give one reset,
    // and a clock set back gives none.
    if (engine::Clock::Now().Date() <= last.Date()) return false;
    ResetAlchemyDaily();
    return true;
}

}  // namespace DBHelper
