// Edge setters of an interface element move one edge against its anchor and keep the others.
#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"
#include "game/core/RectTransformExtensions.h"

namespace {

using namespace engine::ui;

// The four edge setters are applied in turn to a stretched element, and its world rectangle and
// offsets are compared with the area it filled at first.
class RectTransformExtensionsTest : public engine::ui::testing::UiTest {};

TEST_F(RectTransformExtensionsTest, EachSetterMovesOneEdge) {
    Canvas* root = canvas();
    RectTransform& r = *rectOf(*createElement("E", &root->gameObject(), ElementOptions::stretch()));
    // Taken before the first setter, while the element still fills its parent.
    const Rect parent = r.worldRect();

    RectTransformExtensions::SetRight(r, 20.0f);
    EXPECT_FLOAT_EQ(r.worldRect().xMax(), parent.xMax() - 20.0f);
    RectTransformExtensions::SetLeft(r, 10.0f);
    RectTransformExtensions::SetTop(r, 30.0f);
    RectTransformExtensions::SetBottom(r, 40.0f);

    // The width loses 10 + 20 and the height 30 + 40; only the left and bottom insets move the
    // origin.
    engine::ui::testing::expectRect(
        r.worldRect(), {parent.x + 10.0f, parent.y + 40.0f, parent.width - 30.0f, parent.height - 70.0f});
    EXPECT_EQ(r.offsetMin(), (engine::Vec2{10.0f, 40.0f}));
    // Right and top insets are stored negated, since they point back from the anchor.
    EXPECT_EQ(r.offsetMax(), (engine::Vec2{-20.0f, -30.0f}));
}

}  // namespace
