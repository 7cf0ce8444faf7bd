// The frame composer: pass order and registration tokens, clips left open by a pass, the world pass
// (sprite sorting, visibility, camera mapping, rotation, flips and the flash colour) and the camera's
// post-process.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/effects/LightningPath.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Material.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// A pass that draws one marker rectangle whose width is its id.
DrawPass marker(float id) {
    // The id is captured by value, so the pass stays valid after this function has returned.
    return [id](DrawList& list, ScreenInfo) { list.fillRect({0, 0, id, 1}, Color::white()); };
}

// Picks up every filled rectangle, and particles and quads draw those too, so it suits only scenes
// without them.
std::vector<float> markers(const DrawList& list) {
    std::vector<float> ids;
    for (const DrawCommand& command : list.commands())
        if (command.op == DrawOp::FillRect) ids.push_back(command.rect.w);
    return ids;
}

// Copies the paths out of the list, so a result stays usable after the list is rebuilt for another
// frame.
std::vector<std::string> spritePaths(const DrawList& list) {
    std::vector<std::string> paths;
    for (const DrawCommand& command : list.commands())
        if (command.op == DrawOp::Sprite) paths.emplace_back(list.string(command));
    return paths;
}

// Shared setup: the engine owns the world, the frame renderer holds the registered passes, and
// buildFrame() combines both into the list. The same list serves every frame of a test, so each
// build has to replace the previous contents. Tokens are locals of the tests and must be kept in a
// variable, because a pass lives only as long as its token.
class DrawPassTest : public ::testing::Test {
protected:
    Engine engine;
    FrameRenderer frames;
    DrawList list;
    // With the default camera size of 5, 1280 px cover 10 units, so one unit is 128 px. Many
    // expected numbers below rest on this.
    ScreenInfo screen{720, 1280};

    // The path doubles as the object's name, and the expected lists refer to sprites by it. A new
    // sprite measures one unit by one unit unless a test resizes it.
    SpriteRenderer* sprite(const std::string& path, Vec3 position, Transform* parent = nullptr) {
        GameObject* object = GameObject::create(path, parent);
        object->transform().setPosition(position);
        return object->addComponent<SpriteRenderer>(path);
    }
    // Sits at z -10 and looks towards positive z, so a sprite with a larger z is farther away.
    Camera* camera(Vec3 position = {0, 0, -10}) {
        GameObject* object = GameObject::create("Main Camera");
        object->transform().setPosition(position);
        return object->addComponent<Camera>();
    }
};

TEST_F(DrawPassTest, PassesDrawInKeyOrderThenRegistrationOrder) {
    PassToken a = frames.registerPass(5, marker(1));
    PassToken b = frames.registerPass(-1, marker(2));
    PassToken c = frames.registerPass(5, marker(3));
    PassToken d = frames.registerPass(0, marker(4));
    EXPECT_EQ(frames.passCount(), 4u);
    frames.buildFrame(engine.world(), screen, list);
    // Sorted by key -1, 0, 5, 5; the two passes at 5 keep the order in which they were registered.
    EXPECT_EQ(markers(list), (std::vector<float>{2, 4, 1, 3}));

    a.setSortKey(-5);  // a canvas whose sorting order changed
    // Changing a key counts as a new arrival at that key: c was registered before d, yet now draws
    // after it.
    c.setSortKey(0);   // goes after the pass already at 0
    frames.buildFrame(engine.world(), screen, list);
    EXPECT_EQ(markers(list), (std::vector<float>{1, 2, 4, 3}));
}

TEST_F(DrawPassTest, TokensUnregisterWhenResetOrDestroyed) {
    PassToken kept = frames.registerPass(0, marker(1));
    {
        PassToken gone = frames.registerPass(1, marker(2));
        EXPECT_TRUE(gone.registered());
    }
    PassToken moved = frames.registerPass(2, marker(3));
    // Ownership moves with the token: the pass stays registered exactly once, and destroying the
    // emptied token must not remove it.
    PassToken target = std::move(moved);
    EXPECT_FALSE(moved.registered());  // NOLINT: moved-from state is part of the contract
    EXPECT_TRUE(target.registered());
    frames.buildFrame(engine.world(), screen, list);
    EXPECT_EQ(markers(list), (std::vector<float>{1, 3}));

    kept.reset();
    EXPECT_FALSE(kept.registered());
    frames.buildFrame(engine.world(), screen, list);
    EXPECT_EQ(markers(list), (std::vector<float>{3}));

    target = frames.registerPass(0, marker(4));  // the pass it held goes away
    // Only the new pass is left: kept was reset above, and assigning over target dropped marker 3.
    EXPECT_EQ(frames.passCount(), 1u);
}

TEST_F(DrawPassTest, TokenMayOutliveItsRenderer) {
    PassToken token;
    {
        FrameRenderer shortLived;
        // The renderer dies at the end of this block while its token lives on, so the token has to
        // notice that instead of reaching into a destroyed object.
        token = shortLived.registerPass(0, marker(1));
    }
    EXPECT_FALSE(token.registered());
    // Both calls must do nothing on a token whose renderer has gone. There is no result to
    // compare; returning normally is the check.
    token.setSortKey(3);
    token.reset();
}

TEST_F(DrawPassTest, PassesChangedWhileDrawingApplyFromTheNextFrame) {
    // Declared ahead of the pass because its lambda captures both tokens by reference; they must
    // outlive every frame that runs it.
    PassToken added;
    PassToken self;
    self = frames.registerPass(0, [&](DrawList& out, ScreenInfo) {
        out.fillRect({0, 0, 1, 1}, Color::white());
        // Key -1 would sort ahead of the running pass, yet marker 2 must stay out of this frame:
        // the set of passes is settled before drawing starts.
        if (!added.registered()) added = frames.registerPass(-1, marker(2));
        // The pass gives up its own registration in mid-call, so the callable has to stay alive
        // until it returns.
        self.reset();  // drops itself while running
    });
    frames.buildFrame(engine.world(), screen, list);
    EXPECT_EQ(markers(list), (std::vector<float>{1}));
    frames.buildFrame(engine.world(), screen, list);
    // The second frame shows both changes at once: the pass that removed itself is gone, and the
    // one it added draws.
    EXPECT_EQ(markers(list), (std::vector<float>{2}));
}

TEST_F(DrawPassTest, ClipsLeftOpenByAPassAreClosed) {
    PassToken leaky = frames.registerPass(0, [](DrawList& out, ScreenInfo) {
        // Two pushes and one pop leave one clip open. Without a closing pop from the renderer, the
        // pass above would be cut to a 1 by 1 area.
        out.pushClip({0, 0, 1, 1});
        out.pushClip({0, 0, 1, 1});
        out.popClip();
    });
    PassToken above = frames.registerPass(1, marker(1));
    frames.buildFrame(engine.world(), screen, list);
    // Replays the list as a clip stack: the depth must be 0 at the marker of the next pass and
    // again at the end of the list.
    int depth = 0;
    for (const DrawCommand& command : list.commands()) {
        if (command.op == DrawOp::PushClip) ++depth;
        if (command.op == DrawOp::PopClip) --depth;
        if (command.op == DrawOp::FillRect) {
            EXPECT_EQ(depth, 0);
        }
    }
    EXPECT_EQ(depth, 0);
}

TEST_F(DrawPassTest, PassesSeeTheScreenSize) {
    ScreenInfo seen;
    PassToken token = frames.registerPass(0, [&](DrawList&, ScreenInfo s) { seen = s; });
    // Differs from the fixture's own size, so the value must come from this call.
    frames.buildFrame(engine.world(), {300, 200}, list);
    EXPECT_EQ(seen, (ScreenInfo{300, 200}));
}

TEST_F(DrawPassTest, WithoutACameraNoWorldIsDrawn) {
    sprite("A", {0, 0, 0});
    PassToken ui = frames.registerPass(0, marker(1));
    // buildFrame returns the colour to clear the screen with: black without a camera, otherwise
    // the main camera's background. Registered passes draw in both cases.
    EXPECT_EQ(frames.buildFrame(engine.world(), screen, list), Color::black());
    EXPECT_TRUE(spritePaths(list).empty());
    EXPECT_EQ(markers(list), (std::vector<float>{1}));

    Camera* main = camera();
    main->setBackgroundColor(Color::fromRgba8(10, 20, 30));
    EXPECT_EQ(frames.buildFrame(engine.world(), screen, list), Color::fromRgba8(10, 20, 30));
    EXPECT_EQ(spritePaths(list), (std::vector<std::string>{"A"}));
    EXPECT_EQ(list.commands().back().op, DrawOp::FillRect);  // canvases on top of the world
}

TEST_F(DrawPassTest, SpritesSortByLayerOrderDepthThenTree) {
    camera();
    sprite("tree-first", {0, 0, 0});
    sprite("tree-second", {0, 0, 0});
    sprite("near", {0, 0, -1});
    sprite("far", {0, 0, 1});
    sprite("order-2", {0, 0, 5})->setSortingOrder(2);
    sprite("order-1", {0, 0, -5})->setSortingOrder(1);
    // Order -100 and the greatest depth would both place this sprite at the back, but its layer is
    // compared first, so it ends up on top.
    SpriteRenderer* top = sprite("layer-1", {0, 0, 9});
    top->setSortingLayer(1);
    top->setSortingOrder(-100);
    sprite("layer-minus", {0, 0, 0})->setSortingLayer(-1);
    frames.buildFrame(engine.world(), screen, list);
    // Layer decides first, then sorting order, then depth with the farthest drawn first, then
    // position in the tree. Within layer 0 and order 0 that gives far (z 1), the two tree sprites
    // (z 0) and near (z -1). order-1 and order-2 follow whatever their depth.
    EXPECT_EQ(spritePaths(list), (std::vector<std::string>{"layer-minus", "far", "tree-first", "tree-second",
                                                           "near", "order-1", "order-2", "layer-1"}));
}

// Only the drawn components are visited, yet equal sprites keep the order of a depth-first walk of the
// tree: after sibling moves, a reparenting and a component switched off and on again (which lists it anew).
TEST_F(DrawPassTest, EqualSpritesKeepTreeOrderAfterTheTreeChanges) {
    camera();
    SpriteRenderer* r1 = sprite("r1", {0, 0, 0});
    SpriteRenderer* r2 = sprite("r2", {0, 0, 0});
    SpriteRenderer* r3 = sprite("r3", {0, 0, 0});
    SpriteRenderer* c1 = sprite("c1", {0, 0, 0}, &r1->transform());
    sprite("g1", {0, 0, 0}, &c1->transform());
    SpriteRenderer* c2 = sprite("c2", {0, 0, 0}, &r1->transform());
    // Two renderers on one object tie on every key and on tree position, so they draw in the order
    // they were added.
    c2->gameObject().addComponent<SpriteRenderer>("c2-second");
    GameObject::create("Empty root");
    frames.buildFrame(engine.world(), screen, list);
    EXPECT_EQ(spritePaths(list), (std::vector<std::string>{"r1", "c1", "g1", "c2", "c2-second", "r2", "r3"}));

    // Switching off and on lists the component anew, behind the others, so the order in that
    // listing cannot serve as the tie-break.
    r1->setEnabled(false);
    r1->setEnabled(true);
    c2->transform().setSiblingIndex(0);
    r3->transform().setAsFirstSibling();
    // r2 becomes a child of c2 and so draws right after c2's own two sprites, ahead of c1.
    r2->transform().setParent(&c2->transform(), true);
    frames.buildFrame(engine.world(), screen, list);
    EXPECT_EQ(spritePaths(list), (std::vector<std::string>{"r3", "r1", "c2", "c2-second", "r2", "c1", "g1"}));
    EXPECT_EQ(r3->transform().siblingIndex(), 0);
    EXPECT_EQ(r1->transform().siblingIndex(), 2);  // after r3 and the camera

    // Deactivating an object hides its whole subtree, here c2, c2-second and r2. Disabling a
    // component hides that one alone: g1 still draws although its parent c1 does not.
    c2->gameObject().setActive(false);
    c1->setEnabled(false);
    frames.buildFrame(engine.world(), screen, list);
    EXPECT_EQ(spritePaths(list), (std::vector<std::string>{"r3", "r1", "g1"}));
    destroyImmediate(&r3->gameObject());
    // Sibling positions close up when an object is destroyed, which leaves only the camera ahead
    // of r1.
    EXPECT_EQ(r1->transform().siblingIndex(), 1);
}

TEST_F(DrawPassTest, TrailsDrawAsLineStripsAndParticlesAsSquaresInSortingOrder) {
    camera();
    sprite("below", {0, 0, 0})->setSortingOrder(0);
    GameObject* mover = GameObject::create("Trail");
    auto* trail = mover->addComponent<TrailRenderer>();
    trail->setSortingOrder(5);
    trail->setStartColor(Color{1, 0, 0, 1});
    trail->setEndColor(Color{1, 0, 0, 0});
    // Each step moves the object and then lets the trail sample it. Three samples make three
    // points, and so two line segments.
    for (float x : {0.0f, 1.0f, 2.0f}) {
        mover->transform().setPosition({x, 0, 0});
        trail->advance(0.01);
    }
    GameObject* burst = GameObject::create("Burst");
    auto* particles = burst->addComponent<ParticleSystem>();
    particles->setSortingOrder(10);
    particles->setBurstCount(3);
    // With no steady emission, the burst of three is the only source of particles, which fixes the
    // number of squares.
    particles->setEmissionRate(0);
    particles->setStartColor(Color{0, 1, 0, 1});
    particles->play();
    particles->advance(0.01);
    sprite("above", {0, 0, 0})->setSortingOrder(20);
    frames.buildFrame(engine.world(), screen, list);

    std::vector<DrawOp> ops;
    for (const DrawCommand& command : list.commands())
        ops.push_back(command.op);
    // Sorting orders 0, 5, 10 and 20 appear in turn, so trails and particles are sorted together
    // with the sprites and not in a step of their own.
    EXPECT_EQ(ops, (std::vector<DrawOp>{DrawOp::Sprite, DrawOp::Line, DrawOp::Line, DrawOp::FillRect,
                                        DrawOp::FillRect, DrawOp::FillRect, DrawOp::Sprite}));
    // The head of the trail is its newest point, in the start colour.
    EXPECT_FLOAT_EQ(list.commands()[2].color.a, 1.0f);

    trail->setEnabled(false);
    particles->clear();
    frames.buildFrame(engine.world(), screen, list);
    // Only the two sprites are left: a disabled trail and an enabled but empty particle system add
    // no commands.
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(DrawPassTest, LinesDrawAsStripsInSortingOrderAndALightningBoltShowsItsPath) {
    camera();
    sprite("above", {0, 0, 0})->setSortingOrder(20);
    GameObject* beam = GameObject::create("Beam");
    auto* line = beam->addComponent<LineRenderer>();
    line->setSortingOrder(5);
    // Three points give two segments. Each is one command with a single width and colour, so the
    // change along the line goes in steps.
    line->setPositions({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
    line->setStartWidth(0.1f);
    line->setEndWidth(0.5f);
    line->setStartColor(Color{1, 0, 0, 1});
    line->setEndColor(Color{0, 0, 1, 1});
    frames.buildFrame(engine.world(), screen, list);
    std::vector<DrawOp> ops;
    for (const DrawCommand& command : list.commands())
        ops.push_back(command.op);
    EXPECT_EQ(ops, (std::vector<DrawOp>{DrawOp::Line, DrawOp::Line, DrawOp::Sprite}));
    // The first segment takes the pure start colour and the last the pure end colour, while the
    // width grows from one to the next.
    EXPECT_LT(list.commands()[0].width, list.commands()[1].width);
    EXPECT_FLOAT_EQ(list.commands()[0].color.r, 1.0f);
    EXPECT_FLOAT_EQ(list.commands()[1].color.b, 1.0f);
    line->setLoop(true);
    frames.buildFrame(engine.world(), screen, list);
    // Three line segments, the third leading back to the first point, plus the sprite.
    EXPECT_EQ(list.size(), 4u) << "a loop closes on its first point";
    line->setEnabled(false);
    frames.buildFrame(engine.world(), screen, list);
    EXPECT_EQ(list.size(), 1u);

    // A bolt between two anchors: its line is in the frame, one segment per step of the path.
    GameObject* from = GameObject::create("From");
    GameObject* to = GameObject::create("To");
    to->transform().setPosition({3, 0, 0});
    GameObject* bolt = GameObject::create("Bolt");
    auto* path = bolt->addComponent<LightningPath>();
    path->setAnchors(from, to);
    path->setSegments(6);
    // The anchors and the segment count are set before the step, so the path is laid out with them
    // by the time the frame is built.
    engine.step(0.02);
    frames.buildFrame(engine.world(), screen, list);
    int lines = 0;
    for (const DrawCommand& command : list.commands())
        if (command.op == DrawOp::Line) ++lines;
    // The beam was disabled above, so every line counted here belongs to the bolt.
    EXPECT_EQ(lines, 6);
}

TEST_F(DrawPassTest, HiddenSpritesAreSkipped) {
    camera();
    sprite("shown", {0, 0, 0});
    sprite("disabled", {0, 0, 0})->setEnabled(false);
    sprite("inactive", {0, 0, 0})->gameObject().setActive(false);
    GameObject* parent = GameObject::create("Hidden parent");
    sprite("child-of-inactive", {0, 0, 0}, &parent->transform());
    // Deactivated only after the child was attached, so the child's own flag is still on; its
    // visibility has to follow the parent's.
    parent->setActive(false);
    sprite("", {0, 0, 0});
    sprite("off-screen", {100, 0, 0});
    // A scale of 0 in x leaves no width, so there is nothing to draw.
    sprite("zero-scale", {0, 0, 0})->transform().setLocalScale({0, 1, 1});
    // Its centre is outside the view, but with half a unit on each side its left edge is at 2.5,
    // inside 2.8. Visibility must be judged by the rectangle, not by the centre.
    SpriteRenderer* edge = sprite("partly-visible", {3.0f, 0, 0});  // 720 px show 2.8 units each side
    edge->setSize({1, 1});
    frames.buildFrame(engine.world(), screen, list);
    EXPECT_EQ(spritePaths(list), (std::vector<std::string>{"shown", "partly-visible"}));
}

TEST_F(DrawPassTest, WorldRectanglesFollowTheCameraAtTwoScreenSizes) {
    Camera* main = camera({1.0f, -1.0f, -10.0f});
    main->setOrthographicSize(5.0f);
    SpriteRenderer* hero = sprite("Hero", {2.0f, 1.0f, 0.0f});
    hero->setSize({1.0f, 0.5f});
    // Size and scale multiply: 1 x 0.5 units at scale 2 cover 2 x 1 units.
    hero->transform().setLocalScale({2.0f, 2.0f, 1.0f});
    // Expected rectangles are written as the centre minus half the size. The hero is 1 unit right
    // of the camera and 2 above it; above means a smaller y on the screen.
    struct Case {
        ScreenInfo screen;
        RectF expected;
    } cases[] = {
        // 128 px per unit; centre (360 + 1 x 128, 640 - 2 x 128); 2 x 1 units.
        {{720, 1280}, {488.0f - 128.0f, 384.0f - 64.0f, 256.0f, 128.0f}},
        // 100 px per unit; centre (600 + 100, 500 - 200).
        {{1200, 1000}, {700.0f - 100.0f, 300.0f - 50.0f, 200.0f, 100.0f}},
    };
    for (const Case& c : cases) {
        frames.buildFrame(engine.world(), c.screen, list);
        ASSERT_EQ(list.size(), 1u);
        const RectF got = list.commands()[0].rect;
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
        EXPECT_FLOAT_EQ(got.w, c.expected.w);
        EXPECT_FLOAT_EQ(got.h, c.expected.h);
    }
}

TEST_F(DrawPassTest, RotationColourAndFlipsReachTheCommand) {
    camera();
    GameObject* parent = GameObject::create("Parent");
    parent->transform().setLocalRotationZ(30.0f);
    SpriteRenderer* arrow = sprite("Arrow", {0, 0, 0}, &parent->transform());
    arrow->transform().setLocalRotationZ(15.0f);
    arrow->setColor(Color::red().withAlpha(0.5f));
    // Flipping and a negative scale each mirror the sprite. Both apply in x and cancel out; in y
    // only the scale does, so flipY is reported.
    arrow->setFlipX(true);
    arrow->transform().setLocalScale({-1.0f, -1.0f, 1.0f});
    frames.buildFrame(engine.world(), screen, list);
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& command = list.commands()[0];
    // Rotations add up along the parents: 30 + 15.
    EXPECT_FLOAT_EQ(list.spriteOptions(command).rotationDegrees, 45.0f);
    EXPECT_EQ(command.color, Color::red().withAlpha(0.5f));
    EXPECT_FALSE(list.spriteOptions(command).flipX);  // flipped twice
    EXPECT_TRUE(list.spriteOptions(command).flipY);
    // The sign of the scale goes into the flip flags, so the width stays positive at one unit, 128
    // px.
    EXPECT_FLOAT_EQ(command.rect.w, 128.0f);
}

TEST_F(DrawPassTest, AFlashColourBlendsOverTheSpriteByItsAlpha) {
    camera();
    SpriteRenderer* hero = sprite("Hero", {0, 0, 0});
    hero->setColor(Color{0.0f, 0.0f, 1.0f, 0.8f});
    // The flash's alpha is the blend factor and never reaches the result. At 0.5, red goes from 0
    // to 0.5 and blue from 1 to 0.5, while alpha stays at the sprite's 0.8.
    struct Case {
        Color flash;
        Color drawn;
    } cases[] = {
        {Color::red().withAlpha(0.0f), Color{0.0f, 0.0f, 1.0f, 0.8f}},  // cleared: the sprite's own colour
        {Color::red().withAlpha(1.0f), Color{1.0f, 0.0f, 0.0f, 0.8f}},  // full: the flash, sprite alpha kept
        {Color::red().withAlpha(0.5f), Color{0.5f, 0.0f, 0.5f, 0.8f}},
    };
    for (const Case& c : cases) {
        // Written to the renderer's property block between frames; the next build must pick it up
        // without the sprite's own colour being touched.
        hero->propertyBlock().setColor(material_property::kFlashColor, c.flash);
        frames.buildFrame(engine.world(), screen, list);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list.commands()[0].color, c.drawn);
    }
}

TEST_F(DrawPassTest, ThePostProcessDrawsItsTextureOverTheWorldBelowTheInterface) {
    Camera* main = camera();
    sprite("Hero", {0, 0, 0});
    PassToken ui = frames.registerPass(0, marker(7));
    // Shared with the camera, so edits made through this pointer after setPostProcess show in the
    // next frame.
    auto material = std::make_shared<Material>("Overlay");
    main->setPostProcess(material);
    frames.buildFrame(engine.world(), screen, list);
    EXPECT_EQ(spritePaths(list), (std::vector<std::string>{"Hero"}));  // no texture: drawn unchanged

    material->properties().setTexture(material_property::kBlendTexture, "Ink");
    material->properties().setFloat(material_property::kOpacity, 0.25f);
    frames.buildFrame(engine.world(), screen, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(spritePaths(list), (std::vector<std::string>{"Hero", "Ink"}));
    // Index 1 lies between the world sprite and the interface marker. The overlay covers the full
    // 720 by 1280 screen, and the material's opacity becomes its alpha.
    const DrawCommand& overlay = list.commands()[1];
    EXPECT_EQ(overlay.color, Color::white().withAlpha(0.25f));
    EXPECT_FLOAT_EQ(overlay.rect.w, 720.0f);
    EXPECT_FLOAT_EQ(overlay.rect.h, 1280.0f);
    EXPECT_EQ(list.commands()[2].op, DrawOp::FillRect);  // the interface pass stays on top

    material->properties().setFloat(material_property::kOpacity, 0.0f);
    frames.buildFrame(engine.world(), screen, list);
    // At zero opacity the overlay is left out altogether, not drawn fully transparent.
    EXPECT_EQ(spritePaths(list), (std::vector<std::string>{"Hero"}));
}

// The first vertical stripe lines of each quad fill, in list order.
std::vector<float> stripeXs(const DrawList& list) {
    std::vector<float> xs;
    // A line's rectangle holds end minus start, so a width of 0 marks a vertical one.
    for (const DrawCommand& command : list.commands())
        if (command.op == DrawOp::Line && command.rect.w == 0.0f) xs.push_back(command.rect.x);
    return xs;
}

TEST_F(DrawPassTest, AQuadKeepsItsOwnMaterialSortsWithSpritesAndItsPatternFollowsTheOffset) {
    camera();
    sprite("Hero", {0, 0, 0})->setSortingOrder(10);
    GameObject* sky = GameObject::create("Sky");
    // The default sorting order puts this quad below the hero's 10, while the second one is raised
    // to 20.
    auto* quad = sky->addComponent<QuadRenderer>("Map/sky");
    quad->setSize({4.0f, 2.0f});
    GameObject* other = GameObject::create("Water");
    auto* second = other->addComponent<QuadRenderer>("Map/water");
    second->setSortingOrder(20);
    // Inactive at first, so the fill and the stripes read below belong to the sky alone.
    other->setActive(false);

    frames.buildFrame(engine.world(), screen, list);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.commands()[0].op, DrawOp::FillRect);  // the quad, behind the hero's higher order
    const RectF fill = list.commands()[0].rect;
    EXPECT_EQ(spritePaths(list), (std::vector<std::string>{"Hero"}));
    const std::vector<float> before = stripeXs(list);
    ASSERT_EQ(before.size(), 4u);
    EXPECT_FLOAT_EQ(before[0], fill.x);

    // A quarter of the texture: every stripe moves left a quarter of the quad and wraps round.
    quad->material().properties().setTextureOffset(material_property::kMainTexture, {0.25f, 0.0f});
    // Each quad has its own material: shifting the sky's pattern must leave the water's offset at
    // zero.
    EXPECT_EQ(second->material().properties().textureOffset(material_property::kMainTexture), (Vec2{0, 0}));
    frames.buildFrame(engine.world(), screen, list);
    const std::vector<float> after = stripeXs(list);
    ASSERT_EQ(after.size(), 4u);
    // The stripes start at 0, 1/4, 1/2 and 3/4 of the width. After the shift the first would be at
    // -1/4 and wraps to 3/4, while the second lands on the left edge. The list keeps the stripes'
    // order, so the positions are no longer ascending.
    EXPECT_NEAR(after[0], fill.x + 0.75f * fill.w, 1e-3f);
    EXPECT_NEAR(after[1], fill.x, 1e-3f);

    // A quad without a texture draws nothing; an active second quad draws above the hero.
    quad->material().properties().setTexture(material_property::kMainTexture, "");
    other->setActive(true);
    frames.buildFrame(engine.world(), screen, list);
    EXPECT_EQ(list.commands()[0].op, DrawOp::Sprite);
    // All four stripes now come from the water quad, since the sky adds no command.
    EXPECT_EQ(stripeXs(list).size(), 4u);
}

TEST_F(DrawPassTest, ASpriteTurnedAboutItsVerticalAxisDrawsNarrower) {
    camera();
    GameObject* parent = GameObject::create("Board");
    parent->transform().setLocalRotationY(60.0f);
    SpriteRenderer* tile = sprite("Tile", {0, 0, 0}, &parent->transform());
    frames.buildFrame(engine.world(), screen, list);
    ASSERT_EQ(list.size(), 1u);
    // The width shrinks by the cosine of the turn: 128 * cos 60° is 64. The height is unaffected.
    EXPECT_FLOAT_EQ(list.commands()[0].rect.w, 64.0f);
    EXPECT_FLOAT_EQ(list.commands()[0].rect.h, 128.0f);
    // Nested turns squash one after the other.
    tile->transform().setLocalRotationY(60.0f);
    frames.buildFrame(engine.world(), screen, list);
    ASSERT_EQ(list.size(), 1u);
    // 128 * 0.5 * 0.5 is 32. Adding the angles to 120° would give 64 and a mirrored sprite
    // instead.
    EXPECT_FLOAT_EQ(list.commands()[0].rect.w, 32.0f);
    // Past edge-on the far side shows, mirrored.
    parent->transform().setLocalRotationY(0.0f);
    tile->transform().setLocalRotationY(120.0f);
    frames.buildFrame(engine.world(), screen, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FLOAT_EQ(list.commands()[0].rect.w, 64.0f);
    // cos 120° is -0.5: its size halves the width and its sign becomes the horizontal flip.
    EXPECT_TRUE(list.spriteOptions(list.commands()[0]).flipX);
    // Edge-on it is not drawn.
    tile->transform().setLocalRotationY(90.0f);
    frames.buildFrame(engine.world(), screen, list);
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace engine
