// Covers the shipped layer table: the names it gives, the pairs that meet (hits through hit boxes and
// bullets, the camera box with the map's triggers) and those that do not (bullets with bullets), checked
// both in the matrix and by real trigger contacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/physics/PhysicsFixture.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/GameTag.h"

namespace {

using engine::BodyType;
using engine::GameObject;
using engine::Vec2;

class BattlePhysicsLayersTest : public engine::testing::PhysicsTest {
protected:
    // Tests place objects by layer name, so the table has to be applied first. If that fails, the
    // fatal assertion in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(BattlePhysicsLayers::Apply(physics.layers())); }

    // A trigger on the named battle layer (or the unnamed layer 0 for nullptr), recording its contacts.
    GameObject* trigger(const std::string& name, const char* layer, Vec2 at, Vec2 size, BodyType type) {
        GameObject* made = object(name, at);
        made->setLayer(layer != nullptr ? physics.layers().layerOf(layer) : 0);
        body(made, type);
        box(made, size, true);
        // Both partners of a contact are recorded, so one meeting gives two journal lines, one
        // from each side.
        record(made);
        return made;
    }
    // A line reads "own name:enter:other name" and must match in full, so the order of the names
    // matters.
    bool entered(const std::string& line) const { return std::ranges::find(journal, line) != journal.end(); }
};

TEST_F(BattlePhysicsLayersTest, NamesTheTenBattleLayersTheHeroBulletsAndTheCameraBox) {
    for (const BattlePhysicsLayer& layer : BattlePhysicsLayers::Table())
        EXPECT_EQ(physics.layers().layerOf(layer.name), layer.number) << layer.name;
    // The battle layers must be numbered from 8 up. A name without a layer gives -1 and fails the
    // same check.
    for (const char* name :
         {GameTag::GROUND, GameTag::PLATFORM, GameTag::HERO, GameTag::HERO_GROUND, GameTag::HERO_HITBOX,
          GameTag::ENEMY, GameTag::FLY_ENEMY, GameTag::PHYSICS_OBJECT, GameTag::SHOOTABLE_OBJ,
          GameTag::ZOMBIE_BULLET, GameTag::BULLET, GameTag::CAM_BOX})
        EXPECT_GE(physics.layers().layerOf(name), 8) << name;
    // This matches the twelve names listed above. A new layer needs its name there and a higher
    // count here.
    EXPECT_EQ(BattlePhysicsLayers::Table().size(), 12u);
}

TEST_F(BattlePhysicsLayersTest, MatrixPairs) {
    struct Case {
        const char* a;
        const char* b;
        bool meet;
    } cases[] = {
        {GameTag::BULLET, GameTag::ENEMY, true},
        {GameTag::BULLET, GameTag::FLY_ENEMY, true},
        {GameTag::BULLET, GameTag::SHOOTABLE_OBJ, true},
        {GameTag::ZOMBIE_BULLET, GameTag::HERO_HITBOX, true},
        {GameTag::HERO_HITBOX, GameTag::ENEMY, true},
        {GameTag::HERO, GameTag::GROUND, true},
        {GameTag::HERO_GROUND, GameTag::PLATFORM, true},
        {GameTag::ENEMY, GameTag::GROUND, true},
        {GameTag::BULLET, GameTag::BULLET, false},
        {GameTag::BULLET, GameTag::ZOMBIE_BULLET, false},
        {GameTag::ZOMBIE_BULLET, GameTag::ZOMBIE_BULLET, false},
        {GameTag::BULLET, GameTag::HERO_HITBOX, false},
        {GameTag::ZOMBIE_BULLET, GameTag::ENEMY, false},
        {GameTag::ENEMY, GameTag::ENEMY, false},
        {GameTag::HERO, GameTag::ENEMY, false},
        {GameTag::CAM_BOX, GameTag::ENEMY, false},
        {GameTag::CAM_BOX, GameTag::HERO, false},
        {GameTag::CAM_BOX, GameTag::CAM_BOX, false},
    };
    // Each pair is asked in both orders, so a matrix filled on one side only would fail.
    for (const Case& c : cases) {
        EXPECT_EQ(physics.layers().collides(c.a, c.b), c.meet) << c.a << " / " << c.b;
        EXPECT_EQ(physics.layers().collides(c.b, c.a), c.meet) << c.b << " / " << c.a;
    }
    // The map's triggers sit on the unnamed layer, which meets every layer.
    const int32_t camBox = physics.layers().layerOf(GameTag::CAM_BOX);
    EXPECT_TRUE(physics.layers().layersCollide(camBox, 0));
}

TEST_F(BattlePhysicsLayersTest, TriggerContactsFollowTheMatrix) {
    trigger("EnemyHitBox", GameTag::ENEMY, {0, 0}, {1, 1}, BodyType::Static);
    // The bullet starts at x -3 and flies right along y 0. It passes the enemy bullet at -2 and
    // the other bullet at -1 before it reaches the hit box, whose left edge is at -0.5.
    GameObject* bullet = trigger("HeroBullet", GameTag::BULLET, {-3, 0}, {0.3f, 0.3f}, BodyType::Kinematic);
    bullet->getComponent<engine::Rigidbody2D>()->setVelocity({10, 0});
    trigger("OtherBullet", GameTag::BULLET, {-1, 0}, {0.3f, 0.3f}, BodyType::Static);
    trigger("EnemyBullet", GameTag::ZOMBIE_BULLET, {-2, 0}, {0.3f, 0.3f}, BodyType::Static);

    // This second scene stands at x 20, out of the bullet's way. The box is 3 high and centred on
    // y 0, so its top at 1.5 meets the map part, which begins at 3.5, after rising 2 units and the
    // enemy, which begins at 5.5, after 4.
    GameObject* camBox = trigger("CamBox", GameTag::CAM_BOX, {20, 0}, {4, 3}, BodyType::Kinematic);
    camBox->getComponent<engine::Rigidbody2D>()->setVelocity({0, 5});
    trigger("MapPart", nullptr, {20, 4}, {1, 1}, BodyType::Static);
    trigger("FarEnemy", GameTag::ENEMY, {20, 6}, {1, 1}, BodyType::Static);

    step(50);  // the bullet crosses every other one and the hit box; the box rises over both
    EXPECT_TRUE(entered("EnemyHitBox:enter:HeroBullet"));
    EXPECT_TRUE(entered("HeroBullet:enter:EnemyHitBox"));
    EXPECT_TRUE(entered("CamBox:enter:MapPart"));
    EXPECT_FALSE(entered("HeroBullet:enter:OtherBullet"));
    EXPECT_FALSE(entered("HeroBullet:enter:EnemyBullet"));
    EXPECT_FALSE(entered("CamBox:enter:FarEnemy"));
    // The hit box ends at x 0.5. A bullet beyond it has crossed everything on its way, so the
    // missing contacts are not due to it stopping short.
    EXPECT_GT(bullet->transform().position().x, 0.5f);
}

TEST_F(BattlePhysicsLayersTest, ApplyingAgainChangesNothingAndATakenNumberFails) {
    // SetUp has applied the table once already, so this is the second time on the same layers.
    EXPECT_TRUE(BattlePhysicsLayers::Apply(physics.layers()));
    EXPECT_FALSE(physics.layers().collides(GameTag::BULLET, GameTag::BULLET));

    engine::PhysicsLayers taken;
    // The name "Water" holds number 8 before the table comes. Apply reports the failure but still
    // sets up the rest: GROUND stays without a number, while the enemy and bullet pairs answer as
    // in the full table.
    ASSERT_TRUE(taken.define(8, "Water"));
    EXPECT_FALSE(BattlePhysicsLayers::Apply(taken));
    EXPECT_EQ(taken.layerOf(GameTag::GROUND), -1);
    EXPECT_TRUE(taken.collides(GameTag::ENEMY, GameTag::BULLET));
    EXPECT_FALSE(taken.collides(GameTag::BULLET, GameTag::BULLET));
}

}  // namespace
