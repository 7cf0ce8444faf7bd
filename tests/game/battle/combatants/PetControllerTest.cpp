// Tests of the pets in battle: attack timing on the hero's target, the shot at the "atk" event or at once,
// the pet bullet's damage and crit, the hero's death and events, pets without an attack speed, the shipped
// pet templates, and the pet-like melee box.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/effects/LineRenderer.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/pool/ObjectPools.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/ScreenInfo.h"
#include "engine/render/Screenshot.h"
#include "game/battle/combatants/BeamController.h"
#include "game/battle/combatants/HeroFixture.h"
#include "game/battle/combatants/PetBulletController.h"
#include "game/battle/combatants/PetController.h"
#include "game/battle/combatants/PetDmgBox.h"
#include "game/battle/combatants/PetTemplates.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/HeroActiveSkill.h"
#include "game/player/GameSetting.h"
#include "game/resources/ResourceStore.h"

namespace {

class StubSkill : public HeroActiveSkill {
public:
    void UseSkill() override {}
    void StopSkill() override {}
};

class PetControllerTest : public battlehero::HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        GameSetting::getInstance()->SHOW_TEXT_DAM = false;
        standingHero();
    }

    // A hero standing at x = 0 that never shoots itself.
    void standingHero(double dmg = 40, double crit = 0, double bonus = 0) {
        HeroModel hero = record();
        hero.m_MoveSpeed = 0;
        hero.m_ASPD = 0;
        hero.m_Dmg = dmg;
        hero.m_CritChance = crit;
        hero.m_CritDmg = 1;
        hero.m_BonusDmg = bonus;
        engine::destroy(&fighter->gameObject());
        engine.step(kFrame);
        fighter = makeHero(hero, {0.0f, 0.0f, 0.0f});
        engine.step(kFrame);
    }

    static std::shared_ptr<PetModel> model(float aspd, double atk) {
        auto made = std::make_shared<PetModel>();
        made->m_ASPD = aspd;
        made->m_Atk = atk;
        return made;
    }

    PetController* makePet(const std::string& code, float aspd, double atk = 10,
                           engine::Vec3 at = {-1.0f, 0.0f, 0.0f}) {
        engine::GameObject* object =
            engine.resources().instantiate(std::string(PetTemplates::kPetFolder) + code);
        object->transform().setPosition(at);
        auto* pet = object->getComponent<PetController>();
        pet->SetModel(model(aspd, atk));
        pet->m_Hero = fighter;
        pet->Activate();
        return pet;
    }

    EnemyController* enemyAt(float x, double hp = 1e9) {
        return spawn(EnemyNameCode::orc1, {x, 0.0f, 0.0f}, hp, 0, 1000);
    }

    static std::vector<PetBulletController*> flying() {
        std::vector<PetBulletController*> live;
        for (PetBulletController* bullet : engine::findAll<PetBulletController>())
            if (bullet->IS_ACTIVE) live.push_back(bullet);
        return live;
    }

    // One fixed step; true when the pet attacked in it (its cooldown was reset).
    bool stepAttacks(const PetController* pet) {
        const float before = pet->m_CurrentAtkCooldown;
        engine.step(kFrame);
        return pet->m_CurrentAtkCooldown > before;
    }

    // The steps, counted from 0, in which the pet attacked.
    std::vector<int> attackSteps(const PetController* pet, int steps) {
        std::vector<int> found;
        for (int step = 0; step < steps; ++step)
            if (stepAttacks(pet)) found.push_back(step);
        return found;
    }
};

TEST_F(PetControllerTest, AtAttackSpeedTwoAPetAttacksEveryHalfSecondAndAtOnceWhenATargetAppears) {
    PetController* pet = makePet("white_chicken", 2);
    EXPECT_FLOAT_EQ(pet->m_AtkCooldown, 0.5f);

    // Three seconds without a target: no attack, the cooldown keeps falling.
    EXPECT_TRUE(attackSteps(pet, 150).empty());
    EXPECT_LT(pet->m_CurrentAtkCooldown, -2.9f);

    EnemyController* enemy = enemyAt(3.0f);
    EXPECT_TRUE(stepAttacks(pet));
    EXPECT_EQ(fighter->GetCurrentTarget(), enemy);
    EXPECT_FLOAT_EQ(pet->m_CurrentAtkCooldown, 0.5f);

    const std::vector<int> steps = attackSteps(pet, 150);
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0], 24);
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_EQ(steps[i] - steps[i - 1], 25) << i;
}

TEST_F(PetControllerTest, TheShotLeavesAtTheAtkEventOrAtOnceWithoutOneAndHitsForThePetsAttack) {
    const double hp = 1e9;
    EnemyController* enemy = enemyAt(3.0f, hp);
    engine.step(kFrame);

    // The shipped chicken raises "atk" 0.25 s into its attack animation.
    PetController* chicken = makePet("white_chicken", 0.2f, 7);
    ASSERT_TRUE(stepAttacks(chicken));
    int waited = 0;
    while (flying().empty() && waited < 50) {
        engine.step(kFrame);
        ++waited;
    }
    EXPECT_GE(waited, 11);
    EXPECT_LE(waited, 13);
    ASSERT_EQ(flying().size(), 1u);
    PetBulletController* shot = flying()[0];
    EXPECT_FLOAT_EQ(shot->m_Speed, 8.0f);
    EXPECT_EQ(shot->m_Pet.get(), chicken);
    EXPECT_EQ(shot->m_Hero.get(), fighter);
    // It starts at the fire point and flies to the hit box's centre: range |d| + 1.
    const engine::Vec2 aim = enemy->m_HitboxCollider->bounds().center;
    const engine::Vec2 d = aim - chicken->transform().position().xy();
    EXPECT_NEAR(shot->m_Range, std::hypot(d.x, d.y) + 1, 1e-4);
    run(1.0);
    EXPECT_TRUE(flying().empty());
    EXPECT_DOUBLE_EQ(enemy->m_HP, hp - 7);
    engine::destroy(&chicken->gameObject());
    engine.step(kFrame);

    // A pet whose figure has no such event shoots as the attack starts.
    engine::GameObject* bare = engine::GameObject::create("bare_pet");
    bare->transform().setPosition({-1.0f, 0.5f, 0.0f});
    auto* pet = bare->addComponent<PetController>();
    pet->m_Bullet_Pref =
        ResourceStore::LoadTemplate(std::string(PetTemplates::kBulletFolder) + "bullet_pet_red_cat");
    pet->SetModel(model(0.2f, 5));
    pet->m_Hero = fighter;
    pet->Activate();
    ASSERT_TRUE(stepAttacks(pet));
    EXPECT_EQ(flying().size(), 1u);
    run(1.0);
    EXPECT_DOUBLE_EQ(enemy->m_HP, hp - 12);
}

TEST_F(PetControllerTest, AQuarterOfSeededHitsAreCriticalAtCritChanceAQuarterAndAPiercingShotFliesOn) {
    standingHero(40, 0.25);
    EnemyController* enemy = enemyAt(3.0f, 1e12);
    PetController* pet = makePet("red_cat", 0, 10);
    engine.step(kFrame);
    const auto prefab =
        ResourceStore::LoadTemplate(std::string(PetTemplates::kBulletFolder) + "bullet_pet_red_cat");
    ASSERT_TRUE(prefab);

    const auto launch = [&](bool piercing) {
        auto* bullet = engine::ObjectPools::current()
                           ->spawn(*prefab, {2.0f, 0.5f, 0.0f})
                           ->getComponent<PetBulletController>();
        bullet->m_Pet = pet;
        bullet->m_Hero = fighter;
        bullet->m_Speed = 0.001f;
        bullet->m_Range = 1;
        bullet->m_IsPiercing = piercing;
        bullet->StartMove({3.0f, 0.5f}, {1.0f, 0.0f}, BulletFlyType::Forward);
        return bullet;
    };
    PetBulletController* bullet = launch(true);
    int crits = 0;
    for (int i = 0; i < 10000; ++i) {
        bullet->m_DmgIDInstance = InGameManager::getInstance()->GenDamInstanceID();
        const double before = enemy->m_HP;
        bullet->OnHitEnemy(*enemy->m_HitboxCollider);
        const double dealt = before - enemy->m_HP;
        if (dealt == 20) {
            ++crits;
        } else {
            ASSERT_EQ(dealt, 10) << i;
        }
    }
    EXPECT_GT(crits, 2350);
    EXPECT_LT(crits, 2650);
    EXPECT_FALSE(bullet->IsEnded());

    // A plain shot ends on the hit it lands; one refused (same instance again) flies on.
    PetBulletController* plain = launch(false);
    plain->m_DmgIDInstance = bullet->m_DmgIDInstance;
    plain->OnHitEnemy(*enemy->m_HitboxCollider);
    EXPECT_FALSE(plain->IsEnded());
    plain->m_DmgIDInstance = InGameManager::getInstance()->GenDamInstanceID();
    plain->OnHitEnemy(*enemy->m_HitboxCollider);
    EXPECT_TRUE(plain->IsEnded());
}

TEST_F(PetControllerTest, AfterTheHeroDiesPetsStayInactiveUntilActivatedAndTheCooldownStandsStill) {
    enemyAt(3.0f);
    PetController* pet = makePet("silver_wolf", 2);
    run(0.3);
    fighter->DoDie();
    engine.step(kFrame);
    EXPECT_FALSE(pet->IS_ACTIVE);
    const float frozen = pet->m_CurrentAtkCooldown;
    run(0.5);
    EXPECT_FLOAT_EQ(pet->m_CurrentAtkCooldown, frozen);

    fighter->DoRespawn(0, true, false);
    run(2.0);
    ASSERT_TRUE(fighter->IS_ALIVE);
    ASSERT_NE(fighter->GetCurrentTarget(), nullptr);
    EXPECT_TRUE(attackSteps(pet, 50).empty());
    pet->Activate();
    EXPECT_TRUE(stepAttacks(pet));
}

TEST_F(PetControllerTest, TheHerosMoveEventsSwitchTheFigureAndAnotherSendersAreIgnored) {
    PetController* pet = makePet("blue_bird", 1);
    engine::AnimationState& state = pet->m_SkeletonAnim->state();
    engine::notifications().PostNotification("OnHeroStartMove", fighter, {});
    EXPECT_EQ(state.getCurrent(0).animationName(), "run");
    int other = 0;
    engine::notifications().PostNotification("OnHeroStopMove", &other, {});
    EXPECT_EQ(state.getCurrent(0).animationName(), "run");
    engine::notifications().PostNotification("OnHeroStopMove", fighter, {});
    EXPECT_EQ(state.getCurrent(0).animationName(), "idle");
    engine::notifications().PostNotification("OnHeroDie", &other, {});
    EXPECT_TRUE(pet->IS_ACTIVE);
}

TEST_F(PetControllerTest, AnAttackSpeedOfZeroOrBelowOrNotFiniteFiresNothing) {
    enemyAt(3.0f);
    for (const float aspd :
         {0.0f, -2.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        PetController* pet = makePet("brown_snail", aspd);
        EXPECT_FALSE(pet->HasAttack()) << aspd;
        EXPECT_FLOAT_EQ(pet->m_AtkCooldown, 0.0f) << aspd;
        EXPECT_TRUE(attackSteps(pet, 100).empty()) << aspd;
        EXPECT_TRUE(flying().empty()) << aspd;
        engine::destroy(&pet->gameObject());
        engine.step(kFrame);
    }
}

TEST_F(PetControllerTest, EveryShippedPetHasItsFigureFirePointAndPooledBullet) {
    for (const char* code : PetTemplates::kPets) {
        PetController* pet = makePet(code, 1);
        EXPECT_EQ(pet->gameObject().name(), code);
        ASSERT_TRUE(pet->m_SkeletonAnim) << code;
        const engine::SkeletonData& data = pet->m_SkeletonAnim->skeletonData();
        EXPECT_TRUE(data.hasEvent(PetController::atkEventName)) << code;
        for (const char* anim : {"atk", "run", "idle"})
            EXPECT_NE(data.findAnimation(anim), nullptr) << code << " " << anim;
        EXPECT_EQ(pet->m_SkeletonAnim->sortingLayer(), EnemyController::kSortingLayerEntity);
        EXPECT_EQ(pet->m_SkeletonAnim->sortingOrder(), 100);
        EXPECT_TRUE(pet->m_FirePoint) << code;
        ASSERT_TRUE(pet->m_Bullet_Pref) << code;
        EXPECT_TRUE(pet->m_MeleeAtkFX) << code;
        EXPECT_TRUE(engine::ObjectPools::current()->hasPool(pet->m_Bullet_Pref->name())) << code;
        engine::destroy(&pet->gameObject());
    }
    std::string error;
    EXPECT_FALSE(PetTemplates::Parse("[1]", error));
    EXPECT_FALSE(PetTemplates::Parse(R"({"figure_size": "big"})", error));
    EXPECT_FALSE(PetTemplates::Parse(R"({"figure_size": [0, 1]})", error));
    EXPECT_TRUE(PetTemplates::Parse(R"({"skeleton": "pet_red_cat"})", error));
}

TEST_F(PetControllerTest, APetLikeBoxDealsHeroDamageTimesTheRatioAndBonusAndPushesAway) {
    standingHero(100, 0, 0.2);
    EnemyController* enemy = enemyAt(3.0f, 1000);
    engine.step(kFrame);
    // The box tests no tag: with the hit box and the attack box away, only the body touches it.
    enemy->m_HitBox->setActive(false);
    enemy->m_ZombieDamBox->gameObject().setActive(false);
    auto* skill = engine::GameObject::create("Skill")->addComponent<StubSkill>();
    skill->m_CurrentSkillStat.dmgRatio = 0.5f;
    skill->m_CurrentSkillStat.knockback = 200;

    const auto boxAt = [&](engine::Vec2 at, bool owned) {
        engine::GameObject* object = engine::GameObject::create("PetDmgBox");
        object->setLayer(templatefields::layerNumber("Bullet"));
        object->transform().setPosition({at.x, at.y, 0.0f});
        templatefields::box(object, {1.0f, 2.0f}, {}, true);
        auto* box = object->addComponent<PetDmgBox>();
        if (owned) box->SetSkill(fighter, skill);
        return box;
    };
    boxAt({2.2f, 0.6f}, false);
    run(0.1);
    EXPECT_DOUBLE_EQ(enemy->m_HP, 1000);

    boxAt({2.2f, 0.6f}, true);
    engine.step(kFrame);
    EXPECT_DOUBLE_EQ(enemy->m_HP, 940);
    run(0.3);
    EXPECT_GT(enemy->transform().position().x, 3.02f);
    EXPECT_DOUBLE_EQ(enemy->m_HP, 940);
}

TEST_F(PetControllerTest, AHeadlessFrameOfThreePetsFiringHoldsTheirFiguresBulletsAndABeam) {
    enemyAt(3.0f);
    const char* codes[] = {"white_chicken", "red_cat", "fire_drake"};
    for (int i = 0; i < 3; ++i)
        makePet(codes[i], 2, 10, {-0.6f - 0.5f * static_cast<float>(i), 0.3f * static_cast<float>(i), 0.0f});
    engine.resources().registerTemplate("Test/BeamPart",
                                        [] { return engine::GameObject::create("BeamPart"); });
    engine.resources().registerTemplate("Test/BeamLine", [] {
        engine::GameObject* root = engine::GameObject::create("BeamLine");
        auto* line = root->addComponent<engine::LineRenderer>();
        line->setStartWidth(0.12f);
        line->setEndWidth(0.12f);
        line->setStartColor({1.0f, 0.2f, 0.2f, 1.0f});
        line->setEndColor({1.0f, 0.6f, 0.2f, 1.0f});
        line->setSortingOrder(160);
        return root;
    });
    engine::GameObject* beamObject = engine::GameObject::create("Beam");
    beamObject->setActive(false);
    beamObject->transform().setPosition({0.3f, 1.4f, 0.0f});
    auto* beam = beamObject->addComponent<BeamController>();
    beam->beamStartPrefab = engine.resources().loadTemplate("Test/BeamPart");
    beam->beamEndPrefab = beam->beamStartPrefab;
    beam->beamLineRendererPrefab = engine.resources().loadTemplate("Test/BeamLine");
    beamObject->setActive(true);
    beam->StartShoot();

    // Until all three pets have a bullet in flight.
    std::set<std::string> shots;
    for (int step = 0; step < 100; ++step) {
        engine.step(kFrame);
        shots.clear();
        for (PetBulletController* bullet : flying())
            shots.insert(bullet->gameObject().name());
        if (shots.size() == 3) break;
    }
    ASSERT_EQ(shots.size(), 3u);

    engine::DrawList list;
    engine::FrameRenderer::main().buildFrame(engine.world(), engine::ScreenInfo{360, 640}, list);
    std::set<std::string> figures, bullets;
    int lines = 0;
    for (const engine::DrawCommand& command : list.commands()) {
        if (command.op == engine::DrawOp::Line) ++lines;
        if (command.op != engine::DrawOp::Sprite) continue;
        const std::string sprite(list.string(command));
        for (const char* code : codes) {
            if (sprite.rfind(std::string("pet_") + code + "/", 0) == 0) figures.insert(code);
            if (sprite == std::string("Bullet/PetBullet/bullet_pet_") + code) bullets.insert(code);
        }
    }
    EXPECT_EQ(figures.size(), 3u);
    EXPECT_EQ(bullets.size(), 3u);
    EXPECT_GT(lines, 0);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "pets-firing.png";
    std::string error;
    EXPECT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
}

}  // namespace
