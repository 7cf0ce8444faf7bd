// Covers relic skills in a fight: the registry built from the relic loadout, an active mask's casts on its
// own cooldown while the hero stands with a target, the values read by battle code, and the loadout
// operations (reload keeping the objects of relics still equipped, removal with the spawned skills).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/pool/ObjectPools.h"
#include "game/battle/skills/RelicSkillController.h"
#include "game/battle/skills/SkillFixture.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/RelicUtils.h"
#include "game/loadout/SkillUtils.h"

namespace {

using skilltest::probeLog;

// Relic casts are checked through the shared probe log and through the controller's own list of
// relic objects. A test first writes levels and relics into the player's loadout, then calls
// registry(), which creates the controller and steps one frame so that it builds its objects from
// that loadout. From there time moves only through engine steps, and a cast shows up as a start
// line in the log. Loadout changes made after registry() reach the controller through
// ReloadAllSkill or UpdateSkill, so the order of equipping, building and stepping matters.
class RelicSkillControllerTest : public skilltest::SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        RelicUtils::ResetFormulas();
        RecordList<DBRelic> rows;
        // The second string is the relic's value formula. A level 2 bonded_mask gives 4 + 2 = 6
        // and a level 3 priest_mask gives 0.1 * 3 = 0.3, while warrior_mask has no formula and
        // therefore no value.
        for (const auto& [code, formula] :
             {std::pair{"demons_mask", "6"}, std::pair{"bonded_mask", "4 + level"},
              std::pair{"priest_mask", "0.1 * level"}, std::pair{"warrior_mask", ""},
              std::pair{"old_fossil", "level"}}) {
            auto row = std::make_shared<DBRelic>();
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->namecode = code;
            RelicSkillData skill;
            skill.namecode = code;
            skill.fn_value = formula;
            row->skill_data = skill;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        // The cooldown of 8 saved for magic_coin is not what paces the relic: demons_mask casts it
        // every 6 seconds, from its own formula. The duration of 1 does count, since it sets how
        // long a cast stays listed.
        saveSkills({{"magic_coin", 8, 1}, {"magic_ball", 7, 1}});
        fighter->m_CanShoot = false;
    }
    void TearDown() override {
        RelicUtils::ResetFormulas();
        SkillTest::TearDown();
    }

    void equipRelic(int32_t slot, const std::string& code) { gameData->data->SetEquippedRelic(slot, code); }

    RelicSkillController* registry() {
        auto* relics =
            engine::GameObject::create("RelicSkillController")->addComponent<RelicSkillController>();
        engine.step(kFrame);
        return relics;
    }

    // Counts start lines since the log was last cleared. Relic casts carry index 0, so the same
    // skill fired from another slot of the bar would not be counted.
    int casts(const std::string& code) const {
        int n = 0;
        for (const std::string& line : probeLog())
            if (line == "start " + code + "@0") ++n;
        return n;
    }
};

TEST_F(RelicSkillControllerTest, TheRegistryHoldsOneObjectPerEquippedRelicWithItsValues) {
    gameData->data->SetRelicLevel("priest_mask", 3);
    equipRelic(0, "priest_mask");
    equipRelic(1, "demons_mask");
    equipRelic(2, "warrior_mask");
    equipRelic(3, "no_such_relic");
    RelicSkillController* relics = registry();
    // Three of the four equipped codes count: no_such_relic has no row and is skipped, while
    // warrior_mask gets an object although it has no value.
    ASSERT_EQ(relics->list_skill.size(), 3u);
    // The list keeps slot order. Sorted by code, demons_mask would come first.
    EXPECT_EQ(relics->list_skill.begin()->first, "priest_mask");
    EXPECT_NEAR(relics->MainValue("priest_mask", 0).value_or(-1), 0.3, 1e-12);
    EXPECT_EQ(relics->MainValue("priest_mask", 1), std::nullopt);
    EXPECT_EQ(relics->MainValue("warrior_mask", 0), std::nullopt) << "no formula: absent";
    EXPECT_EQ(relics->MainValue("bonded_mask", 0), std::nullopt) << "not equipped";
    EXPECT_EQ(relics->Get("demons_mask")->m_Cooldown, 6.0f);
    // The value 0.3 is not taken as a cast interval here, because priest_mask has no active skill
    // to cast; its cooldown stays 0 and its template null.
    EXPECT_EQ(relics->Get("priest_mask")->m_Cooldown, 0.0f);
    EXPECT_EQ(relics->Get("priest_mask")->active_skill_Pref, nullptr);
}

TEST_F(RelicSkillControllerTest, TheDemonsMaskCastsAtTheFirstStandingStepThenEverySixSeconds) {
    equipRelic(0, "demons_mask");
    RelicSkillController* relics = registry();
    RelicActiveSkillModel* demons = relics->Get("demons_mask");
    ASSERT_NE(demons, nullptr);
    ASSERT_NE(demons->active_skill_Pref, nullptr);
    // One second without a target is far less than the 6 second interval, so a countdown already
    // at or below zero shows that a new relic does not begin with a full wait.
    run(1.0);
    EXPECT_EQ(casts("magic_coin"), 0) << "the hero runs without a target";
    EXPECT_LE(demons->m_CurrentCooldown, 0.0f) << "the countdown has run out and waits";

    standingEnemy();
    engine.step(kFrame);
    EXPECT_EQ(casts("magic_coin"), 1) << "the first step with a target";
    // The cast is read straight after it starts, because it leaves the list once its one second is
    // over.
    const SkillActiveController* first = demons->list_skills.back().get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->index, 0);
    EXPECT_EQ(first->m_Hero.get(), fighter);
    // Counted from the first cast, the checks fall at 5.9, 6.1 and 12.1 seconds, just before the
    // second cast, just after it, and just after the third one due at 12.
    run(5.9);
    EXPECT_EQ(casts("magic_coin"), 1);
    run(0.2);
    EXPECT_EQ(casts("magic_coin"), 2);
    run(6.0);
    EXPECT_EQ(casts("magic_coin"), 3);
}

TEST_F(RelicSkillControllerTest, ReloadKeepsTheCountdownOfARelicStillEquippedAndDropsTheRest) {
    equipRelic(0, "demons_mask");
    equipRelic(1, "bonded_mask");
    RelicSkillController* relics = registry();
    standingEnemy();
    run(0.5);  // the bonded mask's cast (magic_ball, 1 s) still runs
    RelicActiveSkillModel* demons = relics->Get("demons_mask");
    RelicActiveSkillModel* bonded = relics->Get("bonded_mask");
    ASSERT_NE(bonded, nullptr);
    // Handles are used because the relic object and its cast are destroyed below; a handle then
    // reads null, where a raw pointer would dangle.
    const engine::Handle<RelicActiveSkillModel> bondedHandle(bonded);
    ASSERT_EQ(bonded->list_skills.size(), 1u);
    const engine::Handle<SkillActiveController> bondedCast = bonded->list_skills[0];
    const float left = demons->m_CurrentCooldown;
    probeLog().clear();

    equipRelic(1, "");
    equipRelic(2, "priest_mask");
    relics->ReloadAllSkill();
    // Comparing pointers shows that the object was kept and not rebuilt with the same countdown.
    EXPECT_EQ(relics->Get("demons_mask"), demons);
    EXPECT_EQ(demons->m_CurrentCooldown, left);
    EXPECT_EQ(relics->Get("bonded_mask"), nullptr);
    EXPECT_NE(relics->Get("priest_mask"), nullptr);
    // The magic_coin cast of demons_mask is also only half a second old, so the missing stop line
    // for it shows that a reload leaves the casts of a kept relic running.
    EXPECT_EQ(probeLog(), std::vector<std::string>{"stop magic_ball@0"}) << "its cast stops with it";
    engine.step(kFrame);
    EXPECT_EQ(bondedHandle.get(), nullptr);
    EXPECT_EQ(bondedCast.get(), nullptr);
}

TEST_F(RelicSkillControllerTest, AnEnhancementUpdatesTheValuesButNotTheCastInterval) {
    gameData->data->SetRelicLevel("bonded_mask", 2);
    equipRelic(0, "bonded_mask");
    RelicSkillController* relics = registry();
    EXPECT_EQ(relics->Get("bonded_mask")->m_Cooldown, 6.0f);
    gameData->data->SetRelicLevel("bonded_mask", 5);
    // Values are worked out again from the current level, 4 + 5 = 9, whereas the interval keeps
    // the 4 + 2 = 6 it got when the object was built.
    relics->UpdateSkill("bonded_mask");
    EXPECT_EQ(relics->MainValue("bonded_mask", 0), 9.0);
    EXPECT_EQ(relics->Get("bonded_mask")->m_Cooldown, 6.0f);
}

TEST_F(RelicSkillControllerTest, ResetStopsTheCastsAndRestartsTheCountdown) {
    equipRelic(0, "demons_mask");
    RelicSkillController* relics = registry();
    standingEnemy();
    run(1.0);
    RelicActiveSkillModel* demons = relics->Get("demons_mask");
    ASSERT_GT(demons->m_CurrentCooldown, 0.0f);
    relics->ResetAllSkill();
    EXPECT_TRUE(demons->list_skills.empty());
    EXPECT_EQ(demons->m_CurrentCooldown, 0.0f);
    // The target is still there and the countdown is zero, so one step is enough for a second cast
    // about a second after the first.
    engine.step(kFrame);
    EXPECT_EQ(casts("magic_coin"), 2) << "the next standing step casts again";
}

TEST_F(RelicSkillControllerTest, TenMinutesOfCastsKeepEverySkillPoolBoundedAndFinishedCastsLeaveTheList) {
    equipRelic(0, "demons_mask");  // magic_coin, 1 s
    equipRelic(1, "bonded_mask");  // magic_ball, 1 s
    RelicSkillController* relics = registry();
    standingEnemy();
    engine::ObjectPools* pools = engine::ObjectPools::current();
    int32_t mostLive = 0;
    size_t mostListed = 0;
    // Sampling once a second is enough to find a leak, since casts that were never returned or
    // unlisted would pile up to about a hundred by the end.
    for (int second = 0; second < 600; ++second) {
        run(1.0);
        for (const char* code : {"magic_coin", "magic_ball"})
            mostLive = std::max(mostLive, pools->spawnedCount(SkillUtils::GetSkillPrefPath(code)));
        for (const auto& [code, relic] : relics->list_skill)
            mostListed = std::max(mostListed, relic->list_skills.size());
    }
    // 600 seconds at one cast per 6 seconds gives 100 casts; the bound of 99 leaves room for the
    // last one to slip past the end through frame rounding.
    EXPECT_GE(casts("magic_coin"), 99);
    EXPECT_LE(mostLive, 1) << "each cast goes back to its pool after its second";
    EXPECT_LE(mostListed, 1u);
}

}  // namespace
