// The graveyard board view's pointer-to-cell mapping and its tool highlight.
#include "game/castle/graveyard/GraveyardBoardInput.h"

#include <cmath>

namespace GraveyardBoardInput {

int32_t IndexAt(engine::Vec2 local, engine::Vec2 areaSize, engine::Vec2 cellSize, int32_t boardWidth,
                int32_t viewCount) {
    // Written as a negated conjunction so that a NaN coordinate fails the comparisons and gives -1
    // too; points exactly on the far edges still pass here.
    if (!(local.x >= 0.0f && local.y >= 0.0f && local.x <= areaSize.x && local.y <= areaSize.y)) return -1;
    const float cellWidth = std::trunc(cellSize.x);
    const float cellHeight = std::trunc(cellSize.y);
    if (!(cellWidth >= 1.0f && cellHeight >= 1.0f) || boardWidth <= 0) return -1;
    const float column = std::trunc(local.x / cellWidth);
    const float row = std::trunc(local.y / cellHeight);
    // A column past the row's end would otherwise name a cell of the next row.
    if (column >= static_cast<float>(boardWidth) || row >= static_cast<float>(viewCount)) return -1;
    // With a width of 5 and cells of 100 by 100, the point (250, 130) is column 2, row 1, so 2 + 1
    // * 5 = 7. The product is formed in 64 bits because a large row times the width can pass the
    // int range.
    const int64_t index = static_cast<int64_t>(column) + static_cast<int64_t>(row) * boardWidth;
    return index < viewCount ? static_cast<int32_t>(index) : -1;
}

std::vector<int32_t> BlastSquare(int32_t index, int32_t width, int32_t height) {
    std::vector<int32_t> square;
    if (width <= 0 || height <= 0 || index < 0) return square;
    const int32_t column = index % width;
    const int32_t row = index / width;
    // Columns and rows are clipped separately, since clipping the index alone would let a square
    // at the left edge wrap onto the end of the row above. Index 5 on a 5 by 4 floor gives 0, 5,
    // 10, 1, 6, 11.
    for (int32_t c = column - 1; c <= column + 1; ++c) {
        if (c < 0 || c >= width) continue;
        for (int32_t r = row - 1; r <= row + 1; ++r) {
            if (r < 0 || r >= height) continue;
            square.push_back(c + r * width);
        }
    }
    return square;
}

std::optional<GraveyardHover> HoverFor(const CastleGraveyardData& floor, int32_t index,
                                       CastleGraveyardItemType tool, bool autoMining) {
    using Item = CastleGraveyardItemType;
    const auto cell = floor.Cell(index);
    if (!cell) return std::nullopt;
    // A monster still covered is treated like another covered cell, so the highlight does not give
    // it away.
    const bool uncoveredMonster = cell->is_dig && cell->type() == Item::Enemy;
    GraveyardHover hover;
    hover.target.index = index;
    switch (tool) {
        case Item::Sword:
            hover.target.green = uncoveredMonster;
            break;
        case Item::Shovel:
            if (uncoveredMonster) return std::nullopt;
            hover.target.green = !cell->is_dig;
            break;
        case Item::TNT:
            hover.target.green = true;
            for (const int32_t i : BlastSquare(index, floor.width, floor.height))
                hover.square.push_back({i, true});
            break;
        default:
            return std::nullopt;
    }
    // Quick mining changes colours and keeps the boxes, so TNT still outlines its square.
    if (autoMining) {
        hover.target.green = false;
        for (auto& box : hover.square)
            box.green = false;
    }
    return hover;
}

}  // namespace GraveyardBoardInput
