// Covers the eagle and the tempest bat: the eagle's bomb spacing after "appear" and none while it dies, a
// burst on nothing still sounding and shaking, the falling bomb hurting nobody, a new use sending the old
// eagle away, a drop's end never ending a later drop's bomb, the eagle's slow drift; the bat's life paused
// with the game, a new use making the old bat vanish with its tempest, the tempest striking each enemy it
// passes once; and a headless frame showing both.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "game/battle/skills/CompanionSkillFixture.h"
#include "game/battle/skills/SkillCompanion.h"
#include "game/battle/skills/SkillCompanionTemplates.h"
#include "game/battle/skills/Skill_apocalyptic_tempest.h"
#include "game/battle/skills/Skill_eagle_hugs_bomb.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBGameConfig.h"
#include "game/resources/ResourceStore.h"
#include "game/sound/SoundConfig.h"

namespace {

// Calls the eagle and the bat through their skills and follows them over time: the companion
// through the skill's handle, its bombs and tempest as active objects or through handles. Both
// companions first play an "appear" animation and attack only after it, so most waits are measured
// against its end. Raw pointers are kept where a test watches a body that is still dying or is
// used again. Handles are kept where it checks that an object went back to its pool, because they
// then read as false.
constexpr const char* kBomb = "bullet_eagle_bomb";
constexpr const char* kTempest = "bullet_apocalyptic_tempest";

class FlyingCompanionsTest : public skilltest::CompanionSkillTest {
protected:
    // The bomb count of the first eagle called with this configuration text.
    int32_t bombCountWith(const char* value) {
        // The row is stored before the cast, because the count is read when the eagle is called.
        auto row = std::make_shared<DBGameConfig>();
        row->name = EagleHugBomb::kBombCountKey;
        row->value = value;
        DBHelper::AddNewItem(row);
        auto* skill = cast<Skill_eagle_hugs_bomb>("eagle_hugs_bomb", 2);
        EagleHugBomb* eagle = skill != nullptr ? skill->m_Eagle.get() : nullptr;
        EXPECT_NE(eagle, nullptr);
        // The EXPECT above does not end the helper, so a missing eagle has to return here. -1
        // matches neither expected count.
        if (eagle == nullptr) return -1;
        // The interval is the 2 s use divided by the count in force: "4" gives 0.5 s.
        EXPECT_FLOAT_EQ(eagle->m_AtkCooldown, 2.0f / static_cast<float>(eagle->m_BombCount));
        skill->StopSkill();
        // The stopped eagle is still playing "die", so its fields can be read after StopSkill.
        return eagle->m_BombCount;
    }
    // A missing figure gives an empty name, so the caller's comparison fails instead of crashing.
    static std::string track0(const engine::SkeletonAnimation* figure) {
        return figure != nullptr ? figure->state().getCurrent(0).animationName() : std::string();
    }
};

TEST_F(FlyingCompanionsTest, TheEagleBombsEveryHalfSecondOnceItHasAppearedAndNotWhileItDies) {
    auto* skill = cast<Skill_eagle_hugs_bomb>("eagle_hugs_bomb", 5);
    ASSERT_NE(skill, nullptr);
    EagleHugBomb* eagle = skill->m_Eagle.get();
    ASSERT_NE(eagle, nullptr);
    EXPECT_EQ(eagle->m_BombCount, 10) << "the configuration's default";
    EXPECT_FLOAT_EQ(eagle->m_AtkCooldown, 0.5f);
    EXPECT_EQ(eagle->transform().position().xy(), (heroAt() + engine::Vec2{1.0f, 1.5f}));
    EXPECT_EQ(track0(eagle->m_AnimEagle.get()), EagleHugBomb::APPEAR_ANIMATION);
    // "appear" lasts 0.6 s: the interval has passed by then, so the first bomb falls at once.
    std::vector<double> expected;
    // Nine bombs fit although the count is 10: the last falls at 0.62 + 8 * 0.5 = 4.62 s and the
    // next would be due at 5.12 s, after the 5 s watched.
    for (int i = 0; i < 9; ++i)
        expected.push_back(0.62 + 0.5 * i);
    skilltest::expectTimes(launchTimes(kBomb, 5.0), expected, kFrame + 1e-6, kFrame + 1e-6);
    skill->StopSkill();
    // The skill lets go of the eagle at once, while its body plays on. The raw pointer taken
    // earlier is what follows it from here.
    EXPECT_EQ(skill->m_Eagle.get(), nullptr);
    EXPECT_EQ(track0(eagle->m_AnimEagle.get()), EagleHugBomb::DIE_ANIMATION);
    // The next bomb would have come due about 0.12 s into this wait, so an empty list shows that
    // dying stops the drops.
    EXPECT_TRUE(launchTimes(kBomb, 0.55).empty()) << "no bomb while it dies";
    EXPECT_TRUE(eagle->gameObject().activeSelf());
    // Brings the time since the stop to 0.65 s, by which "die" is over.
    run(0.1);
    EXPECT_FALSE(eagle->gameObject().activeSelf()) << "back in its pool after \"die\"";
}

TEST_F(FlyingCompanionsTest, TheConfiguredBombCountSpreadsTheBombsOverTheUse) {
    EXPECT_EQ(bombCountWith("4"), 4);
}

TEST_F(FlyingCompanionsTest, ABombCountBelowOneReadsAsTheDefault) {
    // A count of 0 would leave no interval to work out, so the default takes its place.
    EXPECT_EQ(bombCountWith("0"), EagleHugBomb::kDefaultBombCount);
}

TEST_F(FlyingCompanionsTest, ABurstThatFindsNoEnemyStillSoundsAndShakes) {
    CameraControl* shaker = shakingCamera();
    const engine::AudioClipRef impact = clip("sfx_eagle_hug_bomb_impact");
    // The clip is put into the shared configuration before the cast, so the burst has a sound to
    // play that the test can count.
    SoundConfig::getInstance()->sfx_eagle_hug_bomb_impact = impact;
    auto* skill = cast<Skill_eagle_hugs_bomb>("eagle_hugs_bomb", 5);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(playing(impact), 0);
    EXPECT_FALSE(shaker->_isShaking);
    // The burst is called directly, 20 units from the hero and with no enemy placed, so sound and
    // shake cannot come from a hit.
    skill->m_Eagle->BombExplode(heroAt() + engine::Vec2{20.0f, 0.0f});
    EXPECT_EQ(playing(impact), 1);
    EXPECT_TRUE(shaker->_isShaking);
    skill->StopSkill();
}

TEST_F(FlyingCompanionsTest, TheFallingBombHurtsNobodyOnlyItsBurstDoes) {
    // The target's hit box is centred where the eagle drops its bombs, and the burst 1.5 below reaches it.
    const engine::Vec2 eagleAt = heroAt() + engine::Vec2{1.0f, 1.5f};
    EnemyController* enemy = enemyAt(eagleAt - engine::Vec2{0.0f, 1.5f});
    engine.step(kFrame);
    // The enemy is moved by the distance from its box's centre to the drop point, so the box and
    // not the enemy's origin lies under the falling bomb.
    const engine::Vec2 shift = eagleAt - enemy->m_HitboxCollider->bounds().center;
    enemy->transform().setPosition(enemy->transform().position() + engine::Vec3{shift.x, shift.y, 0.0f});
    fighter->SetCurrentTarget(enemy);
    engine.step(kFrame);
    // The fixture starts no fight and its controller reads as ended; a bomb's burst acts only while its
    // fight runs.
    controller->END_GAME = false;
    auto* skill = cast<Skill_eagle_hugs_bomb>("eagle_hugs_bomb", 5);
    ASSERT_NE(skill, nullptr);
    const double hp = enemy->m_HP;
    // Steps through "appear" up to the first drop, so the bomb is fetched while it has barely
    // begun to fall.
    ASSERT_EQ(launchTimes(kBomb, 0.62).size(), 1u);
    HeroBulletController* bomb = activeNamed(kBomb).at(0)->getComponent<HeroBulletController>();
    ASSERT_NE(bomb, nullptr);
    // A ratio of 0 takes the damage out of the bomb's own hit, and piercing lets it fall on
    // through an enemy. The burst does the harm.
    EXPECT_EQ(bomb->m_DmgRatio, 0.0f);
    EXPECT_TRUE(bomb->m_IsPiercing);
    EXPECT_NE(bomb->gameObject().getComponent<EagleBomb>(), nullptr);
    // Without this overlap, here and again 0.2 s later, the unchanged health would prove nothing.
    ASSERT_TRUE(enemy->m_HitboxCollider->bounds().contains(bomb->transform().position().xy()));
    run(0.2);
    EXPECT_TRUE(enemy->m_HitboxCollider->bounds().contains(bomb->transform().position().xy()));
    EXPECT_EQ(enemy->m_HP, hp) << "the bomb passes through the enemy on its way down";
    run(0.4);
    EXPECT_TRUE(bomb->IsEnded());
    // A hit by the bomb itself or a second burst would take the loss above 200.
    EXPECT_DOUBLE_EQ(hp - enemy->m_HP, 2 * 100.0) << "one burst: ratio 2 of attack 100";
    skill->StopSkill();
}

TEST_F(FlyingCompanionsTest, ANewUseSendsTheOldEagleAway) {
    auto* skill = cast<Skill_eagle_hugs_bomb>("eagle_hugs_bomb", 5);
    ASSERT_NE(skill, nullptr);
    // Past the 0.6 s of "appear", so the old eagle is attacking when it is replaced.
    run(1.0);
    EagleHugBomb* old = skill->m_Eagle.get();
    ASSERT_NE(old, nullptr);
    ASSERT_TRUE(old->CAN_ATTACK);
    // Started again without a stop, so StartSkill itself has to send the first eagle away.
    skill->StartSkill();
    EagleHugBomb* fresh = skill->m_Eagle.get();
    ASSERT_NE(fresh, nullptr);
    // The old eagle is still out of its pool while it dies, so the new use gets another object.
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(old->CAN_ATTACK);
    EXPECT_EQ(track0(old->m_AnimEagle.get()), EagleHugBomb::DIE_ANIMATION);
    EXPECT_EQ(track0(fresh->m_AnimEagle.get()), EagleHugBomb::APPEAR_ANIMATION);
    run(0.7);
    EXPECT_FALSE(old->gameObject().activeSelf());
    EXPECT_TRUE(fresh->gameObject().activeSelf());
    skill->StopSkill();
}

TEST_F(FlyingCompanionsTest, ADropsEndNeverEndsALaterDropsBomb) {
    // An eagle of its own pool, which makes its bombs one at a time, so a later drop reuses the bomb.
    const auto source = ResourceStore::LoadTemplate(SkillCompanionTemplates::kEaglePath);
    auto* eagle = SkillCompanion::Spawn<EagleHugBomb>(source, {heroAt().x + 1.0f, heroAt().y + 1.5f, 0.0f});
    ASSERT_NE(eagle, nullptr);
    // No skill has called this eagle, so the test fills in the hero and the ratio that its bombs
    // need.
    eagle->m_Hero = fighter;
    eagle->m_DmgRatio = 2;
    eagle->SpawnBomb();
    ASSERT_EQ(activeNamed(kBomb).size(), 1u);
    engine::GameObject* first = activeNamed(kBomb)[0];
    HeroBulletController* dropped = first->getComponent<HeroBulletController>();
    ASSERT_NE(dropped, nullptr);
    // Ends the bomb early, while the end timed by its drop is still to come. That leaves the bomb
    // free for the next drop.
    dropped->End();
    run(0.3);
    eagle->SpawnBomb();
    ASSERT_EQ(activeNamed(kBomb).size(), 1u);
    // The test depends on this: with a different bomb, an old timer could not touch the later
    // drop.
    ASSERT_EQ(activeNamed(kBomb)[0], first) << "the later drop took the same bomb";
    auto* later = first->getComponent<HeroBulletController>();
    ASSERT_NE(later, nullptr);
    // The first drop's end comes due within 0.51 s of it; the later bomb falls for at least 0.25 s.
    run(0.22);
    // Now 0.3 + 0.22 = 0.52 s after the first drop, just past its due end, while the later bomb
    // has fallen for only 0.22 s. A timer still tied to the reused bomb would have ended it.
    EXPECT_FALSE(later->IsEnded());
    EXPECT_TRUE(first->activeSelf());
    run(0.6);
    EXPECT_TRUE(later->IsEnded()) << "by its own drop's end";
}

TEST_F(FlyingCompanionsTest, TheEagleTurnsToItsTargetAndClosesATenthOfAPercentOfTheGapPerStep) {
    auto* skill = cast<Skill_eagle_hugs_bomb>("eagle_hugs_bomb", 30);
    ASSERT_NE(skill, nullptr);
    EagleHugBomb* eagle = skill->m_Eagle.get();
    ASSERT_NE(eagle, nullptr);
    EnemyController* enemy = enemyAt(heroAt() - engine::Vec2{3.0f, 0.0f});
    fighter->SetCurrentTarget(enemy);
    const float x0 = eagle->transform().position().x;
    const float y0 = eagle->transform().position().y;
    const float targetX = enemy->transform().position().x;
    engine.step(kFrame);
    // The eagle starts 1 unit right of the hero and the enemy stands 3 units left, a gap of about
    // 4, so one frame moves it about 0.004.
    EXPECT_NEAR(eagle->transform().position().x, x0 + (targetX - x0) * 0.001f, 1e-4f);
    EXPECT_FLOAT_EQ(eagle->transform().position().y, y0);
    // The turn is made on the figure's holder, not on the eagle's own transform.
    EXPECT_FLOAT_EQ(eagle->animHolder->transform().localScale().x, -1.0f) << "faces the target on its left";
    // Within 0.1 of the target's x it stays.
    eagle->transform().setPosition({targetX + 0.09f, y0, 0.0f});
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(eagle->transform().position().x, targetX + 0.09f);
    skill->StopSkill();
}

TEST_F(FlyingCompanionsTest, TheBatsLifeStopsWhileTheGameIsPaused) {
    auto* skill = cast<Skill_apocalyptic_tempest>("apocalyptic_tempest", 10);
    ASSERT_NE(skill, nullptr);
    ApocalypticTempestBatController* bat = skill->m_CurTempestBat.get();
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->transform().position().xy(), (heroAt() + engine::Vec2{0.2f, 2.0f}));
    EXPECT_FALSE(bat->CAN_ATTACK);
    run(0.6);  // "appear" is over: it flies
    ASSERT_TRUE(bat->CAN_ATTACK);
    EXPECT_EQ(bat->m_Rigidbody->velocity(), (engine::Vec2{4.0f, 0.0f}));
    // Life is counted from the end of "appear", at about 0.5 s, and not from the cast: after 0.6 s
    // only 0.1 of the 10 s is used.
    const float left = bat->currentLifeTime;
    EXPECT_NEAR(left, 10.0f - 0.1f, kFrame + 1e-4f);
    // The flag is static and shared by the whole game, so it is set back below before the test
    // goes on. The engine keeps stepping meanwhile.
    InGameManager::IS_PAUSE = true;
    run(1.0);
    EXPECT_FLOAT_EQ(bat->currentLifeTime, left);
    InGameManager::IS_PAUSE = false;
    run(0.5);
    // Life goes on from where it stood: only the 0.5 s after the pause is taken off, not the
    // paused second.
    EXPECT_NEAR(bat->currentLifeTime, left - 0.5f, 1e-3f);
    skill->StopSkill();
}

TEST_F(FlyingCompanionsTest, ABatWhoseLifeRunsOutVanishesWithItsTempest) {
    auto* skill = cast<Skill_apocalyptic_tempest>("apocalyptic_tempest", 1);
    ASSERT_NE(skill, nullptr);
    // A handle, because the bat goes back to its pool during the test and the handle then reads as
    // false.
    const engine::Handle<ApocalypticTempestBatController> bat = skill->m_CurTempestBat;
    run(0.6);
    ASSERT_TRUE(bat);
    const engine::Handle<HeroBulletController> tempest = bat->m_CurrentTempest;
    ASSERT_TRUE(tempest);
    EXPECT_FLOAT_EQ(tempest->m_Range, 4.0f);
    // About 0.9 s of the 1 s life is left at this point, so this wait outlasts it.
    run(1.0);
    EXPECT_FALSE(bat);
    EXPECT_FALSE(tempest);
}

TEST_F(FlyingCompanionsTest, ANewUseMakesTheOldBatVanishWithItsTempest) {
    auto* skill = cast<Skill_apocalyptic_tempest>("apocalyptic_tempest", 10);
    ASSERT_NE(skill, nullptr);
    run(0.6);
    const engine::Handle<ApocalypticTempestBatController> old = skill->m_CurTempestBat;
    ASSERT_TRUE(old);
    const engine::Handle<HeroBulletController> tempest = old->m_CurrentTempest;
    ASSERT_TRUE(tempest);
    skill->StartSkill();
    // No frame is stepped after StartSkill: unlike the eagle, the old bat goes at once, without a
    // dying animation.
    EXPECT_FALSE(old) << "back in its pool";
    EXPECT_FALSE(tempest) << "with its tempest";
    ASSERT_TRUE(skill->m_CurTempestBat);
    EXPECT_FALSE(skill->m_CurTempestBat->CAN_ATTACK) << "the new bat appears";
    skill->StopSkill();
    EXPECT_FALSE(skill->m_CurTempestBat);
}

TEST_F(FlyingCompanionsTest, TheTempestStrikesEachEnemyItPassesOnce) {
    std::vector<EnemyController*> enemies;
    // The bat starts 0.2 units right of the hero and flies at 4 units a second. The 2.6 s below
    // hold about 2.1 s of flight, which takes it to about 8.6, well past the enemy at 4.5.
    for (float dx : {2.0f, 3.0f, 4.5f})
        enemies.push_back(enemyAt(heroAt() + engine::Vec2{dx, 0.0f}));
    // Health is noted for each enemy before the cast, so each loss is measured by itself.
    std::vector<double> full;
    for (const EnemyController* enemy : enemies)
        full.push_back(enemy->m_HP);
    auto* skill = cast<Skill_apocalyptic_tempest>("apocalyptic_tempest", 4);
    ASSERT_NE(skill, nullptr);
    run(0.6);
    const engine::Handle<HeroBulletController> tempest = skill->m_CurTempestBat->m_CurrentTempest;
    ASSERT_TRUE(tempest);
    EXPECT_TRUE(tempest->m_IsPiercing);
    // The bat flies 2 units above the hero, so its tempest has to run lower to meet enemies
    // standing at his height.
    EXPECT_FLOAT_EQ(tempest->transform().position().y, heroAt().y) << "at the hero's height";
    run(2.0);  // past the last enemy
    // One strike costs ratio 2 times attack 100. An enemy struck twice would have lost 400, and
    // one missed would have lost nothing.
    for (size_t i = 0; i < enemies.size(); ++i)
        EXPECT_DOUBLE_EQ(full[i] - enemies[i]->m_HP, 2 * 100.0) << i;
    skill->StopSkill();
}

TEST_F(FlyingCompanionsTest, AFrameShowsTheEagleItsBombTheBatAndItsTempest) {
    EnemyController* enemy = enemyAt(heroAt() + engine::Vec2{3.0f, 0.0f});
    fighter->SetCurrentTarget(enemy);
    ASSERT_NE(cast<Skill_eagle_hugs_bomb>("eagle_hugs_bomb", 5), nullptr);
    ASSERT_NE(cast<Skill_apocalyptic_tempest>("apocalyptic_tempest", 4), nullptr);
    // At 0.7 s all four are on screen: the eagle's first bomb dropped at about 0.62 s and falls
    // for at least 0.25 s, and the bat finished appearing at about 0.5 s.
    run(0.7);
    std::map<std::string, int> drawn = spritesDrawn();
    for (const char* sprite :
         {"skill_eagle/eagle", "skill_tempest_bat/bat", "Images/Skill/eagle_hugs_bomb/bullet_eagle_bomb",
          "Images/Skill/apocalyptic_tempest/bullet_apocalyptic_tempest"})
        EXPECT_GE(drawn[sprite], 1) << sprite;
    screenshot("flying-companions.png");
}

}  // namespace
