// Covers what the skill bar and a cast show: a headless frame during a lightning strike holds the six
// slots (two skill icons and four empty covers), the acting slot's duration ring, the cooling slot's
// cooldown ring and the bolt's effect.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "game/battle/skills/SkillFixture.h"

namespace {

class SkillBarSeenTest : public skilltest::SkillTest {};

bool sameBarColor(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

TEST_F(SkillBarSeenTest, AFrameDuringACastShowsTheSlotsTheirRingsAndTheBolt) {
    fighter->m_CanShoot = false;
    equip(0, "lightning_strike");
    equip(1, "meteorite");
    EnemyController* enemy = standingEnemy(2.0f);
    ASSERT_NE(enemy, nullptr);
    slot(1)->OnClickSkill();
    run(1.5);  // meteorite: 1 s acting, then cooling down
    ASSERT_EQ(slot(1)->m_CurrentSkillState, SkillState::Cooldown);
    slot(0)->OnClickSkill();
    run(0.3);  // two bolts have fallen
    ASSERT_EQ(slot(0)->m_CurrentSkillState, SkillState::Using);

    engine::DrawList list;
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
    int icons = 0, emptyCovers = 0, bolts = 0;
    bool durationRing = false, cooldownRing = false;
    for (const engine::DrawCommand& command : list.commands()) {
        if (command.op != engine::DrawOp::Sprite) continue;
        const std::string path(list.string(command));
        if (path == "Images/UI/Skill/lightning_strike" || path == "Images/UI/Skill/meteorite") ++icons;
        if (path == "Images/Skill/lightning_strike/fx_lightning_bolt") ++bolts;
        const engine::SpriteOptions& options = list.spriteOptions(command);
        if (sameBarColor(command.color, {0.45f, 0.47f, 0.55f, 1.0f})) ++emptyCovers;  // an empty slot's frame
        if (options.fillMethod == engine::FillMethod::Radial && options.fillAmount > 0 &&
            options.fillAmount < 1) {
            if (sameBarColor(command.color, {0.3f, 0.8f, 1.0f, 1.0f})) durationRing = true;
            if (sameBarColor(command.color, {0.0f, 0.0f, 0.0f, 1.0f})) cooldownRing = true;
        }
    }
    EXPECT_EQ(icons, 2);
    EXPECT_EQ(emptyCovers, 4);
    EXPECT_TRUE(durationRing);
    EXPECT_TRUE(cooldownRing);
    EXPECT_EQ(bolts, 2);
}

}  // namespace
