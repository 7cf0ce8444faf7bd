// Covers the shipped data of the damage-field and thrown-projectile skills: a row in the shipped skill table
// with a duration their volleys fit in, a registered template whose object is the skill's own class, with
// its projectile and effect templates present, and a headless frame showing their projectiles and swarm.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/skills/Skill_axe.h"
#include "game/battle/skills/Skill_bat_army.h"
#include "game/battle/skills/Skill_death_planets.h"
#include "game/battle/skills/Skill_magic_ball.h"
#include "game/battle/skills/Skill_magic_coin.h"
#include "game/battle/skills/Skill_piercing_arrow.h"
#include "game/battle/skills/Skill_winter_verflow.h"
#include "game/battle/skills/StrikeSkillFixture.h"
#include "game/resources/ResourceStore.h"
#include "support/TestFolders.h"

namespace {

// Checks seven skills from two sides: the shipped table on disk, read as plain JSON, and the skill
// objects that the fixture spawns or casts from records of its own. The table is used for
// durations and value lists, while classes, numbers, damage and drawing are read from live
// objects. Tests that need a target place an enemy 3 units to the hero's right and step one frame
// before casting. The last test builds its frame into a draw list, so it can look for sprites by
// path and for particles by colour.
class FieldAndThrownSkillDataTest : public skilltest::StrikeSkillTest {};

// Exceptions are turned off for the parse, so text that is not valid JSON gives a discarded value
// here instead of a throw.
nlohmann::json shippedSkills() {
    std::ifstream in(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / "db" / "DBSkill.json");
    return nlohmann::json::parse(in, nullptr, false);
}

// Gives each class a plain function of the same signature, so the case table can hold one per
// skill. A null skill or one of another class gives false.
template <class T>
bool is(SkillActiveController* skill) {
    return dynamic_cast<T*>(skill) != nullptr;
}

TEST_F(FieldAndThrownSkillDataTest, EverySkillShipsARowAndATemplateOfItsOwnClass) {
    std::map<std::string, nlohmann::json> rows;
    // Rows are keyed by namecode. If a code appears twice the later row replaces the earlier, and
    // a row without a code goes under the empty string.
    for (const nlohmann::json& row : shippedSkills())
        rows[row.value("namecode", "")] = row;
    // A volley's length counts the gaps between launches: five magic balls 0.25 s apart have four
    // gaps, 4 * 0.25 = 1 s. The axe needs 10 * 5 / 12, about 4.17 s.
    struct Case {
        const char* code;
        bool (*ownClass)(SkillActiveController*);
        // The volley's length: the row's duration holds it.
        float needs;
        std::vector<const char*> parts;
    } cases[] = {
        {"death_planets",
         is<Skill_death_planets>,
         0.01f,
         {"bullet_planet_black", "bullet_planet_green", "bullet_planet_yellow"}},
        {"bat_army", is<Skill_bat_army>, 0.5f, {"fx_bat_army"}},
        {"winter_verflow", is<Skill_winter_verflow>, 0.5f, {}},
        {"axe", is<Skill_axe>, 10 * 5.0f / 12.0f, {"bullet_axe"}},
        {"magic_ball", is<Skill_magic_ball>, 4 * 0.25f, {"bullet_magic_ball"}},
        {"magic_coin", is<Skill_magic_coin>, 0.5f, {"bullet_magic_coin"}},
        {"piercing_arrow", is<Skill_piercing_arrow>, 0, {"bullet_piercing_arrow"}},
    };
    for (const Case& c : cases) {
        // Checked before the lookup below, because operator[] on the map would add an empty row
        // for a missing code.
        ASSERT_TRUE(rows.count(c.code)) << c.code;
        const nlohmann::json& row = rows[c.code];
        // The default of -1 makes a row without a duration fail even for piercing_arrow, which
        // needs 0.
        EXPECT_GE(row.value("duration", -1.0f), c.needs) << c.code;
        ASSERT_FALSE(row["data"]["list_value"].empty()) << c.code;
        // The record comes from the fixture, not from the shipped row, so the checks on class and
        // code do not depend on the row's values.
        const auto prefab = SkillUtils::GetSkillByNamecode(c.code, record(c.code, 1));
        ASSERT_NE(prefab, nullptr) << c.code;
        SkillActiveController* skill = prefab->Spawn(nullptr, fighter, 0);
        ASSERT_NE(skill, nullptr) << c.code;
        EXPECT_TRUE(c.ownClass(skill)) << c.code;
        EXPECT_EQ(skill->namecode, c.code);
        // The skill was spawned, so it is handed to the pools. The parts below are instantiated
        // directly and are destroyed instead.
        engine::ObjectPools::current()->despawn(&skill->gameObject());
        for (const char* part : c.parts) {
            const std::string path = std::string("Prefabs/Gameplay/Skill/") + c.code + "/" + part;
            const auto found = ResourceStore::LoadTemplate(path);
            ASSERT_TRUE(found.has_value()) << path;
            engine::GameObject* object = found->instantiate({0.0f, 0.0f, 0.0f}, 0.0f);
            ASSERT_NE(object, nullptr) << path;
            // The name's prefix picks the check: a "bullet_" part must carry a projectile
            // controller on its own object, while fx_bat_army must have a particle system on it or
            // below it.
            if (std::string(part).starts_with("bullet_"))
                EXPECT_NE(object->getComponent<HeroBulletController>(), nullptr) << path;
            else
                EXPECT_NE(object->getComponentInChildren<engine::ParticleSystem>(true), nullptr) << path;
            engine::destroy(object);
        }
    }
}

TEST_F(FieldAndThrownSkillDataTest, TheTemplatesCarryTheSkillsNumbers) {
    auto* storm = spawnSkill<Skill_winter_verflow>("winter_verflow", 6);
    ASSERT_NE(storm, nullptr);
    EXPECT_FLOAT_EQ(storm->cooldown_damage, 0.5f);
    EXPECT_FLOAT_EQ(storm->damageDeltaTime, 0.02f);
    auto* bats = spawnSkill<Skill_bat_army>("bat_army", 4);
    ASSERT_NE(bats, nullptr);
    EXPECT_FLOAT_EQ(bats->m_DamRadius, 1.0f);
    EXPECT_FLOAT_EQ(bats->m_DamDeltaTime, 0.5f);
    auto* coin = spawnSkill<Skill_magic_coin>("magic_coin", 4.5f);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->coin_count, 9);
    auto* ball = spawnSkill<Skill_magic_ball>("magic_ball", 1.25f);
    ASSERT_NE(ball, nullptr);
    // The record's 1.25 at 0.25 s per ball gives 1.25 / 0.25 = 5 balls.
    EXPECT_EQ(ball->ball_count, 5);
    EXPECT_FLOAT_EQ(ball->ball_delta_time, 0.25f);
}

TEST_F(FieldAndThrownSkillDataTest, ARecordWithoutAMainValueLaunchesNothingAndDealsNoDamage) {
    // With a target set and near, a skill that launches nothing does so for want of its value, not
    // for want of an enemy.
    EnemyController* target = enemyAt(heroAt() + engine::Vec2{3.0f, 0.0f});
    fighter->SetCurrentTarget(target);
    engine.step(kFrame);
    // Read once for all seven skills, so damage dealt late by an earlier skill still shows in a
    // later check.
    const double hp = target->m_HP;
    for (const char* code : {"death_planets", "bat_army", "winter_verflow", "axe", "magic_ball", "magic_coin",
                             "piercing_arrow"}) {
        SkillActiveController* skill = cast<SkillActiveController>(code, 2, {});
        ASSERT_NE(skill, nullptr) << code;
        run(2.0);
        EXPECT_EQ(target->m_HP, hp) << code;
        // The whole list is searched after each skill, so a projectile left over from an earlier
        // one is found too.
        for (const char* projectile : {"bullet_planet_black", "bullet_axe", "bullet_magic_ball",
                                       "bullet_magic_coin", "bullet_piercing_arrow"})
            EXPECT_TRUE(activeNamed(projectile).empty()) << code << " " << projectile;
        // A skill may have ended by itself within the 2 s, so only one still active is stopped.
        if (skill->gameObject().activeSelf()) skill->StopSkill();
    }
}

TEST_F(FieldAndThrownSkillDataTest, AFrameShowsThePlanetsTheSwarmAndTheThrownProjectiles) {
    EnemyController* target = enemyAt(heroAt() + engine::Vec2{3.0f, 0.0f});
    fighter->SetCurrentTarget(target);
    engine.step(kFrame);
    cast<Skill_death_planets>("death_planets", 5);
    cast<Skill_bat_army>("bat_army", 4);
    cast<Skill_axe>("axe", 5);
    cast<Skill_magic_ball>("magic_ball", 1.25f);
    cast<Skill_magic_coin>("magic_coin", 4.5f);
    cast<Skill_piercing_arrow>("piercing_arrow", 0);
    // The frame is taken early, 0.1 s after the casts, while the planets, the swarm and the
    // projectiles are out together.
    run(0.1);
    engine::DrawList list;
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
    std::map<std::string, int> drawn;
    for (const engine::DrawCommand& command : list.commands())
        if (command.op == engine::DrawOp::Sprite) ++drawn[std::string(list.string(command))];
    // A sprite that was not drawn reads as 0 through operator[], so it fails the check under its
    // own path.
    for (const char* sprite :
         {"Images/Skill/death_planets/bullet_planet_black", "Images/Skill/death_planets/bullet_planet_green",
          "Images/Skill/bat_army/fx_bat_army", "Images/Skill/axe/bullet_axe",
          "Images/Skill/magic_ball/bullet_magic_ball", "Images/Skill/magic_coin/bullet_magic_coin",
          "Images/Skill/piercing_arrow/bullet_piercing_arrow"})
        EXPECT_GE(drawn[sprite], 1) << sprite;
    // Particles are drawn as filled rectangles and carry no sprite path. They are told apart by
    // their colour, each channel within 0.001.
    int bats = 0;
    for (const engine::DrawCommand& command : list.commands())
        if (command.op == engine::DrawOp::FillRect && std::abs(command.color.r - 0.45f) < 1e-3f &&
            std::abs(command.color.g - 0.2f) < 1e-3f && std::abs(command.color.b - 0.5f) < 1e-3f)
            ++bats;
    EXPECT_GE(bats, 1) << "the swarm's particles";

    const std::filesystem::path shot = folder / "field-and-thrown-skills.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    // The picture is copied out of the test's folder only if the variable is set. It names a
    // folder that must exist, and an older copy there is replaced.
    if (const char* keep = std::getenv("VEXBOLT_KEEP_SCREENSHOTS"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "field-and-thrown-skills.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
