// Covers the enemy templates: every shipped enemy row has a template file whose skeleton holds the four
// animations, the built tree carries its parts, bad template files fall back with one log line, and a
// headless frame with two kinds spawned draws both figures where they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "game/battle/combatants/EnemyFixture.h"
#include "game/battle/combatants/EnemyTemplates.h"
#include "support/TestFolders.h"

namespace {

using enemytest::EnemyTest;

// Reads a file from the source tree's assets folder rather than from the test's temporary package.
// A file that cannot be opened gives an empty string, so the failure surfaces in the parsing that
// follows.
std::string shipped(const std::string& relative) {
    std::ifstream in(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / relative);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Adds nothing to the shared enemy fixture except a suite name of its own.
class EnemyTemplatesTest : public EnemyTest {};

TEST_F(EnemyTemplatesTest, EveryShippedEnemyRowHasATemplateWhoseSkeletonHoldsTheFourAnimations) {
    const auto rows = nlohmann::json::parse(shipped("db/DBEnemy.json"));
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const std::string code = row["name_code"];
        // A row whose name matches no enumerator stops the test here, before its name is used to
        // find a template.
        const auto kind = EnumFromName<EnemyNameCode>(code);
        ASSERT_TRUE(kind) << code;
        std::string error;
        const auto data =
            EnemyTemplates::Parse(shipped(std::string(EnemyTemplates::kDataFolder) + code + ".json"), error);
        ASSERT_TRUE(data) << code << ": " << error;
        // Catches a template copied from another enemy whose name_code was left unchanged, since
        // the file is found by the row's name and not by its content.
        EXPECT_EQ(data->nameCode, *kind);
        // The attack type is written both in the row and in the template, and the two must agree.
        EXPECT_EQ(EnumToString(data->attackType), row["atk_type"].get<std::string>()) << code;
        const auto skeleton =
            engine::SkeletonData::parse(data->skeleton, shipped("animation/" + data->skeleton + ".json"));
        ASSERT_TRUE(skeleton.data) << code << ": " << skeleton.error;
        for (const char* animation : {"run", "idle", "attack", "hitted"})
            EXPECT_NE(skeleton.data->findAnimation(animation), nullptr) << code << " " << animation;

        // Build replaces a bad template with orc1 instead of failing, so a non-null result proves
        // little; the kind check below is what reveals a fallback.
        engine::GameObject* built = EnemyTemplates::Build(*kind);
        auto* enemy = built->getComponent<EnemyController>();
        ASSERT_NE(enemy, nullptr) << code;
        EXPECT_EQ(enemy->m_EnemyData->m_EnemyNameCode, *kind);
        EXPECT_EQ(built->tag(), "Enemy");
        // These are asserted rather than expected because the lines after them dereference the
        // parts.
        ASSERT_TRUE(enemy->m_HitBox && enemy->m_HitboxCollider && enemy->m_ZombieDamBox &&
                    enemy->m_RigidBody);
        EXPECT_EQ(enemy->m_HitBox->tag(), "Enemy");
        EXPECT_TRUE(enemy->m_HitboxCollider->isTrigger());
        // The type must also reach the damage box's own data, not just the parsed template.
        EXPECT_EQ(enemy->m_ZombieDamBox->m_EnemyData->m_EnemyAtkType, data->attackType);
        EXPECT_TRUE(enemy->m_BloodBar && enemy->m_TextDamSpawner && enemy->m_Shadow &&
                    enemy->skeletonAnimation);
        EXPECT_EQ(enemy->skeletonAnimation->skeletonName(), data->skeleton);
        EXPECT_FLOAT_EQ(enemy->m_RigidBody->mass(), data->mass);
        // Every row builds a whole tree, so each is destroyed before the next one is built.
        engine::destroy(built);
    }
}

TEST_F(EnemyTemplatesTest, AMissingOrMalformedFileLeavesTheKindOnTheFallbackWithOneLogLine) {
    const auto dir = folder / "package" / "templates" / "enemies";
    // Three ways for a template to fail, each prepared before its kind is first built: text that
    // is not JSON, valid JSON with a value of the wrong type, and no file at all.
    std::ofstream(dir / "orc2.json") << "{ not json";
    std::ofstream(dir / "orc3.json") << R"({"body": {"mass": "heavy"}})";
    std::filesystem::remove(dir / "slime2.json");
    struct Case {
        EnemyNameCode kind;
        const char* line;
    } cases[] = {{EnemyNameCode::orc2, "orc2.json: not a JSON object"},
                 {EnemyNameCode::orc3, "orc3.json: mass is not a number"},
                 {EnemyNameCode::slime2, "slime2.json: no enemy template data"}};
    for (const Case& c : cases) {
        // A fresh capture for each kind keeps the line count from including the previous kind's
        // message.
        engine::log::Capture capture;
        engine::GameObject* first = EnemyTemplates::Build(c.kind);
        // The second build must fall back as quietly as the count below demands: two builds, one
        // line.
        engine::GameObject* second = EnemyTemplates::Build(c.kind);
        EXPECT_EQ(first->getComponent<EnemyController>()->m_EnemyData->m_EnemyNameCode, EnemyNameCode::orc1);
        EXPECT_EQ(capture.count("templates/enemies"), 1u) << EnumToString(c.kind);
        EXPECT_TRUE(capture.contains(c.line)) << c.line;
        engine::destroy(first);
        engine::destroy(second);
    }
    std::string error;
    // Parse refuses an unknown name, an unknown attack type and a size with one number instead of
    // two. An empty object is accepted, so every field may be left out.
    EXPECT_FALSE(EnemyTemplates::Parse(R"({"name_code": "dragon9"})", error));
    EXPECT_FALSE(EnemyTemplates::Parse(R"({"attack_box": {"attack_type": "Laser"}})", error));
    EXPECT_FALSE(EnemyTemplates::Parse(R"({"figure_size": [1]})", error));
    EXPECT_TRUE(EnemyTemplates::Parse("{}", error));
}

TEST_F(EnemyTemplatesTest, AHeadlessFrameWithAnOrcAndASlimeHoldsBothFiguresAtTheirPositions) {
    EnemyController* orc = spawn(EnemyNameCode::orc1, {2.0f, 0.0f, 0.0f});
    EnemyController* slime = spawn(EnemyNameCode::slime1, {4.0f, 0.0f, 0.0f});
    orc->StartAttack();  // both stand still for the frame
    slime->StartAttack();
    engine.step(kFrame);

    // One drawn sprite with its screen rectangle, kept apart from the draw list so that parts can
    // be looked up by name.
    struct Seen {
        std::string sprite;
        engine::RectF rect;
    };
    engine::DrawList frame;
    // The size given here must match the one passed to worldToScreenPoint below, or the rectangles
    // and the projected feet would be in different pixel spaces.
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, frame);
    std::vector<Seen> seen;
    for (const engine::DrawCommand& command : frame.commands())
        if (command.op == engine::DrawOp::Sprite)
            seen.push_back({std::string(frame.string(command)), command.rect});
    // Returns the first sprite of that name, or null if it was not drawn. The pointer leads into
    // `seen`, so it stays valid only because nothing is added to the vector afterwards.
    auto at = [&](const std::string& sprite) -> const Seen* {
        for (const Seen& s : seen)
            if (s.sprite == sprite) return &s;
        return nullptr;
    };
    const engine::Camera* camera = engine::Camera::main(engine.world());
    ASSERT_NE(camera, nullptr);
    for (EnemyController* enemy : {orc, slime}) {
        const std::string skeleton = enemy->skeletonAnimation->skeletonName();
        // Sprites are named skeleton/part. The two enemies use different skeletons, so a name
        // leads to the right figure.
        const Seen* body = at(skeleton + "/body");
        ASSERT_NE(body, nullptr) << skeleton;
        // The body shape is centred over the enemy's x, above its feet.
        const engine::Vec3 feet = camera->worldToScreenPoint(enemy->transform().position(), {360, 640});
        EXPECT_NEAR(body->rect.center().x, feet.x, 1.0f) << skeleton;
        // Screen y grows downwards, so a smaller value means higher up.
        EXPECT_LT(body->rect.center().y, feet.y) << skeleton;
        EXPECT_NE(at(skeleton + "/head"), nullptr) << skeleton;
    }
    EXPECT_NE(at("orc1/club"), nullptr);

    const std::filesystem::path shot = folder / "enemies.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    // If the variable names a directory, the picture is copied there to be looked at; otherwise it
    // stays in the test folder. The directory must exist, because this form of copy_file throws on
    // failure, and overwriting lets repeated runs replace the picture.
    if (const char* keep = std::getenv("VEXBOLT_KEEP_SCREENSHOTS"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "enemies.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
