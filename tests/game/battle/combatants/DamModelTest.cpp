// Covers the damage model: the damage-instance rule through a receiver that keeps a history, the questions
// of CharacterBase (CanHitted over its four flags, the text position, pause), and the value records.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/loop/Engine.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/DamHistory.h"
#include "game/battle/combatants/DamModel.h"
#include "game/battle/session/InGameManager.h"

namespace {

// A receiver as the hit operations use the rule: the history refuses a repeated id before anything
// changes; an accepted hit subtracts the damage unchanged and counts its effects.
class StandInReceiver : public CharacterBase {
public:
    // The ids this receiver has accepted in its current life. A repeated id is refused because it
    // is found here.
    DamHistory m_DamHistory;
    // Running total of effects over accepted hits. A refused hit adds nothing.
    int32_t effectsSeen = 0;

    // The flags are asked first, and the short circuit keeps a hit they refuse out of the history.
    // The same id can therefore still land once the flags allow it.
    bool DoHitted(DamModel dam) {
        if (!CanHitted() || !m_DamHistory.ReceiveDam(dam.m_InstanceID)) return false;
        // Health is not held at zero, so a large hit leaves it negative.
        m_HP -= dam.m_Dam;
        effectsSeen += static_cast<int32_t>(dam.Effects().size());
        return true;
    }
};

// Clears process-wide state, such as the battle manager's, on both sides of each test. The engine
// is a member, so it exists before SetUp and is destroyed after TearDown.
class DamModelTest : public ::testing::Test {
protected:
    void SetUp() override { engine::resetProcessState(); }
    void TearDown() override { engine::resetProcessState(); }

    // Makes a receiver that can be hit at once. A character starts out not alive, and CanHitted
    // would refuse everything without the flag set here.
    StandInReceiver* receiver(const char* name, double hp = 100) {
        auto* character = engine::GameObject::create(name)->addComponent<StandInReceiver>();
        character->IS_ALIVE = true;
        character->m_HP = hp;
        return character;
    }

    engine::Engine engine;
};

// Plays short sequences of hits against two receivers to show that an id is remembered by each
// receiver separately, and that 0 is an id like any other.
TEST_F(DamModelTest, DamageInstanceTable) {
    struct Send {
        // Index into the pair made for the case: 0 is "a" and 1 is "b".
        int receiver;
        bool freshId;  // a new id from the battle manager, else the one sent last (or 0 with zeroId)
        // Overrides the other id choice for this send alone. The running id is left as it was.
        bool zeroId;
        bool accepted;
    };
    struct Case {
        const char* name;
        std::vector<Send> sends;
        // Health expected at the end. Both start at 100 and each accepted hit costs 10, so two
        // accepted hits leave 80.
        double hpA;
        double hpB;
    } cases[] = {
        {"one id twice to one receiver: the second is refused",
         {{0, true, false, true}, {0, false, false, false}},
         90,
         100},
        {"one id to two receivers: both are hit", {{0, true, false, true}, {1, false, false, true}}, 90, 90},
        {"id 0 twice: the second is refused", {{0, false, true, true}, {0, false, true, false}}, 90, 100},
        {"new ids each time: every hit counts", {{0, true, false, true}, {0, true, false, true}}, 80, 100},
    };
    for (const Case& c : cases) {
        // New receivers for each case, so no history or damage carries over from the one before.
        StandInReceiver* receivers[] = {receiver("a"), receiver("b")};
        // Kept across the sends of a case. A send with both id flags false repeats the last id
        // this way.
        int32_t id = 0;
        for (const Send& send : c.sends) {
            if (send.freshId) id = InGameManager::getInstance()->GenDamInstanceID();
            DamModel dam;
            dam.m_Dam = 10;
            dam.m_InstanceID = send.zeroId ? 0 : id;
            StandInReceiver* target = receivers[send.receiver];
            // Health and history length are noted before the hit, because a refusal must leave
            // both untouched.
            const double before = target->m_HP;
            const size_t historyBefore = target->m_DamHistory.m_ListDam.size();
            EXPECT_EQ(target->DoHitted(dam), send.accepted) << c.name;
            if (!send.accepted) {
                EXPECT_EQ(target->m_HP, before) << c.name;
                EXPECT_EQ(target->m_DamHistory.m_ListDam.size(), historyBefore) << c.name;
            }
        }
        EXPECT_EQ(receivers[0]->m_HP, c.hpA) << c.name;
        EXPECT_EQ(receivers[1]->m_HP, c.hpB) << c.name;
    }
}

TEST_F(DamModelTest, HistoryRecordsInArrivalOrderChecksWithoutRecordingAndEmptiesOnReset) {
    DamHistory history;
    EXPECT_TRUE(history.CheckCanReceiveDam(7));
    EXPECT_TRUE(history.CheckCanReceiveDam(7));  // checking does not record
    EXPECT_TRUE(history.ReceiveDam(7));
    EXPECT_TRUE(history.ReceiveDam(3));
    EXPECT_FALSE(history.CheckCanReceiveDam(7));
    EXPECT_FALSE(history.ReceiveDam(3));
    // The ids stand in the order they arrived, and the refused second 3 has not been added again.
    EXPECT_EQ(history.m_ListDam, (std::vector<int32_t>{7, 3}));
    history.ResetData();
    EXPECT_TRUE(history.m_ListDam.empty());
    EXPECT_TRUE(history.ReceiveDam(7));  // a new life takes the same id again
}

// Grows a history to 150 ids, twice, and checks the whole list after each addition, so a lookup
// that fails only beyond some length would show.
TEST_F(DamModelTest, ALongHistoryRefusesEveryIdItTookAtEveryLengthAndAgainAfterReset) {
    DamHistory history;
    std::vector<int32_t> expected;
    for (int life = 0; life < 2; ++life) {
        for (int32_t n = 1; n <= 150; ++n) {
            // The first life takes 7, 14 and on up to 1050, the second 999 down to 850. Some ids
            // occur in both, such as 994, so the second life passes only if the reset forgot the
            // first completely.
            const int32_t id =
                life == 0 ? n * 7 : 1000 - n;  // a second life takes other ids in another order
            EXPECT_TRUE(history.CheckCanReceiveDam(id)) << id;
            EXPECT_TRUE(history.ReceiveDam(id)) << id;
            expected.push_back(id);
            // One life makes 11325 of these checks, so the assertion stops the test at the first
            // wrong answer instead of reporting each one.
            for (int32_t taken : expected)
                ASSERT_FALSE(history.CheckCanReceiveDam(taken)) << "length " << n << ", id " << taken;
            // The oldest and the newest id are both sent again. If either refusal recorded
            // anything, the list comparison after the loop would fail.
            EXPECT_FALSE(history.ReceiveDam(expected.front()));
            EXPECT_FALSE(history.ReceiveDam(id));
        }
        EXPECT_EQ(history.m_ListDam, expected);
        history.ResetData();
        expected.clear();
        EXPECT_TRUE(history.m_ListDam.empty());
        // 7 was the first id of the first life. Asking about it records nothing, so the next life
        // still begins with an empty list.
        EXPECT_TRUE(history.CheckCanReceiveDam(7));
    }
}

TEST_F(DamModelTest, CanHittedTableOverTheFourFlags) {
    struct Case {
        bool invulnerable;
        bool canHitted;
        bool alive;
        bool byEnvironment;
    };
    StandInReceiver* character = receiver("c");
    // Counts through all 16 combinations, one bit for each flag. Only 14, binary 1110, has
    // invulnerability off and the other three on, so just one round may land.
    for (int bits = 0; bits < 16; ++bits) {
        const Case c{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
        character->IS_INVULNERABLE = c.invulnerable;
        character->CAN_HITTED = c.canHitted;
        character->IS_ALIVE = c.alive;
        character->CAN_HITTED_BY_ENVIRONMENT = c.byEnvironment;
        const bool expected = !c.invulnerable && c.canHitted && c.alive && c.byEnvironment;
        EXPECT_EQ(character->CanHitted(), expected) << "flags " << bits;
        DamModel dam;
        dam.m_Dam = 1;
        // A new id each round, so a refusal can come only from the flags and not from the history.
        dam.m_InstanceID = InGameManager::getInstance()->GenDamInstanceID();
        const double before = character->m_HP;
        EXPECT_EQ(character->DoHitted(dam), expected) << "flags " << bits;
        EXPECT_EQ(character->m_HP, expected ? before - 1 : before) << "flags " << bits;
    }
}

// Pins the values a character has before anyone configures it, since code that adds one may rely
// on them.
TEST_F(DamModelTest, CharacterDefaultsTextPositionAndPause) {
    CharacterBase* character = engine::GameObject::create("plain")->addComponent<CharacterBase>();
    EXPECT_EQ(character->m_PlayTeam, PlayTeam::Team_B);
    EXPECT_FALSE(character->IS_ALIVE);
    EXPECT_FALSE(character->CanHitted());  // not alive until its owner sets it
    EXPECT_FALSE(character->CAN_FOCUS);
    EXPECT_TRUE(character->CAN_HITTED);
    EXPECT_TRUE(character->CAN_HITTED_BY_ENVIRONMENT);
    EXPECT_FLOAT_EQ(character->m_SqrMaxKnockbackRange, 1);
    EXPECT_FLOAT_EQ(character->m_MaxKnockbackSpeed, 15);
    EXPECT_EQ(character->m_HP, 0);
    EXPECT_EQ(character->m_ATK, 0);
    // The object stands at the origin, so the result is the bare offset: 1.2 units above the
    // character.
    const engine::Vec2 at = character->GetTextFXPosition();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, 1.2f);
    character->DoPause();
    EXPECT_TRUE(character->IS_PAUSE);
    character->DoResume();
    EXPECT_FALSE(character->IS_PAUSE);
}

TEST_F(DamModelTest, AbsentAndEmptyEffectListsBehaveAlikeAndCopiesShareTheList) {
    StandInReceiver* character = receiver("fx");
    DamModel absent;
    absent.m_Dam = 5;
    absent.m_InstanceID = 1;
    // Copied while the list pointer is still null, then given its own id and an empty list, so the
    // two hits differ only in how they carry no effects.
    DamModel empty = absent;
    empty.m_InstanceID = 2;
    empty.m_ListDamEffect = std::make_shared<std::vector<DamEffectModel>>();
    EXPECT_TRUE(character->DoHitted(absent));
    EXPECT_TRUE(character->DoHitted(empty));
    EXPECT_EQ(character->effectsSeen, 0);
    // Both hits of 5 were accepted, which takes the health from 100 to 90.
    EXPECT_EQ(character->m_HP, 90);

    // Copying the model copies the pointer to the list, so the push below is seen through the
    // earlier model as well.
    DamModel withEffect = empty;
    withEffect.m_InstanceID = 3;
    withEffect.m_ListDamEffect->push_back({DamEffect::None, 1.5f, 2, 3});
    // The list is shared by the copies, the values are not.
    EXPECT_EQ(empty.Effects().size(), 1u);
    withEffect.m_Dam = 7;
    EXPECT_EQ(empty.m_Dam, 5);
    EXPECT_TRUE(character->DoHitted(withEffect));
    // The two hits without effects added 0, so the total is the single effect of the third.
    EXPECT_EQ(character->effectsSeen, 1);

    const DamModel defaults;
    EXPECT_EQ(defaults.m_DamType, DamType::Bullet) << "a hit not told otherwise is a bullet hit";
    EXPECT_EQ(defaults.m_InstanceID, 0);
    EXPECT_EQ(defaults.m_Knockback, 0);
    EXPECT_FALSE(defaults.m_IsCrit || defaults.m_DamBySkill || defaults.m_IsStunned || defaults.m_IsFreezing);
    // The numeric values are pinned too, so reordering either enum fails here.
    EXPECT_EQ(static_cast<int32_t>(DamType::Melee), 1);
    EXPECT_EQ(static_cast<int32_t>(PlayTeam::Team_B), 1);
}

}  // namespace
