// A graveyard cell's look per state and type, and its uncover count.
#include "game/castle/graveyard/GraveyardCellLook.h"

namespace GraveyardCellLooks {

namespace {

using Item = CastleGraveyardItemType;
using Part = GraveyardCellPart;
using Picture = GraveyardCellPicture;
using Count = CountFXManager::CountType;

// The part and picture of an uncovered cell of the type.
GraveyardCellLook rewardPart(Item type) {
    // Enemy and Gate name a part without a picture, while both ruby types share one picture.
    switch (type) {
        case Item::Enemy:
            return {Part::Enemy};
        case Item::Soul1:
            return {Part::Soul, Picture::Soul1};
        case Item::Soul2:
            return {Part::Soul, Picture::Soul2};
        case Item::Soul3:
            return {Part::Soul, Picture::Soul3};
        case Item::Ruby1:
        case Item::Ruby2:
            return {Part::Reward, Picture::Ruby};
        case Item::Sword:
            return {Part::Item, Picture::Sword};
        case Item::Shovel:
            return {Part::Item, Picture::Shovel};
        case Item::TNT:
            return {Part::Item, Picture::TNT};
        case Item::HeroMaterial:
            return {Part::Reward, Picture::XpShard};
        case Item::Gate:
            return {Part::Gate};
        default:
            return {};
    }
}

}  // namespace

GraveyardCellLook LookOf(const CastleGraveyardItemData* cell, bool secondGrave) {
    if (!cell || cell->type() == Item::None) return {};
    // The type plays no role while the cell is covered, so the look does not reveal what lies
    // beneath.
    if (!cell->is_dig) {
        // The remaining durability picks the picture of a double grave: 2 is untouched, 1 has
        // taken one hit. A double grave with another value falls through to the plain grave
        // pictures.
        if (cell->is_double_grave && cell->durable == 2) return {Part::Grave, Picture::Grave3, false, false};
        if (cell->is_double_grave && cell->durable == 1) return {Part::Grave, Picture::Grave4, true, false};
        return {Part::Grave, secondGrave ? Picture::Grave2 : Picture::Grave1, false, false};
    }
    // Returning before the count is set keeps the empty hole free of a count text, whatever
    // reward_count the record holds.
    if (cell->type() == Item::Grave) return {};
    GraveyardCellLook look = rewardPart(cell->type());
    // Also hidden for a count of one: a reused view keeps no count of the cell it showed before.
    look.showCount = cell->reward_count > 1;
    return look;
}

// The parts named here must agree with those rewardPart shows for the same types, because the
// count flies from that part; a type moved to another part there has to move here as well. Hero
// material is shown in the Reward part but starts no count.
GraveyardUncoverCount CountOf(CastleGraveyardItemType type) {
    switch (type) {
        case Item::Soul1:
        case Item::Soul2:
        case Item::Soul3:
            return {Count::GraveyardSoul, Part::Soul};
        case Item::Ruby1:
        case Item::Ruby2:
            return {Count::Ruby, Part::Reward};
        case Item::Sword:
            return {Count::GraveyardSword, Part::Item};
        case Item::Shovel:
            return {Count::GraveyardShovel, Part::Item};
        case Item::TNT:
            return {Count::GraveyardTNT, Part::Item};
        default:
            return {};
    }
}

}  // namespace GraveyardCellLooks
