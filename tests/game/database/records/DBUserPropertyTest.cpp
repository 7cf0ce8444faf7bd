// Covers the progress record's defaults and its JSON form: the golden text of a new record, "{}" and partial
// texts, round trips with date-time kinds, nulls and enumeration keys, and texts that must fail.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/database/JsonForm.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBUserProperty.h"
#include "support/TestFolders.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    // For a file that can't be opened nothing is copied and the result is empty, which the caller
    // has to check.
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string goldenPath() {
    return std::string(VEXBOLT_TEST_FIXTURES) + "/game/database/records/DBUserProperty.golden.json";
}

class DBUserPropertyTest : public savedstate::SavedStateTest {};

// The text is compared character by character, so a changed default, a renamed field or a new
// order fails here, and the golden file has to change together with the record.
TEST_F(DBUserPropertyTest, NewRecordMatchesGoldenText) {
    DBUserProperty record;
    std::string golden = readFile(goldenPath());
    // Only line ends at the end of the file are dropped, as ToText writes none; other differences
    // still count.
    while (!golden.empty() && (golden.back() == '\n' || golden.back() == '\r'))
        golden.pop_back();
    ASSERT_FALSE(golden.empty()) << "missing fixture " << goldenPath();
    const std::string text = JsonForm::ToText(record);
    EXPECT_EQ(text, golden);
    // One member per field, in declared order.
    OrderedJson json = OrderedJson::parse(text);
    // ASSERT stops the test before the first and last member are looked up. OrderedJson keeps the
    // order of the text, so these two are the first and last fields written.
    ASSERT_EQ(json.size(), 151u);
    EXPECT_EQ(json.begin().key(), "is_tester");
    EXPECT_EQ((--json.end()).key(), "alchemy_receive_daily_luminous");
}

TEST_F(DBUserPropertyTest, EmptyObjectReadsAsNewRecord) {
    auto read = JsonForm::FromText<DBUserProperty>("{}");
    // Comparing the two texts covers every written field at once; the checks after it spell out
    // defaults that matter to callers.
    EXPECT_EQ(JsonForm::ToText(read), JsonForm::ToText(DBUserProperty()));
    EXPECT_EQ(read.try_story_mode_chapter->world_id, 1);
    EXPECT_EQ(read.try_story_mode_chapter->level, 1);
    EXPECT_EQ(read.try_story_mode_chapter->chapter, 0);
    EXPECT_EQ(read.current_hero_name_code, "Knight");
    EXPECT_EQ(read.graveyard_current_level, 1);
    EXPECT_EQ(read.quest_queue->type, QuestQueueType::DefeatEnemy);
    EXPECT_EQ(read.quest_queue->current_quest_index, 1);
    EXPECT_EQ(read.quest_queue->quest_goal, 1);
    // An exact comparison, which holds only while Clock::Now() gives the same time for the
    // record's constructor and for this line.
    EXPECT_EQ(read.last_alchemy_shop_time, engine::Clock::Now().AddDays(-5));
    EXPECT_EQ(read.last_alchemy_shop_time.Kind(), DateTimeKind::Local);
    // These two start as null, unlike the quest queue and the ad rewards, which the constructor
    // creates.
    EXPECT_FALSE(read.user_property);
    EXPECT_FALSE(read.daily_gift);
    EXPECT_EQ(read.ad_reward_data->current_level, 1);
}

TEST_F(DBUserPropertyTest, PartialTextsKeepConstructorValues) {
    // An inner object is read into the one the constructor made, so quest_queue changes its
    // progress to 4 and keeps type, index and goal. Unknown members are skipped. For daily_gift,
    // which starts null, even an empty object creates one.
    auto read = JsonForm::FromText<DBUserProperty>(
        R"({"quest_queue": {"current_progress": 4}, "user_property": null, "UNKNOWN": [1, 2],
            "Ruby_Spent": 7, "custom": {"a": "b"}, "daily_gift": {}})");
    EXPECT_EQ(read.quest_queue->type, QuestQueueType::DefeatEnemy);
    EXPECT_EQ(read.quest_queue->current_quest_index, 1);
    EXPECT_EQ(read.quest_queue->current_progress, 4);
    EXPECT_EQ(read.quest_queue->quest_goal, 1);
    EXPECT_FALSE(read.user_property);
    EXPECT_EQ(read.ruby_spent, 7);  // matched ignoring case
    ASSERT_TRUE(read.custom);
    EXPECT_EQ(*read.custom->get("a"), "b");
    ASSERT_TRUE(read.daily_gift);
    EXPECT_FALSE(read.daily_gift->check);
    EXPECT_EQ(read.daily_gift->first_day, DateTime());
}

TEST_F(DBUserPropertyTest, NullMembersClearConstructorObjects) {
    // An explicit null is not the same as a missing member: a missing one keeps the constructor's
    // object, a null removes it. Code that uses these members after loading has to expect null.
    auto read = JsonForm::FromText<DBUserProperty>(
        R"({"shard_skill": null, "quest_queue": null, "mail_rewards": null, "list_relic_loadout": null})");
    EXPECT_FALSE(read.shard_skill);
    EXPECT_FALSE(read.quest_queue);
    EXPECT_FALSE(read.mail_rewards);
    EXPECT_FALSE(read.list_relic_loadout);
    const std::string text = JsonForm::ToText(read);
    // Null is written out again and not left out; without it the next load would bring the
    // constructor's object back.
    EXPECT_NE(text.find(R"("shard_skill":null)"), std::string::npos);
    EXPECT_NE(text.find(R"("mail_rewards":null)"), std::string::npos);
}

TEST_F(DBUserPropertyTest, EnumKeyedMapsReadFromNamesOrNumbers) {
    auto byName = JsonForm::FromText<DBUserProperty>(
        R"({"main_upgrade": {"ATK": 3}, "dungeon_best_level": {"BossRaid": 4}})");
    auto byNumber =
        JsonForm::FromText<DBUserProperty>(R"({"main_upgrade": {"0": 3}, "dungeon_best_level": {"1": 4}})");
    // Both spellings must give the same record: "0" is ATK and "1" is BossRaid. HP isn't stored
    // and reads as 1.
    for (const auto* read : {&byName, &byNumber}) {
        EXPECT_EQ(read->GetMainUpgradeLevel(HeroMainStat::ATK), 3);
        EXPECT_EQ(read->GetMainUpgradeLevel(HeroMainStat::HP), 1);
        EXPECT_EQ(read->GetDungeonBestLevel(GameMode::BossRaid), 4);
    }
    const std::string written = JsonForm::ToText(byNumber);
    // Writing always uses names, so a text that came in with numbers is converted by the first
    // save.
    EXPECT_NE(written.find(R"("main_upgrade":{"ATK":3})"), std::string::npos);
    EXPECT_NE(written.find(R"("dungeon_best_level":{"BossRaid":4})"), std::string::npos);
}

TEST_F(DBUserPropertyTest, FilledRecordRoundTripsWithDateKinds) {
    DBUserProperty record;
    record.gold_spent = 1234.5;
    // As a float this must be written as 4.99. Widened to double first, it would show the digits
    // of the nearest float.
    record.usd_spent = 4.99f;
    // Nine billion doesn't fit in 32 bits, so a narrower type anywhere on the way would change the
    // text.
    record.research_material = 9'000'000'000LL;
    record.equipped_gloves_uid = "g-1";
    record.SetMainUpgradeLevel(HeroMainStat::CritDmg, 12);
    record.SetSkillEquiped(0, "axe");
    record.SetDungeonKey(GameMode::GoldRush, 3);
    record.chest_time->set("silver", DateTime(2024, 3, 1, 8, 30, 15, 250, DateTimeKind::Utc));
    record.offer_time->set("starter", DateTime(2024, 3, 2, 9, 0, 0, 0, DateTimeKind::Local));
    record.fuse_time->set("plain", DateTime(2024, 3, 3, 10, 0, 0, 0, DateTimeKind::Unspecified));
    record.GetFavourData(FavourType::kratos)->timeRemain = engine::TimeSpan(1, 2, 3, 4, 500);
    record.patrol_data->list_patrol_equipment->set("p", {std::string("sword"), 3, 1});
    record.SetResearchPerk("node", "atk", 4, DateTime(2024, 3, 4, 0, 0, 0, 0, DateTimeKind::Local), 90.5);
    // Called for its effect: it creates the five loadouts, so the next line has a current one to
    // put the relic in.
    record.GetCurrentRelicLoadout();
    record.SetEquippedRelic(RelicClass::Book, "owl");
    record.SetTraitLock(2, true);
    // The getter adds the entry and gives access to it, so the win count is written straight into
    // the record.
    record.GetGamePlayCount(GameMode::BossRaid, 3)->m_WinCount = 2;
    auto mission = std::make_shared<PlayerChallengeMission>();
    mission->m_MissionData = std::make_shared<ChallengeMissionModel>();
    mission->m_MissionData->m_ChapNumber = 1;
    mission->m_MissionData->m_MissionNumber = 2;
    mission->m_MissionData->m_Rewards.emplace(1);
    record.UpdateChallengeMissions(mission);

    const std::string text = JsonForm::ToText(record);
    auto read = JsonForm::FromText<DBUserProperty>(text);
    // Writing, reading and writing again must give the same text, which catches a field that is
    // written but not read back.
    EXPECT_EQ(JsonForm::ToText(read), text);
    // The date's ending carries its kind: Z comes back as Utc and an offset as Local.
    EXPECT_EQ(read.chest_time->get("silver")->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(read.offer_time->get("starter")->Kind(), DateTimeKind::Local);
    EXPECT_EQ(read.fuse_time->get("plain")->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(*read.offer_time->get("starter"), DateTime(2024, 3, 2, 9, 0, 0, 0));
    auto favour = savedstate::entryOf(read.favour_data, "kratos");
    ASSERT_TRUE(favour);
    EXPECT_EQ(favour->timeRemain.Ticks(), engine::TimeSpan(1, 2, 3, 4, 500).Ticks());
    EXPECT_EQ(read.researching_perk->duration.TotalSeconds(), 90.5);
    EXPECT_EQ(read.list_relic_loadout->size(), 5u);
    EXPECT_NE(text.find(R"("remain_x2_speed":"00:00:00")"), std::string::npos);
    // One day, 2:03:04 and 500 milliseconds. A time span's fraction has seven digits, whereas the
    // date below drops trailing zeros and writes 250 milliseconds as .25.
    EXPECT_NE(text.find(R"("timeRemain":"1.02:03:04.5000000")"), std::string::npos);
    EXPECT_NE(text.find(R"("silver":"2024-03-01T08:30:15.25Z")"), std::string::npos);
    // The +02:00 holds only where the local zone is two hours ahead of UTC on that day.
    EXPECT_NE(text.find(R"("starter":"2024-03-02T09:00:00+02:00")"), std::string::npos);
    // The triple has no field names of its own and is written as Item1 to Item3.
    EXPECT_NE(text.find(R"("p":{"Item1":"sword","Item2":3,"Item3":1})"), std::string::npos);
    EXPECT_NE(text.find(R"("usd_spent":4.99,)"), std::string::npos);
}

TEST_F(DBUserPropertyTest, StoredRelicLoadoutsReplaceTheEmptyList) {
    auto read = JsonForm::FromText<DBUserProperty>(
        R"({"list_relic_loadout": [{"index": 0, "loadout_name": "A"}, {"index": 1, "equipped_relic": {"2": "owl"}}]})");
    // Stored lists are taken as they are: two entries stay two and aren't filled up to the five
    // made on first use.
    ASSERT_EQ(read.list_relic_loadout->size(), 2u);
    EXPECT_EQ((*read.list_relic_loadout)[0]->loadout_name, "A");
    EXPECT_EQ(savedstate::entryOf((*read.list_relic_loadout)[1]->equipped_relic, 2), "owl");
}

// One bad member makes the whole read throw, so no half-filled record comes back. An unknown
// enumeration key such as "Nothing" fails too, although an unknown member name is skipped.
TEST_F(DBUserPropertyTest, MismatchedMembersFailTheWholeRead) {
    const char* bad[] = {
        R"({"main_upgrade": "ATK"})",
        R"({"quest_queue": [1]})",
        R"({"is_tester": "x"})",
        R"({"init_time": "yesterday"})",
        R"({"remain_x2_speed": 5})",
        R"({"equiped_skill": {"a": "x"}})",
        R"({"main_upgrade": {"Nothing": 1}})",
        R"({"list_relic_loadout": {"a": 1}})",
        R"({"trait_locked": [true, {}]})",
        R"([])",
    };
    for (const char* text : bad)
        EXPECT_THROW(JsonForm::FromText<DBUserProperty>(text), JsonFormError) << text;
}

}  // namespace
