// Covers what the unique skills show: with the shipped hero rows, the Pirate's ship launched at its unlock
// level is drawn on the hero's row 3 behind it (a headless frame, also written as a PNG), and the bat, the
// avatar and the comets draw their figures, particles and sprites, and so do the snowball and the shuriken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "game/battle/combatants/HeroFixture.h"
#include "game/battle/skills/HeroSkillPointless.h"
#include "game/battle/skills/HeroSkillProjectiles.h"
#include "game/battle/skills/HeroSkillSuperMutant.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/JsonForm.h"
#include "game/hero/HeroRoster.h"
#include "game/resources/ResourceStore.h"
#include "support/TestFolders.h"

namespace {

// Puts the shipped hero rows into the hero table, replaces the scene's fighter with a hero built
// from them, fires skills and checks what one rendered frame holds. Each test steps the engine
// after firing, then has the renderer fill a draw list, which find reduces to a count and a
// rectangle for one sprite path. Positions are compared between rectangles of the same list, so
// nothing may move the hero on its own. The shared `fighter` is the hero that shippedHero made
// last, and keepShot writes the same world as a picture.
class UniqueSkillSeenTest : public battlehero::HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        const auto file = std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / "db" / "DBHeroConfig.json";
        std::ifstream in(file);
        // A file that can't be opened gives an empty string here, because the iterators meet the
        // end of the stream at once.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        RecordList<DBHeroConfig> rows;
        JsonForm::ReadTextInto(text, rows);
        // Saved after the base set-up, whose fighter was therefore built without these rows; that
        // is why the tests get their hero from shippedHero.
        DBHelper::SaveHeroConfigs(rows);
    }

    // Swaps the fixture's fighter for the hero `code` at `level`, standing at `at`. A pointer to
    // the earlier fighter must not be used after this call.
    HeroController* shippedHero(const std::string& code, int32_t level, engine::Vec3 at) {
        engine::destroy(&fighter->gameObject());
        // One frame passes between destroying the old hero and making the new one. The Pirate test
        // expects exactly one shadow in the frame, which a leftover hero would spoil.
        engine.step(kFrame);
        HeroModel hero = record(code);
        hero.m_Level = level;
        // With no speed the hero stays at `at`, so pixel distances measured from it stay
        // comparable; with shooting off, its own bullets stay out of the frame.
        hero.m_MoveSpeed = 0;
        fighter = makeHero(hero, at);
        fighter->m_CanShoot = false;
        return fighter;
    }

    struct Drawn {
        int count = 0;
        engine::RectF rect{};
    };
    // Compares whole paths, not parts of them. The rectangle is that of the last match, so it is
    // only meaningful when the count is 1; without a match the count is 0 and the rectangle is
    // empty.
    Drawn find(const engine::DrawList& list, const std::string& path,
               engine::DrawOp op = engine::DrawOp::Sprite) {
        Drawn drawn;
        for (const engine::DrawCommand& command : list.commands()) {
            if (command.op != op || std::string(list.string(command)) != path) continue;
            ++drawn.count;
            drawn.rect = command.rect;
        }
        return drawn;
    }
    static float centreX(const engine::RectF& r) { return r.x + r.w * 0.5f; }
    static float centreY(const engine::RectF& r) { return r.y + r.h * 0.5f; }

    void keepShot(const std::string& name) {
        std::string error;
        const std::filesystem::path dir = std::filesystem::path(::testing::TempDir());
        // A failed write leaves this helper before the copy, but the calling test goes on. The
        // size is the one the tests pass to buildFrame, so picture and draw list show the same
        // layout.
        ASSERT_TRUE(engine::writeScreenshot(engine, dir / name, 360, 640, error)) << error;
        if (const char* keep = std::getenv("VEXBOLT_KEEP_SHOTS"))
            std::filesystem::copy_file(dir / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(UniqueSkillSeenTest, ThePiratesShipIsDrawnOnTheHerosRowThreeBehindIt) {
    const auto row = DBHelper::GetHeroConfigByNameCode(std::string("Pirate"));
    ASSERT_TRUE(row && row->unique_skill);
    // The level comes from the row, so the test follows the table, and it checks that the skill
    // already exists at exactly the unlock level, not one above it.
    const int32_t unlock = row->unique_skill->level_unlock;
    HeroController* pirate = shippedHero("Pirate", unlock, {2.5f, 0.0f, 0.0f});
    ASSERT_NE(pirate->m_SkillsController->GetUniqueSkill(HeroUniqueSkillNameCode::BountyShip), nullptr);
    engine.step(kFrame);

    engine::DrawList list;
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
    const Drawn ship = find(list, "Bullet/HeroUniqueSkill/bullet_BountyShip");
    const Drawn shadow = find(list, "Characters/Common/shadow");
    // Both must be unique before their rectangles are compared. The shadow stands for the hero's
    // place: three units make 192 pixels, so a shadow 180 to 204 pixels to the right of the ship
    // passes.
    ASSERT_EQ(ship.count, 1);
    ASSERT_EQ(shadow.count, 1);
    // 64 pixels a unit: the camera shows 10 units on 640 pixels.
    EXPECT_NEAR(centreX(shadow.rect) - centreX(ship.rect), 3 * 64.0f, 12.0f);
    EXPECT_NEAR(centreY(ship.rect), centreY(shadow.rect), 2.0f);
    keepShot("unique-skill-pirate-ship.png");
}

TEST_F(UniqueSkillSeenTest, TheArchersAvatarTheBatAndTheCometsDraw) {
    HeroController* archer = shippedHero("Archer", 20, {1.0f, 0.0f, 0.0f});
    auto* pointless = dynamic_cast<HeroSkillPointless*>(
        archer->m_SkillsController->GetUniqueSkill(HeroUniqueSkillNameCode::Pointless));
    // Null both when the hero has no such skill and when the skill is of another type, so this one
    // check covers the two cases.
    ASSERT_NE(pointless, nullptr);
    engine.step(kFrame);
    ASSERT_TRUE(pointless->ActiveSkill());

    // A bat and comets of skills made by hand for the same hero.
    engine::GameObject* mutantObject =
        ResourceStore::LoadTemplate("Prefabs/Gameplay/HeroUniqueSkill/SuperMutant/SuperMutant")
            ->instantiate();
    auto* mutant = mutantObject->getComponent<HeroSkillSuperMutant>();
    mutant->m_Hero = archer;
    // Without a configuration these would fire on every step; only the firings below are wanted.
    mutant->m_CurrentCooldown = 100;
    // Set by hand like the cooldown, and far longer than the 0.2 run below, so the bat is still
    // out when the frame is built.
    mutant->m_Duration = 5;
    mutant->SummonBat();
    engine::GameObject* magicObject =
        ResourceStore::LoadTemplate("Prefabs/Gameplay/HeroUniqueSkill/DestructiveMagic/DestructiveMagic")
            ->instantiate();
    auto* magic = magicObject->getComponent<HeroSkillDestructiveMagic>();
    magic->m_Hero = archer;
    magic->m_CurrentCooldown = 100;
    magic->SpawnComet({2.5f, 0.0f}, {1.5f, 3.0f});
    run(0.2);

    engine::DrawList list;
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
    int particles = 0;
    for (const engine::DrawCommand& command : list.commands()) {
        // Particles are found by colour among the filled rectangles: red between 0.70 and 0.80,
        // green between 0.05 and 0.15, blue not looked at. A red of 0.75 with a green of 0.12
        // counts; with a green of 0.2 it doesn't.
        if (command.op == engine::DrawOp::FillRect && std::abs(command.color.r - 0.75f) < 0.05f &&
            std::abs(command.color.g - 0.1f) < 0.05f)
            ++particles;
    }
    EXPECT_EQ(find(list, "PointlessAvatar/avatar").count, 1);
    EXPECT_EQ(find(list, "SuperMutantBat/bat").count, 1);
    EXPECT_GT(particles, 0);
    EXPECT_EQ(find(list, "Bullet/HeroUniqueSkill/bullet_DestructiveMagic").count, 1);
    keepShot("unique-skill-avatar-bat-comet.png");
}

TEST_F(UniqueSkillSeenTest, TheSnowballAndTheShurikenDraw) {
    HeroController* archer = shippedHero("Archer", 20, {1.0f, 0.0f, 0.0f});
    engine.step(kFrame);
    auto make = [&](const std::string& name) {
        // Folder and template share the name, so "Snowball" becomes "Snowball/Snowball" under the
        // skill folder.
        const std::string path = std::string(HeroUniqueSkill::kFolder) + name + "/" + name;
        engine::GameObject* object = ResourceStore::LoadTemplate(path)->instantiate();
        auto* skill = object->getComponent<HeroUniqueSkill>();
        skill->m_Hero = archer;
        // Without a configuration it would fire on every step; only the firing below is wanted.
        skill->m_CurrentCooldown = 100;
        return skill;
    };
    dynamic_cast<HeroSkillSnowball*>(make("Snowball"))->ActiveSkill();
    dynamic_cast<HeroSkillSpiralShuriken*>(make("SpiralShuriken"))->ActiveSkill();
    run(0.2);

    engine::DrawList list;
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
    const Drawn snowball = find(list, "Bullet/HeroUniqueSkill/bullet_Snowball");
    // Since find compares exactly, this string has to match the drawn path letter for letter,
    // "Sprial" included.
    const Drawn shuriken = find(list, "Bullet/HeroUniqueSkill/bullet_SprialShuriken");
    EXPECT_EQ(snowball.count, 1);
    EXPECT_EQ(shuriken.count, 1);
    // The snowball comes from behind the hero, the shuriken flies ahead of it.
    EXPECT_LT(centreX(snowball.rect), centreX(shuriken.rect));
    keepShot("unique-skill-snowball-shuriken.png");
}

}  // namespace
