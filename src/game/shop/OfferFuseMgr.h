// The shop's fuse offer: one more copy of a piece of gear the player owns exactly twice at one rarity. The
// catalogue rows of condition kind "Fuse" are its templates: the first row of each one's gacha box names an
// equipment type and a rarity. A check picks at most one current offer from the player's gear and keeps it
// in memory until the next check; a "Fuse" card cannot be sold while there is none. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/records/DBGachaBox.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/ShopTables.h"

struct OfferFuseData {
    std::shared_ptr<DBShopItem> shopItem;  // the "Fuse" row that sells the offer
    std::shared_ptr<DBGachaBox> gachaBox;  // the first row of that row's gacha box
    int32_t rarity = 0;                    // that box row's rarity
    std::string itemNameCode;              // the gear offered
    // The uid of one owned item of that gear and rarity: the key of the offer's time window.
    std::string equipmentKey;

    // A new reward holding one level-1 item of the offer's gear and rarity.
    std::shared_ptr<OfferData> GetOfferData() const;
};

// What a fuse search found: the gear's name code and the uid of one of its two items.
struct FuseItemFound {
    bool found = false;
    std::string nameCode;
    std::string uid;

    bool operator==(const FuseItemFound&) const = default;
};

class OfferFuseMgr {
public:
    // The condition kind of the catalogue rows that sell the fuse offer.
    static constexpr const char* FUSE_OFFER_COND = "Fuse";
    // The key of the fuse-offer popup's last opening (UTC) in the offer popup times.
    static constexpr const char* FUSE_POPUP_KEY = "Fuse";

    // The current offer, or null.
    static std::shared_ptr<OfferFuseData> offer_fuse;

    // Picks the current offer. A draw from 0 to 9999 below "offer_fuse_chance" (default -1: never), or a
    // fuse popup opened less than "offer_fuse_cooldown" (default "5m") ago, clears it; otherwise the "Fuse"
    // rows whose box has rows are tried by their first box row's rarity, highest first (table order among
    // equal ones), and the first that finds a pair becomes the offer. Finding none clears it. Clearing also
    // forgets every fuse-offer window start (the caller saves).
    static FuseItemFound CheckFuseItem();
    // The search for one "Fuse" row and its first box row: the box row's item is the equipment type, its
    // rarity (0 when negative) the rarity. Nothing for a row of another kind.
    static FuseItemFound GetFuseItemForShopItem(const DBShopItem& item, const DBGachaBox& box);
    // Over the player's gear of that type (any letter case) and rarity, grouped by name code: the first
    // gear, in the order first seen, held exactly twice, with the uid of its later item.
    static FuseItemFound CheckAvailFuseOffer(const std::string& equipmentType, int32_t equipmentRarity);
    // Whether the row is the current offer's row (same name code).
    static bool CanShowShopOffer(const DBShopItem& item);
};
