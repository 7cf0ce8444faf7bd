// Covers the position triggers (numbering, names, the reach report once per trigger, only for the hero),
// the triggers of the shipped story maps, and the small battle components: the rate curve, the ground
// shadow, the upright keeper, the target marker and the drawn circle.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/BattleMapTemplates.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/DrawCircle.h"
#include "game/battle/session/FireDirect.h"
#include "game/battle/session/FollowedShadow.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/HitMarkTarget.h"
#include "game/battle/session/KeepRotation.h"
#include "game/battle/session/MapControllerGenerate.h"
#include "game/battle/session/ParabolEquation.h"
#include "game/battle/session/PosTrigger.h"
#include "game/database/GameRulesFixture.h"
#include "game/services/SentAnalytics.h"
#include "support/TestFolders.h"

namespace {

class PosTriggerTest : public gamerules::GameRulesTest {
protected:
    // The layers are applied before any collider is made, and the recorded events are cleared
    // last, so reachEvents counts only what the test itself causes.
    void SetUp() override {
        GameRulesTest::SetUp();
        BattlePhysicsLayers::Apply(physics.layers());
        makeGuest();
        sentanalytics::Clear();
    }

    PosTrigger* trigger(engine::GameObject* parent, float x, float y = 0.0f) {
        engine::GameObject* made = engine::GameObject::create("PosTrigger", &parent->transform());
        // This sets the world position after the parent is attached, so x and y mean the same
        // wherever the parent stands. The box is 12 high: even a trigger at y 1.5 covers -4.5 to
        // 7.5 and catches a runner at y 0.
        made->transform().setPosition({x, y, 0.0f});
        auto* box = made->addComponent<engine::BoxCollider2D>();
        box->setSize({0.5f, 12.0f});
        box->setTrigger(true);
        return made->addComponent<PosTrigger>();
    }

    // A moving body with one box, tagged as given.
    engine::GameObject* runner(const char* tag, float x) {
        engine::GameObject* made = engine::GameObject::create(tag);
        made->setTag(tag);
        made->transform().setPosition({x, 0.0f, 0.0f});
        auto* body = made->addComponent<engine::Rigidbody2D>();
        // Without gravity the body stays at y 0, so a runner changes its place only when a test
        // sets its position.
        body->setGravityScale(0.0f);
        made->addComponent<engine::BoxCollider2D>()->setSize({0.6f, 1.2f});
        return made;
    }

    // Each frame advances the time by 0.02 seconds, so contacts after a move are worked out within
    // a few short frames and no real time has to pass.
    void fixedSteps(int count) { engine.runFrames(count, 0.02); }

    std::vector<sentanalytics::Event> reachEvents() {
        std::vector<sentanalytics::Event> found;
        for (const auto& event : sentanalytics::Events())
            if (event.name == "RP") found.push_back(event);
        return found;
    }

    // The physics world is built on the engine and must be declared after it. Members are
    // destroyed in reverse order, so the engine outlives the world that refers to it.
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
};

TEST_F(PosTriggerTest, TriggersAreNumberedAlongXAndTheHeroReportsEachOnce) {
    engine::GameObject* route = engine::GameObject::create("Route");
    route->transform().setPosition({0.0f, 1.5f, 0.0f});
    auto* manager = route->addComponent<PosTriggerManager>();
    // The triggers are created in the order 5, -3, 12 on purpose. Numbers taken from the order of
    // creation would be 1, 2, 3, while sorting by x gives 2, 1, 3.
    PosTrigger* at5 = trigger(route, 5.0f, 1.5f);
    PosTrigger* atMinus3 = trigger(route, -3.0f, 1.5f);
    PosTrigger* at12 = trigger(route, 12.0f, 1.5f);
    manager->UpdateListPos();

    EXPECT_EQ(at5->m_Number, 2);
    EXPECT_EQ(atMinus3->m_Number, 1);
    EXPECT_EQ(at12->m_Number, 3);
    EXPECT_EQ(at5->gameObject().name(), "PosTrigger_2");
    EXPECT_EQ(atMinus3->gameObject().name(), "PosTrigger_1");
    EXPECT_EQ(at12->gameObject().name(), "PosTrigger_3");
    ASSERT_EQ(manager->m_ListPos.size(), 3u);
    EXPECT_EQ(manager->m_ListPos[0].get(), atMinus3);
    EXPECT_EQ(manager->m_ListPos[2].get(), at12);

    // An enemy walking through the trigger at 5 sends nothing.
    engine::GameObject* enemy = runner("Enemy", 5.0f);
    fixedSteps(3);
    // The enemy is set straight to x 30, past the last trigger, so it touches none on the way and
    // stands clear of the hero's part of the test.
    enemy->transform().setPosition({30.0f, 0.0f, 0.0f});
    fixedSteps(2);
    EXPECT_TRUE(reachEvents().empty());
    EXPECT_TRUE(at5->gameObject().activeSelf());

    // The hero crosses the trigger at -3, leaves it and comes back: one report.
    engine::GameObject* hero = runner("Hero", -3.1f);
    fixedSteps(3);
    hero->transform().setPosition({-1.0f, 0.0f, 0.0f});
    fixedSteps(2);
    hero->transform().setPosition({-3.0f, 0.0f, 0.0f});
    fixedSteps(2);
    const auto sent = reachEvents();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sentanalytics::Param(sent[0], "pos_id"), "1");
    EXPECT_EQ(sentanalytics::Param(sent[0], "x"), "-3");
    // The report gives the trigger's own position, not the hero's, whose y is 0. Values travel as
    // text, and a whole number has no decimals: "-3".
    EXPECT_EQ(sentanalytics::Param(sent[0], "y"), "1.5");
    EXPECT_EQ(sentanalytics::Param(sent[0], "game_mode"), "StoryMode");
    EXPECT_NE(sentanalytics::Param(sent[0], "world_level_chapter"), "<unset>");
    EXPECT_FALSE(atMinus3->gameObject().activeSelf());
    // The collider is switched off along with the object, so showing the object again would not by
    // itself bring back the reach report.
    EXPECT_FALSE(atMinus3->m_Collider->enabled());
    EXPECT_TRUE(at5->gameObject().activeSelf());
    EXPECT_TRUE(at12->gameObject().activeSelf());
}

TEST_F(PosTriggerTest, TheReportCarriesTheRunsGameModeAndATriggerFindsItsManager) {
    GameDataManager::getInstance()->m_GameMode = GameMode::GoldRush;
    engine::GameObject* route = engine::GameObject::create("Route");
    PosTrigger* far = trigger(route, 9.0f);
    PosTrigger* near = trigger(route, 2.0f);
    // A single call on one trigger is enough: it adds the missing manager to the parent, which
    // then numbers all the siblings. That is why near has its number and its manager although
    // nothing was called on it.
    far->OnValidate();
    ASSERT_NE(route->getComponent<PosTriggerManager>(), nullptr) << "added to the parent";
    EXPECT_EQ(near->m_Number, 1);
    EXPECT_EQ(far->m_Number, 2);
    EXPECT_EQ(near->m_Manager.get(), route->getComponent<PosTriggerManager>());

    // Inactive triggers are left out; triggers closer than 0.001 compare equal.
    PosTrigger* hidden = trigger(route, 0.0f);
    hidden->gameObject().setActive(false);
    route->getComponent<PosTriggerManager>()->UpdateListPos();
    EXPECT_EQ(route->getComponent<PosTriggerManager>()->m_ListPos.size(), 2u);
    // The result is the distance in x times 1000, cut to a whole number: (2 - 9) x 1000 = -7000. A
    // gap of 0.0005 gives 0.5, which becomes 0, so the two compare as equal.
    EXPECT_EQ(ComparePosTrigger::Compare(*near, *far), -7000);
    EXPECT_EQ(ComparePosTrigger::Compare(*far, *near), 7000);
    far->transform().setPosition({2.0005f, 0.0f, 0.0f});
    EXPECT_EQ(ComparePosTrigger::Compare(*near, *far), 0);
    // The far trigger goes back to 9 before the hero appears at 2. Left at 2.0005 it would be
    // reached as well, and the single report expected below would become two.
    far->transform().setPosition({9.0f, 0.0f, 0.0f});

    runner("Hero", 2.0f);
    fixedSteps(2);
    const auto sent = reachEvents();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sentanalytics::Param(sent[0], "game_mode"), "GoldRush");
}

TEST_F(PosTriggerTest, EveryShippedStoryMapHoldsNumberedTriggersInXOrder) {
    // Points the asset folder at the source tree so the shipped maps can be read, and keeps the
    // current data folder as it was. This has to come before the templates are loaded by path.
    engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", engine::folders().dataDir});
    BattleMapTemplates::Register(engine.resources());
    for (int32_t theme = 1; theme <= BattleMapTemplates::kThemes; ++theme) {
        for (int32_t variant = 1; variant <= BattleMapTemplates::kVariants; ++variant) {
            const std::string path = fmt::format("LevelDesign/Map/Map{0}/map{0}_{1}", theme, variant);
            SCOPED_TRACE(path);
            engine::GameObject* map = engine.resources().instantiate(path);
            ASSERT_NE(map, nullptr);
            auto* manager = map->getComponentInChildren<PosTriggerManager>();
            // A map built from tiles must have no trigger manager at all. It is destroyed and
            // skipped here, since the checks below would fail on the missing manager.
            if (map->getComponentInChildren<MapControllerGenerate>() != nullptr) {
                EXPECT_EQ(manager, nullptr) << "tile maps are not story maps";
                engine::destroy(map);
                continue;
            }
            ASSERT_NE(manager, nullptr);
            ASSERT_GE(manager->m_ListPos.size(), 3u);
            // Starts far below any map position so that the first trigger passes. The comparison
            // is strict, so two triggers at the same x also fail, as their order would not be
            // settled.
            float lastX = -1e9f;
            for (size_t i = 0; i < manager->m_ListPos.size(); ++i) {
                const PosTrigger* placed = manager->m_ListPos[i].get();
                ASSERT_NE(placed, nullptr);
                EXPECT_EQ(placed->m_Number, static_cast<int32_t>(i) + 1);
                EXPECT_EQ(placed->gameObject().name(), fmt::format("PosTrigger_{}", i + 1));
                EXPECT_GT(placed->transform().position().x, lastX);
                lastX = placed->transform().position().x;
            }
            engine::destroy(map);
        }
    }
    // Destroyed maps are only marked until a frame runs, so one frame clears them all before the
    // fixture is torn down.
    engine.runFrames(1);
}

TEST_F(PosTriggerTest, RateCurveCoefficientsAndValues) {
    // The curve has its lowest point at shot 1 with rate 20 and reaches 100 at shot 5. Written as
    // A(x - 1)² + 20, A is 80 / 16 = 5, which expands to 5x² - 10x + 25. At x 2 that is 20 - 20 +
    // 25 = 25.
    const ParabolEquation curve(20.0f, 5.0f);
    EXPECT_FLOAT_EQ(curve._A, 5.0f);
    EXPECT_FLOAT_EQ(curve._B, -10.0f);
    EXPECT_FLOAT_EQ(curve._C, 25.0f);
    EXPECT_FLOAT_EQ(curve._MinRate, 20.0f);
    EXPECT_FLOAT_EQ(curve._MaxShot, 5.0f);
    struct Case {
        float x, value;
    } cases[] = {{1.0f, 20.0f}, {2.0f, 25.0f}, {5.0f, 100.0f}, {0.0f, 25.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(curve.CalculateEquation(c.x), c.value) << "at " << c.x;

    // With a maximum of 1 shot both fixed points share the same x, and the division by (1 - 1)²
    // has no finite result. The curve must then stay flat at the minimum rate. With rate 100 the
    // height difference is 0 too, the 0 / 0 case.
    for (const float minRate : {20.0f, 100.0f}) {
        engine::log::Capture log;
        const ParabolEquation flat(minRate, 1.0f);
        EXPECT_TRUE(log.contains("gives no curve"));
        EXPECT_TRUE(std::isfinite(flat._A) && std::isfinite(flat._B) && std::isfinite(flat._C));
        EXPECT_FLOAT_EQ(flat.CalculateEquation(1.0f), minRate);
        EXPECT_FLOAT_EQ(flat.CalculateEquation(7.0f), minRate);
    }

    // Three arguments are taken directly as the coefficients: 1 x 4 + 2 x 2 + 3 = 11 at x 2.
    const ParabolEquation given(1.0f, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(given.CalculateEquation(2.0f), 11.0f);
    const FireDirect fire({1.0f, 2.0f}, {0.0f, -1.0f});
    EXPECT_FLOAT_EQ(fire.m_FirePoint.y, 2.0f);
    EXPECT_FLOAT_EQ(fire.m_GunDirect.y, -1.0f);
}

TEST_F(PosTriggerTest, ShadowScalesWithTheJumpOrHidesAboveTwo) {
    engine::GameObject* owner = engine::GameObject::create("Owner");
    auto* shadow = engine::GameObject::create("Shadow")->addComponent<FollowedShadow>();
    shadow->m_Target = owner;
    struct Case {
        float y, scale;
    } cases[] = {{2.5f, 0.5f}, {4.0f, 0.3f}, {-1.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 0.8f}};
    for (const Case& c : cases) {
        owner->transform().setPosition({3.0f, c.y, 0.0f});
        engine.runFrames(1);
        EXPECT_FLOAT_EQ(shadow->transform().localScale().x, c.scale) << "at y " << c.y;
        EXPECT_FLOAT_EQ(shadow->transform().localScale().y, c.scale);
        EXPECT_FLOAT_EQ(shadow->transform().position().x, 3.0f);
        // The shadow takes only x from its target. Its y stays on the ground at 0 however high the
        // owner jumps.
        EXPECT_FLOAT_EQ(shadow->transform().position().y, 0.0f);
    }

    shadow->m_ScaleWhenJump = false;
    owner->transform().setPosition({1.0f, 2.0f, 0.0f});
    engine.runFrames(1);
    EXPECT_TRUE(shadow->gameObject().activeSelf()) << "shown up to y 2";
    owner->transform().setPosition({1.0f, 2.1f, 0.0f});
    engine.runFrames(1);
    EXPECT_FALSE(shadow->gameObject().activeSelf());
    owner->transform().setPosition({1.0f, 0.0f, 0.0f});
    // Coming down does not bring the shadow back: it is hidden by switching off its own object,
    // and an inactive object gets no more updates in which it could show itself.
    engine.runFrames(2);
    EXPECT_FALSE(shadow->gameObject().activeSelf()) << "stays hidden until something shows it";

    // The object must be active again first. Otherwise it would still be hidden from the jump, and
    // the check below would pass without the missing target having any effect.
    shadow->gameObject().setActive(true);
    shadow->m_Target = nullptr;
    engine.runFrames(1);
    EXPECT_FALSE(shadow->gameObject().activeSelf()) << "no target: hidden";
}

TEST_F(PosTriggerTest, KeeperStaysUprightUnderARotatingParent) {
    engine::GameObject* parent = engine::GameObject::create("Parent");
    engine::GameObject* kept = engine::GameObject::create("Kept", &parent->transform());
    kept->transform().setLocalPosition({1.0f, 0.0f, 0.0f});
    kept->addComponent<KeepRotation>();
    for (int i = 1; i <= 5; ++i) {
        parent->transform().setRotationZ(37.0f * static_cast<float>(i));
        engine.runFrames(1, 0.02);
        // The angle is read in world space after the frame, so the keeper has to undo the parent's
        // new turn within that same frame. The turns go on to 185 degrees, which covers angles
        // beyond half a circle.
        EXPECT_NEAR(kept->transform().rotationZ(), 0.0f, 1e-4f);
    }
}

TEST_F(PosTriggerTest, MarkerFollowsAFacingLeftEnemysHitBoxAndHidesForADeadOne) {
    engine::GameObject* enemyObject = engine::GameObject::create("Enemy");
    engine::GameObject* holder = engine::GameObject::create("AnimationHolder", &enemyObject->transform());
    engine::GameObject* hitBox = engine::GameObject::create("HitBox", &enemyObject->transform());
    hitBox->transform().setLocalPosition({0.2f, 0.7f, 0.0f});
    auto* enemy = enemyObject->addComponent<EnemyController>();
    enemy->m_HitBox = hitBox;
    enemy->m_AnimationHolder = holder;
    enemy->IS_PAUSE = true;
    // SetTarget shows the marker only for a living enemy, so this has to be set before the first
    // call. The hit box and the holder are also in place by then, as the marker takes its parent
    // and its scale from them.
    enemy->IS_ALIVE = true;
    enemyObject->transform().setPosition({4.0f, 1.0f, 0.0f});

    auto* marker = engine::GameObject::create("Marker")->addComponent<HitMarkTarget>();
    marker->SetTarget(enemy);
    EXPECT_TRUE(marker->gameObject().activeSelf());
    EXPECT_EQ(marker->transform().parent(), &hitBox->transform());
    // The marker sits exactly on the hit box: 4 + 0.2 = 4.2 and 1 + 0.7 = 1.7.
    EXPECT_FLOAT_EQ(marker->transform().position().x, 4.2f);
    EXPECT_FLOAT_EQ(marker->transform().position().y, 1.7f);

    // Facing left: the hit box mirrored, the holder scaled 1.5.
    hitBox->transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    holder->transform().setLocalScale({1.5f, 1.5f, 1.0f});
    enemyObject->transform().setRotationZ(30.0f);
    engine.runFrames(1, 0.02);
    // The local x scale is the hit box's -1 times the holder's 1.5, so the marker's own mirror
    // cancels the one it inherits and it is seen unmirrored at 1.5 times its size.
    EXPECT_FLOAT_EQ(marker->transform().localScale().x, -1.5f);
    EXPECT_FLOAT_EQ(marker->transform().localScale().y, 1.5f);
    EXPECT_NEAR(marker->transform().rotationZ(), 0.0f, 1e-4f);
    enemyObject->transform().setPosition({6.0f, 1.0f, 0.0f});
    engine.runFrames(1, 0.02);
    // With the enemy turned by 30 degrees the hit box no longer lies at 6 + 0.2 but at about 5.82,
    // so the expected x is read from the hit box itself.
    EXPECT_NEAR(marker->transform().position().x, hitBox->transform().position().x, 1e-4f);

    enemy->IS_ALIVE = false;
    marker->SetTarget(enemy);
    EXPECT_FALSE(marker->gameObject().activeSelf());
    // Shown again by hand, so that the last check sees the null target hide the marker and not the
    // dead enemy before it.
    marker->gameObject().setActive(true);
    marker->SetTarget(nullptr);
    EXPECT_FALSE(marker->gameObject().activeSelf());
}

TEST_F(PosTriggerTest, CircleSetsAClosedRingOnItsLine) {
    engine::GameObject* object = engine::GameObject::create("Circle");
    auto* line = object->addComponent<engine::LineRenderer>();
    auto* circle = object->addComponent<DrawCircle>();
    EXPECT_EQ(circle->m_NumSegments, 128);
    EXPECT_FLOAT_EQ(circle->m_Width, 0.5f);
    EXPECT_FLOAT_EQ(circle->m_Radius, 1.0f);
    circle->m_NumSegments = 4;
    circle->m_Radius = 2.0f;
    circle->m_Width = 0.25f;
    circle->m_Color = {1.0f, 0.0f, 0.0f, 1.0f};
    // The new field values reach the line only through this call. Four segments need five points,
    // because the last repeats the first to close the ring, with one point every 90 degrees at
    // radius 2.
    circle->DoRenderer();

    ASSERT_EQ(line->positionCount(), 5);
    const engine::Vec3 expected[] = {{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {0, -2, 0}, {2, 0, 0}};
    for (int32_t i = 0; i < 5; ++i) {
        // Sine and cosine of a quarter turn are not exactly 0 in floating point, so the
        // coordinates are compared with a small tolerance.
        EXPECT_NEAR(line->getPosition(i).x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(line->getPosition(i).y, expected[i].y, 1e-5f) << i;
    }
    // The points are in local space, around the object's own origin, so the ring moves along with
    // its object and need not be drawn again.
    EXPECT_FALSE(line->useWorldSpace());
    ASSERT_NE(line->material(), nullptr);
    EXPECT_EQ(line->material()->shader(), "Mobile/Particles/Additive");
    EXPECT_FLOAT_EQ(line->startWidth(), 0.25f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.25f);
    EXPECT_FLOAT_EQ(line->startColor().r, 1.0f);
    EXPECT_FLOAT_EQ(line->endColor().g, 0.0f);

    // Drawing with 16 segments would give 17 points, so a count that stays at 5 shows that the
    // line was left alone.
    circle->Draw(engine::Color::white(), 3.0f, 9.0f, 16);
    EXPECT_EQ(line->positionCount(), 5) << "the authoring hook draws nothing";
}

}  // namespace
