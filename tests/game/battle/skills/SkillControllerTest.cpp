// Covers the skill bar: auto fire of every ready slot in slot order while the hero stands with a target,
// manual fire, what a dead hero or a busy or empty slot does, the slot timers with the cooldown reduction,
// re-equipping, the reset at a boss wave, the stored auto mode, the axe's relic duration, the feature
// locks, and a template that is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/RelicSkillController.h"
#include "game/battle/skills/SkillFixture.h"
#include "game/database/DBHelperCurrency.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"

namespace {

using skilltest::probeLog;

// Skills are put in the equipped list, the bar takes them up on an engine step or an explicit load
// call, and the probe log together with the slot states shows what fired. A press acts at once,
// without a step, whereas auto fire and the slot timers advance only with engine.step. A slot goes
// from Ready to Using to Cooldown and back to Ready, and the tests depend on that order. Because
// no time passes between a press and the next line, timer values can be compared exactly there.
class SkillControllerTest : public skilltest::SkillTest {
protected:
    // Steps until the slot leaves `state` (at most `limit` seconds); the seconds that took.
    double timeIn(int32_t index, SkillState state, double limit = 30) {
        double t = 0;
        // The limit keeps a stuck slot from hanging the test: the result is then about 30 seconds
        // and fails the caller's comparison. A slot that is not in the state to begin with gives
        // 0.
        while (slot(index)->m_CurrentSkillState == state && t < limit) {
            engine.step(kFrame);
            t += kFrame;
        }
        return t;
    }
};

TEST_F(SkillControllerTest, AutoModeFiresEveryReadySlotInSlotOrderInOneStep) {
    equip(0, "axe");
    equip(2, "fury");
    equip(4, "meteorite");
    standingEnemy();
    ASSERT_NE(fighter->GetCurrentTarget(), nullptr);
    EXPECT_TRUE(probeLog().empty()) << "auto mode starts off";

    // Auto mode is switched on only after the hero has its target, so the single step that follows
    // meets the conditions for firing and the log holds exactly one round.
    bar->SetAutoSkill(true);
    engine.step(kFrame);
    EXPECT_EQ(probeLog(), (std::vector<std::string>{"start axe@0", "start fury@2", "start meteorite@4"}));
    for (int32_t i : {0, 2, 4})
        EXPECT_EQ(slot(i)->m_CurrentSkillState, SkillState::Using) << i;
    for (int32_t i : {1, 3, 5})
        EXPECT_FALSE(slot(i)->HasSkill());
    ASSERT_NE(slot(0)->m_SkillObj.get(), nullptr);
    // The spawned skill object hangs under the battle's skill holder, not under the bar's canvas.
    EXPECT_EQ(&slot(0)->m_SkillObj->transform().parent()->gameObject(), controller->m_SkillHolder.get());
    EXPECT_EQ(slot(0)->m_SkillObj->m_Hero.get(), fighter);
}

TEST_F(SkillControllerTest, AutoModeWaitsForAStandingHeroWithATargetWhileAPressStillFires) {
    equip(0, "axe");
    equip(1, "fury");
    bar->SetAutoSkill(true);
    run(0.5);
    EXPECT_TRUE(fighter->IS_MOVING) << "with no enemy the hero runs on";
    EXPECT_TRUE(probeLog().empty());

    // Stopping the hero by hand separates the two conditions: it now stands, but there is still no
    // enemy, so only the missing target can hold auto fire back.
    fighter->m_CanMove = false;
    fighter->IS_MOVING = false;
    run(0.5);
    EXPECT_FALSE(fighter->IS_MOVING);
    EXPECT_EQ(fighter->GetCurrentTarget(), nullptr);
    EXPECT_TRUE(probeLog().empty()) << "standing without a target";

    // The press needs neither a target nor a step, and it fires its own slot alone, leaving the
    // axe in slot 0 ready.
    bar->OnClickSkill(1);
    EXPECT_EQ(probeLog(), std::vector<std::string>{"start fury@1"});
    EXPECT_EQ(slot(0)->m_CurrentSkillState, SkillState::Ready);
}

TEST_F(SkillControllerTest, ADeadHeroFiresNothingAndItsSlotsStayReady) {
    equip(0, "axe");
    standingEnemy();
    // The hero dies only after it has taken a target, so being dead is the one thing that blocks
    // the three ways to fire tried below: auto mode, a press on the slot and ActiveSkill on the
    // bar.
    fighter->IS_ALIVE = false;
    bar->SetAutoSkill(true);
    engine.step(kFrame);
    slot(0)->OnClickSkill();
    bar->ActiveSkill(0);
    engine.step(kFrame);
    EXPECT_TRUE(probeLog().empty());
    EXPECT_EQ(slot(0)->m_CurrentSkillState, SkillState::Ready);
}

TEST_F(SkillControllerTest, APressOnABusyOrEmptySlotDoesNothing) {
    equip(0, "meteorite");  // duration 1, cooldown 8
    engine.step(kFrame);
    slot(0)->OnClickSkill();
    ASSERT_EQ(slot(0)->m_CurrentSkillState, SkillState::Using);
    slot(0)->OnClickSkill();
    EXPECT_EQ(probeLog().size(), 1u) << "using";
    run(1.1);
    ASSERT_EQ(slot(0)->m_CurrentSkillState, SkillState::Cooldown);
    const float left = slot(0)->m_CurrentCooldown;
    slot(0)->OnClickSkill();
    EXPECT_EQ(probeLog(), (std::vector<std::string>{"start meteorite@0", "stop meteorite@0"}))
        << "cooling down";
    // No step lies between the two readings, so an equal value means that the press neither
    // restarted nor shortened the cooldown.
    EXPECT_EQ(slot(0)->m_CurrentCooldown, left);
    slot(3)->OnClickSkill();
    bar->ActiveSkill(3);
    EXPECT_EQ(probeLog().size(), 2u) << "empty";
    EXPECT_EQ(slot(3)->m_CurrentSkillState, SkillState::Ready);
}

TEST_F(SkillControllerTest, TheSlotActsForItsDurationThenCoolsDownReducedBySkillCooldown) {
    GameDataManager::getInstance()->m_HeroMainStat.skillCooldown = 0.25;
    equip(0, "fury");  // duration 5, cooldown 10
    engine.step(kFrame);
    slot(0)->OnClickSkill();
    // The tolerance allows for timers that can end only on a whole step.
    EXPECT_NEAR(timeIn(0, SkillState::Using), 5.0, 0.03);
    EXPECT_EQ(slot(0)->m_CurrentSkillState, SkillState::Cooldown);
    // The reduction is a fraction taken off the configured cooldown: 10 * (1 - 0.25) = 7.5
    // seconds. The duration of 5 is not reduced.
    EXPECT_EQ(slot(0)->m_Cooldown, 10.0f * (1.0f - 0.25f));
    EXPECT_EQ(probeLog().back(), "stop fury@0") << "the slot stops its skill object";
    EXPECT_NEAR(timeIn(0, SkillState::Cooldown), 7.5, 0.03);
    EXPECT_EQ(slot(0)->m_CurrentSkillState, SkillState::Ready);
}

TEST_F(SkillControllerTest, AReductionOfOneOrMoreMakesTheSlotReadyInTheStepItsDurationEnds) {
    // For a cooldown of 8 the two reductions give 8 * (1 - 1) = 0 and 8 * (1 - 1.5) = -4, so both
    // a zero and a negative wait are covered.
    for (const double reduction : {1.0, 1.5}) {
        GameDataManager::getInstance()->m_HeroMainStat.skillCooldown = reduction;
        equip(0, "meteorite");
        // The second round starts from a slot used in the first, so it is loaded and reset again;
        // a slot that is not ready would ignore the press.
        bar->LoadAllEquippedSkill();
        slot(0)->ForceResetSkill();
        slot(0)->OnClickSkill();
        std::vector<SkillState> seen;
        for (int i = 0; i < 80; ++i) {
            engine.step(kFrame);
            // The state is recorded after each step because a Cooldown lasting a single frame
            // would go unnoticed if only the final state were checked.
            seen.push_back(slot(0)->m_CurrentSkillState);
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), SkillState::Cooldown), 0) << reduction;
        EXPECT_EQ(seen.back(), SkillState::Ready);
    }
}

TEST_F(SkillControllerTest, ZeroLengthTimersShowEmptyRings) {
    saveSkills({{"axe", 0, 0}});
    equip(0, "axe");
    engine.step(kFrame);
    slot(0)->OnClickSkill();
    engine.step(kFrame);
    EXPECT_EQ(slot(0)->m_CurrentSkillState, SkillState::Ready);
    for (const auto* ring : {slot(0)->imgDuration.get(), slot(0)->imgCooldown.get()}) {
        ASSERT_NE(ring, nullptr);
        // A ring shows remaining time divided by full time, which for zero lengths would be 0 / 0,
        // or NaN. An empty ring is expected instead.
        EXPECT_FALSE(std::isnan(ring->fillAmount()));
        EXPECT_EQ(ring->fillAmount(), 0.0f);
    }
}

TEST_F(SkillControllerTest, ReEquippingTheSameSkillKeepsTheCooldownAndAnotherIsReadyAtOnce) {
    equip(0, "meteorite");
    engine.step(kFrame);
    slot(0)->OnClickSkill();
    run(2);
    ASSERT_EQ(slot(0)->m_CurrentSkillState, SkillState::Cooldown);
    const float left = slot(0)->m_CurrentCooldown;
    // The equipped code has not changed, so the slot keeps its timer. After 2 seconds meteorite
    // has acted for 1 and cooled for 1, leaving about 7 of its 8 seconds; restarting here would
    // let a mere refresh alter the wait.
    bar->UpdateSkillSlot(0);
    EXPECT_EQ(slot(0)->m_CurrentSkillState, SkillState::Cooldown);
    EXPECT_EQ(slot(0)->m_CurrentCooldown, left);

    equip(0, "axe");
    // A different skill does not inherit the 7 seconds or so left by meteorite.
    bar->UpdateSkillSlot(0);
    EXPECT_EQ(slot(0)->m_CurrentSkillState, SkillState::Ready);
    EXPECT_EQ(slot(0)->m_SkillModel->m_NameCode, SkillNameCode::axe);
    EXPECT_TRUE(slot(0)->iconSkill->gameObject().activeSelf());
    EXPECT_EQ(slot(0)->iconSkill->sprite(), "Images/UI/Skill/axe");

    equip(0, "");
    bar->UpdateSkillSlot(0);
    EXPECT_FALSE(slot(0)->HasSkill());
    EXPECT_TRUE(slot(0)->iconEmpty->activeSelf());
    EXPECT_FALSE(slot(0)->iconSkill->gameObject().activeSelf());
}

TEST_F(SkillControllerTest, ABossWaveStopsTheActingSkillsAndMakesEverySlotReady) {
    // SceneHome is shared, so the bar is attached to it for this test and detached again on the
    // last line.
    SceneHome::getInstance()->skillController = bar;
    equip(0, "fury");
    equip(1, "axe");
    equip(2, "meteorite");
    engine.step(kFrame);
    slot(2)->OnClickSkill();
    run(1.5);  // meteorite cooling down
    slot(0)->OnClickSkill();
    slot(1)->OnClickSkill();
    ASSERT_TRUE(bar->IsUsingSkill(0));
    ASSERT_TRUE(bar->IsUsingSkill(1));
    ASSERT_EQ(slot(2)->m_CurrentSkillState, SkillState::Cooldown);
    probeLog().clear();

    controller->StartBossWave(0);
    // Only the two acting skills log a stop. Meteorite stopped by itself when its one second
    // ended, before the log was cleared, and has nothing left to stop.
    EXPECT_EQ(probeLog(), (std::vector<std::string>{"stop fury@0", "stop axe@1"}));
    for (int32_t i : {0, 1, 2}) {
        EXPECT_EQ(slot(i)->m_CurrentSkillState, SkillState::Ready) << i;
        // For slot 2 this means that the roughly 7.5 seconds of cooldown still left are dropped.
        EXPECT_EQ(slot(i)->m_CurrentCooldown, 0.0f) << i;
        EXPECT_EQ(slot(i)->m_SkillObj.get(), nullptr) << i;
    }
    EXPECT_FALSE(bar->IsUsingSkill(0));
    SceneHome::getInstance()->skillController = {};
}

TEST_F(SkillControllerTest, TheStoredAutoModeIsOnExactlyForOne) {
    struct Case {
        const char* stored;  // null: no value
        bool on;
    } cases[] = {{"1", true}, {"2", false}, {"x", false}, {nullptr, false}};
    for (const Case& c : cases) {
        if (c.stored)
            DBHelper::SetUserProperty(SkillController::kAutoSkillKey, c.stored);
        else
            DBHelper::SetUserProperty(SkillController::kAutoSkillKey, "");
        // A new bar is created for each case because the stored value is read while a bar starts
        // up; the step lets that happen before the checks.
        SkillController* fresh = SkillController::Create(&canvas->gameObject());
        engine.step(kFrame);
        EXPECT_EQ(fresh->AUTO_SKILL, c.on) << (c.stored ? c.stored : "absent");
        // The default of -1 tells a value that was never written back from a stored 0.
        EXPECT_EQ(UserData::GetDataInt(SkillController::kAutoSkillKey, -1), c.on ? 1 : 0) << "written back";
        EXPECT_EQ(fresh->txtAuto->text(), c.on ? "AUTO ON" : "AUTO OFF");
        EXPECT_EQ(fresh->bgAutoActive->activeSelf(), c.on);
        engine::destroy(&fresh->gameObject());
    }
    // Switching auto mode off first gives the button a known state, so one click must turn it on
    // and store 1.
    bar->SetAutoSkill(false);
    bar->OnClickBtnAuto();
    EXPECT_TRUE(bar->AUTO_SKILL);
    EXPECT_EQ(UserData::GetDataInt(SkillController::kAutoSkillKey, -1), 1);
}

TEST_F(SkillControllerTest, TheAxeLastsTheWarriorMasksFirstValueWhenItIsEquipped) {
    SceneHome* home = SceneHome::getInstance();
    auto* relics = home->gameObject().addComponent<RelicSkillController>();
    engine.step(kFrame);
    home->relicSkillController = relics;
    equip(0, "axe");  // duration 2
    equip(1, "fury");
    bar->LoadAllEquippedSkill();

    slot(0)->OnClickSkill();
    EXPECT_EQ(slot(0)->m_CurrentDuration, 2.0f) << "no relic: the configured duration";
    // The slot has to be ready again before the next press, or that press would be ignored and the
    // old duration would stay.
    slot(0)->ForceResetSkill();

    RelicModel warrior;
    warrior.namecode = "warrior_mask";
    // The value is set directly on the model, so no relic row or formula is involved. It replaces
    // the axe's 2 seconds outright and is not added to them.
    warrior.skill_model.main_value = {8.5};
    relics->AddRelicSkill(warrior);
    slot(0)->OnClickSkill();
    EXPECT_EQ(slot(0)->m_CurrentDuration, 8.5f);
    slot(1)->OnClickSkill();
    EXPECT_EQ(slot(1)->m_CurrentDuration, 5.0f) << "other skills keep their record";
    slot(0)->ForceResetSkill();

    RelicModel valueless;
    valueless.namecode = "warrior_mask";
    // The earlier warrior_mask is removed before one with the same code is added, so its 8.5
    // cannot be what the next press reads.
    relics->RemoveRelicSkill("warrior_mask");
    relics->AddRelicSkill(valueless);
    slot(0)->OnClickSkill();
    EXPECT_EQ(slot(0)->m_CurrentDuration, 2.0f) << "a relic without values reads as absent";
    home->relicSkillController = {};
}

TEST_F(SkillControllerTest, TheLocksFollowTheFeaturesAndNeverStopAFire) {
    gameData->data->SetUnlockedFeature(GameFeature::SummonSkill);
    gameData->data->SetUnlockedFeature(GameFeature::Skill3);
    equip(5, "axe");
    engine.step(kFrame);
    bar->UpdateUnlockSkill();
    EXPECT_FALSE(bar->panelLockAuto->activeSelf());
    // Indexes start at 0, so Skill3 opens slot 2. With just these two features unlocked, slots 0
    // and 2 are open and the other four show their lock.
    const bool locked[] = {false, true, false, true, true, true};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(slot(i)->iconLock->activeSelf(), locked[i]) << i;
    // Slot 5 still shows its lock, yet the press fires: the lock is a display and plays no part in
    // firing.
    slot(5)->OnClickSkill();
    EXPECT_EQ(probeLog(), std::vector<std::string>{"start axe@5"});
}

TEST_F(SkillControllerTest, ASkillWithoutATemplateRunsItsTimersAndSpawnsNothing) {
    saveSkills({{"heart_of_hope", 3, 1}});
    equip(0, "heart_of_hope");
    engine.step(kFrame);
    slot(0)->OnClickSkill();
    EXPECT_EQ(slot(0)->m_CurrentSkillState, SkillState::Using);
    EXPECT_EQ(slot(0)->m_SkillObj.get(), nullptr);
    // The failed lookup is remembered as a null entry. The contains check has to come first,
    // because the subscript on the next line could itself insert such an entry.
    EXPECT_TRUE(bar->m_SkillPrefabs.contains("heart_of_hope"));
    EXPECT_EQ(bar->m_SkillPrefabs["heart_of_hope"], nullptr);
    // The timers run without a skill object: 1 second acting, then 3 seconds cooling down, as
    // saved in the row above.
    EXPECT_NEAR(timeIn(0, SkillState::Using), 1.0, 0.03);
    EXPECT_NEAR(timeIn(0, SkillState::Cooldown), 3.0, 0.03);
    EXPECT_TRUE(probeLog().empty());
}

}  // namespace
