// The merchant draws.
#include "game/battle/skills/MerchantManager.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/DBHelperMerchant.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/GearTables.h"
#include "game/gear/EquipmentUtils.h"

namespace {

// Decides whether a merchant shows in a room, resolves a box to a merchant id and draws the goods
// for such an id. OpenMerchantBox, DoRandomByWeight and DoGetOne call each other in turn, with the
// depth growing by one for each nested box, until a merchant id, an empty result or kMaxDepth ends
// the chain. The draws made here share the gameplay stream, so adding, dropping or reordering one
// shifts the results of those after it.
engine::Random& draws() {
    return engine::random().gameplay();
}

// The perks the merchant may sell now: selectable in the run, marked for the merchant and with a table
// row, so a bought perk can always be applied.
std::vector<std::shared_ptr<PerkModel>> perksForSale() {
    std::vector<std::shared_ptr<PerkModel>> candidates;
    for (const auto& perk : GameDataManager::GetAllPerkCanSelect())
        if (perk && perk->m_LevelUp && DBHelper::GetPerkModelByNameCode(perk->m_NameCode))
            candidates.push_back(perk);
    return candidates;
}

}  // namespace

bool MerchantManager::isMerchant(const std::string& gachaBox) {
    return gachaBox.find("Merchant") != std::string::npos;
}

std::pair<bool, std::string> MerchantManager::CanShowMerchant(const DBRoom& room) {
    engine::log::info("MerchantError {}", room.level_bucket.value_or(""));
    const auto gameData = DBHelper::GetGameData();
    const int32_t level = gameData ? gameData->level : 0;
    if (level < DBHelper::GetConfigInt("merchant_level", 5)) return {false, ""};
    if (!room.gachabox) return {false, ""};
    // Points at the string inside the room's own list, so nothing is copied; the first merchant
    // box in the list wins.
    const std::string* box = nullptr;
    for (const std::string& id : *room.gachabox)
        if (isMerchant(id)) {
            box = &id;
            break;
        }
    if (box == nullptr) return {false, ""};
    const auto rows = DBHelper::GetListGachaBox(*box);
    if (rows.empty() || !rows.front()) return {false, ""};
    const DBGachaBox& first = *rows.front();
    const bool show = first.chance >= draws().Range(0, 10000);
    // The item is returned even when the draw fails, so a caller has to test the flag and not the
    // text.
    return {show, first.item.value_or("")};
}

std::string MerchantManager::OpenMerchantBox(const std::string& boxId, int32_t depth) {
    return DoRandomByWeight(DBHelper::GetListGachaBox(boxId), depth);
}

std::string MerchantManager::DoRandomByWeight(const RecordList<DBGachaBox>& listBox, int32_t depth) {
    // The draw gives 1 to 100 and each row passed takes its weight off, so the weights act as
    // percentages. With weights 30 and 50, r = 45 passes the first row, is left at 15 and picks
    // the second; r = 90 ends at 10 and picks nothing.
    int32_t r = draws().Range(1, 101);
    for (const auto& row : listBox) {
        if (!row) continue;
        if (row->weight >= r) return DoGetOne(*row, depth);
        r -= row->weight;
    }
    return "";
}

std::string MerchantManager::DoGetOne(const DBGachaBox& box, int32_t depth) {
    // The limit also ends a chain of boxes that contain each other. It is tested before the
    // merchant check, so even a merchant id reached at depth 4 gives "".
    if (depth >= kMaxDepth) {
        SimpleLog::Log("Too deep");
        return "";
    }
    const std::string item = box.item.value_or("");
    if (DBHelper::IsMerchantId(item)) return item;
    // An item that is not a merchant id is taken as the id of another box.
    return OpenMerchantBox(item, depth + 1);
}

bool MerchantManager::hasValue(const std::vector<int32_t>& listWeight) {
    for (int32_t weight : listWeight)
        if (weight > 0) return true;
    return false;
}

std::vector<MerchantData> MerchantManager::RandomMerchant(const std::string& merchantId) {
    std::vector<MerchantData> goods;
    for (const auto& row : DBHelper::GetListMerchantShop(merchantId)) {
        if (!row) continue;
        const std::string unit = row->price_unit.value_or("");
        // The draw can be 0, so without the first test a line with a perk chance of 0 could still
        // offer a perk.
        if (row->perk_chance > 0 && row->perk_chance >= draws().Range(0, 10000)) {
            const auto candidates = perksForSale();
            if (!candidates.empty()) {
                const auto& perk = candidates[static_cast<size_t>(
                    draws().Range(0, static_cast<int32_t>(candidates.size())))];
                // Without a perk price the line offers its ordinary good instead.
                if (const auto price = DBHelper::GetMerchantPrice("Perk", 0, unit)) {
                    goods.push_back(
                        {"Perk", perk->m_NameCode, price->price_unit.value_or(""), price->price, 0, 1});
                    continue;
                }
            }
        }
        // The count is drawn before the type is checked, so a line that ends up yielding nothing
        // still moves the stream on.
        const int32_t count = draws().Range(row->min, row->max);
        const std::string type = row->type.value_or("");
        if (type != "Equipment" && type != "ComponentAny") continue;
        const auto equipment = EquipmentUtils::GetRandomEquipment(0);
        if (!equipment) continue;
        const std::string gearType = equipment->type.value_or("");
        // A component is priced under its gear type with "Component" in front: for a gear type "X"
        // the lookup uses "ComponentX".
        const std::string priceType = type == "Equipment" ? gearType : "Component" + gearType;
        const auto price = DBHelper::GetMerchantPrice(priceType, row->rarity, unit);
        if (!price) continue;
        // The stored price covers the whole count: 3 pieces at 200 each give 600. The unit comes
        // from the price row found, not from the stock line.
        goods.push_back({type == "Equipment" ? "Equipment" : "Material", equipment->name_code.value_or(""),
                         price->price_unit.value_or(""), count * price->price, row->rarity, count});
    }
    return goods;
}
