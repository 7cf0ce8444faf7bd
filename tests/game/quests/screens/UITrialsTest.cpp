// Covers the chapter-challenge panel: the world blocks it lists (one every 0.1 s, only passed worlds, at
// most 25, ending at a world without missions), the mission states from the player's records, and the claim
// of a complete mission (granted once under its source, its item rows and the claim in the file before the
// reward shows).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/player/UserData.h"
#include "game/quests/screens/QuestScreenFixture.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/ConfigRowsSupport.h"
#include "game/screens/quests/ChallengeModeChapter.h"
#include "game/screens/quests/ChallengePlayItem.h"
#include "game/screens/quests/ChallengeRule.h"
#include "game/screens/quests/UITrials.h"
#include "game/screens/shop/PopupChestOpen2.h"

namespace {

using questscreens::rewardOf;

// Builds challenge panels over saved world and mission rows and reads back which world blocks and
// mission cards they show. A test saves its missions, sets the best world and the player's mission
// records, and then opens the panel, which turns them into blocks with three cards. The best world
// decides how far the list goes, and the records decide the state of a card. Cards are found by
// world and mission number, so the checks do not depend on where a block stands in the list.
std::shared_ptr<DBChallengeMode> mission(int32_t world, int32_t number, ItemRewardDataConfig reward) {
    auto row = std::make_shared<DBChallengeMode>();
    row->id = world * 10 + number;
    row->world = world;
    row->number = number;
    row->index = world * 10 + number;
    row->rewards = std::vector<ItemRewardDataConfig>{std::move(reward)};
    return row;
}

class UITrialsTest : public questscreens::QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        // More worlds than the panel may list, so the limit of 25 is reached before the worlds run
        // out. The rows go in after the base set-up, which prepares the game data.
        saveWorlds(30);
    }
    void TearDown() override {
        // A claim can leave the reward popup open. It is released before the base tear-down, while
        // the engine it belongs to is still there.
        if (PopupChestOpen2* live = PopupChestOpen2::Instance()) live->ReleaseInstance();
        QuestScreenTest::TearDown();
    }

    // Easy, Normal and Hard of each world, paying rubies.
    static void saveMissions(const std::vector<int32_t>& worlds) {
        RecordList<DBChallengeMode> rows;
        for (int32_t world : worlds)
            for (int32_t number = 1; number <= 3; ++number)
                rows.push_back(mission(world, number, rewardOf("ruby", 10 * number)));
        DBHelper::SaveConfigs(rows);
    }
    static void setRecord(int32_t world, int32_t number, int32_t complete, int32_t claimed) {
        auto record = std::make_shared<PlayerChallengeMission>();
        record->m_MissionData = std::make_shared<ChallengeMissionModel>();
        record->m_MissionData->m_ChapNumber = world;
        record->m_MissionData->m_MissionNumber = number;
        record->m_IsComplete = complete;
        record->m_IsClaimed = claimed;
        DBHelper::GetGameData()->data->UpdateChallengeMissions(record);
    }

    UITrials* panel() {
        // Created at first use, so a test can save its rows and records beforehand. Later calls
        // return the same panel.
        if (!trials) trials = UITrials::Create(canvas);
        return trials.get();
    }
    std::vector<ChallengeModeChapter*> blocks() {
        std::vector<ChallengeModeChapter*> found;
        // Inactive blocks are searched too. Blocks waiting to be destroyed are left out, because
        // after a rebuild the old ones can still hang under the holder and would be counted with
        // the new.
        for (ChallengeModeChapter* block :
             panel()->challengeHolder->getComponentsInChildren<ChallengeModeChapter>(true))
            if (!block->gameObject().isDestroyPending()) found.push_back(block);
        return found;
    }
    // The mission's card of the world's block.
    ChallengePlayItem* card(int32_t world, int32_t number) {
        // Mission numbers start at 1 and the list at 0, so mission 3 is entry 2. The number is not
        // checked against the list, and a world without a block gives null.
        for (ChallengeModeChapter* block : blocks())
            if (block->worldId == world) return block->listPlay[static_cast<size_t>(number - 1)].get();
        return nullptr;
    }
    void openPanel() {
        panel()->gameObject().setActive(true);
        run(3.0);
        // A failed assertion in a helper leaves the helper only, and the test itself runs on. The
        // 3 seconds are ample for the few blocks these tests list at one every 0.1 s.
        ASSERT_TRUE(panel()->loadDone);
    }
    // The first active part decides, so the order matters: a card that shows its lock counts as
    // locked whatever else is active.
    static std::string state(const ChallengePlayItem& item) {
        if (item.txtLocked->gameObject().activeSelf()) return "locked";
        if (item.btnClaim->gameObject().activeSelf()) return "claim";
        if (item.txtClaimed->gameObject().activeSelf()) return "claimed";
        if (item.btnPlay->gameObject().activeSelf()) return "play";
        return "none";
    }

    engine::Handle<UITrials> trials;
};

// The best world is left at its starting value, so no world counts as passed. Three worlds have
// missions, yet the rules are the single child of the holder.
TEST_F(UITrialsTest, AFirstWorldPlayerSeesOnlyTheRules) {
    saveMissions({1, 2, 3});
    openPanel();
    EXPECT_TRUE(blocks().empty());
    ASSERT_EQ(panel()->challengeHolder->transform().children().size(), 1u);
    ChallengeRule* rule = panel()->challengeHolder->getComponentInChildren<ChallengeRule>();
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->txtTitle->text(), "Chapter challenges");
}

TEST_F(UITrialsTest, PassedWorldsAppearOneEveryTenthOfASecond) {
    saveMissions({1, 2, 3, 4});
    // A best world of 4 means that worlds 1 to 3 are passed; world 4 is still being played and
    // must not appear.
    UserData::SetDataInt(UserData::BEST_WORLD, 4);
    panel()->gameObject().setActive(true);
    // The steps add up to 0.01, 0.06, 0.12, 0.17 and 0.23 s. The first block comes at once and the
    // others after each further 0.1 s, which gives 1, 1, 2, 2 and 3 blocks.
    engine.step(0.01);
    EXPECT_EQ(blocks().size(), 1u);
    engine.step(0.05);
    EXPECT_EQ(blocks().size(), 1u);
    engine.step(0.06);
    EXPECT_EQ(blocks().size(), 2u);
    engine.step(0.05);
    EXPECT_EQ(blocks().size(), 2u);
    engine.step(0.06);
    EXPECT_EQ(blocks().size(), 3u);
    run(1.0);
    ASSERT_EQ(blocks().size(), 3u) << "world 4 is not passed yet";
    EXPECT_TRUE(panel()->loadDone);
    EXPECT_EQ(blocks()[2]->worldId, 3);
    EXPECT_EQ(blocks()[0]->chapterName->text(),
              "1. " + LanguageUtils::GetLocalizeShort("WORLD_1", LanguageCategory::Home));
    // Built once: enabling the panel again adds nothing.
    panel()->gameObject().setActive(false);
    panel()->gameObject().setActive(true);
    run(1.0);
    EXPECT_EQ(blocks().size(), 3u);
}

TEST_F(UITrialsTest, AtMostTwentyFiveWorldsAndTheListEndsAtAWorldWithoutMissions) {
    std::vector<int32_t> all;
    for (int32_t world = 1; world <= 30; ++world)
        all.push_back(world);
    saveMissions(all);
    UserData::SetDataInt(UserData::BEST_WORLD, 30);
    // Calling UpdateUI directly builds the list without the delay between blocks: all 25 are there
    // after 0.1 s, where the paced road would show one or two.
    panel()->UpdateUI();
    run(0.1);
    EXPECT_EQ(blocks().size(), 25u);

    // Leaves a gap at world 3. The list must stop there with 2 blocks and not skip ahead to worlds
    // 4 and 5, which do have missions.
    saveMissions({1, 2, 4, 5});
    panel()->UpdateUI();
    run(0.1);
    EXPECT_EQ(blocks().size(), 2u) << "world 3 has no missions";
}

TEST_F(UITrialsTest, MissionStatesFollowTheRecords) {
    saveMissions({1, 2});
    UserData::SetDataInt(UserData::BEST_WORLD, 3);
    // World 2 has its first mission complete but unclaimed, which already opens the second. World
    // 1 has no records, so its first mission is playable and the other two are locked.
    setRecord(2, 1, 1, 0);
    openPanel();
    ASSERT_EQ(blocks().size(), 2u);
    EXPECT_EQ(state(*card(1, 1)), "play");
    EXPECT_EQ(state(*card(1, 2)), "locked");
    EXPECT_EQ(state(*card(1, 3)), "locked");
    EXPECT_EQ(card(1, 1)->txtDifficult->text(), "Easy");
    EXPECT_EQ(card(1, 3)->txtDifficult->text(), "Hard");
    EXPECT_EQ(state(*card(2, 1)), "claim");
    EXPECT_TRUE(card(2, 1)->iconNotice->activeSelf());
    EXPECT_EQ(state(*card(2, 2)), "play");
    EXPECT_EQ(state(*card(2, 3)), "locked");
    shot("challenge-mode.png");

    // A complete record unlocks its own mission even when the one before is not complete.
    setRecord(1, 3, 1, 1);
    // The record was changed behind the card's back, so the card has to be told to read it again.
    card(1, 3)->UpdateMissionStatus();
    EXPECT_EQ(state(*card(1, 3)), "claimed");
    EXPECT_TRUE(card(1, 3)->iconCheck->activeSelf());
}

TEST_F(UITrialsTest, AClaimGrantsOnceAndReachesTheFileBeforeTheRewardShows) {
    rulestest::saveGearRows({{"old_sword_1", "weapon", 1}});
    DBHelper::SaveConfigs(RecordList<DBChallengeMode>{mission(1, 1, rewardOf("ruby", 40)),
                                                      mission(2, 1, rewardOf("equipment", 1, 1))});
    UserData::SetDataInt(UserData::BEST_WORLD, 3);
    setRecord(2, 1, 1, 0);
    setRecord(1, 1, 1, 0);
    openPanel();
    const double rubyBefore = DBHelper::GetGameData()->ruby;
    {
        // The inner block limits test mode and the log capture to the two clicks, so the count
        // covers nothing logged before or after.
        const engine::log::TestModeLog testModeLog;
        engine::log::Capture log;
        card(1, 1)->OnClickGetReward();
        // A second click with no frame in between must find the mission already claimed. One grant
        // is logged and the balance rises by 40, not 80.
        card(1, 1)->OnClickGetReward();
        EXPECT_EQ(log.count("location=claim_challenge_mode_reward"), 1u);
    }
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore + 40);
    EXPECT_EQ(state(*card(1, 1)), "claimed");

    card(2, 1)->OnClickGetReward();
    run(0.3);
    ASSERT_NE(PopupChestOpen2::Instance(), nullptr);
    ASSERT_TRUE(PopupChestOpen2::Instance()->gameObject().activeSelf()) << "the reward shows";
    // A restart while the reward shows finds both claims and the sword.
    openDatabase();
    const auto stored = DBHelper::GetGameData();
    ASSERT_TRUE(stored && stored->data);
    for (int32_t world : {1, 2}) {
        const auto record = stored->data->GetChallengeMission(world, 1);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->m_IsClaimed, 1) << world;
    }
    EXPECT_EQ(stored->ruby, rubyBefore + 40);
    bool found = false;
    // Searched by code, not by count, so other gear the player may own does not disturb the check.
    // The sword is the one gear row saved by this test.
    for (const auto& item : DBHelper::GetList<DBPlayerEquipmentItem>())
        found = found || item->e_name_code == "old_sword_1";
    EXPECT_TRUE(found) << "the granted sword is stored";
}

}  // namespace
