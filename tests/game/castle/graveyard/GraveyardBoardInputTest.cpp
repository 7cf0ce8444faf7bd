// Covers the graveyard board's pointer mapping on the 6 x 6 board (inside, on the edges, outside, below the
// last row, past a row's end) and the tool highlight per tool and cell, the TNT square at the middle and at a
// corner, and quick mining turning every box red.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/castle/graveyard/GraveyardBoardInput.h"
#include "game/database/models/CastleRecords.h"

namespace {

using InputCell = CastleGraveyardItemType;

// A 6 x 6 floor of covered plain graves.
CastleGraveyardData inputFloor() {
    CastleGraveyardData floor;
    for (int32_t i = 0; i < 36; ++i) {
        auto cell = std::make_shared<CastleGraveyardItemData>();
        cell->reward_type = static_cast<int32_t>(InputCell::Grave);
        cell->durable = 1;
        floor.board_data->push_back(cell);
    }
    return floor;
}

void setInputCell(CastleGraveyardData& floor, int32_t index, InputCell type, bool dug) {
    auto cell = floor.Cell(index);
    cell->reward_type = static_cast<int32_t>(type);
    cell->is_dig = dug;
}

std::vector<GraveyardHoverBox> greenBoxes(std::vector<int32_t> indices, bool green = true) {
    std::vector<GraveyardHoverBox> boxes;
    for (const int32_t i : indices)
        boxes.push_back({i, green});
    return boxes;
}

TEST(GraveyardBoardInput, PointerPositionsMapToCellsOrToNone) {
    struct Case {
        engine::Vec2 local;
        engine::Vec2 area;
        int32_t expected;
    };
    const engine::Vec2 board{600.0f, 600.0f};
    const Case cases[] = {
        {{250.0f, 350.0f}, board, 20},  // column 2, row 3
        {{0.0f, 0.0f}, board, 0},
        {{599.9f, 599.9f}, board, 35},
        {{99.99f, 100.0f}, board, 6},
        {{-0.5f, 50.0f}, board, -1},  // left of the area
        {{50.0f, -0.5f}, board, -1},  // above it
        {{600.5f, 50.0f}, board, -1},
        {{50.0f, 600.5f}, board, -1},
        {{50.0f, 650.0f}, {600.0f, 700.0f}, -1},  // inside a taller area, below the last row
        {{650.0f, 50.0f}, {700.0f, 600.0f}, -1},  // past a row's last cell: not the next row's first
        {{600.0f, 300.0f}, board, -1},            // on the right edge itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GraveyardBoardInput::IndexAt(c.local, c.area, {100.0f, 100.0f}, 6, 36), c.expected)
            << c.local.x << "," << c.local.y;
    }
}

TEST(GraveyardBoardInput, CellSizeIsTruncatedAndABrokenSizeFindsNothing) {
    // 100.9 counts as 100: x 100.5 is already column 1.
    EXPECT_EQ(GraveyardBoardInput::IndexAt({100.5f, 10.0f}, {606.0f, 606.0f}, {100.9f, 100.9f}, 6, 36), 1);
    EXPECT_EQ(GraveyardBoardInput::IndexAt({10.0f, 10.0f}, {600.0f, 600.0f}, {0.5f, 100.0f}, 6, 36), -1);
    EXPECT_EQ(GraveyardBoardInput::IndexAt({10.0f, 10.0f}, {600.0f, 600.0f}, {100.0f, 0.0f}, 6, 36), -1);
    EXPECT_EQ(GraveyardBoardInput::IndexAt({10.0f, 10.0f}, {600.0f, 600.0f}, {100.0f, 100.0f}, 0, 36), -1);
    // Fewer views than cells: a cell past the last view is none.
    EXPECT_EQ(GraveyardBoardInput::IndexAt({250.0f, 350.0f}, {600.0f, 600.0f}, {100.0f, 100.0f}, 6, 20), -1);
}

TEST(GraveyardBoardInput, TntLightsItsSquareGreenAndRedWhileQuickMining) {
    const CastleGraveyardData floor = inputFloor();
    const std::vector<int32_t> square{7, 13, 19, 8, 14, 20, 9, 15, 21};

    const auto hover = GraveyardBoardInput::HoverFor(floor, 14, InputCell::TNT, false);
    ASSERT_TRUE(hover.has_value());
    EXPECT_EQ(hover->target, (GraveyardHoverBox{14, true}));
    EXPECT_EQ(hover->square, greenBoxes(square));

    const auto mining = GraveyardBoardInput::HoverFor(floor, 14, InputCell::TNT, true);
    ASSERT_TRUE(mining.has_value());
    EXPECT_EQ(mining->target, (GraveyardHoverBox{14, false}));
    EXPECT_EQ(mining->square, greenBoxes(square, false));

    const auto corner = GraveyardBoardInput::HoverFor(floor, 35, InputCell::TNT, false);
    ASSERT_TRUE(corner.has_value());
    EXPECT_EQ(corner->square, greenBoxes({28, 34, 29, 35}));
}

TEST(GraveyardBoardInput, SwordAndShovelColoursPerCell) {
    CastleGraveyardData floor = inputFloor();
    setInputCell(floor, 1, InputCell::Enemy, true);   // uncovered monster
    setInputCell(floor, 2, InputCell::Enemy, false);  // covered monster
    setInputCell(floor, 3, InputCell::Grave, true);   // empty hole
    setInputCell(floor, 4, InputCell::Soul1, true);   // uncovered pile

    struct Case {
        InputCell tool;
        int32_t index;
        bool mining;
        std::optional<bool> green;  // none: the highlight does not change
    };
    const Case cases[] = {
        {InputCell::Sword, 1, false, true},        {InputCell::Sword, 2, false, false},
        {InputCell::Sword, 0, false, false},       {InputCell::Sword, 3, false, false},
        {InputCell::Sword, 1, true, false},        {InputCell::Shovel, 0, false, true},
        {InputCell::Shovel, 2, false, true},       {InputCell::Shovel, 3, false, false},
        {InputCell::Shovel, 4, false, false},      {InputCell::Shovel, 1, false, std::nullopt},
        {InputCell::Shovel, 0, true, false},       {InputCell::Gate, 0, false, std::nullopt},
        {InputCell::None, 0, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto hover = GraveyardBoardInput::HoverFor(floor, c.index, c.tool, c.mining);
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.tool) << " on " << c.index);
        ASSERT_EQ(hover.has_value(), c.green.has_value());
        if (!hover) continue;
        EXPECT_EQ(hover->target, (GraveyardHoverBox{c.index, *c.green}));
        EXPECT_TRUE(hover->square.empty());
    }
    // A cell off the floor, or a null cell of a damaged save, lights nothing.
    EXPECT_FALSE(GraveyardBoardInput::HoverFor(floor, 36, InputCell::TNT, false).has_value());
    floor.board_data->at(5) = nullptr;
    EXPECT_FALSE(GraveyardBoardInput::HoverFor(floor, 5, InputCell::Sword, false).has_value());
}

}  // namespace
