// The rules of the configuration records and their lookups: cache keys, perk weights and lists, the relic
// price sequence and values, mastery unlocks, pet classes, owned effects, chapters, rooms and levels.
#include <gtest/gtest.h>

#include <cmath>

#include "RecordsTestSupport.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/JsonForm.h"

namespace {

// Reads the JSON text into a default-built record, so a test has to name only the columns that its
// rule depends on.
template <class T>
std::shared_ptr<T> row(const char* json) {
    auto record = std::make_shared<T>();
    JsonForm::ReadTextInto(json, *record);
    return record;
}

// getId gives the text under which the cache files a record. Where a row has another key column,
// its id is set to a different value, so a key built from the wrong column would show. Joined keys
// put an underscore between the parts: world 3 and room 12 give 3_12. Names keep their letter
// case, and a negative id keeps its sign.
TEST(ConfigTableRulesTest, CacheKeys) {
    struct Case {
        std::string key;
        std::string expected;
    } cases[] = {
        {row<DBHeroConfig>(R"({"id":3,"hero_name_code":"kNight"})")->getId(), "kNight"},
        {row<DBSkin>(R"({"id":-3})")->getId(), "-3"},
        {row<DBRoom>(R"({"id":1,"worldId":3,"room_number":12})")->getId(), "3_12"},
        {row<DBUpgrade>(R"({"id":1,"upgrade_name":"atk","level":4})")->getId(), "atk_4"},
        // Keyed by the row id: rows sharing a mission id must all stay in the cache.
        {row<DBMissionConfig>(R"({"id":1,"missionId":105})")->getId(), "1"},
        {row<DBWorldConfig>(R"({"id":9,"index":2})")->getId(), "2"},
        {row<DBPlayerLevel>(R"({"id":9,"level":7})")->getId(), "7"},
        {row<DBUpgradePrice>(R"({"id":9,"number":4})")->getId(), "4"},
        {row<DBStaminaConfig>(R"({"id":9,"staminaId":2})")->getId(), "2"},
        {row<DBPerk>(R"({"id":9,"name_code":"Heal"})")->getId(), "Heal"},
        {row<DBPerkChance>(R"({"id":9,"perk":"Heal"})")->getId(), "Heal"},
        {row<DBEnemyWeapon>(R"({"id":9,"name_code":"orc_club"})")->getId(), "orc_club"},
        {row<DBTower>(R"({"id":9,"name_code":"t"})")->getId(), "t"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.key, c.expected);
}

// A world's own weight counts only when it is above zero; otherwise the entry for "0" is used.
// World 2 has 25. World 1 holds 0, world 3 holds -4 and world 9 has no entry, so all three get 10.
TEST(ConfigTableRulesTest, PerkWeightFallsBackToWorldZero) {
    auto chance = row<DBPerkChance>(R"({"perk":"MultiShot","data":{"0":10,"1":0,"2":25,"3":-4}})");
    struct Case {
        int32_t world;
        int32_t weight;
    } cases[] = {{2, 25}, {1, 10}, {3, 10}, {9, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(chance->GetWeight(c.world), c.weight) << c.world;
    // With no entry for the world and none for "0" the weight is 0, and so it is for a row that
    // has no data at all.
    EXPECT_EQ(row<DBPerkChance>(R"({"perk":"x","data":{"2":5}})")->GetWeight(1), 0);
    EXPECT_EQ(row<DBPerkChance>(R"({"perk":"x"})")->GetWeight(1), 0);
}

TEST(ConfigTableRulesTest, PerkListsAndLevels) {
    auto perk = row<DBPerk>(
        R"({"name_code":"Heal","perk_cond":"MultiShot,Shield","upgrade_info":"Heal2","active_lv2":{"dmgRatio":1},)"
        R"("active_lv4":{"dmgRatio":2},"passive_level_values":{"stats":[{"passive_values":[1,2,3,4,5,6]},)"
        R"({"passive_values":[1,2,3]}]}})");
    EXPECT_EQ(perk->GetPerkConditions(), (std::vector<std::string>{"MultiShot", "Shield"}));
    // Text without a comma is a list with one name.
    EXPECT_EQ(perk->GetUpgradeInfo(), (std::vector<std::string>{"Heal2"}));
    // Levels that the row does not set are skipped, not padded. Only active_lv2 and active_lv4 are
    // given, so level 4 stands at index 1: an index into this list is not a level number.
    const auto levels = perk->GetActiveLevels();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1].dmgRatio, 2);
    // The lists hold six and three values and the count is 3, so the longer list does not decide.
    EXPECT_EQ(perk->passive_level_values->PassiveLevelCount(), 3);
    // Empty text and null both give an empty list, not a list with one empty name in it.
    EXPECT_TRUE(row<DBPerk>(R"({"perk_cond":""})")->GetPerkConditions().empty());
    EXPECT_TRUE(row<DBPerk>(R"({"perk_cond":null})")->GetPerkConditions().empty());
    // Seven values count as only 5 levels, so the count has an upper limit besides the length of
    // the list.
    EXPECT_EQ(row<PassiveStatData>(R"({"stats":[{"passive_values":[1,2,3,4,5,6,7]}]})")->PassiveLevelCount(),
              5);
}

// The argument is the number of relics already owned. The 9999 of the special relic is never a
// price in these cases: with one relic owned the price goes straight from 100 to the 2.5A of the
// next ordinary relic, which reads as 2500. It is still 2500 with two owned and drops to 0 from
// three on.
TEST(ConfigTableRulesTest, RelicSummonPriceFollowsTheSequence) {
    RecordList<DBRelic> relics = {
        row<DBRelic>(R"({"id":1,"special":0,"unlock_cost":{"cost":"100"}})"),
        row<DBRelic>(R"({"id":2,"special":1,"unlock_cost":{"cost":"9999"}})"),
        row<DBRelic>(R"({"id":3,"special":0,"unlock_cost":{"cost":"2.5A"}})"),
        row<DBRelic>(R"({"id":4,"special":0})"),
    };
    struct Case {
        int32_t owned;
        double price;
    } cases[] = {{0, 100}, {1, 2500}, {2, 2500}, {3, 0}, {7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DBRelic::GetSummonPrice(relics, c.owned), c.price) << c.owned;
    RecordList<DBRelic> firstWithoutCost = {row<DBRelic>(R"({"id":1})"),
                                            row<DBRelic>(R"({"id":2,"unlock_cost":{"cost":"5"}})")};
    // When the first relic has no cost, the price with one relic owned is 0, although the second
    // relic names a cost of 5.
    EXPECT_EQ(DBRelic::GetSummonPrice(firstWithoutCost, 1), 0);
}

// fn_value may hold several formulas separated by a vertical bar, and each gives one value in the
// same order. The record does not evaluate them itself but calls the function it is handed with
// the formula and the level.
TEST(ConfigTableRulesTest, RelicValuesPerFormulaAndCapped) {
    auto evaluate = [](const std::string& formula, int32_t level) {
        return formula == "a" ? level * 0.1 : level * 2.0;
    };
    auto one = row<RelicSkillData>(R"({"fn_value":"a","max_value":0})");
    EXPECT_EQ(one->GetValues(3, evaluate).size(), 1u);
    auto capped = row<RelicSkillData>(R"({"fn_value":"a|b","max_value":5})");
    // At level 10, formula a gives 10 * 0.1 = 1 and stays below the limit, while b gives 10 * 2 =
    // 20 and is cut to max_value, 5. The limit applies to each value, not to their sum.
    EXPECT_EQ(capped->GetValues(10, evaluate), (std::vector<double>{1.0, 5.0}));
    auto source = row<RelicSkillData>(R"({"list_value":[0.5]})");
    // Code that wants to change only the clone's list has to give the clone a new list first.
    RelicSkillData copy = source->Clone();
    copy.list_value->push_back(1);
    EXPECT_EQ(source->list_value->size(), 2u);  // the clone shares its list
}

// A node opens only when each node it requires has reached its own max_level; having been started
// is not enough. Requirement 2 of promotion_3 leads to promotion_2, whose maximum is 5: at level 4
// the node stays locked, at 5 it opens.
TEST(ConfigTableRulesTest, MasteryNodesUnlockWhenTheirRequirementsAreMaxed) {
    RecordList<DBMastery> nodes = {
        row<DBMastery>(R"({"id":1,"mastery_id":"promotion_1","type":"promotion","max_level":3})"),
        row<DBMastery>(R"({"id":2,"mastery_id":"promotion_2","type":"promotion","max_level":5})"),
        row<DBMastery>(R"({"id":3,"mastery_id":"promotion_3","type":"promotion","max_level":5,)"
                       R"("condition":{"group":1,"require":[2]}})"),
        row<DBMastery>(R"({"id":4,"mastery_id":"common_1","type":"common","max_level":5,)"
                       R"("condition":{"group":0,"require":[]}})"),
    };
    std::map<std::string, int32_t> levels = {{"promotion_2", 4}};
    // Nodes without an entry count as level 0. The check with count keeps operator[] from
    // inserting them, and the capture by reference lets the later change to levels take effect
    // without a new function.
    auto levelOf = [&](const std::string& id) { return levels.count(id) ? levels[id] : 0; };
    // An empty list of requirements and, for the next node, no condition at all both mean that the
    // node is open from the start.
    EXPECT_TRUE(nodes[3]->IsUnlocked(nodes, levelOf));
    EXPECT_TRUE(nodes[0]->IsUnlocked(nodes, levelOf));
    EXPECT_FALSE(nodes[2]->IsUnlocked(nodes, levelOf));
    levels["promotion_2"] = 5;
    EXPECT_TRUE(nodes[2]->IsUnlocked(nodes, levelOf));
}

// Dragonish names no pet class and None is the empty choice. Both are passed over without ending
// the list, so Crab after them is still found and the order of the others is kept.
TEST(ConfigTableRulesTest, PetClassesSkipNoneAndUnknownNames) {
    auto pet = row<DBPet>(R"({"pet_class":{"list_class":["Chicken","None","Dragonish","Crab"]}})");
    EXPECT_EQ(pet->GetPetClasses(), (std::vector<PetClass>{PetClass::Chicken, PetClass::Crab}));
    EXPECT_TRUE(row<DBPet>(R"({"pet_class":{"list_class":[]}})")->GetPetClasses().empty());
    EXPECT_TRUE(row<DBPet>("{}")->GetPetClasses().empty());
}

// Owned effects and level bonuses are read from the front, up to the hero's level. The rows are
// therefore expected in ascending order of level; the effects here break that order to show what
// happens then.
TEST(ConfigTableRulesTest, HeroRowsAndTheirBonuses) {
    auto hero = row<DBHeroConfig>(
        R"({"hero_name_code":"Knight","owned_effect":{"list_owned_effect":[{"level":1,"stat":"ATK","value":0.02},)"
        R"({"level":20,"stat":"HP","value":0.05},{"level":5,"stat":"HP","value":0.01}]},)"
        R"("data":{"level_stat_bonus":[{"level":5},{"level":15}],"evolve_stat_bonus":[{"allHero":1},{"allHero":0}]}})");
    // Out of order: the entry after the first one above the level is never reached.
    EXPECT_EQ(hero->owned_effect->ActiveEffects(10).size(), 1u);
    // At level 25 no entry lies above the hero's level, so the walk reaches the end and counts all
    // three, the misplaced one included.
    EXPECT_EQ(hero->owned_effect->ActiveEffects(25).size(), 3u);
    EXPECT_EQ(hero->data->ActiveLevelBonuses(10).size(), 1u);
    // Evolve bonuses carry no level of their own; the evolve value decides how many entries count.
    // Here 1 gives one of the two, and a negative value gives none.
    EXPECT_EQ(hero->data->ActiveEvolveBonuses(1).size(), 1u);
    EXPECT_EQ(hero->data->ActiveEvolveBonuses(-1).size(), 0u);
    EXPECT_FALSE(hero->HasUniqueSkill());
    // A skill entry with an empty name counts as no skill, so the presence of the entry alone does
    // not decide.
    EXPECT_FALSE(row<DBHeroConfig>(R"({"unique_skill":{"skill_name":""}})")->HasUniqueSkill());
    EXPECT_TRUE(row<DBHeroConfig>(R"({"unique_skill":{"skill_name":"slash"}})")->HasUniqueSkill());
    EXPECT_EQ(DBHeroData().available, 1);
    EXPECT_EQ(EnumFromName<HeroClass>("Magician"), HeroClass::Magician);
}

// The name code is split at the underscores into three numbers. A first part that is empty or
// unreadable becomes 0, while missing later parts become 1: "3_2" gives 3, 2, 1, and an empty code
// gives 0, 1, 1.
TEST(ConfigTableRulesTest, ChapterPositionsAndScales) {
    struct Case {
        const char* nameCode;
        std::array<int32_t, 3> index;
    } cases[] = {
        {"2_3_5", {2, 3, 5}}, {"3_2", {3, 2, 1}}, {"x_2_5", {0, 2, 5}}, {"", {0, 1, 1}}, {"4", {4, 1, 1}}};
    for (const auto& c : cases) {
        DBChapter chapter;
        chapter.name_code = c.nameCode;
        EXPECT_EQ(chapter.GetChapterIndex(), c.index) << c.nameCode;
    }
    // Only a number above zero is a scale; zero, negative, unreadable, empty and absent text all
    // give no value. The text may carry a unit letter: 2A is 2000.
    struct Scale {
        std::optional<std::string> text;
        std::optional<double> value;
    } scales[] = {
        {"1.5", 1.5},         {"2A", 2000},          {"", std::nullopt},          {"0", std::nullopt},
        {"-1", std::nullopt}, {"abc", std::nullopt}, {std::nullopt, std::nullopt}};
    for (const auto& s : scales)
        EXPECT_EQ(DBChapter::PositiveScale(s.text), s.value) << s.text.value_or("(absent)");
}

// For ruby and ad purchases the limit is fixed at 1000 and 3 whatever the row's count says. The
// usd row takes the limit from its count.
TEST(ConfigTableRulesTest, StaminaPurchaseLimits) {
    EXPECT_EQ(row<DBStaminaConfig>(R"({"price_unit":"ruby","count":2})")->GetPurchaseLimit(), 1000);
    EXPECT_EQ(row<DBStaminaConfig>(R"({"price_unit":"ad","count":9})")->GetPurchaseLimit(), 3);
    EXPECT_EQ(row<DBStaminaConfig>(R"({"price_unit":"usd","count":2})")->GetPurchaseLimit(), 2);
}

// The first reward of the type in list order wins, so gold gives 300 and not 999, and amounts are
// not added up. A type that is not in the list gives null, which callers have to check for.
TEST(ConfigTableRulesTest, WorldRewardsByType) {
    auto world = row<DBWorldConfig>(
        R"({"index":1,"rewards":[{"item_type":"material","amount":2},{"item_type":"gold","amount":300},)"
        R"({"item_type":"gold","amount":999},{"item_type":"hero_material","amount":5}]})");
    EXPECT_EQ(world->GetFirstReward(RewardType::gold)->amount, 300);
    EXPECT_EQ(world->GetFirstReward(RewardType::hero_material)->amount, 5);
    EXPECT_FALSE(world->GetFirstReward(RewardType::ruby));
}

// An increase is counted from the room's own values, not from the values raised before. Setting 1
// twice gives 0.5 + 1 = 1.5 rather than 2.5, and a following 3 gives 0.5 + 3 = 3.5 rather than
// 4.5.
TEST(ConfigTableRulesTest, EventIncreaseOfRoomsIsAppliedOnce) {
    DBRoom room;
    room.ehpi = 0.5f;
    room.edmgi = 0.25f;
    room.SetEventIncrease(1, 2);
    room.SetEventIncrease(1, 2);
    EXPECT_FLOAT_EQ(room.ehpi, 1.5f);
    EXPECT_FLOAT_EQ(room.edmgi, 2.25f);
    room.SetEventIncrease(3, 0);  // a harder step replaces the easier one
    EXPECT_FLOAT_EQ(room.ehpi, 3.5f);
    EXPECT_FLOAT_EQ(room.edmgi, 0.25f);
    room.ResetEventIncrease();
    // A second reset must change nothing; taking the increase off again would push the values
    // below the room's own 0.5 and 0.25.
    room.ResetEventIncrease();
    EXPECT_FLOAT_EQ(room.ehpi, 0.5f);
    EXPECT_FLOAT_EQ(room.edmgi, 0.25f);
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own
// TempDatabase. Tests that call reopen do so to check what was stored rather than what is still
// held in memory.
class ConfigLookupTest : public ::testing::Test {
protected:
    TempDatabase db;
};

// Room lists come sorted by room number, not in the order of saving: world 1 is saved as 3, 1 and
// read as 1, 3. The endless rooms are those stored under world 1000.
TEST_F(ConfigLookupTest, RoomsOfAWorldAndTheirEventIncrease) {
    DBHelper::SaveConfigs(RecordList<DBRoom>{
        row<DBRoom>(R"({"id":1,"worldId":1,"room_number":3,"ehpi":0.2})"),
        row<DBRoom>(R"({"id":2,"worldId":1,"room_number":1,"ehpi":0})"),
        row<DBRoom>(R"({"id":3,"worldId":2,"room_number":2})"),
        row<DBRoom>(R"({"id":4,"worldId":1000,"room_number":2})"),
        row<DBRoom>(R"({"id":5,"worldId":1000,"room_number":1})"),
    });
    auto numbers = [](const RecordList<DBRoom>& rooms) {
        std::vector<int32_t> out;
        for (const auto& r : rooms)
            out.push_back(r->room_number);
        return out;
    };
    EXPECT_EQ(numbers(DBHelper::GetListRoomForWorld(1)), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(numbers(DBHelper::GetListRoomEndless()), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(DBHelper::GetDBRoom(2, 2)->id, 3);

    // Three equal calls must have the effect of one, 0.2 + 0.5 = 0.7, and must leave the room of
    // world 2 alone. The results are read back by the joined key of world and room number.
    for (int i = 0; i < 3; ++i)
        DBHelper::SetEventIncreaseForWorld(1, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(DBHelper::GetItemById<DBRoom>("1_3")->ehpi, 0.7f);
    EXPECT_FLOAT_EQ(DBHelper::GetItemById<DBRoom>("2_2")->ehpi, 0.0f);
    DBHelper::ResetEventIncreaseForWorld(1);
    EXPECT_FLOAT_EQ(DBHelper::GetItemById<DBRoom>("1_3")->ehpi, 0.2f);
}

// Both rows have the key 1_3 but different ids. The table keeps the two of them, while the cache
// has one place per key and ends up with the row saved last, id 2.
TEST_F(ConfigLookupTest, RoomsWithOneKeyShareOneCacheEntry) {
    DBHelper::SaveConfigs(RecordList<DBRoom>{row<DBRoom>(R"({"id":1,"worldId":1,"room_number":3})"),
                                             row<DBRoom>(R"({"id":2,"worldId":1,"room_number":3})")});
    // DBService counts the stored rows and DBHelper the cached ones, so the two sizes may differ
    // for the same table.
    EXPECT_EQ(DBService::getInstance().GetList<DBRoom>().size(), 2u);
    EXPECT_EQ(DBHelper::GetItemById<DBRoom>("1_3")->id, 2);
    EXPECT_EQ(DBHelper::GetList<DBRoom>().size(), 1u);
}

// These rows agree even in their id, and both are stored all the same: in these tables no row
// replaces another. A lookup by name code then still returns one record.
TEST_F(ConfigLookupTest, KeylessTablesStoreEveryRowOfTheList) {
    DBHelper::SaveConfigs(RecordList<DBPerk>{row<DBPerk>(R"({"id":1,"name_code":"Heal"})"),
                                             row<DBPerk>(R"({"id":1,"name_code":"Heal"})")});
    DBHelper::SaveConfigs(RecordList<DBPlayerLevel>{row<DBPlayerLevel>(R"({"level":1,"xp":10})"),
                                                    row<DBPlayerLevel>(R"({"level":1,"xp":10})")});
    db.reopen();
    EXPECT_EQ(DBService::getInstance().GetList<DBPerk>().size(), 2u);
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerLevel>().size(), 2u);
    EXPECT_EQ(DBHelper::GetDBPerkByNameCode("Heal")->id, 1);
    EXPECT_FALSE(DBHelper::GetDBPerkByNameCode(""));
}

// 3,000,000,000 is above the 32-bit limit of 2,147,483,647. In a 32-bit field or column it would
// wrap to -1,294,967,296, and every player would seem to have passed the level.
TEST_F(ConfigLookupTest, PlayerLevelExperienceIsSixtyFourBit) {
    DBHelper::SaveConfigs(RecordList<DBPlayerLevel>{row<DBPlayerLevel>(R"({"level":40,"xp":3000000000})")});
    db.reopen();
    auto level = DBHelper::GetDBPlayerLevel(40);
    ASSERT_TRUE(level);
    const int64_t total = 2'200'000'000;
    EXPECT_LT(total, level->xp);
    EXPECT_EQ(level->xp, 3'000'000'000);
    EXPECT_FALSE(DBHelper::GetDBPlayerLevel(41));
}

// Prices are filed by purchase number, and the argument is the number already bought, so 0 looks
// up number 1 and finds 100. With both bought there is no number 3 and the result is null, which
// callers have to take as the end of the list.
TEST_F(ConfigLookupTest, TalentsAndTheirPrices) {
    DBHelper::SaveConfigs(RecordList<DBUpgrade>{
        row<DBUpgrade>(R"({"id":1,"upgrade_name":"atk","level":1})"),
        row<DBUpgrade>(R"({"id":2,"upgrade_name":"atk","level":2})"),
        row<DBUpgrade>(R"({"id":3,"upgrade_name":"hp","level":1})"),
    });
    DBHelper::SaveConfigs(
        RecordList<DBUpgradePrice>{row<DBUpgradePrice>(R"({"id":1,"number":1,"price":100})"),
                                   row<DBUpgradePrice>(R"({"id":2,"number":2,"price":150})")});
    // Talents are counted by name: atk appears with two levels, so three rows make two talents.
    EXPECT_EQ(DBHelper::GetUniqueUpgrades().size(), 2u);
    EXPECT_EQ(DBHelper::GetDBUpgrade("atk", 2)->id, 2);
    EXPECT_EQ(DBHelper::GetNextUpgradePrice(0)->price, 100);
    EXPECT_EQ(DBHelper::GetNextUpgradePrice(1)->price, 150);
    EXPECT_FALSE(DBHelper::GetNextUpgradePrice(2));
}

TEST_F(ConfigLookupTest, EnemyWeaponKeepsItsLaserAfterARestart) {
    DBHelper::SaveConfigs(
        RecordList<DBEnemyWeapon>{row<DBEnemyWeapon>(R"({"id":1,"name_code":"beam","be_lazer":1})")});
    db.reopen();
    EXPECT_EQ(DBHelper::GetDBEnemyWeaponByNameCode("beam")->be_lazer, 1);
    // These defaults are not zero, so clearing a record's members is not the same as building a
    // new record.
    EXPECT_EQ(EnemyWeaponData().aim_at_player, 1);
    EXPECT_EQ(EnemyWeaponData().range, 10);
    EXPECT_EQ(WeaponSkillData().sub_dam_ratio, 0.5f);
}

TEST_F(ConfigLookupTest, TypedQueriesOfHeroesMissionsAndEnemies) {
    DBService& service = DBService::getInstance();
    service.SaveEnemyConfigs({row<DBEnemy>(R"({"id":1,"name_code":"orc1","enemy_class":"orc"})"),
                              row<DBEnemy>(R"({"id":2,"name_code":"orc_boss","enemy_class":"orc"})")});
    // Saving an empty list of enemies is ignored and does not clear the table. For hero skills,
    // further down, an empty list does clear.
    service.SaveEnemyConfigs({});
    EXPECT_EQ(service.GetEnemyConfigs().size(), 2u);
    // Both rows belong to class orc; the lookup returns the first. The boss lookup below takes
    // orc_boss, which is the second row's name code and not its enemy_class.
    EXPECT_EQ(service.GetEnemyConfigByClass("orc")->id, 1);
    EXPECT_EQ(service.GetEnemyConfigByBossClass("orc_boss")->id, 2);
    EXPECT_EQ(service.GetEnemyConfigByNameCode("orc1")->id, 1);
    EXPECT_FALSE(service.GetEnemyConfigByNameCode("ORC1"));

    service.SaveHeroSkills(RecordList<DBHeroSkill>{row<DBHeroSkill>(R"({"id":1,"hero_ref_id":7})")});
    EXPECT_EQ(service.GetHeroSkills(7).size(), 1u);
    // An absent list means that there is nothing to save and keeps the stored skills. Only a list
    // that is present but empty removes them, so callers must not replace one by the other.
    service.SaveHeroSkills(std::nullopt);
    EXPECT_EQ(service.GetHeroSkills(7).size(), 1u);
    service.SaveHeroSkills(RecordList<DBHeroSkill>{});
    EXPECT_TRUE(service.GetHeroSkills(7).empty());

    service.SaveMissionConfigs(
        {row<DBMissionConfig>(R"({"id":1,"act_ref_id":1,"missionId":101,"number":1})"),
         row<DBMissionConfig>(R"({"id":2,"act_ref_id":1,"missionId":102,"number":2})")});
    EXPECT_EQ(service.GetListMissionForActId(1).size(), 2u);
    // The number counts within an act and is a different key from missionId: act 1, number 2 finds
    // mission 102. The next lookup takes the missionId 101, not the row id 1.
    EXPECT_EQ(service.GetMissionConfigByActAndNum(1, 2)->missionId, 102);
    EXPECT_EQ(service.GetMissionConfigById(101)->number, 1);
    EXPECT_FALSE(service.GetMissionConfigById(101)->data);
}

// The new name is set on the record in memory and never saved. After the reload the lookup has to
// give the stored row again, in which hero_name is absent.
TEST_F(ConfigLookupTest, HeroReloadReplacesCachedRowsOfTheSameName) {
    DBHelper::SaveConfigs(
        RecordList<DBHeroConfig>{row<DBHeroConfig>(R"({"id":1,"heroId":1,"hero_name_code":"Knight"})")});
    auto cached = DBHelper::GetHeroConfigByNameCode("Knight");
    cached->hero_name = "changed in memory";
    DBHelper::ForceReloadHeroConfigs();
    EXPECT_FALSE(DBHelper::GetHeroConfigByNameCode("Knight")->hero_name);
    EXPECT_EQ(DBHelper::GetHeroConfigById(1)->hero_name_code, "Knight");
    // Hero names are matched with their letter case, as the enemy name codes are.
    EXPECT_FALSE(DBHelper::GetHeroConfigByNameCode("knight"));
}

// place holds a comma-separated list, and only the exact word Summon puts a skin into the pool.
// Skin a qualifies; b with a small s and c with null do not, though b can still be found by its
// code.
TEST_F(ConfigLookupTest, SkinsForTheSummonPool) {
    DBHelper::SaveConfigs(RecordList<DBSkin>{
        row<DBSkin>(R"({"id":1,"name_code":"a","name":"Golden knight","place":"Summon,Shop"})"),
        row<DBSkin>(R"({"id":2,"name_code":"b","place":"summon"})"),
        row<DBSkin>(R"({"id":3,"name_code":"c","place":null})")});
    ASSERT_EQ(DBHelper::GetListSkinsForGachaBox().size(), 1u);
    EXPECT_EQ(DBHelper::GetSkinByNameCode("b")->id, 2);
    EXPECT_FALSE(DBHelper::GetSkinByNameCode(std::nullopt));
    // The name of a skin reward is looked up in the skin table by its code. When no skin has the
    // code, the code itself is returned, so there is still something to display.
    ItemRewardData skin;
    skin.type = RewardType::skin;
    skin.e_name_code = "a";
    EXPECT_EQ(skin.GetRewardName(), "Golden knight");
    skin.e_name_code = "unknown_skin";
    EXPECT_EQ(skin.GetRewardName(), "unknown_skin");
}

}  // namespace
