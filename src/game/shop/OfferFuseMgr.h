// The shop's current fuse offer: one more copy of a piece of gear of a rarity. The slot is empty until an
// offer is picked; a "Fuse" card cannot be sold while it is.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/database/records/OfferData.h"

struct OfferFuseData {
    std::optional<std::string> equipment;  // the gear's name code
    ItemRarity rarity = ItemRarity::Common;

    // A new reward holding one level-1 item of the offer's gear and rarity.
    std::shared_ptr<OfferData> GetOfferData() const;
};

class OfferFuseMgr {
public:
    // The condition kind of the catalogue rows that sell the fuse offer.
    static constexpr const char* FUSE_OFFER_COND = "Fuse";

    static std::shared_ptr<OfferFuseData> offer_fuse;
};
