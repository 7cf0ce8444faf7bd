// What a graveyard cell view shows for its record, and the flying count and toast of an uncovered cell.
#pragma once

#include <cstdint>

#include "game/database/models/CastleRecords.h"
#include "game/ui/CountFXManager.h"

// The cell template's twelve pictures.
enum class GraveyardCellPicture : int32_t {
    None,
    Grave1,
    Grave2,
    Grave3,
    Grave4,
    Soul1,
    Soul2,
    Soul3,
    Ruby,
    XpShard,
    Sword,
    Shovel,
    TNT,
};

// The view's part that shows the cell; every other part is hidden.
enum class GraveyardCellPart : int32_t { None, Grave, Soul, Reward, Item, Enemy, Gate };

struct GraveyardCellLook {
    GraveyardCellPart part = GraveyardCellPart::None;
    GraveyardCellPicture picture = GraveyardCellPicture::None;  // for the image parts
    bool hpBar = false;                                         // a double grave hit once: the bar half full
    bool showCount = false;  // the reward count text, for an uncovered reward of more than one
};

struct GraveyardUncoverCount {
    CountFXManager::CountType kind = CountFXManager::CountType::None;
    GraveyardCellPart from = GraveyardCellPart::None;  // the part the count flies from
};

namespace GraveyardCellLooks {

inline constexpr const char* kNewMonsterText = "Encounter a new monster!";
inline constexpr const char* kGateText = "The gate has appeared!";
inline constexpr float kToastSeconds = 2.0f;

// Nothing for a missing or None cell. A covered double grave shows grave3 before its first hit and grave4
// with the bar after it; a covered plain grave grave1, or grave2 when `secondGrave` (the view draws it at
// random at each redraw). An uncovered plain grave is an empty hole.
GraveyardCellLook LookOf(const CastleGraveyardItemData* cell, bool secondGrave);

// The flying count an uncovered cell of the type starts: souls, rubies and the three tools; none for the
// others (hero material included).
GraveyardUncoverCount CountOf(CastleGraveyardItemType type);

}  // namespace GraveyardCellLooks
