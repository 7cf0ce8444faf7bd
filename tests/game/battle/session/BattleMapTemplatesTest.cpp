// Covers the shipped battle map templates: every theme and variant (and the fixed maps of the room texts)
// instantiates with its map root and layers or tile field and draws inside the camera view behind the
// fighters; theme data that is missing or broken gives the plain ground.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "CameraRigFixture.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/battle/session/BattleMapTemplates.h"
#include "game/battle/session/MapBgController.h"
#include "game/battle/session/MapControllerGenerate.h"
#include "support/TestFolders.h"

namespace {

// VEXBOLT_SOURCE_DIR comes from the build as a string literal, so the shipped theme files are read
// straight from the source tree and an edit to them is tested without a copy step.
const std::filesystem::path kAssets = std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets";

class BattleMapTemplatesTest : public camerarig::CameraRigTest {
protected:
    // buildFrame gets only the world, a frame size and a list, so the camera has to be an object
    // in the world before a test draws.
    void SetUp() override {
        engine::GameObject* camera = engine::GameObject::create("Main Camera");
        camera->setTag("MainCamera");
        camera->addComponent<engine::Camera>()->setOrthographicSize(5.0f);
        camera->transform().setPosition({0.0f, 0.0f, -10.0f});
    }

    // Draw commands of the map: its sprites (by path prefix) and its quads (tiled pictures, or filled
    // rectangles where a layer has no picture).
    struct Drawn {
        int sprites = 0;
        int quads = 0;
        // This starts true and can only turn false. A map without a sprite leaves it true, which
        // is why the test also checks the sprite count.
        bool behindFighters = true;
    };
    // Builds one frame into a list and walks its commands once, in drawing order. A map sprite met
    // after the fighter clears behindFighters. The prefix ends in a slash, so for theme 1 "Map1/"
    // does not also match sprites of "Map10/" or "Map12/".
    Drawn drawnMap(int32_t theme) {
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine.world(), {1280, 640}, list);
        Drawn drawn;
        const std::string prefix = fmt::format("LevelDesign/Map/Map{}/", theme);
        bool fighterSeen = false;
        for (const engine::DrawCommand& command : list.commands()) {
            if (command.op == engine::DrawOp::FillRect) ++drawn.quads;
            if (command.op != engine::DrawOp::Sprite) continue;
            // A tiled sprite under the theme's folder counts twice, as a quad here and as a sprite
            // below, so the two counters are not exclusive.
            if (list.spriteOptions(command).tiled) ++drawn.quads;
            const std::string path(list.string(command));
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test.
            if (path.rfind(prefix, 0) == 0) {
                ++drawn.sprites;
                if (fighterSeen) drawn.behindFighters = false;
            } else if (path == "Fighter") {
                fighterSeen = true;
            }
        }
        return drawn;
    }
};

TEST_F(BattleMapTemplatesTest, EveryShippedMapInstantiatesWithItsLayersAndDrawsInsideTheView) {
    engine::setFolders({kAssets, folder / "data"});
    BattleMapTemplates::Register(engine.resources());
    // A fighter at sorting layer 0, order 0: every map sprite must come before it.
    engine::GameObject* fighter = engine::GameObject::create("Fighter");
    // drawnMap compares the path with exactly "Fighter". With another name here fighterSeen would
    // stay false and the depth check would pass without testing anything.
    fighter->addComponent<engine::SpriteRenderer>("Fighter");
    int tileThemes = 0;
    for (int32_t theme = 1; theme <= BattleMapTemplates::kThemes; ++theme) {
        for (int32_t variant = 1; variant <= BattleMapTemplates::kVariants; ++variant) {
            // Theme 3 with variant 2 gives LevelDesign/Map/Map3/map3_2.
            const std::string path = fmt::format("LevelDesign/Map/Map{0}/map{0}_{1}", theme, variant);
            SCOPED_TRACE(path);
            engine::GameObject* map = engine.resources().instantiate(path);
            ASSERT_NE(map, nullptr);
            frames(1);
            EXPECT_EQ(map->name(), fmt::format("map{0}_{1}", theme, variant));
            auto* root = map->getComponent<MapBgController>();
            ASSERT_NE(root, nullptr);
            // A generator marks a tile field, which needs more than one part. A map without one
            // must have four scrolling layers with three instances each. The search covers the
            // children too, so the generator need not sit on the map root.
            if (auto* generator = map->getComponentInChildren<MapControllerGenerate>()) {
                EXPECT_GT(generator->m_AllMapParts.size(), 1u);
                // Counting only at variant 1 makes this a number of themes, not of maps.
                if (variant == 1) ++tileThemes;
            } else {
                ASSERT_EQ(root->listScrollBG.size(), 4u);
                for (const auto& layer : root->listScrollBG)
                    EXPECT_EQ(layer->m_ListInstance.size(), 3u);
            }
            const Drawn drawn = drawnMap(theme);
            EXPECT_GT(drawn.sprites, 0);
            EXPECT_TRUE(drawn.behindFighters);
            if (!map->getComponentInChildren<MapControllerGenerate>()) {
                EXPECT_GT(drawn.quads, 0);
            }
            if (const char* keep = std::getenv("VEXBOLT_KEEP_SCREENSHOTS"); keep != nullptr && variant == 1) {
                std::string error;
                EXPECT_TRUE(engine::writeScreenshot(
                    engine, std::filesystem::path(keep) / (map->name() + ".png"), 1280, 640, error))
                    << error;
            }
            // Variants of a theme share the path prefix, so a map left in the world could add its
            // sprites to the next variant's count.
            engine::destroy(map);
            frames(1);
        }
    }
    EXPECT_EQ(tileThemes, 2);

    // The fixed maps of the shipped room texts.
    std::ifstream in(kAssets / "templates/maps/fixed.json");
    // A missing file gives an empty input, on which parse throws and the test fails. The check
    // below catches a valid but empty list, with which the loop would test nothing.
    const nlohmann::json fixed = nlohmann::json::parse(in);
    ASSERT_FALSE(fixed.empty());
    for (const nlohmann::json& entry : fixed) {
        const std::string path = fmt::format("LevelDesign/Map/Map{}/{}", entry.at("world").get<int>(),
                                             entry.at("map_id").get<std::string>());
        engine::GameObject* map = engine.resources().instantiate(path);
        ASSERT_NE(map, nullptr) << path;
        EXPECT_NE(map->getComponent<MapBgController>(), nullptr) << path;
    }
}

TEST_F(BattleMapTemplatesTest, MissingOrBrokenThemeDataGivesThePlainGround) {
    const std::filesystem::path package = folder / "package";
    std::filesystem::create_directories(package / "templates/maps");
    // Three kinds of bad data: theme 3 is cut off inside an array, theme 4 has no file at all, and
    // theme 5 parses but has no variants and no layers.
    std::ofstream(package / "templates/maps/Map3.json") << "{\"theme\": 3, \"variants\": [";
    std::ofstream(package / "templates/maps/Map5.json") << "{\"theme\": 5, \"variants\": [], \"layers\": []}";
    engine::setFolders({package, folder / "data"});
    for (int32_t theme : {3, 4, 5}) {
        // Build is called directly, without registered templates. Variant 2 is in none of the
        // data, yet the map must still carry the name made from theme and variant.
        engine::GameObject* map = BattleMapTemplates::Build(theme, 2);
        frames(1);
        EXPECT_EQ(map->name(), fmt::format("map{}_2", theme));
        EXPECT_NE(map->getComponent<MapBgController>(), nullptr);
        ASSERT_NE(map->transform().find("Ground"), nullptr) << theme;
    }
}

}  // namespace
