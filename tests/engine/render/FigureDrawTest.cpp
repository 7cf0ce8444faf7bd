// Animated figures as drawn: a world figure's slots as placeholder shapes at their bones (sized by the figure
// size, mirrored by the skeleton's x scale, sorted by layer and order among sprites, skipped when inactive),
// the single shape of a figure without a skeleton file, and a canvas figure drawn by its canvas.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawPass.h"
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
        GameObject* cam = GameObject::create("Main Camera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<Camera>()->setOrthographicSize(5.0f);
    }
    void TearDown() override {
        setFolders(saved_);
        SkeletonData::clearCache();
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
}

}  // namespace
}  // namespace engine
