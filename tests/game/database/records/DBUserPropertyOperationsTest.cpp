// Covers the progress record's operations: absent values of the map getters, loadout slots, quest states,
// research timing and levels, dungeon keys, favours, relic loadouts, gloves references and the small rules.
#include <gtest/gtest.h>

#include <functional>

#include "engine/loop/Engine.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/JsonForm.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBFavour.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/SkillTables.h"
#include "game/services/SentAnalytics.h"

namespace {

using Text = DBUserProperty::Text;

// Tests that only touch the progress record use the member below. Those whose operations look for
// the current player's row call useGameData and work on the data inside that row.
class DBUserPropertyOperationsTest : public savedstate::SavedStateTest {
protected:
    // Makes a game-data row the current player's cached row, so operations that save find it.
    std::shared_ptr<DBGameData> useGameData() {
        // The preference and the row's playerUid must hold the same id, which is what makes this
        // row the current player's.
        engine::preferences().SetString("game_player_id", "p1");
        auto row = DBGameData::NewGameData();
        row->playerUid = "p1";
        DBHelper::SaveGameData(row, false);
        return row;
    }
    // Belongs to no game-data row. gtest builds the fixture anew for each test, so it starts with
    // constructor values every time.
    DBUserProperty record;
};

// Most levels start at 1, while shards, points, keys and ad counts start at 0. Research and
// mastery are the levels that read 0 when absent, so one shared default for "level" getters would
// be wrong.
TEST_F(DBUserPropertyOperationsTest, GettersOfMissingKeysGiveTheirAbsentValues) {
    struct Case {
        const char* what;
        std::function<int32_t(DBUserProperty&)> get;
        int32_t absent;
    } cases[] = {
        {"main upgrade", [](auto& r) { return r.GetMainUpgradeLevel(HeroMainStat::ATK); }, 1},
        {"equipment level", [](auto& r) { return r.GetEquipmentLevel("x"); }, 1},
        {"equipment shard", [](auto& r) { return r.GetEquipmentShard("x"); }, 0},
        {"skill level", [](auto& r) { return r.GetSkillLevel("x"); }, 1},
        {"pet level", [](auto& r) { return r.GetPetLevel("x"); }, 1},
        {"dungeon best", [](auto& r) { return r.GetDungeonBestLevel(GameMode::GoldRush); }, 1},
        {"dungeon ads", [](auto& r) { return r.GetDungeonAdsTime(GameMode::GoldRush); }, 0},
        {"summon level", [](auto& r) { return r.GetSummonLevel("gear"); }, 1},
        {"summon point", [](auto& r) { return r.GetSummonPoint("gear"); }, 0},
        {"dungeon key", [](auto& r) { return r.GetDungeonKey(GameMode::BossRaid); }, 0},
        {"research", [](auto& r) { return r.GetResearchLevel("atk"); }, 0},
        {"mastery", [](auto& r) { return r.GetMasteryLevel("m1"); }, 0},
        {"relic", [](auto& r) { return r.GetRelicLevel("owl"); }, 1},
        {"alchemy", [](auto& r) { return r.GetAlchemyFragment("Tank"); }, 0},
        {"daily quest", [](auto& r) { return r.GetDailyQuestPoint("Login"); }, 0},
        {"achievement EquipmentLevel", [](auto& r) { return r.GetGameAchievementPoint("EquipmentLevel"); },
         1},
        {"achievement KillEnemy", [](auto& r) { return r.GetGameAchievementPoint("KillEnemy"); }, 0},
    };
    // All cases read the same record, so a getter that inserted its default would leave an entry
    // behind for the emptiness checks at the end.
    for (const auto& c : cases)
        EXPECT_EQ(c.get(record), c.absent) << c.what;
    EXPECT_EQ(record.GetEquippedEquipment("weapon"), "");
    EXPECT_FALSE(record.IsUnlockedFeature(GameFeature::Shop));
    // Getters add nothing.
    EXPECT_TRUE(record.main_upgrade->empty());
    // GetDungeonKey read this map for BossRaid above. A lookup that inserts on a miss would leave
    // one entry and also change the saved text.
    EXPECT_TRUE(record.keys->empty());
}

TEST_F(DBUserPropertyOperationsTest, SettersStoreUnderTheirKeys) {
    // A negative level is raised to 0, not to the absent value 1, so a stored 0 and a missing key
    // stay distinct.
    record.SetMainUpgradeLevel(HeroMainStat::ATK, -3);
    EXPECT_EQ(record.GetMainUpgradeLevel(HeroMainStat::ATK), 0);
    record.SetDungeonBestLevel(GameMode::BossRaid, 5);
    record.SetDungeonBestLevel(GameMode::BossRaid, 2);  // any level, also a lower one
    EXPECT_EQ(record.GetDungeonBestLevel(GameMode::BossRaid), 2);
    record.SetDungeonKey(GameMode::BossRaid, 4);
    EXPECT_EQ(*record.keys->get("BossRaid"), 4);
    // BossRaid has the number 1, yet this map has plain text keys, so "1" and "BossRaid" are two
    // entries. In dungeon_best_level, by contrast, a stored "1" is read as BossRaid.
    record.keys->set("1", 9);  // a number text is another key
    EXPECT_EQ(record.GetDungeonKey(GameMode::BossRaid), 4);
    record.SetUnlockedFeature(GameFeature::Shop);
    // An unlocked feature is an entry with the value 1 under the feature's name.
    EXPECT_EQ(*record.list_features_unlock->get("Shop"), 1);
    EXPECT_TRUE(record.IsUnlockedFeature(GameFeature::Shop));
    // Add sums up where the Set methods replace: 0 + 2 + 3 gives 5.
    record.AddSummonTotalAdsTime("gear", 2);
    record.AddSummonTotalAdsTime("gear", 3);
    EXPECT_EQ(record.GetSummonTotalAdsTime("gear"), 5);
    record.shard_skill.reset();  // a stored text made it null
    // The read gives 0 for a null map and also puts an empty map back in place, as the next check
    // shows.
    EXPECT_EQ(record.GetSkillShard("axe"), 0);
    EXPECT_TRUE(record.shard_skill);
    record.SetSkillShard("axe", 6);
    EXPECT_EQ(record.GetSkillShard("axe"), 6);
}

// Slots form a sparse map from index to name code, and a name code sits in one slot at most. The
// steps build on each other, so their order matters: "x" is refused for slot 2 while slot 0 holds
// it, and accepted there once slot 0 is emptied. Removing from empty slot 5 changes nothing.
TEST_F(DBUserPropertyOperationsTest, LoadoutSlotTable) {
    struct Step {
        const char* action;  // "skill", "remove skill", "pet", "remove pet"
        int32_t index;
        const char* namecode;
        const char* slotsAfter;  // JSON of the map after the step
    } steps[] = {
        {"skill", 0, "x", R"({"0":"x"})"},
        {"skill", 2, "x", R"({"0":"x"})"},  // already in a slot: nothing changes
        {"skill", 1, "y", R"({"0":"x","1":"y"})"},
        {"skill", 1, "z", R"({"0":"x","1":"z"})"},  // replaces what the slot held
        {"remove skill", 0, "", R"({"1":"z"})"},
        {"skill", 2, "x", R"({"1":"z","2":"x"})"},
        {"remove skill", 5, "", R"({"1":"z","2":"x"})"},
        {"pet", 0, "dog", R"({"0":"dog"})"},
        {"pet", 1, "dog", R"({"0":"dog"})"},
        {"remove pet", 0, "", R"({})"},
    };
    for (const auto& s : steps) {
        const std::string action = s.action;
        // The comparisons are exact, so "remove skill" doesn't also equip. A misspelt action would
        // run nothing and only compare the slots.
        if (action == "skill") record.SetSkillEquiped(s.index, s.namecode);
        if (action == "remove skill") record.RemoveSkillEquiped(s.index);
        if (action == "pet") record.SetPetEquiped(s.index, s.namecode);
        if (action == "remove pet") record.RemovePetEquiped(s.index);
        // Both pet actions contain "pet" and neither skill action does, so this picks the map the
        // step worked on.
        const auto& slots =
            action.find("pet") != std::string::npos ? record.equiped_pet : record.equiped_skill;
        EXPECT_EQ(JsonForm::ToText(slots), s.slotsAfter) << s.action << " " << s.index << " " << s.namecode;
    }
}

// The list keeps the order in which indexes were locked, not numeric order: 2 and then 0 gives
// [2,0]. Locking 2 again adds nothing, and unlocking 7, which isn't there, does no harm.
TEST_F(DBUserPropertyOperationsTest, TraitLocksHoldEachIndexOnce) {
    struct Step {
        int32_t index;
        bool locked;
        const char* after;
    } steps[] = {
        {2, true, "[2]"}, {2, true, "[2]"}, {0, true, "[2,0]"}, {2, false, "[0]"}, {7, false, "[0]"}};
    for (const auto& s : steps) {
        record.SetTraitLock(s.index, s.locked);
        EXPECT_EQ(JsonForm::ToText(record.trait_locked), s.after);
    }
}

// The two flags merge separately and each takes the larger value. Stored 0/1 with given 1/0
// becomes 1/1, and stored 1/1 with given 0/0 stays 1/1, so a late update can't undo completion or
// a claim.
TEST_F(DBUserPropertyOperationsTest, QuestStateMergeTable) {
    struct Case {
        int32_t storedComplete, storedClaimed;  // -1: nothing stored
        int32_t givenComplete, givenClaimed;
        int32_t complete, claimed;
    } cases[] = {
        {-1, -1, 1, 0, 1, 0}, {1, 0, 0, 0, 1, 0}, {0, 0, 1, 1, 1, 1}, {1, 1, 0, 0, 1, 1}, {0, 1, 1, 0, 1, 1},
    };
    for (const auto& c : cases) {
        // A new record per case, since a "q" left from the case before would take part in the
        // merge.
        DBUserProperty r;
        std::shared_ptr<PlayerDailyQuestModel> stored;
        // This flag alone decides whether something is stored first; storedClaimed isn't looked at
        // when it is -1.
        if (c.storedComplete >= 0) {
            stored = std::make_shared<PlayerDailyQuestModel>();
            stored->questId = "q";
            stored->m_IsComplete = c.storedComplete;
            stored->m_IsClaimed = c.storedClaimed;
            r.UpdatePlayerDailyQuest(stored);
        }
        auto given = std::make_shared<PlayerDailyQuestModel>();
        given->questId = "q";
        given->m_IsComplete = c.givenComplete;
        given->m_IsClaimed = c.givenClaimed;
        r.UpdatePlayerDailyQuest(given);
        auto now = r.GetPlayerDailyQuest("q");
        ASSERT_TRUE(now);
        // Compares pointers, not contents. Merging writes into the object already stored, so
        // whoever holds that pointer sees the new flags, while the given object is dropped.
        EXPECT_EQ(now.get(),
                  stored ? stored.get() : given.get());  // the stored record is kept, or given added
        EXPECT_EQ(now->m_IsComplete, c.complete);
        EXPECT_EQ(now->m_IsClaimed, c.claimed);
        // questId is the key: a second update for "q" merges and doesn't append.
        EXPECT_EQ(r.daily_quests_st->size(), 1u);
    }
}

// With no stored state, the getter makes one from the config row and the matching counter. The
// goal itself counts as reached: for a value of 100, the 99 row expects incomplete and the 100 row
// complete.
TEST_F(DBUserPropertyOperationsTest, UnstoredQuestStatesAreBuiltFromTheirRows) {
    auto gameData = useGameData();
    auto daily = std::make_shared<DBDailyQuest>();
    daily->id = 1;
    daily->questId = "kill_100";
    // Links the row to its counter: the same text is the key passed to UpdateDailyQuestPoint
    // below.
    daily->variable = "DefeatEnemy";
    daily->value = 100;
    DBHelper::SaveConfigs(RecordList<DBDailyQuest>{daily});
    auto achievement = std::make_shared<DBGameAchievement>();
    achievement->id = 1;
    achievement->questId = "gear_1";
    achievement->variable = "EquipmentLevel";
    achievement->value = 1;
    DBHelper::SaveConfigs(RecordList<DBGameAchievement>{achievement});

    DBUserProperty& data = *gameData->data;
    struct Case {
        int32_t counter;
        int32_t complete;
    } cases[] = {{0, 0}, {99, 0}, {100, 1}, {250, 1}};
    for (const auto& c : cases) {
        data.UpdateDailyQuestPoint("DefeatEnemy", c.counter);
        // As nothing is stored, each call works out completion afresh. A stored state would keep
        // its flag from the earlier case.
        auto state = data.GetPlayerDailyQuest("kill_100");
        ASSERT_TRUE(state);
        EXPECT_EQ(state->m_IsComplete, c.complete) << c.counter;
        EXPECT_EQ(state->m_IsClaimed, 0);
        EXPECT_TRUE(data.daily_quests_st->empty());  // built, not stored
    }
    // No counter was set for this achievement. Its absent value of 1 already meets the row's goal
    // of 1.
    EXPECT_EQ(data.GetPlayerGameAchievement("gear_1")->m_IsComplete, 1);  // EquipmentLevel counts from 1
    // With neither a stored state nor a config row, the getters give null, so callers have to
    // check before using the result.
    EXPECT_FALSE(data.GetPlayerDailyQuest("no_such_quest"));
    EXPECT_FALSE(data.GetPlayerWeeklyQuest("no_such_quest"));
    // Same pointer as at the start: the cached row was not replaced along the way, so changes made
    // through data are changes to the current player's row.
    EXPECT_EQ(DBHelper::GetGameData(), gameData);
}

TEST_F(DBUserPropertyOperationsTest, ClearingQuestsReplacesTodaysRecords) {
    auto state = std::make_shared<PlayerWeeklyQuestModel>();
    state->questId = "w";
    // Quest states and counters are kept apart. Both are filled here because the weekly clear has
    // to empty both, or an old counter would complete a quest again at once.
    record.UpdatePlayerWeeklyQuest(state);
    record.UpdateWeeklyQuestPoint("Login", 3);
    record.UpdateDailyQuestPoint("Login", 2);
    record.ClearWeeklyQuest();
    record.ClearDailyQuest();
    EXPECT_TRUE(record.weekly_quests_st->empty());
    EXPECT_EQ(record.GetWeeklyQuestPoint("Login"), 0);
    EXPECT_EQ(record.GetDailyQuestPoint("Login"), 0);
}

TEST_F(DBUserPropertyOperationsTest, ResearchLevelsAndRunningResearch) {
    engine::Engine engine;
    auto& stats = GameDataManager::getInstance()->m_HeroMainStat;
    stats.InitMainStatModel();
    // 0.5 is only a marker, planted after the model is set up. SetResearchLevel has to trigger a
    // recompute that overwrites it, and with nothing but "atk" researched the total comes out as
    // 0.
    stats.research_spd_total->value = 0.5;
    record.SetResearchLevel("atk", 3);
    EXPECT_EQ(stats.research_spd_total->value, 0.0);  // the stat model recomputed its research stats
    // Started 1000 seconds ago with a duration of 3600, so 2600 seconds remain. The exact
    // comparison relies on Clock::Now() giving the same time here and inside GetTimeRemain.
    record.SetResearchPerk("node_atk", "atk", 4, engine::Clock::Now().AddSeconds(-1000), 3600);
    ASSERT_TRUE(record.researching_perk);
    EXPECT_DOUBLE_EQ(record.researching_perk->GetTimeRemain(nullptr), 2600);
    // Applies the research although 2600 seconds are left: the method doesn't check the time, so a
    // caller that wants to wait must look at GetTimeRemain first. It stores the target level 4 and
    // clears the running research.
    record.ApplyCurrentResearch();
    EXPECT_EQ(record.GetResearchLevel("atk"), 4);
    EXPECT_EQ(record.GetResearchLevel("node_atk"), 0);  // keyed by the type, not the name code
    EXPECT_FALSE(record.researching_perk);
    record.ApplyCurrentResearch();  // none running: nothing happens
    record.SetResearchLevel("hp", 0);
    record.SetResearchLevel("x", -1);
    record.SetResearchLevel("y", 2);
    // Adds atk 4 and y 2. The 0 for hp and the -1 for x contribute nothing; a plain sum with the
    // negative would give 5.
    EXPECT_EQ(record.GetTotalResearch(), 6);
}

// A reset tops keys up to the daily amount and never takes any away. GoldRush has a row with 3, so
// 1 becomes 3. BossRaid has no row and falls back to 2, so 1 becomes 2 while 5 stays 5.
TEST_F(DBUserPropertyOperationsTest, DungeonKeysAndDailyPlaysTable) {
    auto dungeon = std::make_shared<DBDungeon>();
    dungeon->id = 1;
    dungeon->name_code = "GoldRush";
    dungeon->daily_key = 3;
    DBHelper::SaveConfigs(RecordList<DBDungeon>{dungeon});
    struct Case {
        GameMode mode;
        int32_t stored;  // -1: no entry
        int32_t after;
    } cases[] = {
        {GameMode::BossRaid, 5, 5}, {GameMode::BossRaid, 1, 2},  {GameMode::BossRaid, -1, 2},
        {GameMode::GoldRush, 1, 3}, {GameMode::GoldRush, -1, 3}, {GameMode::GoldRush, 3, 3},
    };
    for (const auto& c : cases) {
        DBUserProperty r;
        // For -1 the entry is left out altogether, which tests a missing key and not a stored 0.
        if (c.stored >= 0) r.SetDungeonKey(c.mode, c.stored);
        r.ResetDungeonKey(c.mode);
        EXPECT_EQ(r.GetDungeonKey(c.mode), c.after) << EnumToString(c.mode) << " " << c.stored;
    }
    record.ResetGoldMine();
    record.ResetBossRaid();
    // 3 and 2 are the same amounts the key table gives GoldRush, which has a row, and BossRaid,
    // which has none.
    EXPECT_EQ(record.gold_mine_play_time, 3);
    EXPECT_EQ(record.boss_raid_play_time, 2);
}

TEST_F(DBUserPropertyOperationsTest, FavourLevelsFollowTheirRows) {
    RecordList<DBFavour> rows;
    int id = 1;
    // A row's goal is what it takes to leave its level, not to enter it. With 5 ads the goal of
    // level 1 is met and the level becomes 2; with 10 it becomes 3. The highest row caps the
    // result, so 20 and 25 both stay at 3.
    for (auto [goal, level] : {std::pair{5, 1}, {10, 2}, {20, 3}}) {
        auto row = std::make_shared<DBFavour>();
        row->id = id++;
        row->favour_type = "favourofMIDAS";  // matched ignoring case
        row->goal = goal;
        row->level = level;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
    struct Case {
        int32_t ads;
        int32_t level;
    } cases[] = {{0, 1}, {5, 2}, {7, 2}, {10, 3}, {20, 3}, {25, 3}};
    for (const auto& c : cases) {
        // The setter also brings the stored level up to date, which is why the level can be read
        // right after it.
        record.SetFavourAdsCount(FavourType::midas, c.ads);
        EXPECT_EQ(record.GetFavourLevel(FavourType::midas), c.level) << c.ads;
    }
    // A type without rows keeps its level.
    record.SetFavourAdsCount(FavourType::kratos, 50);
    // 50 ads would pass each goal above, but those rows belong to midas; rows of one type must not
    // count for another.
    EXPECT_EQ(record.GetFavourLevel(FavourType::kratos), 1);
    EXPECT_TRUE(record.IsFirstTimeGetFavour(FavourType::hestia));
    record.AddFavourTimeRemain(FavourType::vip, 90);  // creates the record it needs
    record.AddFavourTimeRemain(FavourType::vip, 30);
    // The amounts are seconds and add up: 90 + 30 = 120.
    EXPECT_EQ(record.GetFavourData(FavourType::vip)->timeRemain.TotalSeconds(), 120);
    record.ResetFavourTime(FavourType::vip);
    EXPECT_EQ(record.GetFavourData(FavourType::vip)->timeRemain.TotalSeconds(), 0);
    // Looks into the map directly: the key is the name of the type, and the level stored after the
    // last count, 25, is 3.
    EXPECT_EQ(JsonForm::ToText(record.favour_data->get("midas")->get()->level), "3");
}

TEST_F(DBUserPropertyOperationsTest, VipLevelStaysWithinVipRows) {
    RecordList<DBFavour> rows;
    // The third row is a decoy of another type. If the type filter let it in, its level 9 would
    // lift the cap and 500 ads would give more than 2. The two VIP rows differ in case and must
    // both match.
    for (auto [id, type, goal, level] :
         {std::tuple{1, "VipFavour", 10, 1}, {2, "vipfavour", 30, 2}, {3, "FavourOfmidas", 100, 9}}) {
        auto row = std::make_shared<DBFavour>();
        row->id = id;
        row->favour_type = type;
        row->goal = goal;
        row->level = level;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
    struct Case {
        int32_t ads;
        int32_t vip;
    } cases[] = {{0, 1}, {10, 2}, {29, 2}, {30, 2}, {500, 2}};
    for (const auto& c : cases) {
        // The field is set directly, with no setter in between, so GetVipLevel has to work the
        // level out from ad_watched on each call. 10 ads meet the first goal and give 2, the
        // highest VIP row.
        record.ad_watched = c.ads;
        EXPECT_EQ(record.GetVipLevel(), c.vip) << c.ads;
    }
}

TEST_F(DBUserPropertyOperationsTest, RelicLoadoutsAreMadeOnFirstUse) {
    auto gameData = useGameData();
    DBUserProperty& data = *gameData->data;
    // The first access fills the list with five loadouts. Names count from 1 and indexes from 0,
    // so entry 4 is "Loadout 5".
    auto current = data.GetCurrentRelicLoadout();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->loadout_name, "Loadout 1");
    ASSERT_EQ(data.list_relic_loadout->size(), 5u);
    EXPECT_EQ((*data.list_relic_loadout)[4]->loadout_name, "Loadout 5");
    data.SetEquippedRelic(RelicClass::Statue, "lion");
    // The slot can be given as a number or as a RelicClass; both end in the same map. Slot 2 is
    // Treasure, and Statue is 4, as the checks below show.
    data.SetEquippedRelic(2, "cup");
    EXPECT_TRUE(data.IsEquippedRelic("lion", 4));
    EXPECT_FALSE(data.IsEquippedRelic("Lion", 4));
    EXPECT_TRUE(data.IsEquippedRelic("cup", static_cast<int32_t>(RelicClass::Treasure)));
    // Relics belong to a loadout. Moving to index 3 shows an empty one, so "lion" is no longer
    // found although loadout 0 still holds it.
    data.current_relic_loadout_index = 3;
    EXPECT_FALSE(data.IsEquippedRelic("lion", 4));
    data.current_relic_loadout_index = 9;  // no such loadout: nothing to read or change
    EXPECT_FALSE(data.GetCurrentRelicLoadout());
    data.SetEquippedRelic(0, "x");
    EXPECT_FALSE(data.IsEquippedRelic("x", 0));
}

TEST_F(DBUserPropertyOperationsTest, GlovesReferenceIsRepairedWhenTheRowIsGone) {
    auto gloves = std::make_shared<DBPlayerGloves>();
    gloves->uid = "g1";
    gloves->playerUid = "p1";
    // The row has to exist first, because the getter looks the uid up and answers with it only if
    // a row is found.
    DBHelper::AddNewItem(gloves);
    record.SetEquippedGloves("g1");
    EXPECT_EQ(record.GetEquippedGlovesUid(), "g1");
    record.SetEquippedGloves("G1");  // uids compare with case
    EXPECT_EQ(record.GetEquippedGlovesUid(), "");
    // The getter repairs the field as well as its answer, so reading can change the record.
    EXPECT_EQ(record.equipped_gloves_uid, "");
    // An unset uid and a cleared one differ: null stays null through the getter, while a reference
    // to a missing row turns into an empty text.
    record.equipped_gloves_uid.reset();
    EXPECT_FALSE(record.GetEquippedGlovesUid());  // never set
    record.SetEquippedGloves("g1");
    // The row has to leave both the database and the memory cache, or a lookup could still find
    // "g1".
    DBService::getInstance().DeleteItem(gloves);  // dismantled
    DBHelper::memoryCache.DeleteId<DBPlayerGloves>("g1");
    EXPECT_EQ(record.GetEquippedGlovesUid(), "");
}

TEST_F(DBUserPropertyOperationsTest, ResettingMasteryPointsForgetsOnlyThatTreesLevels) {
    RecordList<DBMastery> rows;
    // "Common" with a capital counts as a separate tree, so odd_1 must outlast a reset of
    // "common".
    for (const auto& [id, type] : {std::pair{"common_1", "common"}, std::pair{"common_2", "common"},
                                   std::pair{"promotion_1", "promotion"}, std::pair{"odd_1", "Common"}}) {
        auto row = std::make_shared<DBMastery>();
        // Taken before push_back, so the ids run from 1 to 4.
        row->id = static_cast<int32_t>(rows.size()) + 1;
        row->mastery_id = id;
        row->type = type;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
    // "unlisted" has no DBMastery row and so no known tree; a reset has to leave its level alone.
    for (const char* node : {"common_1", "common_2", "promotion_1", "odd_1", "unlisted"})
        record.SetMasteryLevel(node, 3);
    record.mastery_point_promotion = 4;

    // Sets the tree's points to 12 and finds its nodes through the config rows, so those must be
    // saved before. The levels of common_1 and common_2 are erased, not set to 0, which the JSON
    // below would show.
    record.ResetMasteryPoint(12, std::string("common"));
    EXPECT_EQ(record.mastery_point_common, 12);
    EXPECT_EQ(record.mastery_point_promotion, 4);
    EXPECT_EQ(JsonForm::ToText(record.mastery_level), R"({"promotion_1":3,"odd_1":3,"unlisted":3})");

    record.ResetMasteryPoint(1, std::string("Promotion"));  // tree names match exactly: nothing changes
    EXPECT_EQ(record.mastery_point_promotion, 4);
    EXPECT_EQ(record.GetMasteryLevel("promotion_1"), 3);
}

TEST_F(DBUserPropertyOperationsTest, SmallRulesTable) {
    // Score and chest keep the larger value: 5 after 10 changes nothing, while 4 after 3 is taken.
    record.CheckTyrantDragonHighestScore(10);
    record.CheckTyrantDragonHighestScore(5);
    EXPECT_EQ(record.tyrant_dragon_highest_score, 10);
    record.CheckTyrantDragonBestChestReward(3);
    record.CheckTyrantDragonBestChestReward(4);
    EXPECT_EQ(record.tyrant_dragon_best_chest_reward, 4);
    EXPECT_EQ(record.GetMasteryPoint(std::string("Common")), 0);
    record.SetMasteryPoint(7, std::string("common"));
    // Without a tree name the points go nowhere: "common" still holds 7 afterwards.
    record.SetMasteryPoint(9, std::nullopt);
    EXPECT_EQ(record.GetMasteryPoint(std::string("common")), 7);
    EXPECT_EQ(record.GetMasteryPoint(std::nullopt), 0);

    // Unlike the getters checked at the top, this one adds a zeroed entry under mode and chapter,
    // "GoldRush-4", and gives the same object on the next call. Callers can therefore count by
    // writing into the result.
    auto first = record.GetGamePlayCount(GameMode::GoldRush, 4);
    EXPECT_EQ(record.GetGamePlayCount(GameMode::GoldRush, 4), first);
    EXPECT_EQ(
        JsonForm::ToText(record.game_play_count),
        R"({"GoldRush-4":{"m_GameMode":"GoldRush","m_ChapterID":4,"m_PlayCount":0,"m_WinCount":0,"m_LoseCount":0}})");

    // Five shards are enough at level 100 and also at level 3. Four are not enough at level 100.
    record.shard_skill->set("axe", 5);
    record.list_owned_skill->set("axe", 100);  // at the maximum level
    EXPECT_TRUE(record.CanEnhanceAllSkill());
    record.shard_skill->set("axe", 4);
    EXPECT_FALSE(record.CanEnhanceAllSkill());
    record.list_owned_skill->set("axe", 3);
    record.shard_skill->set("axe", 5);
    EXPECT_TRUE(record.CanEnhanceAllSkill());
    record.shard_skill.reset();
    // A null shard map counts as having no shards and must not be dereferenced.
    EXPECT_FALSE(record.CanEnhanceAllSkill());

    record.ad_reward_data.reset();
    // A missing record is created on read with level 1, so the direct access on the next line has
    // an object to work on.
    EXPECT_EQ(record.GetAdRewards()->current_level, 1);
    record.ad_reward_data->current_level = 4;
    record.ResetAdReward();
    EXPECT_EQ(record.ad_reward_data->current_level, 1);
}

TEST_F(DBUserPropertyOperationsTest, ChallengeMissionsMergeAndReportTheirCount) {
    // Builds a separate object on each call, so the second update below is a real merge and not
    // the same mission passed in twice.
    auto make = [](int chapter, int mission, int complete) {
        auto m = std::make_shared<PlayerChallengeMission>();
        m->m_MissionData = std::make_shared<ChallengeMissionModel>();
        m->m_MissionData->m_ChapNumber = chapter;
        m->m_MissionData->m_MissionNumber = mission;
        m->m_IsComplete = complete;
        return m;
    };
    record.UpdateChallengeMissions(make(1, 2, 1));
    // Chapter and mission number together identify a mission, so this merges into the first one.
    // The 0 doesn't undo its completion.
    record.UpdateChallengeMissions(make(1, 2, 0));
    EXPECT_EQ(record.GetChallengeMission(1, 2)->m_IsComplete, 1);
    // Same numbers, swapped: chapter 2, mission 1 must not be taken for chapter 1, mission 2.
    EXPECT_FALSE(record.GetChallengeMission(2, 1));
    EXPECT_EQ(record.challenge_missions->size(), 1u);
    // Storing a mission also sets an analytics property, whose value is text.
    EXPECT_EQ(sentanalytics::Property("best_chapter_challenge"), "1");
}

TEST_F(DBUserPropertyOperationsTest, NewQuestQueueStartsWithItsProgress) {
    auto gameData = useGameData();
    auto step = std::make_shared<DBQuestQueue>();
    step->id = 10;
    // Differs from the id on purpose of the lookup: SetNewQuestQueue(4) finds the step by index,
    // and 10 would find nothing.
    step->index = 4;
    step->quest_type = "EnhanceATK";
    step->goal = 5;
    DBHelper::SaveConfigs(RecordList<DBQuestQueue>{step});
    DBUserProperty& data = *gameData->data;
    // Has to come before the step is started, since the progress is read from the ATK level at
    // that moment. It begins at 6, above the goal of 5, and isn't cut down to it.
    data.SetMainUpgradeLevel(HeroMainStat::ATK, 6);
    data.SetNewQuestQueue(4);
    EXPECT_EQ(data.quest_queue->type, QuestQueueType::EnhanceATK);
    EXPECT_EQ(data.quest_queue->current_quest_index, 4);
    EXPECT_EQ(data.quest_queue->current_progress, 6);
    EXPECT_EQ(data.quest_queue->quest_goal, 5);
    data.SetNewQuestQueue(99);  // no such step: nothing changes
    EXPECT_EQ(data.quest_queue->current_quest_index, 4);
}

// Resets are narrow, and values they must keep are set as well. ResetSummonAds clears the current
// count and leaves the total of 9; ResetDailyReward empties the reward list and leaves the chest
// list with its one entry.
TEST_F(DBUserPropertyOperationsTest, ResetsClearCountersOnly) {
    record.SetDungeonAdsTime(GameMode::BossRaid, 2);
    record.SetSummonAdsTime("gear", 2);
    record.SetSummonTotalAdsTime("gear", 9);
    record.SetDailyReward(1, true);
    record.SetDailyRewardChest(2, true);
    record.SetGraveyardAdsTime("shovel", 1);
    record.SaveShopDailyItem("deal", std::make_shared<ShopDailyItem>());
    record.ResetDungeonAdsTime();
    record.ResetSummonAds();
    record.ResetDailyReward();
    record.ResetGraveyardAdsTime();
    record.ClearShopDaily();
    EXPECT_EQ(record.GetDungeonAdsTime(GameMode::BossRaid), 0);
    EXPECT_EQ(record.GetSummonAdsTime("gear"), 0);
    EXPECT_EQ(record.GetSummonTotalAdsTime("gear"), 9);
    EXPECT_TRUE(record.listRewardedDailyReward->empty());
    EXPECT_EQ(record.listRewardedChest->size(), 1u);
    EXPECT_EQ(record.GetGraveyardAdsTime("shovel"), 0);
    EXPECT_FALSE(record.GetShopDailyItem("deal"));
}

}  // namespace
