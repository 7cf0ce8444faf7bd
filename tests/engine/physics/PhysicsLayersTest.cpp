// Named layers: up to 16 names with one category bit each, empty masks for unknown names, and the
// collision matrix with its refusals.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {
namespace {

// Exercises the layer table by itself, without an engine or a scene. Names are defined first, then
// looked up as masks, numbers and categories, or paired in the collision matrix. Refused calls are
// checked by their return value, the log and a version number that must stay put.
TEST(PhysicsLayersTest, NamesGetOneBitEachAndUnknownNamesAnEmptyMask) {
    PhysicsLayers layers;
    ASSERT_TRUE(layers.define(8, "Enemy"));
    ASSERT_TRUE(layers.define(3, "Ground"));
    // Bits follow the order of definition, not the layer number: layer 8 came first and gets bit
    // 0, layer 3 gets bit 1.
    EXPECT_EQ(layers.mask("Enemy"), 1u << 0);
    EXPECT_EQ(layers.mask("Ground"), 1u << 1);
    // 1 | 2 = 3; the unknown name adds nothing and does not spoil the rest.
    EXPECT_EQ(layers.mask({"Enemy", "Ground", "FlyEnemy"}), 3u);
    EXPECT_EQ(layers.mask("FlyEnemy"), 0u);
    EXPECT_EQ(layers.layerOf("Ground"), 3);
    EXPECT_EQ(layers.layerOf("FlyEnemy"), -1);
    EXPECT_EQ(layers.nameOf(8), "Enemy");
    EXPECT_EQ(layers.categoryOf(8), 1u);
    EXPECT_EQ(layers.categoryOf(0), PhysicsLayers::kUnnamedCategory);
}

TEST(PhysicsLayersTest, RefusesAnythingPastSixteenNamesAndDuplicates) {
    PhysicsLayers layers;
    log::Capture capture;
    for (int32_t i = 0; i < 16; ++i)
        ASSERT_TRUE(layers.define(i, "Layer" + std::to_string(i)));
    EXPECT_TRUE(capture.lines().empty());
    // By this point all sixteen names are in use, on layers 0 to 15. The list adds a seventeenth
    // name, a repeated layer, a repeated name, numbers beyond either end and an empty name.
    struct Case {
        int32_t layer;
        const char* name;
    } refused[] = {{16, "Seventeenth"}, {3, "Layer3"},    {20, "Layer1"},
                   {32, "Out"},         {-1, "Negative"}, {21, ""}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        const uint64_t version = layers.version();
        EXPECT_FALSE(layers.define(c.layer, c.name));
        EXPECT_EQ(layers.version(), version);
    }
    // One line per refusal; the sixteen accepted definitions logged none.
    EXPECT_EQ(capture.lines().size(), 6u);
    EXPECT_EQ(layers.mask("Layer15"), 1u << 15);
    EXPECT_EQ(layers.mask("Seventeenth"), 0u);
}

TEST(PhysicsLayersTest, TheCollisionMatrixIsSymmetricAndDefaultsToEverything) {
    PhysicsLayers layers;
    layers.define(8, "Enemy");
    layers.define(9, "Bullet");
    layers.define(10, "Hero");
    EXPECT_TRUE(layers.collides("Enemy", "Bullet"));
    EXPECT_TRUE(layers.layersCollide(0, 8)) << "unnamed layers meet everything";
    // Set as Bullet and Enemy, then read the other way round, so a matrix that stored one
    // direction would fail.
    ASSERT_TRUE(layers.setCollision("Bullet", "Enemy", false));
    EXPECT_FALSE(layers.collides("Enemy", "Bullet"));
    EXPECT_FALSE(layers.layersCollide(8, 9));
    EXPECT_FALSE(layers.layersCollide(9, 8));
    EXPECT_TRUE(layers.layersCollide(9, 10));
    // A layer can also be kept from meeting itself, without affecting Bullet's own pair.
    ASSERT_TRUE(layers.setCollision("Enemy", "Enemy", false));
    EXPECT_FALSE(layers.layersCollide(8, 8));
    EXPECT_TRUE(layers.layersCollide(9, 9));

    log::Capture capture;
    const uint64_t version = layers.version();
    // One known name is not enough: the call fails as a whole and leaves the version alone.
    EXPECT_FALSE(layers.setCollision("Enemy", "FlyEnemy", false));
    EXPECT_EQ(layers.version(), version);
    EXPECT_TRUE(capture.contains("FlyEnemy is not defined"));
}

}  // namespace
}  // namespace engine
