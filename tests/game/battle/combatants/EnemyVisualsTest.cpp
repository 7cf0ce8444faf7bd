// Covers the enemy visuals that work on the engine's effects and skins: the electric bolt's firing modes
// and the equipment skin with its remapped weapon and its repack.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Transform.h"
#include "engine/effects/LightningPath.h"
#include "engine/effects/LineRenderer.h"
#include "game/battle/combatants/ElectricFireController.h"
#include "game/battle/combatants/EnemyEquipManager.h"
#include "game/battle/combatants/EnemyFixture.h"

namespace {

// Gives the visuals tests their own suite on the shared enemy fixture; each test builds the one
// object it needs by hand.
class EnemyVisualsTest : public enemytest::EnemyTest {};

TEST_F(EnemyVisualsTest, TheElectricBoltMovesWhileFiringAndHoldsStillAfter) {
    engine::GameObject* from = engine::GameObject::create("From");
    engine::GameObject* to = engine::GameObject::create("To");
    to->transform().setPosition({3.0f, 0.0f, 0.0f});
    engine::GameObject* object = engine::GameObject::create("Electric");
    auto* path = object->addComponent<engine::LightningPath>();
    auto* fire = object->addComponent<ElectricFireController>();
    // The path and both anchors are assigned before the first step, so the controller has them on
    // its first frame.
    fire->m_LightingPath = path;
    fire->m_StartAnchor = from;
    fire->m_EndAnchor = to;
    engine.step(kFrame);
    // The test never adds a line renderer, so one found here was put on the object by the
    // components themselves.
    auto* line = object->getComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(path->mode(), engine::LightningPath::Mode::Automatic);
    // This is a copy, not a reference; otherwise the comparison after the next frame would set the
    // line against itself.
    const std::vector<engine::Vec3> firing = line->positions();
    engine.step(kFrame);
    EXPECT_NE(line->positions(), firing);
    // The points in between change from frame to frame, but the last one stays on the end anchor.
    EXPECT_EQ(line->positions().back(), (engine::Vec3{3.0f, 0.0f, 0.0f}));
    fire->DoEndFire();
    // Taken straight after DoEndFire with no frame in between, so any later movement would show
    // against it.
    const std::vector<engine::Vec3> held = line->positions();
    run(0.2);
    EXPECT_EQ(line->positions(), held);
}

TEST_F(EnemyVisualsTest, EquipmentWearsTheTemplateSkinShowsTheWeaponSpriteAndSurvivesTheRepack) {
    // The figure wears body and club by default. The orc skin maps the same two slots to body_orc
    // and club_orc, so a skin change shows in both.
    std::ofstream(folder / "package" / "animation" / "armed_tester.json") << R"({
      "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 0.4}],
      "slots": [{"name": "body", "bone": "root", "attachment": "body"},
                {"name": "weapon", "bone": "hand", "attachment": "club"}],
      "skins": [{"name": "default"}, {"name": "orc", "attachments": {"body": "body_orc", "weapon": "club_orc"}}],
      "animations": [{"name": "idle", "duration": 1.0}]
    })";
    // Clearing the cache makes the component below load the file just written instead of anything
    // remembered under that name.
    engine::SkeletonData::clearCache();
    engine::GameObject* object = engine::GameObject::create("Armed");
    auto* figure = object->addComponent<engine::SkeletonAnimation>("armed_tester");
    auto* equips = object->addComponent<EnemyEquipManager>();
    // This entry ties the Weapon gear type to the weapon slot, so Equip knows where an asset of
    // that type goes.
    equips->equippables = {{EnemyGearType::Weapon, "weapon", "orc", "club"}};
    equips->SetSkin("orc");
    EXPECT_EQ(figure->skeleton().attachment("body"), "body_orc");
    EXPECT_EQ(figure->skeleton().attachment("weapon"), "club_orc");

    const EnemyEquipAsset axe(EnemyGearType::Weapon, "axe", "Gear/Enemy/axe");
    equips->Equip(axe);
    // The slot now shows the asset's sprite in place of the skin's club.
    EXPECT_EQ(figure->skeleton().attachmentSprite("weapon"), "Gear/Enemy/axe");
    EXPECT_EQ(equips->cachedAttachments.size(), 1u);
    equips->Equip(axe);
    EXPECT_EQ(equips->cachedAttachments.size(), 1u) << "the copy is made once per asset";

    // The repack moves what the figure wears into a new runtime skin. The checks after it show
    // that the look is unchanged: still the axe, still the orc body.
    ASSERT_TRUE(equips->OptimizeSkin());
    ASSERT_NE(figure->skeleton().runtimeSkin(), nullptr);
    EXPECT_EQ(figure->skeleton().runtimeSkin()->name(), "Repacked skin");
    EXPECT_EQ(figure->skeleton().attachmentSprite("weapon"), "Gear/Enemy/axe");
    EXPECT_EQ(figure->skeleton().attachment("body"), "body_orc");
    ASSERT_TRUE(equips->runtimeAtlas.has_value());
    EXPECT_EQ(equips->runtimeAtlas->padding, 2);
    EXPECT_LE(equips->runtimeAtlas->width, 1024);
    // One region for the body and one for the weapon, the two attachments being worn.
    EXPECT_EQ(equips->runtimeAtlas->regions.size(), 2u);
    // The skin used to gather the attachments is emptied again, so a later repack does not start
    // with old entries.
    EXPECT_TRUE(equips->collectedSkin->entries().empty());
}

}  // namespace
