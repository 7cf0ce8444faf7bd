// The shop's fuse offer: the check that picks it from the player's gear and the reward it grants.
#include "game/shop/OfferFuseMgr.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/time/Clock.h"
#include "game/core/EconomyRandom.h"
#include "game/core/EnumNames.h"
#include "game/core/MyUtilsTime.h"
#include "game/core/SimpleLog.h"
#include "game/core/StringUtils.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/gear/EquipmentLookups.h"
#include "game/shop/ShopCounters.h"

// Turns pairs of equal gear into one current offer that the shop can sell. CheckFuseItem sorts the
// "Fuse" rows and hands each to GetFuseItemForShopItem, which reads a type and rarity from the box
// row and lets CheckAvailFuseOffer search the player's gear. The first hit is stored in this
// shared pointer, which CanShowShopOffer reads and whose GetOfferData builds the reward. A check
// that ends without a hit empties the pointer, so readers must test it for null.
std::shared_ptr<OfferFuseData> OfferFuseMgr::offer_fuse;

// Builds a fresh bundle and item on each call, so a caller that changes the result does not change
// the current offer.
std::shared_ptr<OfferData> OfferFuseData::GetOfferData() const {
    auto offer = std::make_shared<OfferData>();
    auto item = std::make_shared<EquipmentItem>();
    item->e_name_code = itemNameCode;
    item->level = 1;
    item->rarity = static_cast<ItemRarity>(rarity);
    offer->equipments.push_back(std::move(item));
    return offer;
}

namespace {

// Whether a fuse popup opened less than "offer_fuse_cooldown" ago (UTC; a time without a zone is UTC).
bool inPopupCooldown() {
    const std::optional<engine::DateTime> opened = DBHelper::GetOfferPopupTime(OfferFuseMgr::FUSE_POPUP_KEY);
    // With no recorded opening there is nothing to wait for.
    if (!opened) return false;
    const int cooldown = MyUtils::ParseTime(DBHelper::GetConfigString("offer_fuse_cooldown", "5m"));
    const engine::DateTime openedUtc =
        opened->Kind() == engine::DateTimeKind::Local ? opened->ToUniversalTime() : *opened;
    // The bound is exclusive: with a cooldown of 5, an opening 4.9 minutes ago still blocks the
    // offer and one exactly 5 minutes ago does not.
    return (engine::Clock::UtcNow() - openedUtc).TotalMinutes() < cooldown;
}

// Drops the offer and its stored window starts together, so no window outlives its offer. The
// empty result lets CheckFuseItem return it directly.
FuseItemFound clearOffer() {
    OfferFuseMgr::offer_fuse.reset();
    DBHelper::ClearFuseTime();
    return {};
}

}  // namespace

FuseItemFound OfferFuseMgr::CheckFuseItem() {
    const int draw = EconomyRandom::Stream().Range(0, 10000);
    if (draw < DBHelper::GetConfigInt("offer_fuse_chance", -1)) return clearOffer();
    if (inPopupCooldown()) return clearOffer();

    struct Candidate {
        std::shared_ptr<DBShopItem> row;
        std::shared_ptr<DBGachaBox> box;
    };
    std::vector<Candidate> candidates;
    for (const auto& row : DBHelper::GetListShopItemByCond(FUSE_OFFER_COND)) {
        if (!row) continue;
        const auto boxRows = DBHelper::GetListGachaBox(row->box);
        // Only rows with a usable first box row get in, so the sort and the loop below can
        // dereference both pointers unchecked.
        if (!boxRows.empty() && boxRows.front()) candidates.push_back({row, boxRows.front()});
    }
    // The sort has to be stable: rarities 1, 3, 3 are tried as 3, 3, 1, with the two 3s still in
    // table order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.box->rarity > b.box->rarity; });

    for (const Candidate& candidate : candidates) {
        FuseItemFound found = GetFuseItemForShopItem(*candidate.row, *candidate.box);
        if (!found.found) continue;
        auto offer = std::make_shared<OfferFuseData>();
        offer->shopItem = candidate.row;
        offer->gachaBox = candidate.box;
        offer->rarity = candidate.box->rarity;
        offer->itemNameCode = found.nameCode;
        offer->equipmentKey = found.uid;
        // The offer is published only once it is filled, so offer_fuse never points to a
        // half-built one.
        offer_fuse = std::move(offer);
        return found;
    }
    return clearOffer();
}

FuseItemFound OfferFuseMgr::GetFuseItemForShopItem(const DBShopItem& item, const DBGachaBox& box) {
    if (item.cond_type.value_or("") != FUSE_OFFER_COND) return {};
    const std::string type = box.item.value_or("");
    const int32_t rarity = std::max(box.rarity, 0);
    SimpleLog::Log("Check fuse for", type, rarity);
    return CheckAvailFuseOffer(type, rarity);
}

FuseItemFound OfferFuseMgr::CheckAvailFuseOffer(const std::string& equipmentType, int32_t equipmentRarity) {
    struct Group {
        std::string key;
        std::string nameCode;
        std::string lastUid;
        int count = 0;
    };
    // A vector searched linearly keeps the order in which gear was met; a map sorted by key would
    // change which pair wins.
    std::vector<Group> groups;  // in the order first seen
    // The item's own rarity is its stored one: the gear model leaves it at Common.
    for (const auto& item : DBHelper::GetList<DBPlayerEquipmentItem>()) {
        if (!item || item->rarity != equipmentRarity) continue;
        const auto model = DBHelper::GetPlayerEquipmentFromDB(item);
        if (!model || !StringUtils::CompareStringAlphabet(EnumToString(model->m_Type), equipmentType, true))
            continue;
        const std::string key = model->m_NameCode + "_" + EnumToString(static_cast<ItemRarity>(item->rarity));
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.key == key; });
        if (group == groups.end()) {
            groups.push_back({key, model->m_NameCode, {}, 0});
            group = std::prev(groups.end());
        }
        ++group->count;
        // Overwritten by each further copy. For gear A, B, B, A both groups reach 2, A wins as
        // first seen, and its uid is that of the fourth item.
        group->lastUid = model->m_Uid.value_or("");
    }
    for (const Group& group : groups) {
        // One copy or three copies are both passed over; only a count of exactly 2 makes an offer.
        if (group.count != 2) continue;
        SimpleLog::Log("Fuse found:", group.key);
        return {true, group.nameCode, group.lastUid};
    }
    SimpleLog::Log("No fuse found!");
    return {};
}

bool OfferFuseMgr::CanShowShopOffer(const DBShopItem& item) {
    // Rows are compared by name code, so a separate copy of the same catalogue row also matches.
    return offer_fuse && offer_fuse->shopItem && offer_fuse->shopItem->name_code == item.name_code;
}
