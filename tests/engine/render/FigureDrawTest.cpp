// Animated figures as drawn: a world figure's slots as placeholder shapes at their bones (sized by the figure
// size, mirrored by the skeleton's x scale, sorted by layer and order among sprites, skipped when inactive),
// the single shape of a figure without a skeleton file, a slot whose attachment has a picture (drawn at its
// own size at the bone, mirrored), and a canvas figure drawn by its canvas, tinted by its colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PictureTestKit.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpritePictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr const char* kFigure = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 1}, {"name": "hand", "parent": "body", "x": 0.5}],
  "slots": [{"name": "body", "bone": "body", "attachment": "torso"},
            {"name": "hand", "bone": "hand", "attachment": "sword"},
            {"name": "empty", "bone": "root"}],
  "animations": [{"name": "idle", "duration": 1}]
})";

struct Drawn {
    std::string sprite;
    RectF rect;
    bool flipX;
};

class FigureDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = folders();
        root_ = std::filesystem::temp_directory_path() /
                ("figure-draw-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "animation");
        std::ofstream(root_ / "animation" / "hero.json") << kFigure;
        setFolders({root_, root_ / "data"});
        SkeletonData::clearCache();
        spritePictures().clear();
        GameObject* cam = GameObject::create("Main Camera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<Camera>()->setOrthographicSize(5.0f);
    }
    void TearDown() override {
        setFolders(saved_);
        SkeletonData::clearCache();
        spritePictures().clear();
        std::filesystem::remove_all(root_);
    }

    std::vector<Drawn> frame() {
        list_.clear();
        FrameRenderer::main().buildFrame(engine.world(), screen, list_);
        std::vector<Drawn> out;
        for (const DrawCommand& command : list_.commands())
            if (command.op == DrawOp::Sprite)
                out.push_back(
                    {std::string(list_.string(command)), command.rect, list_.spriteOptions(command).flipX});
        return out;
    }

    Engine engine;
    ScreenInfo screen{400, 400};  // 40 pixels per world unit with an orthographic size of 5
    DrawList list_;
    Folders saved_;
    std::filesystem::path root_;
};

TEST_F(FigureDrawTest, AWorldFigureDrawsEachSlotAtItsBoneSizedAndMirroredAndSortedAmongSprites) {
    GameObject* object = GameObject::create("Hero");
    object->transform().setPosition({1, 0, 0});
    auto* figure = object->addComponent<SkeletonAnimation>("hero");
    figure->setFigureSize({2, 4});
    figure->setSortingLayer(1);
    auto* behind = GameObject::create("Ground")->addComponent<SpriteRenderer>("ground");
    behind->setSortingLayer(0);
    behind->setSortingOrder(500);
    auto* before = GameObject::create("Fx")->addComponent<SpriteRenderer>("fx");
    before->setSortingLayer(1);
    before->setSortingOrder(5);
    engine.step(0.02);

    std::vector<Drawn> drawn = frame();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].sprite, "ground");
    EXPECT_EQ(drawn[1].sprite, "hero/torso");
    EXPECT_EQ(drawn[2].sprite, "hero/sword");
    EXPECT_EQ(drawn[3].sprite, "fx");
    // Half the figure size, centred on the bone: body at (1, 1), hand at (1.5, 1).
    EXPECT_FLOAT_EQ(drawn[1].rect.w, 40.0f);
    EXPECT_FLOAT_EQ(drawn[1].rect.h, 80.0f);
    EXPECT_FLOAT_EQ(drawn[1].rect.center().x, 240.0f);
    EXPECT_FLOAT_EQ(drawn[1].rect.center().y, 160.0f);
    EXPECT_FLOAT_EQ(drawn[2].rect.center().x, 260.0f);
    EXPECT_FALSE(drawn[2].flipX);

    figure->skeleton().setScaleX(-1);
    drawn = frame();
    EXPECT_FLOAT_EQ(drawn[2].rect.center().x, 220.0f);
    EXPECT_TRUE(drawn[2].flipX);

    object->setActive(false);
    EXPECT_EQ(frame().size(), 2u);
}

TEST_F(FigureDrawTest, ABodySlotWithAPictureDrawsItAtTheBoneAtItsOwnSizeMirroredByTheSkeleton) {
    using namespace engine::testing;
    writeQuadrantPicture(root_, "hero/torso", 50);  // half a unit at 100 pixels per unit
    GameObject* object = GameObject::create("Hero");
    object->transform().setPosition({1, 0, 0});
    object->transform().setLocalScale({2, 2, 1});
    auto* figure = object->addComponent<SkeletonAnimation>("hero");
    figure->setFigureSize({0.2f, 0.2f});  // the sword's placeholder stays clear of the body
    engine.step(0.02);
    std::string error;
    auto renderer = SoftwareRenderer::create(screen.width, screen.height, error);
    ASSERT_TRUE(renderer) << error;

    // The body bone at (0, 1) through the scale of 2: world (1, 2), screen (240, 120); one unit wide.
    const std::vector<Drawn> drawn = frame();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].sprite, "hero/torso");
    EXPECT_FLOAT_EQ(drawn[0].rect.w, 40.0f);
    EXPECT_FLOAT_EQ(drawn[0].rect.h, 40.0f);
    EXPECT_FLOAT_EQ(drawn[0].rect.center().x, 240.0f);
    EXPECT_FLOAT_EQ(drawn[0].rect.center().y, 120.0f);
    struct Case {
        float skeletonScaleX;
        uint32_t left;  // the top row's colour on the left and on the right
        uint32_t right;
    };
    for (const Case& c : {Case{1.0f, kTopLeft, kTopRight}, Case{-1.0f, kTopRight, kTopLeft}}) {
        SCOPED_TRACE(c.skeletonScaleX);
        figure->skeleton().setScaleX(c.skeletonScaleX);
        FrameRenderer::main().render(engine.world(), *renderer);
        EXPECT_EQ(renderer->pixelRgba8(221, 101), c.left);
        EXPECT_EQ(renderer->pixelRgba8(258, 101), c.right);
        EXPECT_EQ(renderer->pixelRgba8(221, 138), c.left == kTopLeft ? kBottomLeft : kBottomRight);
        EXPECT_NE(renderer->pixelRgba8(218, 120), c.left);  // nothing of it outside its rectangle
    }
}

TEST_F(FigureDrawTest, AFigureWithoutASkeletonFileIsOneShapeOfItsName) {
    GameObject* object = GameObject::create("Ghost");
    auto* figure = object->addComponent<SkeletonAnimation>("missing_figure");
    figure->setFigureSize({1, 2});
    engine.step(0.02);
    const std::vector<Drawn> drawn = frame();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].sprite, "missing_figure");
    EXPECT_FLOAT_EQ(drawn[0].rect.h, 80.0f);
}

TEST_F(FigureDrawTest, ACanvasFigureIsDrawnByItsCanvasNotTheWorldPass) {
    GameObject* canvasObject = GameObject::create("Canvas");
    canvasObject->addComponent<ui::Canvas>();
    GameObject* node = GameObject::create("Figure", &canvasObject->transform());
    ui::ensureRect(*node);
    auto* figure = node->addComponent<SkeletonGraphic>("hero");
    figure->setFigureSize({100, 100});
    engine.step(0.02);
    std::vector<std::string> sprites;
    for (const Drawn& d : frame())
        sprites.push_back(d.sprite);
    EXPECT_EQ(sprites, (std::vector<std::string>{"hero/torso", "hero/sword"}));

    // A picture is as large in skeleton units as in the world (100 pixels a unit), which the node's scale
    // turns into points; the placeholder a share of the figure size.
    testing::writeQuadrantPicture(root_, "hero/torso", 30);
    spritePictures().clear();
    std::vector<Drawn> drawn = frame();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_FLOAT_EQ(drawn[0].rect.w, 0.3f);
    EXPECT_FLOAT_EQ(drawn[1].rect.w, 50.0f);
    node->transform().setLocalScale({200.0f, 200.0f, 1.0f});
    drawn = frame();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[0].rect.w, 60.0f, 1e-3f);
}

TEST_F(FigureDrawTest, ACanvasFigureTintsItsSlotsWithItsColourOverTheGroupAlpha) {
    GameObject* canvasObject = GameObject::create("Canvas");
    canvasObject->addComponent<ui::Canvas>();
    GameObject* node = GameObject::create("Figure", &canvasObject->transform());
    ui::ensureRect(*node);
    auto* figure = node->addComponent<SkeletonGraphic>("hero");
    figure->setFigureSize({100, 100});
    figure->setColor(Color{1.0f, 0.5f, 0.25f, 0.4f});
    engine.step(0.02);
    list_.clear();
    FrameRenderer::main().buildFrame(engine.world(), screen, list_);
    int tinted = 0;
    for (const DrawCommand& command : list_.commands()) {
        if (command.op != DrawOp::Sprite) continue;
        ++tinted;
        EXPECT_FLOAT_EQ(command.color.g, 0.5f);
        EXPECT_FLOAT_EQ(command.color.b, 0.25f);
        EXPECT_FLOAT_EQ(command.color.a, 0.4f);
    }
    EXPECT_EQ(tinted, 2);
}

}  // namespace
}  // namespace engine
