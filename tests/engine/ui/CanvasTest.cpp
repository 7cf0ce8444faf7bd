// Canvases: the scaler's factor, fitting the screen, pass order by sorting order, and drawing a tree into
// the frame (tree order, group alpha, masks as clips, nested canvases in their own pass).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/DrawPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace engine::ui {
namespace {

using testing::expectRect;

// Builds UI trees, draws them through the main FrameRenderer and compares the recorded draw
// commands with expected orders, rectangles and alphas. The fixture's tests share one DrawList:
// frame() fills it, and spriteOrder() and the direct looks at its commands read what the latest
// frame() left there. A change to a canvas therefore shows in the list after another frame(),
// while Canvas::passesTopFirst() and Canvas::all() are asked directly. Expected numbers assume a
// 640 x 1280 screen at scale 1 unless a test sets another size. UiSystem::prepare() comes before
// checks of a canvas fitted to the screen or of the renderer's pass count.
class CanvasTest : public testing::UiTest {
protected:
    // The frame as the renderer would draw it.
    const DrawList& frame(int width = 640, int height = 1280) {
        // The expected lists hold no entries from an earlier call, so each build has to replace
        // what the list held before.
        FrameRenderer::main().buildFrame(engine.world(), {width, height}, list);
        return list;
    }
    // Picks the Sprite commands out in list order and drops texts and clips. List order is
    // painting order, so the last name is the picture on top. Call frame() first, or the names are
    // those of the previous frame.
    std::vector<std::string> spriteOrder() {
        std::vector<std::string> out;
        for (const DrawCommand& c : list.commands())
            if (c.op == DrawOp::Sprite) out.emplace_back(list.string(c));
        return out;
    }
    // Tests take references into this list, such as the last command or its sprite options, and
    // finish with them before the next frame() refills it.
    DrawList list;
};

// One row of the scaler table: a screen size, the match value (0 follows the width, 1 the height)
// and the scale expected against a 640 x 1280 reference.
struct ScaleCase {
    float width;
    float height;
    float match;
    float expected;
};

TEST(CanvasScalerTest, ScaleBlendsWidthAndHeightRatios) {
    const ScaleCase cases[] = {
        {640, 1280, 0.0f, 1.0f},       {1080, 1920, 0.0f, 1.6875f}, {1080, 1920, 1.0f, 1.5f},
        {1080, 1920, 0.5f, 1.590990f}, {720, 1440, 0.0f, 1.125f},   {1536, 2048, 1.0f, 1.6f},
        {320, 640, 0.5f, 0.5f},        {0, 1280, 0.0f, 1.0f},
    };
    CanvasScaler scaler;
    scaler.setScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.setReferenceResolution({640.0f, 1280.0f});
    for (const ScaleCase& c : cases) {
        scaler.setMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.scaleFor(c.width, c.height), c.expected, 1e-4f) << c.width << "x" << c.height;
    }
    // In constant mode the screen size plays no part: 100 x 100 gives the factor 2 itself. The
    // negative factor that follows must leave that 2 in place.
    scaler.setScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.setConstantScaleFactor(2.0f);
    EXPECT_FLOAT_EQ(scaler.scaleFor(100, 100), 2.0f);
    scaler.setConstantScaleFactor(-1.0f);  // refused
    EXPECT_FLOAT_EQ(scaler.scaleFor(100, 100), 2.0f);
}

// Matching the height gives scale 1920 / 1280 = 1.5. The canvas then measures 1080 / 1.5 = 720 by
// 1920 / 1.5 = 1280 units, so the height stays at the reference and the width grows past 640. Its
// world rectangle is in pixels again and covers the full 1080 x 1920.
TEST_F(CanvasTest, RootCanvasCoversTheScreenInReferenceUnits) {
    Screen::setSize(1080, 1920);
    CanvasOptions options;
    options.matchWidthOrHeight = 1.0f;
    Canvas* root = createCanvas("Root", options);
    // Fits the canvas to the screen; the factor and sizes below are read after this step.
    UiSystem::prepare();
    EXPECT_FLOAT_EQ(root->scaleFactor(), 1.5f);
    EXPECT_NEAR(root->rectTransform().size().x, 720.0f, 1e-3f);
    EXPECT_NEAR(root->rectTransform().size().y, 1280.0f, 1e-3f);
    expectRect(root->rectTransform().worldRect(), {0, 0, 1080, 1920}, 0.05f);
}

// The list runs from top to bottom, the reverse of drawing. A and C share order 10, and C
// registered later, so it lies above A and is listed before it. A new order or a deactivated
// object must show at once: no frame or prepare() stands between the change and the check.
TEST_F(CanvasTest, PassesAreOrderedBySortingOrderThenRegistration) {
    Canvas* a = canvas("A", 10);
    Canvas* b = canvas("B", 500);
    Canvas* c = canvas("C", 10);
    EXPECT_EQ(Canvas::passesTopFirst(), (std::vector<Canvas*>{b, c, a}));
    a->setSortingOrder(600);
    EXPECT_EQ(Canvas::passesTopFirst(), (std::vector<Canvas*>{a, b, c}));
    b->gameObject().setActive(false);
    EXPECT_EQ(Canvas::passesTopFirst(), (std::vector<Canvas*>{a, c}));
}

// Runs a plain vector, the model, beside Canvas::all() and compares the two. Leaving must keep the
// order of those who stay, and coming back must append. Of 150 canvases 100 are deactivated, one
// is disabled and one destroyed, which leaves 48 at the first comparison.
TEST_F(CanvasTest, LiveCanvasesStayListedInJoinOrderWhileOthersComeAndGoInAnyOrder) {
    std::vector<Canvas*> made;
    for (int i = 0; i < 150; ++i) {
        std::string name = "C";
        name += std::to_string(i);
        made.push_back(canvas(name.c_str(), i));
    }
    std::vector<Canvas*> model = made;
    auto expectModel = [&](const char* step) {
        SCOPED_TRACE(step);
        std::vector<Canvas*> listed;
        // Counts just the canvases this test made, so others that happen to be alive cannot upset
        // the comparison.
        for (Canvas* c : Canvas::all())
            if (std::find(made.begin(), made.end(), c) != made.end()) listed.push_back(c);
        EXPECT_EQ(listed, model);
    };
    // Enough leave to close the holes on the way; one is disabled, one destroyed.
    for (size_t step = 0; step < 100; ++step) {
        // The stride of 11 spreads the leavers over the list and wraps as it shrinks: step 12
        // takes index 132 of 138, step 13 takes 143 % 137 = 6. Holes so appear at the front, in
        // the middle and near the end.
        Canvas* leaving = model[(step * 11) % model.size()];
        leaving->gameObject().setActive(false);
        model.erase(std::find(model.begin(), model.end(), leaving));
    }
    // The disabled canvas keeps its object active, so it tests the component's own switch apart
    // from the object's.
    Canvas* off = model[1];
    off->setEnabled(false);
    model.erase(model.begin() + 1);
    // Index 3 counts in the model after the disabled canvas was erased from it. The destroyed
    // canvas must also leave made, because the loop below calls into the canvases it finds there.
    destroyImmediate(&model[3]->gameObject());
    made.erase(std::find(made.begin(), made.end(), model[3]));
    model.erase(model.begin() + 3);
    expectModel("after leaving");
    // Back at the end, in the order they come back; a second enable adds nothing.
    for (size_t i = 1; i < made.size(); i += 3) {
        // Skips those still listed, which would otherwise enter the model twice, and the disabled
        // one, whose object is already active: setActive(true) would not bring it back. It returns
        // last, through setEnabled(true).
        if (made[i] == off || std::find(model.begin(), model.end(), made[i]) != model.end()) continue;
        made[i]->gameObject().setActive(true);
        made[i]->gameObject().setActive(true);
        model.push_back(made[i]);
    }
    off->setEnabled(true);
    model.push_back(off);
    expectModel("some back");
}

// Top is created before anything in Low, yet must be drawn last, since sorting order ranks before
// creation. Within one canvas a parent is painted before its child.
TEST_F(CanvasTest, DrawsTreesInOrderWithSurfaceCoordinates) {
    Canvas* low = canvas("Low", 0);
    Canvas* high = canvas("High", 100);
    createImage("Top", &high->gameObject(), ElementOptions::at({0, 1}, {10, -20}, {100, 50}), "Sprites/top");
    GameObject* panel =
        &createImage("Panel", &low->gameObject(), ElementOptions::stretch(), "Sprites/panel")->gameObject();
    createImage("Child", panel, ElementOptions::at({0.5f, 0.5f}, {}, {10, 10}), "Sprites/child");
    frame();
    EXPECT_EQ(spriteOrder(), (std::vector<std::string>{"Sprites/panel", "Sprites/child", "Sprites/top"}));
    // High has the greater order and holds a single image, so the last command is Top. Its offset
    // of -20 from the upper edge, with y pointing up in the UI, becomes y = 20 on the surface,
    // where y grows downwards.
    const DrawCommand& top = list.commands().back();
    EXPECT_EQ(top.rect, (RectF{10.0f, 20.0f, 100.0f, 50.0f}));  // origin top-left on the surface
}

// The image's final alpha is 0.5 * 0.5 * 0.8 = 0.2: both groups above it times its own colour.
// groupAlpha() leaves the colour out and returns 0.25.
TEST_F(CanvasTest, GroupAlphaMultipliesDownAndHiddenGroupsDrawNothing) {
    Canvas* root = canvas();
    GameObject* panel = createElement("Panel", &root->gameObject(), ElementOptions::stretch());
    auto* group = panel->addComponent<CanvasGroup>();
    group->setAlpha(0.5f);
    GameObject* inner = createElement("Inner", panel, ElementOptions::stretch());
    inner->addComponent<CanvasGroup>()->setAlpha(0.5f);
    Image* image = createImage("Image", inner, ElementOptions::stretch(), "Sprites/x");
    image->setColor(Color{1.0f, 1.0f, 1.0f, 0.8f});
    frame();
    // Stops the test if nothing was drawn, because back() on an empty list is undefined.
    ASSERT_EQ(spriteOrder().size(), 1u);
    EXPECT_NEAR(list.commands().back().color.a, 0.2f, 1e-6f);
    EXPECT_NEAR(groupAlpha(image->gameObject()), 0.25f, 1e-6f);

    // Zero on the outer group is enough to drop the image, whatever the inner group says; no
    // command with alpha 0 is recorded.
    group->setAlpha(0.0f);
    frame();
    EXPECT_TRUE(spriteOrder().empty());
}

// The image is 300 units wide and high in a view of 100, so it reaches past the mask and is still
// drawn as one sprite, between the clip's push and pop. A missing pop would let the clip reach
// whatever is drawn later.
TEST_F(CanvasTest, MasksClipTheirSubtree) {
    Canvas* root = canvas();
    GameObject* view =
        createElement("View", &root->gameObject(), ElementOptions::at({0, 0}, {0, 0}, {100, 100}));
    view->addComponent<RectMask>();
    createImage("Inside", view, ElementOptions::at({0, 0}, {}, {300, 300}), "Sprites/big");
    frame();
    std::vector<DrawOp> ops;
    for (const DrawCommand& c : list.commands())
        ops.push_back(c.op);
    EXPECT_EQ(ops, (std::vector<DrawOp>{DrawOp::PushClip, DrawOp::Sprite, DrawOp::PopClip}));
    // The view sits in the lower-left corner. Measured from the top of the surface, its upper edge
    // is at 1280 - 100 = 1180.
    EXPECT_EQ(list.commands().front().rect, (RectF{0.0f, 1180.0f, 100.0f, 100.0f}));
}

// Without a canvas of its own the popup belongs to Back and is painted with it, under Front. Given
// its own canvas that overrides sorting, at 20 against Front's 10, the same subtree moves above
// Front.
TEST_F(CanvasTest, NestedCanvasWithOverrideSortingDrawsInItsOwnPass) {
    Canvas* back = canvas("Back", 0);
    Canvas* front = canvas("Front", 10);
    createImage("FrontImage", &front->gameObject(), ElementOptions::stretch(), "Sprites/front");
    GameObject* popup = createElement("Popup", &back->gameObject(), ElementOptions::stretch());
    createImage("PopupImage", popup, ElementOptions::stretch(), "Sprites/popup");
    frame();
    EXPECT_EQ(spriteOrder(), (std::vector<std::string>{"Sprites/popup", "Sprites/front"}));

    auto* nested = popup->addComponent<Canvas>();
    // Asks for the nested canvas to be sorted by its own order instead of drawing within its
    // parent's pass.
    nested->setOverrideSorting(true);
    nested->setSortingOrder(20);
    frame();
    EXPECT_EQ(spriteOrder(), (std::vector<std::string>{"Sprites/front", "Sprites/popup"}));
}

// While the hand-made root canvas still has its initial render mode, 400 puts it on top of the
// orders -5 and 100. In world space its order counts only among world canvases, so even 5000
// leaves it beneath Low at -5. Each step checks the drawing order and passesTopFirst(), which must
// stay the reverse of each other.
TEST_F(CanvasTest, WorldCanvasesDrawAndTakePointersBeneathEveryScreenCanvasWhateverTheirOrder) {
    Canvas* popup = canvas("Popup", 100);
    createImage("Image", &popup->gameObject(), ElementOptions::stretch(), "Sprites/popup");
    GameObject* object = createElement("World", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {100, 100}));
    auto* world = object->addComponent<Canvas>();
    world->setSortingOrder(400);
    createImage("Image", object, ElementOptions::stretch(), "Sprites/world");
    Canvas* low = canvas("Low", -5);
    createImage("Image", &low->gameObject(), ElementOptions::stretch(), "Sprites/low");
    UiSystem::prepare();
    frame();
    ASSERT_EQ(spriteOrder(), (std::vector<std::string>{"Sprites/low", "Sprites/popup", "Sprites/world"}));

    // Turned into a world canvas after its pass was registered, and again when its order changes.
    world->setRenderMode(RenderMode::WorldSpace);
    UiSystem::prepare();
    frame();
    EXPECT_EQ(spriteOrder(), (std::vector<std::string>{"Sprites/world", "Sprites/low", "Sprites/popup"}));
    EXPECT_EQ(Canvas::passesTopFirst(), (std::vector<Canvas*>{popup, low, world}));
    // No prepare() follows here, so the new order has to reach the renderer by the time of the
    // next frame() without one.
    world->setSortingOrder(5000);
    frame();
    EXPECT_EQ(spriteOrder(), (std::vector<std::string>{"Sprites/world", "Sprites/low", "Sprites/popup"}));
    EXPECT_EQ(Canvas::passesTopFirst(), (std::vector<Canvas*>{popup, low, world}));
}

// Follows one world canvas from the root to a place under another and back. Under B, A is drawn as
// part of B's tree, after B's own image, though its order 0 is lower than B's 10. Back at the root
// it is sorted by its own order again and comes first.
TEST_F(CanvasTest, AWorldCanvasMovedUnderAnotherDrawsInItsPassAndRegainsItsOwnAtTheRoot) {
    // Builds a root world canvas holding one image, so each canvas can be recognised by its sprite
    // name.
    auto worldCanvas = [](const char* name, int32_t order, const char* sprite) {
        GameObject* object = createElement(name, nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {100, 100}));
        auto* canvas = object->addComponent<Canvas>();
        canvas->setRenderMode(RenderMode::WorldSpace);
        canvas->setSortingOrder(order);
        createImage("Image", object, ElementOptions::stretch(), sprite);
        return canvas;
    };
    Canvas* a = worldCanvas("A", 0, "Sprites/a");
    Canvas* b = worldCanvas("B", 10, "Sprites/b");
    UiSystem::prepare();
    // The count is taken as a baseline and later checks are relative to it, so passes from
    // elsewhere in the engine do not matter.
    const size_t passes = FrameRenderer::main().passCount();
    frame();
    EXPECT_EQ(spriteOrder(), (std::vector<std::string>{"Sprites/a", "Sprites/b"}));

    a->transform().setParent(&b->transform(), false);
    // Drawn before prepare() on purpose: the picture must be right in the very next frame, while
    // the pass count is read after prepare() has run.
    frame();
    EXPECT_EQ(spriteOrder(), (std::vector<std::string>{"Sprites/b", "Sprites/a"}));
    UiSystem::prepare();
    EXPECT_EQ(FrameRenderer::main().passCount(), passes - 1);

    a->transform().setParent(nullptr, false);
    UiSystem::prepare();
    EXPECT_EQ(FrameRenderer::main().passCount(), passes);
    frame();
    EXPECT_EQ(spriteOrder(), (std::vector<std::string>{"Sprites/a", "Sprites/b"}));
}

// Carries four world canvases through disabling, reordering, a change of render mode and
// destruction. Each step starts from the order the previous one left, so a step moved or removed
// changes the later expectations. The rule throughout: lower orders first, and within one order
// the canvas that joined last is drawn last, on top.
TEST_F(CanvasTest, WorldCanvasesOfOneOrderDrawInTheOrderTheyJoinedWithLeaversAndComersInTheirPlace) {
    auto worldCanvas = [](const char* name, int32_t order) {
        // The sprite takes its name from the canvas, so the expected lists below read as canvas
        // names.
        GameObject* object = createElement(name, nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {100, 100}));
        auto* canvas = object->addComponent<Canvas>();
        canvas->setRenderMode(RenderMode::WorldSpace);
        canvas->setSortingOrder(order);
        createImage("Image", object, ElementOptions::stretch(), std::string("Sprites/") + name);
        return canvas;
    };
    Canvas* a = worldCanvas("a", 7);
    Canvas* b = worldCanvas("b", 7);
    Canvas* c = worldCanvas("c", 7);
    Canvas* low = worldCanvas("low", 3);
    UiSystem::prepare();
    // World canvases of one order share a pass: a, b and c at 7 and low at 3 make two here. At the
    // end c alone is left, at order 1, which makes one, hence passes - 1; a pass per canvas would
    // give passes - 3.
    const size_t passes = FrameRenderer::main().passCount();
    frame();
    EXPECT_EQ(spriteOrder(),
              (std::vector<std::string>{"Sprites/low", "Sprites/a", "Sprites/b", "Sprites/c"}));
    EXPECT_EQ(Canvas::passesTopFirst(), (std::vector<Canvas*>{c, b, a, low}));

    // Off and on again, a canvas comes last among its order; one that leaves leaves no gap.
    a->setEnabled(false);
    frame();
    EXPECT_EQ(spriteOrder(), (std::vector<std::string>{"Sprites/low", "Sprites/b", "Sprites/c"}));
    a->setEnabled(true);
    UiSystem::prepare();
    frame();
    EXPECT_EQ(spriteOrder(),
              (std::vector<std::string>{"Sprites/low", "Sprites/b", "Sprites/c", "Sprites/a"}));
    EXPECT_EQ(Canvas::passesTopFirst(), (std::vector<Canvas*>{a, c, b, low}));

    // Moved to another order, it comes last there; the same order again changes nothing.
    b->setSortingOrder(3);
    c->setSortingOrder(7);
    frame();
    EXPECT_EQ(spriteOrder(),
              (std::vector<std::string>{"Sprites/low", "Sprites/b", "Sprites/c", "Sprites/a"}));
    EXPECT_EQ(Canvas::passesTopFirst(), (std::vector<Canvas*>{a, c, b, low}));
    // Setting low to the order it already has must not count as joining again, or it would fall
    // behind b, which came to order 3 later.
    low->setSortingOrder(3);
    c->setSortingOrder(1);
    frame();
    EXPECT_EQ(spriteOrder(),
              (std::vector<std::string>{"Sprites/c", "Sprites/low", "Sprites/b", "Sprites/a"}));

    // A screen canvas again, it draws above every world canvas; back in the world, last of its order.
    a->setRenderMode(RenderMode::ScreenSpaceOverlay);
    frame();
    EXPECT_EQ(spriteOrder().back(), "Sprites/a");
    a->setRenderMode(RenderMode::WorldSpace);
    // The canvas joins order 3 after low and b, so it is drawn after both, though it was created
    // first.
    a->setSortingOrder(3);
    frame();
    EXPECT_EQ(spriteOrder(),
              (std::vector<std::string>{"Sprites/c", "Sprites/low", "Sprites/b", "Sprites/a"}));

    // Destroyed canvases leave their order's pass, and an order left empty draws no pass.
    for (Canvas* gone : {a, b, low})
        destroyImmediate(&gone->gameObject());
    frame();
    EXPECT_EQ(spriteOrder(), (std::vector<std::string>{"Sprites/c"}));
    EXPECT_EQ(FrameRenderer::main().passCount(), passes - 1);
}

// The fill amount is stored whatever the image's type, but it reaches the draw options just for a
// filled image: 0.4 draws as 1.0 first and as 0.4 once the type is Filled.
TEST_F(CanvasTest, ImagesDrawTheirFillAndGreyOut) {
    Canvas* root = canvas();
    Image* bar = createImage("Bar", &root->gameObject(), ElementOptions::stretch(), "UI/bar");
    bar->setFillAmount(0.4f);  // only a filled image shows part of itself
    frame();
    EXPECT_FLOAT_EQ(list.spriteOptions(list.commands().back()).fillAmount, 1.0f);
    bar->setType(Image::Type::Filled);
    bar->setFillMethod(FillMethod::Radial);
    bar->setGrey(true);
    frame();
    const SpriteOptions& options = list.spriteOptions(list.commands().back());
    EXPECT_FLOAT_EQ(options.fillAmount, 0.4f);
    EXPECT_EQ(options.fillMethod, FillMethod::Radial);
    EXPECT_TRUE(options.grey);
    // A negative amount on a filled image must leave no sprite in the list at all, rather than one
    // with nothing to show.
    bar->setFillAmount(-1.0f);
    frame();
    EXPECT_TRUE(spriteOrder().empty());
}

// At scale 2 the font grows from 20 to 40 and the box from 200 x 40 to 400 x 80. Centred on (640,
// 1280) it starts at 640 - 200 = 440 and 1280 - 40 = 1240.
TEST_F(CanvasTest, TextsDrawAtTheirScaledFontSize) {
    Screen::setSize(1280, 2560);  // scale 2
    Canvas* root = canvas();
    Text* text =
        createText("Label", &root->gameObject(), "Hello", ElementOptions::at({0.5f, 0.5f}, {}, {200, 40}));
    text->setFontSize(20.0f);
    // The frame size has to follow Screen::setSize(); the defaults of frame() would still describe
    // a 640 x 1280 surface.
    frame(1280, 2560);
    const DrawCommand* drawn = list.findText("Hello");
    ASSERT_NE(drawn, nullptr);
    EXPECT_FLOAT_EQ(list.textStyle(*drawn).fontSize, 40.0f);
    EXPECT_EQ(drawn->rect, (RectF{440.0f, 1240.0f, 400.0f, 80.0f}));
}

// The width on the surface is 200 times the size of the angle's cosine: 60 and -60 degrees both
// give 100. At 120 degrees the cosine is -0.5, so the width is again 100 but the picture is seen
// from behind and flipped.
TEST_F(CanvasTest, ACardTurnedAboutItsVerticalAxisDrawsSquashedByTheCosine) {
    Canvas* root = canvas();
    Image* card = createImage("Card", &root->gameObject(), ElementOptions::at({0.5f, 0.5f}, {}, {200, 100}),
                              "Sprites/card");
    Text* label =
        createText("Label", &card->gameObject(), "Rank", ElementOptions::at({0.5f, 0.5f}, {}, {200, 40}));
    label->setFontSize(20.0f);
    struct Case {
        float degrees;
        float width;  // of the card on the surface, 0: not drawn
        bool flipped;
    } cases[] = {{0.0f, 200.0f, false},
                 {60.0f, 100.0f, false},
                 {-60.0f, 100.0f, false},
                 {90.0f, 0.0f, false},
                 {120.0f, 100.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        card->gameObject().transform().setLocalRotationY(c.degrees);
        frame();
        const std::vector<std::string> drawn = spriteOrder();
        const DrawCommand* text = list.findText("Rank");
        if (c.width == 0.0f) {
            // Edge-on: neither the picture nor the text is drawn.
            EXPECT_TRUE(drawn.empty());
            EXPECT_EQ(text, nullptr);
            continue;
        }
        // Ends the test before front() is used on a list without the card. The card is its label's
        // parent, so its command comes first.
        ASSERT_EQ(drawn, (std::vector<std::string>{"Sprites/card"}));
        const DrawCommand& picture = list.commands().front();
        EXPECT_NEAR(picture.rect.w, c.width, 0.01f);
        EXPECT_NEAR(picture.rect.h, 100.0f, 0.01f);
        EXPECT_NEAR(picture.rect.x + picture.rect.w * 0.5f, 320.0f, 0.01f);  // about its centre
        EXPECT_EQ(list.spriteOptions(picture).flipX, c.flipped);
        ASSERT_NE(text, nullptr);
        // Text is squashed through scaleX and keeps its font size of 20. The expected value is 0.5
        // at 120 degrees too, so a turned-away label does not show as a negative scale.
        EXPECT_NEAR(list.textStyle(*text).scaleX, c.width / 200.0f, 1e-4f);
        EXPECT_FLOAT_EQ(list.textStyle(*text).fontSize, 20.0f);
    }
    // A turn about the horizontal axis squashes up the screen instead.
    card->gameObject().transform().setLocalRotationY(0.0f);
    card->gameObject().transform().setLocalRotationX(60.0f);
    frame();
    EXPECT_NEAR(list.commands().front().rect.w, 200.0f, 0.01f);
    EXPECT_NEAR(list.commands().front().rect.h, 50.0f, 0.01f);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

// Half a turn about the holder's centre at x = 320 mirrors positions as well as pictures. Left
// goes from 320 - 80 = 240 to 400, and Deep from 320 + 30 + 20 = 370 to 270, although Inner
// between them has no turn of its own. Turning Deep by another 180 degrees about its own centre
// keeps it at 270 and cancels its flip.
TEST_F(CanvasTest, AHalfTurnAboutTheVerticalAxisDrawsTheWholeSubtreeMirrored) {
    Canvas* root = canvas();
    GameObject* holder =
        createElement("Holder", &root->gameObject(), ElementOptions::at({0.5f, 0.5f}, {}, {200, 200}));
    createImage("Left", holder, ElementOptions::at({0.5f, 0.5f}, {-80.0f, 0.0f}, {40, 60}), "Sprites/left");
    GameObject* inner =
        createElement("Inner", holder, ElementOptions::at({0.5f, 0.5f}, {30.0f, 10.0f}, {100, 100}));
    Image* deep =
        createImage("Deep", inner, ElementOptions::at({0.5f, 0.5f}, {20.0f, 0.0f}, {20, 20}), "Sprites/deep");
    // Centre x on the surface and whether the picture is flipped, per sprite.
    const auto placed = [this](const std::string& sprite) {
        for (const DrawCommand& c : list.commands())
            if (c.op == DrawOp::Sprite && list.string(c) == sprite)
                return std::pair<float, bool>{c.rect.x + c.rect.w * 0.5f, list.spriteOptions(c).flipX};
        // Reports a missing sprite by name and returns a dummy, because the lambda has to hand
        // back a pair and cannot end the test itself.
        ADD_FAILURE() << "no " << sprite;
        return std::pair<float, bool>{0.0f, false};
    };
    struct Case {
        float holderTurn;
        float deepTurn;
        float leftX, deepX;
        bool leftFlipped, deepFlipped;
    } cases[] = {
        {0.0f, 0.0f, 240.0f, 370.0f, false, false},
        {180.0f, 0.0f, 400.0f, 270.0f, true, true},
        // A second half turn inside turns that part back.
        {180.0f, 180.0f, 400.0f, 270.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holderTurn + c.deepTurn);
        // Both turns are set in each case, so no case depends on what the one before it left
        // behind.
        holder->transform().setLocalRotationY(c.holderTurn);
        deep->gameObject().transform().setLocalRotationY(c.deepTurn);
        frame();
        const auto [leftX, leftFlipped] = placed("Sprites/left");
        const auto [deepX, deepFlipped] = placed("Sprites/deep");
        EXPECT_NEAR(leftX, c.leftX, 0.01f);
        EXPECT_NEAR(deepX, c.deepX, 0.01f);
        EXPECT_EQ(leftFlipped, c.leftFlipped);
        EXPECT_EQ(deepFlipped, c.deepFlipped);
    }
}

}  // namespace
}  // namespace engine::ui
