// What opening a hidden treasure gives: a reward bundle or a perk, or neither when there was nothing to
// open.
#pragma once

#include <memory>

#include "game/database/records/OfferData.h"
#include "game/hero/PerkModel.h"

struct TreasureResult {
    std::shared_ptr<OfferData> offer;
    std::shared_ptr<PerkModel> perk;

    bool IsEmpty() const { return !offer && !perk; }
};
