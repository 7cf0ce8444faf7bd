// Covers the saved-run record: its member order and mode-only members, clearing, the resume count update,
// restoring (perks, pending popups, absent members) and damaged records that restore nothing.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/loop/Time.h"
#include "game/battle/session/RunStateFixture.h"

namespace {

using runstate::PerkRow;

// The perk table holds one weapon and one passive, enough to fill both saved lists. Any other perk
// name in a record counts as unknown.
class SavedRunTest : public runstate::RunStateTest {
protected:
    void SetUp() override {
        RunStateTest::SetUp();
        setPerks({{"Crossbow", "Weapon"}, {"HermesWings", "PassiveSkill", 0, 5}});
    }

    // A story run in world 3 with a hero at half health standing at (1.5, -2.25).
    void storyRun() {
        makeHero(250, 1.5f, -2.25f);
        GameDataManager& m = *manager;
        m.m_GameMode = GameMode::StoryMode;
        m.m_RunID = "run-7";
        m.m_CurWorld = 3;
        m.m_WorldScale = 3;
        m.m_Level = 4;
        m.m_PerkSelectTimes = 2;
        m.m_InGameEXP = 37.5f;
        m.m_EXPToLevelUp = 120;
        m.m_CurRound = 2;
        // The fractions are there to be lost: the record cuts 12.9 to 12 and 3.7 to 3, without
        // rounding up.
        m.m_CoinCollected = 12.9f;
        m._EventItemCollected = 3.7f;
        m._EventPiecesCollected = 2;
        // Two popups are open and three entries are queued. The record merges them into [1,2,3]:
        // None is left out, and the chest, which is both open and queued, appears once.
        m.isPerkStart = true;
        m.isPerkChest = true;
        m.m_PopupPerkOrder = {PopupPerkType::PerkLevelUp, PopupPerkType::None, PopupPerkType::PerkChest};
        m.m_CountFreeReroll = 1;
        m.m_CountSaveMe = 1;
        m.m_CountSaveByAd = 1;
        m.m_SpeedUpAdWatched = true;
        m.m_KilledEnemiesTotal = 30;
        m.m_KilledMobTotal = 25;
        m.m_KilledEliteTotal = 4;
        m.m_KilledBossTotal = 1;
        m.m_PotionPickedUp = 2;
        m.m_HP50P = false;
        m.m_HeroHittedCount = 6;
        m.m_ReviveCount = 1;
        m.m_TotalTimeMission = 40;
        // Starting the mission clock at the present moment adds no time, so the record shows
        // exactly the 40 set above.
        m.m_TimeStartMission = static_cast<float>(engine::Time::time());
        // GetPerkData hands out a fresh copy, so setting a level here does not reach the cached
        // perk.
        auto sword = GameDataManager::GetPerkData("Crossbow");
        sword->currentStacking = 3;
        auto wings = GameDataManager::GetPerkData("HermesWings");
        wings->currentStacking = 1;
        m.m_ListPerks = {sword};
        m.m_ListPassivePerks = {wings};
    }

    static std::string stored() { return GamePlayerPrefs::GetCurMissionStats(); }

    // The fields a restore writes, for comparing before and after.
    auto snapshot() const {
        // Lists count by size alone, so a perk swapped for another would not show. A field missing
        // from this tuple is not compared at all.
        const GameDataManager& m = *manager;
        return std::make_tuple(
            m.m_GameMode, m.m_CurWorld, m.m_WorldScale, m.m_RunID, m.m_Level, m.m_InGameEXP,
            m.m_CoinCollected, m.m_ListPerks.size(), m.m_ListPassivePerks.size(), m.m_PopupPerkOrder.size(),
            m.isContinueGame, m.m_ReviveCountByRuby, m.m_KilledEnemiesTotal, m.m_HPRatio, m.m_IsDailyRubyRun);
    }
};

// Compared as text, so member order and number format both count: 120.0 keeps its fraction part,
// the gold is a whole number, and the flags here are 0 or 1. A perk is stored by name and level;
// the rest comes from the table on restore.
constexpr const char* kStoryRecord =
    R"({"game_mode":0,"run_ID":"run-7","cur_act":3,"world_scale":3,"level":4,"perk_select_times":2,)"
    R"("ingame_exp":37.5,"exp_level_up":120.0,"current_round":2,"gold_collected":12,"event_Item":3,)"
    R"("event_Pieces":2,"hp_ratio":0.5,"time_played":95,"pending_popup":[1,2,3],"saved_pos_x":1.5,)"
    R"("saved_pos_y":-2.25,"free_reroll":1,"count_resume":0,"count_save_me":1,"count_save_ruby":0,)"
    R"("count_save_ad":1,"count_save_ticket":0,"speed_up_ad":1,"kill_enemy":30,"kill_mob":25,"kill_elite":4,)"
    R"("kill_boss":1,"potion_picked":2,"kill_weekend_boss_20":0,"hp_50_percent":0,"hero_hitted_count":6,)"
    R"("hero_revive_count":1,"hero_revive_ruby":0,"hero_revive_count_ruby":0,"time_play_mission":40.0,)"
    R"("list_ActivePerk":[{"name":"Crossbow","level":3}],"list_PassivePerk":[{"name":"HermesWings","level":1}]})";

TEST_F(SavedRunTest, AStoryRunIsWrittenInItsMemberOrder) {
    storyRun();
    // The second argument goes into time_played as it is. It is separate from time_play_mission,
    // which the manager works out from the game clock.
    manager->SaveMission(false, 95);
    EXPECT_EQ(stored(), kStoryRecord);
}

TEST_F(SavedRunTest, ABossRaidRecordCarriesItsOwnMembers) {
    storyRun();
    manager->m_GameMode = GameMode::BossRaid;
    manager->m_IsDailyRubyRun = true;
    manager->m_InstantPerkTimes = 2;
    manager->m_BossRaidList = "1,4";
    manager->m_BossRaidMap = MapPartType::Bridge;
    // With no popup open or queued and no perks held, the three lists are still written, as [].
    manager->isPerkStart = manager->isPerkChest = false;
    manager->m_PopupPerkOrder.clear();
    manager->m_ListPerks.clear();
    manager->m_ListPassivePerks.clear();
    manager->SaveMission(false, 5);
    // The daily flag follows run_ID, and the three boss members follow perk_select_times.
    // Everything else keeps the order of a story record.
    EXPECT_EQ(
        stored(),
        R"({"game_mode":1,"run_ID":"run-7","is_daily_ruby":true,"cur_act":3,"world_scale":3,"level":4,)"
        R"("perk_select_times":2,"instant_perk_times":2,"boss_raid_list":"1,4","boss_raid_map":2,)"
        R"("ingame_exp":37.5,"exp_level_up":120.0,"current_round":2,"gold_collected":12,"event_Item":3,)"
        R"("event_Pieces":2,"hp_ratio":0.5,"time_played":5,"pending_popup":[],"saved_pos_x":1.5,)"
        R"("saved_pos_y":-2.25,"free_reroll":1,"count_resume":0,"count_save_me":1,"count_save_ruby":0,)"
        R"("count_save_ad":1,"count_save_ticket":0,"speed_up_ad":1,"kill_enemy":30,"kill_mob":25,)"
        R"("kill_elite":4,"kill_boss":1,"potion_picked":2,"kill_weekend_boss_20":0,"hp_50_percent":0,)"
        R"("hero_hitted_count":6,"hero_revive_count":1,"hero_revive_ruby":0,"hero_revive_count_ruby":0,)"
        R"("time_play_mission":40.0,"list_ActivePerk":[],"list_PassivePerk":[]})");

    // A gold rush carries the daily flag only.
    manager->m_GameMode = GameMode::GoldRush;
    manager->SaveMission(false, 5);
    // Parsed this time, since the question is which members are present and not where they stand.
    const auto goldRush = OrderedJson::parse(stored());
    EXPECT_TRUE(goldRush.contains("is_daily_ruby"));
    for (const char* bossOnly : {"instant_perk_times", "boss_raid_list", "boss_raid_map"})
        EXPECT_FALSE(goldRush.contains(bossOnly)) << bossOnly;
}

TEST_F(SavedRunTest, TheMissionTimeGrowsByTheGameClockSinceTheMissionStart) {
    storyRun();
    manager->m_TimeStartMission = static_cast<float>(engine::Time::time());
    // 50 steps of 0.02 s make one second, so 40 grows to 41. The small tolerance absorbs float
    // rounding.
    for (int i = 0; i < 50; ++i)
        engine.step(0.02);
    manager->SaveMission(false, 0);
    const float total = OrderedJson::parse(stored())["time_play_mission"].get<float>();
    EXPECT_NEAR(total, 41, 1e-3);
    // Saving also stores the new total in the manager, not just in the record.
    EXPECT_FLOAT_EQ(manager->m_TotalTimeMission, total);
}

TEST_F(SavedRunTest, SavingRestoringAndSavingAgainGivesTheSameText) {
    storyRun();
    manager->SaveMission(false, 95);
    const std::string first = stored();

    // A fresh run state in between: every field comes back from the record.
    manager->m_RunID.reset();
    manager->m_Level = 1;
    manager->m_ListPerks.clear();
    manager->m_ListPassivePerks.clear();
    manager->m_PopupPerkOrder.clear();
    manager->isPerkStart = manager->isPerkChest = false;
    // Zeroed so that the 40 in the second record can come from nowhere but the first.
    manager->m_TotalTimeMission = 0;
    ASSERT_TRUE(manager->LoadSavedMission());
    EXPECT_TRUE(manager->isContinueGame);
    EXPECT_EQ(manager->m_RunID, "run-7");
    EXPECT_EQ(manager->m_TimePlayed, 95);
    EXPECT_FLOAT_EQ(manager->m_HPRatio, 0.5f);
    // The fraction was lost when saving: 12.9 went out as 12. Saving 12 again changes nothing,
    // which is why the two texts can match.
    EXPECT_FLOAT_EQ(manager->m_CoinCollected, 12);
    EXPECT_EQ(manager->m_SavedPos, engine::Vec2(1.5f, -2.25f));
    ASSERT_EQ(manager->m_ListPerks.size(), 1u);
    EXPECT_EQ(manager->m_ListPerks[0]->m_NameCode, "Crossbow");
    EXPECT_EQ(manager->m_ListPerks[0]->currentStacking, 3);
    ASSERT_EQ(manager->m_ListPassivePerks.size(), 1u);
    // The popups that were open are now queue entries, while their flags stay false. The next save
    // therefore writes the same [1,2,3] from the queue alone.
    EXPECT_EQ(manager->m_ListPassivePerks[0]->currentStacking, 1);
    // The open popups come back as the queue.
    EXPECT_EQ(manager->m_PopupPerkOrder,
              (std::deque<PopupPerkType>{PopupPerkType::PerkStart, PopupPerkType::PerkLevelUp,
                                         PopupPerkType::PerkChest}));

    // The restored played time is passed back in, and no engine step has run since the first save,
    // so both time members repeat exactly.
    manager->SaveMission(false, manager->m_TimePlayed);
    EXPECT_EQ(stored(), first);
}

TEST_F(SavedRunTest, RestoredPerksSkipUnnamedAndUnknownEntriesAndAreNotApplied) {
    // Three of the four actives are skipped one by one: no name, a name not in the table, and a
    // name that is a number. Crossbow, the last entry, must still be reached.
    GamePlayerPrefs::SaveCurMissionStats(
        R"({"game_mode":0,"cur_act":2,"list_ActivePerk":[{"level":2},{"name":"Gone","level":1},)"
        R"({"name":7},{"name":"Crossbow","level":3}],"list_PassivePerk":[{"name":"HermesWings"}]})");
    // Given a value beforehand to show that a missing member resets the field and does not leave
    // the old number.
    manager->m_ReviveCountByRuby = 5;
    ASSERT_TRUE(manager->LoadSavedMission());
    ASSERT_EQ(manager->m_ListPerks.size(), 1u);
    EXPECT_EQ(manager->m_ListPerks[0]->m_PerkName, PerkType::Crossbow);
    EXPECT_EQ(manager->m_ListPerks[0]->currentStacking, 3);
    ASSERT_EQ(manager->m_ListPassivePerks.size(), 1u);
    EXPECT_EQ(manager->m_ListPassivePerks[0]->currentStacking, 0);  // no level: the table's model as it is
    EXPECT_EQ(manager->m_ReviveCountByRuby, 0);                     // absent member
    EXPECT_EQ(manager->m_Level, 0);                                 // absent members read as 0
}

TEST_F(SavedRunTest, ClearingLeavesNoRunToResume) {
    storyRun();
    manager->SaveMission(false, 1);
    ASSERT_FALSE(stored().empty());
    manager->ClearMissionData();
    EXPECT_EQ(stored(), "");
    const auto before = snapshot();
    // Asking whether a run is saved must not alter the current one, hence the comparison of both
    // snapshots.
    EXPECT_FALSE(GameDataManager::IsSavedMission());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SavedRunTest, WithoutAHeroOrAWorldTheRecordIsCleared) {
    storyRun();
    // A record is written first, so that an empty text afterwards shows it was removed and not
    // merely never written.
    manager->SaveMission(false, 1);
    manager->m_CurWorld = 0;
    manager->SaveMission(false, 1);
    EXPECT_EQ(stored(), "");

    manager->m_CurWorld = 3;
    // Writes a new record with the world back in place, so the case without a hero has something
    // to clear too.
    manager->SaveMission(false, 1);
    engine::destroy(&InGameManager::GetRandomHeroes()->gameObject());
    engine.step(0.02);
    manager->SaveMission(false, 1);
    EXPECT_EQ(stored(), "");
}

TEST_F(SavedRunTest, AFullHealthOfZeroWritesARatioOfZero) {
    storyRun();
    // The hero still has 250 health. Dividing that by 0 gives infinity, which JSON cannot hold as
    // a number, so a ratio of 0 is written.
    InGameManager::GetRandomHeroes()->m_HeroData->m_HP = 0;
    manager->SaveMission(false, 1);
    EXPECT_EQ(OrderedJson::parse(stored())["hp_ratio"], 0.0);
}

TEST_F(SavedRunTest, TheResumeCountUpdateChangesOnlyThatMember) {
    storyRun();
    manager->SaveMission(false, 95);
    manager->m_CountResume = 2;
    // A change that must not reach the record: the update edits the stored text and does not save
    // the run anew.
    manager->m_Level = 9;
    manager->SaveMissionWithResumeTime();
    std::string expected = kStoryRecord;
    // 16 is the length of "count_resume":0 with its quotes. The member keeps its place, and the
    // rest of the text must match to the last character.
    expected.replace(expected.find(R"("count_resume":0)"), 16, R"("count_resume":2)");
    EXPECT_EQ(stored(), expected);

    // A stored text that is not an object stays as it is; no stored text stays empty.
    GamePlayerPrefs::SaveCurMissionStats("[1]");
    manager->SaveMissionWithResumeTime();
    EXPECT_EQ(stored(), "[1]");
    GamePlayerPrefs::SaveCurMissionStats("");
    manager->SaveMissionWithResumeTime();
    EXPECT_EQ(stored(), "");
}

TEST_F(SavedRunTest, ARecordWithoutAWorldRestoresOnlyItsModeAndWorld) {
    // World 0 stops the restore partway. Mode, run ID, daily flag and world scale are already
    // taken over by then, while the level of 9 is not.
    GamePlayerPrefs::SaveCurMissionStats(
        R"({"game_mode":2,"run_ID":"r","is_daily_ruby":true,"cur_act":0,"world_scale":4,"level":9})");
    manager->m_Level = 3;
    EXPECT_FALSE(manager->LoadSavedMission());  // the previous isContinueGame
    EXPECT_EQ(manager->m_GameMode, GameMode::GoldRush);
    EXPECT_EQ(manager->m_WorldScale, 4);
    EXPECT_EQ(manager->m_RunID, "r");
    EXPECT_TRUE(manager->m_IsDailyRubyRun);
    EXPECT_EQ(manager->m_Level, 3);
}

TEST_F(SavedRunTest, MembersOfTheWrongTypeReadAsAbsent) {
    // Wrong types cost the field, not the record: the string "9" and the fraction 1.5 read as 0,
    // the number 5 gives no run ID, and true does not count as 1. A pending_popup that is no list
    // gives an empty queue.
    GamePlayerPrefs::SaveCurMissionStats(
        R"({"game_mode":0,"run_ID":5,"cur_act":3,"level":"9","kill_enemy":1.5,"speed_up_ad":true,)"
        R"("ingame_exp":"12","hero_revive_count_ruby":"2","kill_mob":4.0,"pending_popup":{"a":1}})");
    // These values differ from the defaults, so the checks show that fields are reset and not
    // simply left alone.
    manager->m_Level = 7;
    manager->m_ReviveCountByRuby = 5;
    manager->m_RunID = "old";
    manager->m_PopupPerkOrder = {PopupPerkType::PerkChest};
    ASSERT_TRUE(manager->LoadSavedMission());
    EXPECT_FALSE(manager->m_RunID);
    EXPECT_EQ(manager->m_Level, 0);
    EXPECT_EQ(manager->m_KilledEnemiesTotal, 0);
    EXPECT_EQ(manager->m_KilledMobTotal, 4);  // a whole number written with a fraction part
    EXPECT_FALSE(manager->m_SpeedUpAdWatched);
    EXPECT_FLOAT_EQ(manager->m_InGameEXP, 0);
    EXPECT_EQ(manager->m_ReviveCountByRuby, 0);
    EXPECT_TRUE(manager->m_PopupPerkOrder.empty());
}

TEST_F(SavedRunTest, ADamagedRecordRestoresNothingAndStaysStored) {
    // The first two texts do not parse and the next two are not objects. The last four are objects
    // with a good world and level but one bad list entry, so the lists must be checked before any
    // field is written. A wrongly typed entry rejects the whole record, unlike a list member that
    // is no list at all.
    const char* damaged[] = {
        "not json",
        "{\"cur_act\":3,",
        "[1,2,3]",
        "\"text\"",
        R"({"cur_act":3,"level":9,"list_ActivePerk":[{"name":"Crossbow"},5]})",
        R"({"cur_act":3,"level":9,"list_PassivePerk":["HermesWings"]})",
        R"({"cur_act":3,"level":9,"pending_popup":[1,"two"]})",
        R"({"cur_act":3,"level":9,"pending_popup":[1,2.5]})",
    };
    // Fills the state with values other than the defaults, so that a partial restore would show in
    // the snapshot.
    storyRun();
    manager->m_ReviveCountByRuby = 2;
    for (const char* text : damaged) {
        GamePlayerPrefs::SaveCurMissionStats(text);
        const auto before = snapshot();
        // Starts as true, so a call that threw before returning would fail the next check as well.
        bool restored = true;
        EXPECT_NO_THROW(restored = manager->LoadSavedMission()) << text;
        EXPECT_FALSE(restored) << text;
        EXPECT_EQ(snapshot(), before) << text;
        EXPECT_EQ(stored(), text);
        // The previous result stands once a run was restored.
        manager->isContinueGame = true;
        EXPECT_TRUE(manager->LoadSavedMission()) << text;
        // Put back to false, or the next text would seem to have been restored.
        manager->isContinueGame = false;
    }
}

TEST_F(SavedRunTest, LoadMissionResumesTheSavedRun) {
    storyRun();
    manager->SaveMission(false, 1);
    // Moved away from the saved 4 to show that LoadMission brings the record back.
    manager->m_Level = 1;
    manager->LoadMission();
    EXPECT_TRUE(manager->IS_PLAY_SAVED_MISSION);
    EXPECT_EQ(manager->m_Level, 4);
    manager->ClearMissionData();
    // A run was resumed just before, so this also checks that LoadMission takes the flag back when
    // no record is stored.
    manager->LoadMission();
    EXPECT_FALSE(manager->IS_PLAY_SAVED_MISSION);
}

}  // namespace
