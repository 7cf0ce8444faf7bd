// Covers the shipped pictures on the game's first screens: the home screen with its story fight (the hero
// with its shipped stats, two enemy kinds, a pet, bullets and damage numbers), the hero change popup (its
// figure clear of the rows around it) and a reward popup. In each frame every sprite drawn has a picture
// (none falls back to its placeholder shape), and the frame matches its reference picture under
// tests/game/resources/reference/ within a small tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawPass.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpritePictures.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/HeroTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/screens/hero/PopupChangeHero.h"
#include "game/ui/PopupBuilder.h"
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

bool overlaps(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

class ReferenceScreenshotTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        gameData->data->equiped_pet.emplace();
        (*gameData->data->equiped_pet)[0] = std::string("white_chicken");
        DBHelper::SaveGameData(gameData, true);
        // The shipped heroes, and their stats built as the start-up builds them: the hero hits for real.
        saveShippedRows<DBHeroConfig>("DBHeroConfig");
        DBHelper::ClearHeroCaches();
        GameDataManager::getInstance()->LoadHeroMainStat();
        root = loadHome();
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override {
        if (PopupReward* popup = PopupReward::Instance()) popup->ReleaseInstance();
        HomeSceneFixture::TearDown();
    }

    template <class Row>
    static void saveShippedRows(const std::string& table) {
        std::ifstream in(fs::path(VEXBOLT_SOURCE_DIR) / "assets" / "db" / (table + ".json"));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        RecordList<Row> rows;
        JsonForm::ReadTextInto(text, rows);
        ASSERT_FALSE(rows.empty()) << table;
        DBHelper::SaveConfigs(rows);
    }

    engine::DrawList drawFrame() {
        engine::DrawList frame;
        engine::FrameRenderer::main().buildFrame(engine.world(), {kWidth, kHeight}, frame);
        return frame;
    }

    // The sprite paths the frame draws that have no picture.
    std::set<std::string> placeholderSprites() {
        const engine::DrawList frame = drawFrame();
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
        expectSdlPixels(name);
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

    // The software backend's direct copies draw the frame with SDL's own pixels, every one.
    void expectSdlPixels(const std::string& name) {
        engine::DrawList frame;
        const engine::Color background =
            engine::FrameRenderer::main().buildFrame(engine.world(), {kWidth, kHeight}, frame);
        std::string error;
        std::unique_ptr<engine::SoftwareRenderer> direct =
            engine::SoftwareRenderer::create(kWidth, kHeight, error);
        std::unique_ptr<engine::SoftwareRenderer> plain =
            engine::SoftwareRenderer::create(kWidth, kHeight, error);
        ASSERT_TRUE(direct && plain) << error;
        plain->setDirectCopies(false);
        for (engine::SoftwareRenderer* renderer : {direct.get(), plain.get()}) {
            renderer->clear(background);
            renderer->draw(frame);
        }
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                differing += direct->pixelRgba8(x, y) != plain->pixelRgba8(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << name;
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
    ASSERT_GE(kindsOnField().size(), 2u) << "two enemy kinds on the field";
    const HeroController* hero = root->m_Hero.get();
    ASSERT_TRUE(hero != nullptr && hero->m_HeroDataCurrent);
    EXPECT_GT(hero->m_HeroDataCurrent->m_Dmg, 0.0) << "the hero's attack comes from its stats";
    // The hero shoots the field: a frame shows one of its bullets in flight, clear of the hero, the number
    // of a hit before it fades, and the pet in front of no one and behind no one.
    const std::string petFigure = "pet_white_chicken/";
    auto bulletsAndNumbers = [&, this] {
        const engine::DrawList frame = drawFrame();
        // Where each live damage number stands on the screen, with its text.
        std::vector<std::pair<std::string, engine::Vec2>> numbers;
        const engine::Camera* camera = engine::Camera::main(engine.world());
        if (camera == nullptr) return false;
        for (const TextDMGEffect* effect : engine.world().findAll<TextDMGEffect>(false))
            if (const engine::ui::Text* label = effect->m_LbDam.get();
                label != nullptr && !label->text().empty())
                numbers.emplace_back(
                    label->text(),
                    camera->worldToScreenPoint(label->transform().position(), {kWidth, kHeight}).xy());
        std::set<std::string> enemies;
        for (const std::string& kind : kindsOnField())
            enemies.insert(kind + "/");
        std::vector<engine::RectF> heroParts;
        std::vector<engine::RectF> others;  // the hero's and the enemies' parts
        std::vector<engine::RectF> pet;
        std::vector<engine::RectF> bullets;
        bool number = false;
        for (const engine::DrawCommand& command : frame.commands()) {
            const std::string drawn(frame.string(command));
            if (command.op == engine::DrawOp::Sprite) {
                const std::string figure = drawn.substr(0, drawn.find('/') + 1);
                if (figure == "Knight/") heroParts.push_back(command.rect);
                if (figure == "Knight/" || enemies.contains(figure)) others.push_back(command.rect);
                if (figure == petFigure) pet.push_back(command.rect);
                if (drawn.starts_with("Bullet/HeroBullet/")) bullets.push_back(command.rect);
            }
            if (command.op == engine::DrawOp::Text && command.color.a > 0.6f)
                for (const auto& [text, at] : numbers)
                    number = number || (drawn == text && command.rect.contains(at));
        }
        auto clearOf = [](const engine::RectF& rect, const std::vector<engine::RectF>& parts) {
            return std::none_of(parts.begin(), parts.end(),
                                [&](const engine::RectF& part) { return overlaps(rect, part); });
        };
        const bool inFlight = std::any_of(bullets.begin(), bullets.end(), [&](const engine::RectF& bullet) {
            return clearOf(bullet, heroParts);
        });
        // A figure's picture is see-through at its sides: its middle half across is what shows.
        auto middle = [](const engine::RectF& r) {
            return engine::RectF{r.x + r.w * 0.25f, r.y, r.w * 0.5f, r.h};
        };
        std::vector<engine::RectF> shownOthers;
        for (const engine::RectF& part : others)
            shownOthers.push_back(middle(part));
        const bool petShown =
            !pet.empty() && std::all_of(pet.begin(), pet.end(), [&](const engine::RectF& part) {
                return clearOf(middle(part), shownOthers);
            });
        return inFlight && number && petShown;
    };
    bool shown = false;
    for (double t = 0; t < 10.0 && !(shown = bulletsAndNumbers()); t += kFrame)
        engine.step(kFrame);
    ASSERT_TRUE(shown) << "no frame with the hero's bullets, a damage number and the pet in view";
    ASSERT_GE(kindsOnField().size(), 2u) << "two enemy kinds still on the field";
    expectFrame("story-fight");
}

TEST_F(ReferenceScreenshotTest, TheHeroChangePopupShowsPictures) {
    PopupChangeHero* popup = PopupChangeHero::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(1.0);
    // The figure's pictures keep clear of every other picture and text of the popup drawn after its panel.
    const engine::DrawList frame = drawFrame();
    const engine::GameObject* panel = popup->gameObject().findDescendant("Popup");
    ASSERT_NE(panel, nullptr);
    size_t start = frame.commands().size();
    std::vector<engine::RectF> figure;
    for (size_t i = 0; i < frame.commands().size(); ++i) {
        const engine::DrawCommand& command = frame.commands()[i];
        const std::string drawn(frame.string(command));
        if (command.op == engine::DrawOp::Sprite && drawn == PopupBuilder::kPanelSprite) start = i;
        if (i > start && command.op == engine::DrawOp::Sprite && drawn.starts_with("Knight/"))
            figure.push_back(command.rect);
    }
    ASSERT_LT(start, frame.commands().size()) << "the popup's panel is drawn";
    ASSERT_FALSE(figure.empty()) << "the hero's figure is drawn";
    for (size_t i = start + 1; i < frame.commands().size(); ++i) {
        const engine::DrawCommand& command = frame.commands()[i];
        const std::string drawn(frame.string(command));
        const bool text = command.op == engine::DrawOp::Text && !drawn.empty();
        const bool picture = command.op == engine::DrawOp::Sprite && !drawn.starts_with("Knight/");
        if (!text && !picture) continue;
        for (const engine::RectF& part : figure)
            EXPECT_FALSE(overlaps(part, command.rect)) << "the figure covers " << drawn;
    }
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
