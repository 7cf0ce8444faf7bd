// Holes in overlays: fitted over a target, the overlay draws around the hole and a tap in the hole reaches
// the control below; the hole follows a moving target when asked.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/DrawPass.h"
#include "engine/ui/Image.h"
#include "engine/ui/Unmask.h"

namespace engine::ui {
namespace {

class UnmaskTest : public testing::UiTest {};

TEST_F(UnmaskTest, OverlayWithAHoleLetsTheHighlightedControlBeTapped) {
    Canvas* screen = canvas("Screen", 0);
    Button* target =
        createButton("Play", &screen->gameObject(), ElementOptions::at({0, 0}, {100, 200}, {120, 60}));
    Button* other =
        createButton("Shop", &screen->gameObject(), ElementOptions::at({0, 0}, {400, 200}, {120, 60}));
    int plays = 0;
    int shops = 0;
    target->onClick().addListener([&] { ++plays; });
    other->onClick().addListener([&] { ++shops; });

    Canvas* tutorial = canvas("Tutorial", 1000);
    Image* dim = createImage("Dim", &tutorial->gameObject(), ElementOptions::stretch());
    dim->setColor(Color{0.0f, 0.0f, 0.0f, 0.7f});
    auto* hole = createElement("Hole", &dim->gameObject())->addComponent<Unmask>();
    hole->setFitTarget(rectOf(target->gameObject()));

    EXPECT_TRUE(driver.click("Play"));
    EXPECT_FALSE(driver.click("Shop"));
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(shops, 0);

    DrawList list;
    FrameRenderer::main().buildFrame(engine.world(), {640, 1280}, list);
    int dimPieces = 0;
    for (const DrawCommand& c : list.commands())
        if (c.op == DrawOp::Sprite && c.color.a == 0.7f) ++dimPieces;
    EXPECT_EQ(dimPieces, 4);

    // Following the target: the hole moves with it.
    hole->setFitOnLateUpdate(true);
    rectOf(target->gameObject())->setAnchoredPosition({400, 600});
    driver.frames(1);
    EXPECT_TRUE(driver.click("Play"));
    EXPECT_EQ(plays, 2);

    hole->gameObject().setActive(false);
    EXPECT_FALSE(driver.click("Play"));
    EXPECT_EQ(dim->hole(), nullptr);
}

}  // namespace
}  // namespace engine::ui
