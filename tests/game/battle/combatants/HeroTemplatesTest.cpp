// Covers the hero templates: every shipped hero has a template file and a skeleton with the battle
// animations and the aim bone, the built tree carries its parts and the revive shield under the hit box, bad
// files fall back to the common defaults with one log line, and a headless frame with the Knight spawned
// holds its figure's shapes and its green health bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "game/battle/combatants/HeroFixture.h"
#include "game/battle/combatants/HeroTemplates.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/skills/HeroSkillController.h"
#include "support/TestFolders.h"

namespace {

using battlehero::HeroBattleTest;

std::string shippedHeroFile(const std::string& relative) {
    std::ifstream in(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / relative);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class HeroTemplatesTest : public HeroBattleTest {};

TEST_F(HeroTemplatesTest, EveryShippedHeroHasATemplateWhoseTreeCarriesItsParts) {
    const auto rows = nlohmann::json::parse(shippedHeroFile("db/DBHeroConfig.json"));
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const std::string code = row["hero_name_code"];
        std::string error;
        const auto data = HeroTemplates::Parse(
            shippedHeroFile(std::string(HeroTemplates::kDataFolder) + code + ".json"), error);
        ASSERT_TRUE(data) << code << ": " << error;
        EXPECT_EQ(data->nameCode, code);
        const auto skeleton = engine::SkeletonData::parse(
            data->skeleton, shippedHeroFile("animation/" + data->skeleton + ".json"));
        ASSERT_TRUE(skeleton.data) << code << ": " << skeleton.error;
        for (const char* animation : {"idle", "run", "die", "appear", "hitted", "attack", "Level_Up"})
            EXPECT_NE(skeleton.data->findAnimation(animation), nullptr) << code << " " << animation;
        EXPECT_GE(skeleton.data->findBoneIndex("aim_taget"), 0) << code;

        for (const char* spelling :
             {"Prefabs/Gameplay/Characters/Heroes/", "Prefabs/GamePlay/Characters/Heroes/"})
            EXPECT_TRUE(engine.resources().hasTemplate(std::string(spelling) + code + "/" + code)) << code;
        HeroController* hero = makeHero(record(code), {0.0f, 3.0f, 0.0f});
        engine.step(kFrame);
        EXPECT_EQ(hero->gameObject().tag(), GameTag::HERO);
        ASSERT_TRUE(hero->m_HitBox && hero->m_HitboxCollider && hero->m_ZombieTargetAttack &&
                    hero->m_RigidBody && hero->m_SkeletonAnim && hero->m_BloodBar);
        EXPECT_EQ(hero->m_HitBox->gameObject().tag(), GameTag::HERO_HITBOX);
        EXPECT_EQ(hero->m_HitBox->gameObject().layer(), 12);
        EXPECT_EQ(hero->m_HitBox->Hero(), hero);
        EXPECT_TRUE(hero->m_HitboxCollider->isTrigger());
        EXPECT_FLOAT_EQ(hero->m_HitboxCollider->size().x, data->hitBoxSize.x) << code;
        ASSERT_TRUE(hero->m_ZombieTargetAttack->m_BoxCollider);
        EXPECT_FLOAT_EQ(hero->m_ZombieTargetAttack->m_BoxCollider->size().y, data->targetPointSize.y) << code;
        EXPECT_TRUE(hero->m_FirePoint && hero->m_TextDamSpawner && hero->m_HeroDamBox && hero->m_Shadow &&
                    hero->m_UIObject);
        EXPECT_EQ(hero->m_SkeletonAnim->skeletonName(), data->skeleton);
        EXPECT_TRUE(hero->m_BoneAim.valid()) << code;
        EXPECT_FLOAT_EQ(hero->m_SqrRangeMagnetItem, data->magnetFactor);
        EXPECT_FLOAT_EQ(hero->m_RigidBody->mass(), data->mass);
        ASSERT_TRUE(hero->m_SkillsController);
        EXPECT_EQ(hero->m_SkillsController->Hero(), hero);
        // The text offset is measured from the anchor at creation.
        EXPECT_NEAR(hero->_SpawnTextOffset.y, data->textAnchor.y, 1e-4f) << code;
        // The revive shield is made at the start, hidden, under the hit box.
        ASSERT_TRUE(hero->m_HeroReviveFX) << code;
        EXPECT_EQ(hero->m_HeroReviveFX->transform().parent(), &hero->m_HitBox->transform());
        EXPECT_FALSE(hero->m_HeroReviveFX->gameObject().activeSelf());
        engine::destroy(&hero->gameObject());
        engine.step(kFrame);
    }
}

TEST_F(HeroTemplatesTest, AMissingOrMalformedFileLeavesTheHeroOnTheCommonDefaultsWithOneLogLine) {
    const auto dir = folder / "package" / "templates" / "heroes";
    std::ofstream(dir / "Archer.json") << "{ not json";
    std::ofstream(dir / "Pirate.json") << R"({"hit_box": {"size": [0, 1]}})";
    std::filesystem::remove(dir / "Wizard.json");
    HeroTemplates::ClearCache();
    struct Case {
        const char* hero;
        const char* line;
    } cases[] = {{"Archer", "Archer.json: not a JSON object"},
                 {"Pirate", "Pirate.json: hit_box size must be above 0"},
                 {"Wizard", "Wizard.json: no hero template data"}};
    const HeroTemplateData defaults;
    for (const Case& c : cases) {
        engine::log::Capture capture;
        engine::GameObject* first = HeroTemplates::Build(c.hero);
        engine::GameObject* second = HeroTemplates::Build(c.hero);
        auto* hero = first->getComponent<HeroController>();
        EXPECT_EQ(first->name(), c.hero);
        EXPECT_FLOAT_EQ(hero->m_HitboxCollider->size().x, defaults.hitBoxSize.x) << c.hero;
        EXPECT_EQ(capture.count("templates/heroes"), 1u) << c.hero;
        EXPECT_TRUE(capture.contains(c.line)) << c.line;
        engine::destroy(first);
        engine::destroy(second);
    }
    std::string error;
    EXPECT_FALSE(HeroTemplates::Parse(R"({"magnet_factor": -1})", error));
    EXPECT_FALSE(HeroTemplates::Parse(R"({"body": {"mass": 0}})", error));
    EXPECT_FALSE(HeroTemplates::Parse(R"({"skeleton": 3})", error));
    EXPECT_FALSE(HeroTemplates::Parse(R"({"fire_point": [1, "a"]})", error));
    EXPECT_TRUE(HeroTemplates::Parse("{}", error));
}

TEST_F(HeroTemplatesTest, AHeadlessFrameWithTheKnightHoldsItsFigureAndItsGreenBar) {
    fighter->m_HeroDataCurrent->m_HP = 300;  // a bar at 60 %
    fighter->UpdateHP(false);
    fighter->StopControl();  // stands for the frame
    fighter->ShowUIInfo(true);
    engine.step(kFrame);

    engine::DrawList frame;
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, frame);
    std::vector<std::string> sprites;
    const engine::DrawCommand* fill = nullptr;
    const engine::DrawCommand* back = nullptr;
    for (const engine::DrawCommand& command : frame.commands()) {
        if (command.op != engine::DrawOp::Sprite) continue;
        sprites.emplace_back(frame.string(command));
        const engine::Color c = command.color;
        if (c.r == 49.0f / 255.0f && c.g == 1.0f && c.b == 0.0f) fill = &command;
        if (c.r < 0.2f && c.g < 0.2f && c.b < 0.2f && c.a > 0.5f && command.rect.h < 20) back = &command;
    }
    for (const char* shape : {"Knight/body", "Knight/head", "Knight/gun1"})
        EXPECT_NE(std::find(sprites.begin(), sprites.end(), shape), sprites.end()) << shape;
    ASSERT_NE(fill, nullptr) << "the green main fill";
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(fill->rect.w * frame.spriteOptions(*fill).fillAmount, back->rect.w * 0.6f, 1.0f);
    // The bar stands over the hero's head.
    const engine::Camera* camera = engine::Camera::main(engine.world());
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 feet = camera->worldToScreenPoint(fighter->transform().position(), {360, 640});
    EXPECT_NEAR(fill->rect.center().x, feet.x, back->rect.w);
    EXPECT_LT(fill->rect.center().y, feet.y);

    const std::filesystem::path shot = folder / "hero.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    if (const char* keep = std::getenv("VEXBOLT_KEEP_SCREENSHOTS"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "hero.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

// A gold upgrade plays one burst of small sparks at the hero that is gone within a second; the heal and
// speed effects, stopped by their callers, leave nothing behind either.
TEST_F(HeroTemplatesTest, TheUpgradeSparksAreOneSmallBurstAtTheHeroThatEnds) {
    engine::ParticleSystem* upgrade = fighter->m_FXUpgrade.get();
    ASSERT_NE(upgrade, nullptr);
    fighter->OnUpgradeMainStat();
    engine.step(kFrame);
    EXPECT_GT(upgrade->particleCount(), 0);
    for (const auto& each : {fighter->m_FXUpgrade, fighter->m_FXHPUp, fighter->m_FXSpeedUp}) {
        engine::ParticleSystem* fx = each.get();
        ASSERT_NE(fx, nullptr);
        EXPECT_LE(fx->startSize(), 0.2f) << fx->gameObject().name();
        EXPECT_LE(fx->startSpeed() * fx->startLifetime(), 1.0f) << fx->gameObject().name();
    }
    fighter->m_FXHPUp->play();
    fighter->m_FXHPUp->stop();
    for (double t = 0; t < 1.5; t += kFrame)
        engine.step(kFrame);
    EXPECT_FALSE(upgrade->isAlive());
    EXPECT_FALSE(fighter->m_FXHPUp->isAlive());
}

}  // namespace
