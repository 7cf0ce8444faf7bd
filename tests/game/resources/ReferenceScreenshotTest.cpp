// Covers the shipped pictures on the game's first screens: the home screen with its story fight (the hero,
// two enemy kinds, a pet, bullets and damage numbers), the hero change popup and a reward popup. In each
// frame every sprite drawn has a picture (none falls back to its placeholder shape), and the frame matches
// its reference picture under tests/game/resources/reference/ within a small tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/DrawPass.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpritePictures.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/BattleController.h"
#include "game/database/records/BaseRewardData.h"
#include "game/hero/screens/PopupChangeHero.h"
#include "game/home/HomeSceneFixture.h"
#include "game/ui/PopupReward.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 360;
constexpr int kHeight = 640;

const fs::path kReferences = fs::path(VEXBOLT_SOURCE_DIR) / "tests" / "game" / "resources" / "reference";

// The share of pixels whose channels differ by more than `step` from the reference.
double differingShare(const engine::Image& shot, const engine::Image& reference, int step) {
    size_t differing = 0;
    for (size_t i = 0; i < shot.pixels.size(); ++i) {
        const uint32_t a = shot.pixels[i];
        const uint32_t b = reference.pixels[i];
        for (int shift = 8; shift < 32; shift += 8) {
            const int delta = static_cast<int>((a >> shift) & 0xffu) - static_cast<int>((b >> shift) & 0xffu);
            if (std::abs(delta) > step) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(shot.pixels.size());
}

class ReferenceScreenshotTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        gameData->data->equiped_pet.emplace();
        (*gameData->data->equiped_pet)[0] = std::string("white_chicken");
        DBHelper::SaveGameData(gameData, true);
        root = loadHome();
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override {
        if (PopupReward* popup = PopupReward::Instance()) popup->ReleaseInstance();
        HomeSceneFixture::TearDown();
    }

    // The sprite paths the frame draws that have no picture.
    std::set<std::string> placeholderSprites() {
        engine::DrawList frame;
        engine::FrameRenderer::main().buildFrame(engine.world(), {kWidth, kHeight}, frame);
        std::set<std::string> found;
        for (const engine::DrawCommand& command : frame.commands()) {
            if (command.op != engine::DrawOp::Sprite) continue;
            const std::string path(frame.string(command));
            if (!path.empty() && engine::spritePictures().find(path) == nullptr) found.insert(path);
        }
        return found;
    }

    // Every sprite of the frame has its picture, and the frame looks like its reference `name`.png; a frame
    // without a reference, or unlike it, is written beside the test's temp files to look at (and to copy
    // into the references when the change is meant).
    void expectFrame(const std::string& name) {
        for (const std::string& path : placeholderSprites())
            ADD_FAILURE() << name << ": drawn as a placeholder: " << path;
        const fs::path shotFile = fs::path(::testing::TempDir()) / (name + ".png");
        std::string error;
        ASSERT_TRUE(engine::writeScreenshot(engine, shotFile, kWidth, kHeight, error)) << error;
        const std::optional<engine::Image> shot = engine::readImage(shotFile, error);
        ASSERT_TRUE(shot) << error;
        const std::optional<engine::Image> reference =
            engine::readImage(kReferences / (name + ".png"), error);
        ASSERT_TRUE(reference) << name << ": no reference picture (" << error << "); this frame is "
                               << shotFile;
        ASSERT_EQ(shot->width, reference->width) << name;
        ASSERT_EQ(shot->height, reference->height) << name;
        EXPECT_LT(differingShare(*shot, *reference, 24), 0.02)
            << name << ": the frame differs from its reference; it is " << shotFile;
    }

    InGameBase* root = nullptr;
};

TEST_F(ReferenceScreenshotTest, TheHomeScreenShowsPictures) {
    run(1.5);  // past the opening cover
    expectFrame("home");
}

TEST_F(ReferenceScreenshotTest, TheStoryFightShowsTheHeroTwoEnemyKindsThePetBulletsAndDamage) {
    auto kindsOnField = [this] {
        std::set<std::string> kinds;
        for (const auto& enemy : controller->listAliveEnemy)
            if (const EnemyController* alive = enemy.get(); alive != nullptr && alive->IS_ALIVE)
                for (const engine::SkeletonAnimation* figure :
                     alive->gameObject().getComponentsInChildren<engine::SkeletonAnimation>(false))
                    kinds.insert(figure->skeletonName());
        return kinds;
    };
    // The fight's first waves come one kind at a time: each group is cleared by hand after a while.
    for (double t = 0; t < 120.0 && kindsOnField().size() < 2; t += kFrame) {
        engine.step(kFrame);
        if (std::fmod(t, 3.0) < kFrame)
            for (const auto& enemy : controller->listAliveEnemy)
                if (EnemyController* alive = enemy.get(); alive != nullptr && alive->IS_ALIVE) alive->DoDie();
    }
    run(0.5);
    ASSERT_GE(kindsOnField().size(), 2u) << "two enemy kinds on the field";
    expectFrame("story-fight");
}

TEST_F(ReferenceScreenshotTest, TheHeroChangePopupShowsPictures) {
    PopupChangeHero* popup = PopupChangeHero::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(1.0);
    expectFrame("hero-change-popup");
}

TEST_F(ReferenceScreenshotTest, TheRewardPopupShowsPictures) {
    PopupReward* popup = PopupReward::getInstance();
    ASSERT_NE(popup, nullptr);
    auto reward = std::make_shared<BaseRewardData>();
    reward->gold = 500;
    reward->ruby = 30;
    reward->hero_material = 5;
    popup->ShowAnimReveal("reward", reward, false, nullptr, false, false, 1000);
    run(2.0);
    expectFrame("reward-popup");
}

}  // namespace
