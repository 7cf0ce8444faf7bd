// Layout groups: a 6 x 6 grid, rows and columns with padding, spacing, alignment, child size control and
// expansion, size fitting, rebuilding at once, and leaving moved children alone until something changes.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {
namespace {

using testing::expectRect;

// Builds panels with plain children, lets layout groups place them and compares the resulting
// rectangles with values worked out by hand. The panel helper sits at the world's origin with y
// growing upwards, so the first row of a 400-high panel has the largest y. Some tests rebuild at
// once; others step a frame to check that the engine updates layouts by itself. Sizes flow up from
// children to groups and fitters, and positions flow back down, which is what the nested tests
// check.
class LayoutGroupTest : public testing::UiTest {
protected:
    // A 600 x 400 panel at the screen's bottom-left corner: world coordinates equal panel coordinates.
    GameObject* panel(Vec2 size = {600.0f, 400.0f}) {
        return createElement("Panel", &canvas()->gameObject(), ElementOptions::at({0, 0}, {0, 0}, size));
    }
    // The centre anchors are just a start: a group places the children itself. Names restart at
    // Child0 on every call, so a second call on one parent repeats them.
    std::vector<GameObject*> children(GameObject* parent, int count, Vec2 size = {50.0f, 20.0f}) {
        std::vector<GameObject*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(createElement("Child" + std::to_string(i), parent,
                                        ElementOptions::at({0.5f, 0.5f}, {}, size)));
        return out;
    }
    static Rect world(GameObject* o) { return rectOf(*o)->worldRect(); }
};

TEST_F(LayoutGroupTest, GridOfSixBySixCells) {
    GameObject* board = panel({624.0f, 624.0f});
    auto* grid = board->addComponent<GridLayoutGroup>();
    grid->setCellSize({100.0f, 100.0f});
    grid->setSpacing({4.0f, 4.0f});
    grid->setPadding({2.0f, 2.0f, 2.0f, 2.0f});
    grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(6);
    const auto cells = children(board, 36);
    grid->rebuildNow();
    for (int i = 0; i < 36; ++i) {
        SCOPED_TRACE(i);
        const int column = i % 6;
        const int row = i / 6;
        // Cells run left to right, then down. Cell 7 is column 1, row 1: x = 2 + 104 = 106 and y =
        // 624 - 2 - 100 - 104 = 418.
        expectRect(world(cells[static_cast<size_t>(i)]),
                   {2.0f + 104.0f * static_cast<float>(column),
                    624.0f - 2.0f - 100.0f - 104.0f * static_cast<float>(row), 100.0f, 100.0f});
    }
    // Padding, six cells and five gaps.
    EXPECT_FLOAT_EQ(grid->layoutPreferred(0), 624.0f);
    // 2 + 2 + 6 * 100 + 5 * 4 = 624, the panel's own size.
    EXPECT_FLOAT_EQ(grid->layoutPreferred(1), 624.0f);
}

TEST_F(LayoutGroupTest, GridCornersAxesAndFlexibleColumns) {
    GameObject* board = panel({330.0f, 400.0f});
    auto* grid = board->addComponent<GridLayoutGroup>();
    grid->setCellSize({100.0f, 50.0f});
    grid->setSpacing({10.0f, 0.0f});
    const auto cells = children(board, 4);
    grid->rebuildNow();
    // Three columns fit 330 units (100 + 10 + 100 + 10 + 100).
    expectRect(world(cells[2]), {220, 350, 100, 50});
    // The fourth cell starts a second row, one cell height lower: 400 - 50 - 50 = 300.
    expectRect(world(cells[3]), {0, 300, 100, 50});

    grid->setStartCorner(GridLayoutGroup::Corner::LowerRight);
    grid->setStartAxis(Axis::Vertical);
    grid->setConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid->setConstraintCount(2);
    grid->rebuildNow();
    // Filled column by column from the lower right: 2 rows, 2 columns used.
    expectRect(world(cells[0]), {110, 300, 100, 50});
    // The second cell goes up from the first and the third starts the column to the left. The
    // block in use, 210 x 100, stays at the panel's upper left; the start corner changes the order
    // within it, not its place.
    expectRect(world(cells[1]), {110, 350, 100, 50});
    expectRect(world(cells[2]), {0, 300, 100, 50});
}

TEST_F(LayoutGroupTest, VerticalColumnWithPaddingSpacingAndAlignment) {
    GameObject* list = panel();
    auto* column = list->addComponent<VerticalLayoutGroup>();
    // The third value is the top padding and the fourth the bottom one, as the rectangles below
    // show.
    column->setPadding({10.0f, 10.0f, 20.0f, 0.0f});
    column->setSpacing(5.0f);
    column->setChildForceExpandWidth(false);
    column->setChildForceExpandHeight(false);
    column->setChildAlignment(Alignment::UpperCenter);
    const auto rows = children(list, 3);
    column->rebuildNow();
    // y is 400 - 20 padding - 20 height = 360, and each further row lies 25 lower. x is centred
    // between the side paddings: 10 + (580 - 50) / 2 = 275.
    expectRect(world(rows[0]), {275, 360, 50, 20});
    expectRect(world(rows[1]), {275, 335, 50, 20});
    expectRect(world(rows[2]), {275, 310, 50, 20});
    EXPECT_FLOAT_EQ(column->layoutPreferred(1), 20.0f + 3 * 20.0f + 2 * 5.0f);

    column->setChildAlignment(Alignment::LowerRight);
    column->rebuildNow();
    // The stack moves as a whole, so its last row touches the bottom, and x is 600 - 10 - 50 =
    // 540.
    expectRect(world(rows[2]), {540, 0, 50, 20});
}

TEST_F(LayoutGroupTest, RowControllingSizesSharesTheSpaceByFlexibility) {
    GameObject* bar = panel({300.0f, 40.0f});
    auto* row = bar->addComponent<HorizontalLayoutGroup>();
    row->setChildControlWidth(true);
    row->setChildControlHeight(true);
    // Force expansion shares spare width even among children that ask for none; it is off so that
    // the flexible widths alone decide.
    row->setChildForceExpandWidth(false);
    row->setSpacing(10.0f);
    const auto items = children(bar, 3);
    auto* fixed = items[0]->addComponent<LayoutElement>();
    fixed->setPreferredWidth(60.0f);
    auto* grow = items[1]->addComponent<LayoutElement>();
    grow->setPreferredWidth(40.0f);
    grow->setFlexibleWidth(1.0f);
    auto* growMore = items[2]->addComponent<LayoutElement>();
    growMore->setPreferredWidth(40.0f);
    growMore->setFlexibleWidth(3.0f);
    row->rebuildNow();
    // 300 - 140 preferred - 20 spacing = 140 spare, shared 1 : 3.
    expectRect(world(items[0]), {0, 0, 60, 40});
    // The spare 140 splits into 35 and 105, giving widths of 40 + 35 = 75 and 40 + 105 = 145. The
    // last item then ends at 155 + 145 = 300, the panel's edge.
    expectRect(world(items[1]), {70, 0, 75, 40});
    expectRect(world(items[2]), {155, 0, 145, 40});
}

TEST_F(LayoutGroupTest, ForceExpandSharesSpareSpaceBetweenFixedChildren) {
    GameObject* bar = panel({300.0f, 40.0f});
    auto* row = bar->addComponent<HorizontalLayoutGroup>();
    const auto items = children(bar, 3);
    // The spare 300 - 150 = 150 adds 50 to each slot, so slots start at 0, 100 and 200. The
    // children's sizes are not controlled, so they stay 50 x 20, at the top of the 40-high bar.
    row->rebuildNow();
    // Each child keeps its 50 width, centred in a 100-wide slot (alignment upper left within its slot: left).
    expectRect(world(items[0]), {0, 20, 50, 20});
    expectRect(world(items[1]), {100, 20, 50, 20});
    expectRect(world(items[2]), {200, 20, 50, 20});
}

TEST_F(LayoutGroupTest, InactiveAndIgnoredChildrenAreSkipped) {
    GameObject* list = panel();
    auto* column = list->addComponent<VerticalLayoutGroup>();
    column->setChildForceExpandHeight(false);
    const auto rows = children(list, 3);
    rows[0]->setActive(false);
    rows[1]->addComponent<LayoutElement>()->setIgnoreLayout(true);
    column->rebuildNow();
    EXPECT_EQ(column->layoutChildren().size(), 1u);
    // The one remaining row touches the panel's top: skipped children leave no gap behind.
    EXPECT_FLOAT_EQ(world(rows[2]).yMax(), 400.0f);
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsWithItsRows) {
    GameObject* content =
        createElement("Content", &canvas()->gameObject(), {{0, 1}, {1, 1}, {0.5f, 1.0f}, {}, {0, 0}});
    auto* column = content->addComponent<VerticalLayoutGroup>();
    column->setSpacing(10.0f);
    column->setChildForceExpandHeight(false);
    // The content is created with no height of its own, so the heights checked below come from
    // this fitter: 150 for four rows, then 190 for five.
    content->addComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    children(content, 4, {100.0f, 30.0f});
    engine.step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(rectOf(*content)->size().y, 4 * 30.0f + 3 * 10.0f);
    children(content, 1, {100.0f, 30.0f});
    engine.step(1.0 / 60.0);  // layouts follow a new child by the end of the frame
    EXPECT_FLOAT_EQ(rectOf(*content)->size().y, 5 * 30.0f + 4 * 10.0f);
}

TEST_F(LayoutGroupTest, MovedChildrenStayUntilTheLayoutChanges) {
    GameObject* list = panel();
    auto* column = list->addComponent<VerticalLayoutGroup>();
    column->setChildForceExpandHeight(false);
    const auto rows = children(list, 2);
    engine.step(1.0 / 60.0);
    // Read after the first step, which is what places the rows.
    const Vec2 placed = rectOf(*rows[0])->anchoredPosition();
    // A show animation slides the row; the unchanged layout leaves it where the animation put it.
    rectOf(*rows[0])->setAnchoredPosition(placed + Vec2{300.0f, 0.0f});
    engine.step(1.0 / 60.0);
    EXPECT_EQ(rectOf(*rows[0])->anchoredPosition(), (placed + Vec2{300.0f, 0.0f}));
    // A new row changes the layout: every row is placed again.
    children(list, 1);
    engine.step(1.0 / 60.0);
    // The first row loses its 300-unit offset although only a new last row was added: a changed
    // layout places all its children, not just the new one.
    EXPECT_EQ(rectOf(*rows[0])->anchoredPosition(), placed);
}

TEST_F(LayoutGroupTest, NestedGroupsSettleInOneRebuild) {
    GameObject* outer = panel({400.0f, 400.0f});
    auto* column = outer->addComponent<VerticalLayoutGroup>();
    column->setChildControlWidth(true);
    column->setChildControlHeight(true);
    column->setChildForceExpandHeight(false);
    GameObject* rowObject = createElement("Row", outer);
    auto* row = rowObject->addComponent<HorizontalLayoutGroup>();
    row->setPadding({0, 0, 5, 5});
    row->setChildForceExpandHeight(false);  // else the row asks for all the spare height
    children(rowObject, 2, {50.0f, 70.0f});
    // The rebuild starts at the outer panel, but the column needs the inner row's height first: 70
    // for its children plus 5 + 5 padding = 80. One call must settle both, leaving the row at 400
    // - 80 = 320.
    rebuildLayoutNow(*rectOf(*outer));
    EXPECT_FLOAT_EQ(rectOf(*rowObject)->size().y, 80.0f);
    expectRect(world(rowObject), {0, 320, 400, 80});
}

TEST_F(LayoutGroupTest, RebuildingACardReachesTheAncestorsItChanges) {
    GameObject* content =
        createElement("Content", &canvas()->gameObject(), {{0, 1}, {1, 1}, {0.5f, 1.0f}, {}, {0, 0}});
    auto* column = content->addComponent<VerticalLayoutGroup>();
    // Lets a card take the height its own row asks for; this is how a change inside a card reaches
    // the column.
    column->setChildControlHeight(true);
    column->setChildForceExpandHeight(false);
    content->addComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    std::vector<GameObject*> cards;
    for (int i = 0; i < 3; ++i) {
        GameObject* card = createElement("Card" + std::to_string(i), content);
        auto* row = card->addComponent<HorizontalLayoutGroup>();
        row->setChildForceExpandHeight(false);
        children(card, 2, {50.0f, 40.0f});
        cards.push_back(card);
    }
    engine.step(1.0 / 60.0);
    // Three cards of 40 with no spacing. ASSERT, because the later heights are judged against this
    // start.
    ASSERT_FLOAT_EQ(rectOf(*content)->size().y, 120.0f);

    // Unchanged: the rebuild leaves the column and the other cards as they are.
    rebuildLayoutNow(*rectOf(*cards[0]));
    EXPECT_FLOAT_EQ(rectOf(*content)->size().y, 120.0f);

    // A taller first card: the column grows and places the cards below it again, at once.
    rectOf(cards[0]->transform().child(0)->gameObject())->setSizeDelta({50.0f, 100.0f});
    // Called on the card, not on the content, so the change has to travel upwards: the card grows
    // to 100 and the content to 100 + 40 + 40 = 180 without a frame step.
    rebuildLayoutNow(*rectOf(*cards[0]));
    EXPECT_FLOAT_EQ(rectOf(*cards[0])->size().y, 100.0f);
    EXPECT_FLOAT_EQ(rectOf(*content)->size().y, 180.0f);
    // The second card's top edge meets the first one's bottom edge, so it was moved down by the
    // same rebuild.
    EXPECT_FLOAT_EQ(world(cards[1]).y + world(cards[1]).height, world(cards[0]).y);
}

}  // namespace
}  // namespace engine::ui
