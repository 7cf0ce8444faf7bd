// Covers the comet shower and the meteorite: eight comets landing ahead of the hero 0.3 s apart, the area
// hit where a comet lands, the meteor's fall on the target without an area hit, and a headless frame of a
// shower showing the comets and the impacts' particles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "game/battle/skills/Skill_comet_shower.h"
#include "game/battle/skills/Skill_meteorite.h"
#include "game/battle/skills/StrikeSkillFixture.h"

namespace {

class CometShowerTest : public skilltest::StrikeSkillTest {
protected:
    // The enemy moved along x so that its hit box's left edge lies `gap` right of the point.
    void placeRightOf(EnemyController* enemy, engine::Vec2 point, float gap) {
        engine.step(kFrame);
        const engine::Bounds2D box = enemy->m_HitboxCollider->bounds();
        enemy->transform().setPosition(enemy->transform().position() +
                                       engine::Vec3{point.x + gap - box.min().x, 0.0f, 0.0f});
        engine.step(kFrame);
    }
};

TEST_F(CometShowerTest, EightCometsLandAheadOfTheHeroAtItsHeightThreeTenthsApart) {
    const engine::Vec2 hero = heroAt();
    Skill_comet_shower* shower = cast<Skill_comet_shower>("comet_shower", 3);
    ASSERT_NE(shower, nullptr);
    EXPECT_EQ(shower->comet_count, 8);
    EXPECT_EQ(shower->explosion_radius, 1.0f);

    struct Flight {
        double appeared = 0;
        engine::Vec3 first{}, last{};
        bool ended = false;
    };
    std::map<engine::GameObject*, Flight> flights;
    std::vector<engine::GameObject*> order;
    auto look = [&](double t) {
        std::vector<engine::GameObject*> now = activeNamed("bullet_comet");
        for (engine::GameObject* comet : now) {
            auto [it, added] = flights.try_emplace(comet);
            if (added) {
                it->second.appeared = t;
                it->second.first = comet->transform().position();
                order.push_back(comet);
            }
            it->second.last = comet->transform().position();
        }
        for (auto& [comet, flight] : flights)
            if (std::find(now.begin(), now.end(), comet) == now.end()) flight.ended = true;
    };
    look(0);
    for (double t = kFrame; t < 3.0; t += kFrame) {
        engine.step(kFrame);
        look(t);
    }
    ASSERT_EQ(order.size(), 8u);
    EXPECT_NEAR(flights[order[0]].first.y - 3.0f, hero.y, 1e-4f)
        << "the first comet is seen where it was spawned";
    for (size_t i = 0; i < order.size(); ++i) {
        const Flight& flight = flights[order[i]];
        EXPECT_TRUE(flight.ended) << i;
        if (i > 0) {
            EXPECT_NEAR(flight.appeared - flights[order[i - 1]].appeared, 0.3, 1.5 * kFrame) << i;
        }
        // From one unit left of and three above its landing point, along (1, -3); a comet first seen after
        // the step it came in has moved one step (0.2 at speed 10) along that line.
        const float landX = flight.first.x + 1.0f, landY = flight.first.y - 3.0f;
        EXPECT_GE(landX, hero.x + 2.0f - 0.1f) << i;
        EXPECT_LE(landX, hero.x + 6.0f + 0.1f) << i;
        EXPECT_NEAR(landY, hero.y, 0.25f) << i;
        // The last frame of the flight lies within one step (speed 10) of that point.
        EXPECT_NEAR(flight.last.x, landX, 0.25f) << i;
        EXPECT_NEAR(flight.last.y, landY, 0.7f) << i;
    }
}

TEST_F(CometShowerTest, ALandingCometStrikesWithinOneUnitOfItsPoint) {
    const engine::Vec2 target = heroAt() + engine::Vec2{5.0f, 0.0f};
    EnemyController* near = enemyAt(target + engine::Vec2{1.0f, 0.0f});
    EnemyController* far = enemyAt(target + engine::Vec2{3.0f, 0.0f});
    placeRightOf(near, target, 0.9f);
    placeRightOf(far, target, 1.2f);
    Skill_comet_shower* shower = cast<Skill_comet_shower>("comet_shower", 3);
    ASSERT_NE(shower, nullptr);
    shower->stopAllRoutines();  // only the comet below
    const double nearHp = near->m_HP, farHp = far->m_HP;
    shower->SpawnComet(target, target + engine::Vec2{-1.0f, 3.0f});
    run(0.2);
    EXPECT_EQ(near->m_HP, nearHp) << "still falling: its path never crosses the enemy";
    run(0.3);
    EXPECT_DOUBLE_EQ(nearHp - near->m_HP, 200.0) << "the area hit: 2 x 100";
    EXPECT_EQ(far->m_HP, farHp);
}

TEST_F(CometShowerTest, TheMeteorFallsOnTheTargetAndHasNoAreaHit) {
    EnemyController* target = enemyAt(heroAt() + engine::Vec2{4.0f, 0.0f});
    fighter->SetCurrentTarget(target);
    engine.step(kFrame);
    const engine::Vec2 aim = target->m_HitBox->transform().position().xy();
    EnemyController* beside = enemyAt(heroAt() + engine::Vec2{6.0f, 0.0f});
    placeRightOf(beside, aim, 0.5f);
    const double targetHp = target->m_HP, besideHp = beside->m_HP;

    Skill_meteorite* meteorite = cast<Skill_meteorite>("meteorite", 1);
    ASSERT_NE(meteorite, nullptr);
    const std::vector<engine::GameObject*> meteors = activeNamed("bullet_meteorite");
    ASSERT_EQ(meteors.size(), 1u);
    const engine::Vec3 start = meteors[0]->transform().position();
    EXPECT_NEAR(start.x, aim.x - 1.0f, 1e-4f);
    EXPECT_NEAR(start.y, aim.y + 3.0f, 1e-4f);
    run(1.0);
    EXPECT_TRUE(activeNamed("bullet_meteorite").empty());
    EXPECT_DOUBLE_EQ(targetHp - target->m_HP, 200.0) << "the meteor's own touch";
    EXPECT_EQ(beside->m_HP, besideHp) << "half a unit from the landing point, and no explosion";
}

bool sameColor(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

// The centre of the drawn rectangle lies within the 360 x 640 view.
bool inView(const engine::RectF& rect) {
    return engine::RectF{0.0f, 0.0f, 360.0f, 640.0f}.contains(rect.center());
}

TEST_F(CometShowerTest, AFrameDuringAShowerShowsTheCometsAndTheImpactsParticles) {
    cast<Skill_comet_shower>("comet_shower", 3);
    // Comets land up to six units ahead of the hero, partly beyond the right edge of a portrait view: look
    // for a frame of the shower where a falling comet and a fresh impact are both in view.
    int comets = 0, particles = 0;
    for (double t = 0; t < 2.7 && (comets == 0 || particles == 0); t += kFrame) {
        engine.step(kFrame);
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
        comets = particles = 0;
        for (const engine::DrawCommand& command : list.commands()) {
            if (!inView(command.rect)) continue;
            if (command.op == engine::DrawOp::Sprite &&
                std::string(list.string(command)) == "Images/Skill/comet_shower/bullet_comet")
                ++comets;
            if (command.op == engine::DrawOp::FillRect && sameColor(command.color, {1.0f, 0.9f, 0.6f, 1.0f}))
                ++particles;
        }
    }
    EXPECT_GE(comets, 1);
    EXPECT_GE(particles, 1);

    const std::filesystem::path shot = folder / "comet-shower.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    if (const char* keep = std::getenv("VEXBOLT_KEEP_SCREENSHOTS"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "comet-shower.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
