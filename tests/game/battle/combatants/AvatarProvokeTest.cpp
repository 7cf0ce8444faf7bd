// Covers decoys and illusions: a decoy's area takes over the target point of living enemies and gives the
// hero's back when they leave it alive, forced illusions are listed once while enabled, and an illusion's
// hit box passes hits on only while it can be hit.
#include <gtest/gtest.h>

#include "game/battle/combatants/AvatarProvoke.h"
#include "game/battle/combatants/HeroFixture.h"
#include "game/battle/combatants/HeroForcedIllusionController.h"
#include "game/battle/combatants/HeroIllusionHitboxController.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"

namespace {

using battlehero::HeroBattleTest;

class AvatarProvokeTest : public HeroBattleTest {
protected:
    // A decoy avatar at `x` with its provoking area and its own target point.
    AvatarProvoke* decoy(const char* name, float x) {
        engine::GameObject* object = point(name, {x, 0.0f, 0.0f});
        auto* area = object->addComponent<engine::BoxCollider2D>();
        area->setSize({3.0f, 3.0f});
        area->setTrigger(true);
        auto* provoke = object->addComponent<AvatarProvoke>();
        engine::GameObject* target = engine::GameObject::create("Target", &object->transform());
        target->addComponent<engine::BoxCollider2D>()->setTrigger(true);
        provoke->m_TargetAttack = target->addComponent<ZombieTargetAttack>();
        return provoke;
    }
    engine::Collider2D& hitBoxOf(EnemyController* enemy) { return *enemy->m_HitboxCollider.get(); }
};

TEST_F(AvatarProvokeTest, ADecoyTakesOverLivingEnemiesAndGivesTheHerosPointBackWhenTheyLeaveAlive) {
    AvatarProvoke* first = decoy("Decoy1", 8.0f);
    AvatarProvoke* second = decoy("Decoy2", 12.0f);
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {30.0f, 0.0f, 0.0f}, 50, 0);
    ZombieTargetAttack* heroPoint = fighter->m_ZombieTargetAttack.get();
    ASSERT_EQ(enemy->m_TargetAttack.get(), heroPoint);

    first->onTriggerEnter2D(hitBoxOf(enemy));
    EXPECT_EQ(enemy->m_TargetAttack.get(), first->m_TargetAttack.get());
    // Leaving another decoy's area keeps the provoking decoy's point.
    second->onTriggerExit2D(hitBoxOf(enemy));
    EXPECT_EQ(enemy->m_TargetAttack.get(), first->m_TargetAttack.get());
    // A collider that is not an enemy's changes nothing.
    first->onTriggerExit2D(*fighter->m_HitboxCollider.get());
    EXPECT_EQ(enemy->m_TargetAttack.get(), first->m_TargetAttack.get());
    first->onTriggerExit2D(hitBoxOf(enemy));
    EXPECT_EQ(enemy->m_TargetAttack.get(), heroPoint);

    // The enemy's own body carries the tag too.
    second->onTriggerEnter2D(*enemy->m_Collider.get());
    EXPECT_EQ(enemy->m_TargetAttack.get(), second->m_TargetAttack.get());
    // Dying inside the area keeps the decoy's point: leaving dead gives nothing back.
    enemy->IS_ALIVE = false;
    second->onTriggerExit2D(hitBoxOf(enemy));
    EXPECT_EQ(enemy->m_TargetAttack.get(), second->m_TargetAttack.get());
}

TEST_F(AvatarProvokeTest, AnEnemyEnteringDeadIsNotRetargeted) {
    AvatarProvoke* area = decoy("Decoy", 8.0f);
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {30.0f, 0.0f, 0.0f}, 50, 0);
    // Killed within the step whose contacts are delivered after it.
    enemy->IS_ALIVE = false;
    enemy->m_CurrentState = EnemyState::Die;
    area->onTriggerEnter2D(hitBoxOf(enemy));
    EXPECT_NE(enemy->m_TargetAttack.get(), area->m_TargetAttack.get());
}

TEST_F(AvatarProvokeTest, AnEnemyWalkingIntoADecoysAreaIsProvokedByTheContact) {
    AvatarProvoke* area = decoy("Decoy", 3.0f);
    EnemyController* enemy = spawn(EnemyNameCode::orc1, {6.0f, 0.0f, 0.0f}, 50, 3);
    for (int i = 0; i < 100 && enemy->m_TargetAttack.get() != area->m_TargetAttack.get(); ++i)
        engine.step(kFrame);
    EXPECT_EQ(enemy->m_TargetAttack.get(), area->m_TargetAttack.get());
}

TEST_F(AvatarProvokeTest, ForcedIllusionsAreListedOnceWhileEnabled) {
    InGameBase* root = engine::GameObject::create("InGameBase")->addComponent<InGameBase>();
    int notices = 0;
    InGameManager::getInstance()->m_OnNotifyChangeTarget = [&] { ++notices; };
    engine::GameObject* object = point("Illusion", {2.0f, 0.0f, 0.0f});
    auto* illusion = object->addComponent<HeroForcedIllusionController>();
    illusion->m_ZombieTargetAttack = object->addComponent<ZombieTargetAttack>();
    EXPECT_EQ(root->m_ListForcedIllusion.size(), 1u);
    InGameManager::AddHeroForcedIllusion(illusion);  // enabled again
    illusion->setEnabled(true);
    EXPECT_EQ(root->m_ListForcedIllusion.size(), 1u);
    object->setActive(false);
    EXPECT_TRUE(root->m_ListForcedIllusion.empty());
    object->setActive(true);
    EXPECT_EQ(root->m_ListForcedIllusion.size(), 1u);
    EXPECT_EQ(notices, 3);
}

TEST_F(AvatarProvokeTest, AnIllusionHitBoxPassesHitsOnOnlyWhileItCanBeHit) {
    engine::GameObject* object = point("IllusionHitBox", {0.0f, 0.0f, 0.0f});
    auto* hitBox = object->addComponent<HeroIllusionHitboxController>();
    EXPECT_EQ(object->tag(), GameTag::HERO_ILLUSION);
    DamModel dm;
    dm.m_Dam = 10;
    EXPECT_FALSE(hitBox->DoHittedByEnemies(dm, nullptr));  // no listener
    int heard = 0;
    hitBox->m_OnHitByEnemies = [&](const DamModel& hit, EnemyController*) {
        heard += static_cast<int>(hit.m_Dam);
        return false;
    };
    EXPECT_TRUE(hitBox->DoHittedByEnemies(dm, nullptr));
    hitBox->m_CanBeHit = false;
    EXPECT_FALSE(hitBox->DoHittedByEnemies(dm, nullptr));
    EXPECT_EQ(heard, 10);
}

}  // namespace
