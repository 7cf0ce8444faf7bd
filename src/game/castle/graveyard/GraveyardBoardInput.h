// The graveyard board view's pointer rules: the cell under a pointer position inside the board area, and the
// selection boxes a dragged tool lights up on the floor.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Vector.h"
#include "game/database/models/CastleRecords.h"

struct GraveyardHoverBox {
    int32_t index = -1;
    bool green = false;

    friend bool operator==(const GraveyardHoverBox&, const GraveyardHoverBox&) = default;
};

// The highlight a tool asks for over one cell: the target's box and, for TNT, the boxes of its square.
struct GraveyardHover {
    GraveyardHoverBox target;
    std::vector<GraveyardHoverBox> square;
};

namespace GraveyardBoardInput {

// The cell at `local`, measured rightwards from the board area's left edge and downwards from its top edge:
// -1 outside the area, past the last cell of a row, past the last view, or for a cell size under one unit.
// The cell size is truncated to whole units, as are the column and the row.
int32_t IndexAt(engine::Vec2 local, engine::Vec2 areaSize, engine::Vec2 cellSize, int32_t boardWidth,
                int32_t viewCount);

// The 3 x 3 square around `index`, clipped at the floor's edges, column by column; empty for a floor
// without cells across or down.
std::vector<int32_t> BlastSquare(int32_t index, int32_t width, int32_t height);

// The highlight of `tool` over the cell: the sword is green on an uncovered monster and red elsewhere; the
// shovel green on a covered cell and red on an uncovered one, leaving the highlight as it is on an uncovered
// monster; TNT green on the cell and its square. Nothing changes for another tool or a missing cell. While
// quick mining runs every green box is red.
std::optional<GraveyardHover> HoverFor(const CastleGraveyardData& floor, int32_t index,
                                       CastleGraveyardItemType tool, bool autoMining);

}  // namespace GraveyardBoardInput
