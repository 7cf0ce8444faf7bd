// Covers the journey bot: over short quest lines of its own it claims what can be claimed and names the quest
// that can never complete; over the shipped line an hour of play reaches every feature the line promises by
// the quest it reaches, with no quest waiting past ten minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperQuestQueue.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameConfig.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/QuestTables.h"
#include "game/debug/journey/JourneyNeeds.h"
#include "game/debug/journey/JourneyRun.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/startup/SceneFlowFixture.h"

namespace {

// Common base of the fixtures here: the seed goes to the scene-flow base class, and the helpers
// work on the `engineLoop` that base provides. A test goes home first, then changes tables if it
// needs to, and calls play() last, because the bot runs over whatever state the engine is in by
// then.
class JourneyRunTest : public sceneflow::SceneFlowTest {
protected:
    explicit JourneyRunTest(uint64_t seed) : SceneFlowTest(options(seed)) {}

    // Static because the constructor calls it to build the base class's argument, before this
    // object has any members of its own.
    static sceneflow::SceneFlowOptions options(uint64_t seed) {
        sceneflow::SceneFlowOptions options;
        options.seed = seed;
        return options;
    }

    // Loads the splash scene and steps the game until atHome() holds; running out of the limit
    // fails the test. It returns void because the ASSERT_ macros can only be used in functions
    // that do.
    void goHome() {
        engineLoop->scenes().loadSceneAsync(SceneConfig::SCENE_SPLASH);
        ASSERT_TRUE(runUntil([this] { return atHome(); }, 120, 0.1));
    }

    // Runs the bot on the live engine rather than a fresh one, so earlier setConfigValue() and
    // replaceLineAfterTheFirst() calls shape the result. Only the play time is set; the other
    // options keep their defaults.
    JourneyResult play(double minutes) {
        JourneyOptions options;
        options.minutes = minutes;
        return JourneyRun(*engineLoop, options).Run();
    }

    // Joins the event list and the summary into one text. Tests attach it to their failure
    // messages and also search it for expected lines, so a change of the printed format can break
    // them.
    static std::string printed(const JourneyResult& result) {
        return JourneyRun::FormatEvents(result) + JourneyRun::FormatSummary(result);
    }
};

// Builds a quest row whose id, index and name code all come from `index`: 2 gives "quest_2". It
// carries exactly one reward, 100 gold unless the caller says otherwise. The row is returned
// mutable, so a test can still add `data` before saving it.
std::shared_ptr<DBQuestQueue> journeyQuest(int32_t index, const char* type, int32_t goal,
                                           const char* rewardType = "gold", int32_t rewardAmount = 100) {
    auto row = std::make_shared<DBQuestQueue>();
    row->id = index;
    row->index = index;
    row->name_code = "quest_" + std::to_string(index);
    row->quest_type = type;
    row->goal = goal;
    ItemRewardDataConfig reward;
    reward.item_type = rewardType;
    reward.name_code = "";
    reward.amount = rewardAmount;
    row->reward = std::vector<ItemRewardDataConfig>{reward};
    return row;
}

// Matches the whole feature name, case included; a run without unlocks gives false.
bool unlockedIn(const JourneyResult& result, const std::string& feature) {
    return std::any_of(result.unlocks.begin(), result.unlocks.end(),
                       [&](const JourneyUnlock& unlock) { return unlock.feature == feature; });
}

// Fixture for quest lines a few rows long, always on seed 4. Its helpers edit the configuration
// tables and have to run before play().
class ShortLineTest : public JourneyRunTest {
protected:
    ShortLineTest() : JourneyRunTest(4) {}

    // The shipped first quest stays; the rows after it are replaced by `rest`.
    void replaceLineAfterTheFirst(RecordList<DBQuestQueue> rest) {
        RecordList<DBQuestQueue> rows{DBHelper::GetDBQuestQueueByIndex(1)};
        // The lookup can yield null; stopping here keeps a null row from being saved at the head
        // of the line.
        ASSERT_NE(rows.front(), nullptr);
        // The new rows follow quest 1, so callers number theirs from 2 upwards to keep the indexes
        // consecutive.
        rows.insert(rows.end(), rest.begin(), rest.end());
        DBHelper::SaveConfigs(rows);
    }

    // Sets one key of the shipped configuration, keeping the others.
    static void setConfigValue(const std::string& name, const std::string& value) {
        RecordList<DBGameConfig> rows = DBHelper::GetList<DBGameConfig>();
        // Null rows are skipped by the `r &&` test; the first row with the name wins.
        auto row =
            std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r && r->name == name; });
        if (row == rows.end()) {
            rows.push_back(std::make_shared<DBGameConfig>());
            // The size already counts the row just added: with 50 rows before, the new id is 51 +
            // 1000 = 1051.
            rows.back()->id = static_cast<int32_t>(rows.size()) + 1000;
            rows.back()->name = name;
            // push_back may have moved the storage and in any case invalidates the old end
            // iterator, so `row` is taken again before the shared assignment below uses it.
            row = rows.end() - 1;
        }
        (*row)->value = value;
        DBHelper::SaveConfigs(rows);
    }
};

// Quest 2 asks for a gear summon while the shipped configuration opens the Shop at quest 12. The
// line has only three quests and quest 2 blocks it, so the run must name quest 2 as stuck forever
// instead of merely running out of time.
TEST_F(ShortLineTest, AGearSummonBeforeTheShopIsReportedAsNeverCompletingWithTheQuestThatOpensIt) {
    goHome();
    replaceLineAfterTheFirst({journeyQuest(2, "SummonGear", 1), journeyQuest(3, "DefeatEnemy", 5)});
    const JourneyResult result = play(4);
    const std::string text = printed(result);
    ASSERT_TRUE(result.failure.empty()) << text;
    // Guards the two index accesses below; quest 3 need not appear, as the line never gets past
    // quest 2.
    ASSERT_GE(result.quests.size(), 2u) << text;
    EXPECT_GE(result.quests[0].claimedAt, 0) << text;
    // A negative `claimedAt` marks a quest that was reached but not claimed.
    EXPECT_LT(result.quests[1].claimedAt, 0) << text;
    ASSERT_EQ(result.stuck.size(), 1u) << text;
    EXPECT_EQ(result.stuck[0].index, 2) << text;
    EXPECT_TRUE(result.stuck[0].forever) << text;
    // The number 12 comes from the shipped configuration, so moving the Shop's unlock there means
    // changing this text too.
    EXPECT_EQ(result.stuck[0].why, "SummonGear needs the Shop, unlocked at quest 12") << text;
    EXPECT_NE(text.find("STUCK quest 2"), std::string::npos) << text;
}

// The counterpart of the stuck case: ten attack upgrades can be completed, so the bot must claim
// every quest and finish the line within six minutes.
TEST_F(ShortLineTest, AnEnhanceQuestGetsItsGoldAndTheLineIsPlayedToItsEnd) {
    goHome();
    replaceLineAfterTheFirst({journeyQuest(2, "EnhanceATK", 10), journeyQuest(3, "DefeatEnemy", 5)});
    const JourneyResult result = play(6);
    const std::string text = printed(result);
    ASSERT_TRUE(result.failure.empty()) << text;
    EXPECT_TRUE(result.lineFinished) << text;
    EXPECT_TRUE(result.stuck.empty()) << text;
    // Three quests: the shipped first one that was kept and the two added here.
    ASSERT_EQ(result.quests.size(), 3u) << text;
    for (const JourneyQuest& quest : result.quests)
        EXPECT_GE(quest.claimedAt, 0) << quest.index << "\n" << text;
    EXPECT_TRUE(unlockedIn(result, "MainUpgrade")) << text;
    // The printed title reads "Enhance ATK" although the quest type is "EnhanceATK", so the search
    // must use the printed form.
    EXPECT_NE(text.find("quest 2 Enhance ATK 10/10 claimed"), std::string::npos) << text;
}

// A summon kind opened by a quest: its quest, what opens with it, and where the bot equips what it drew.
struct SummonCase {
    const char* name;
    // Pairs of configuration key and value, each handed to setConfigValue() before the line is
    // replaced.
    std::vector<std::pair<const char*, const char*>> config;
    const char* questType;
    std::vector<const char*> unlocks;
    // A plain function pointer, so the lambdas in the table cannot capture anything and must judge
    // by the player data alone.
    bool (*equipped)(const DBUserProperty& data);
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const SummonCase& kind, std::ostream* out) {
    *out << kind.name;
}

// One filled slot, weapon or armor, is enough, since which gear gets drawn is left to chance. A
// missing slot counts as an empty one.
bool anyGearEquipped(const DBUserProperty& data) {
    return !data.GetEquippedEquipment("weapon").value_or("").empty() ||
           !data.GetEquippedEquipment("armor").value_or("").empty();
}

// Serves both the skill and the pet slots. The map itself may be absent and so may each name in
// it; both count as nothing equipped.
template <class Map>
bool anySlotFilled(const Map& slots) {
    if (!slots) return false;
    for (const auto& [slot, name] : *slots)
        if (name && !name->empty()) return true;
    return false;
}

// Every kind must open at quest 3, because the test puts its summoning quest there. Gear needs
// only the Shop, so the Shop itself opens at 3; skills and pets have a key of their own for 3 and
// get the Shop one quest earlier.
const SummonCase summonCases[] = {
    {"Gear",
     {{"Shop_unlock_by_quest_queue", "3"}},
     "SummonGear",
     {"Shop", "Summon", "SummonGear", "Loadout"},
     &anyGearEquipped},
    {"Skill",
     {{"Shop_unlock_by_quest_queue", "2"}, {"SummonSkill_unlock_by_quest_queue", "3"}},
     "SummonSkill",
     {"SummonSkill", "Skill", "Skill1"},
     [](const DBUserProperty& data) { return anySlotFilled(data.equiped_skill); }},
    {"Pet",
     {{"Shop_unlock_by_quest_queue", "2"}, {"SummonPet_unlock_by_quest_queue", "3"}},
     "SummonPet",
     {"SummonPet", "Pet", "Pet1"},
     [](const DBUserProperty& data) { return anySlotFilled(data.equiped_pet); }},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class SummonLineTest : public ShortLineTest, public ::testing::WithParamInterface<SummonCase> {};

TEST_P(SummonLineTest, TheFeatureOpensByItsQuestAndTheBotSummonsAndEquipsWhatItDrew) {
    const SummonCase& kind = GetParam();
    goHome();
    for (const auto& [key, value] : kind.config)
        setConfigValue(key, value);
    // Quest 2 pays 1500 ruby instead of the default gold, so the rubies are there before quest 3
    // asks for 11 summons. Quest 4 keeps the run going after the summons.
    replaceLineAfterTheFirst({journeyQuest(2, "DefeatEnemy", 5, "ruby", 1500),
                              journeyQuest(3, kind.questType, 11), journeyQuest(4, "DefeatEnemy", 5)});
    const JourneyResult result = play(8);
    const std::string text = printed(result);
    ASSERT_TRUE(result.failure.empty()) << text;
    EXPECT_TRUE(result.stuck.empty()) << text;
    EXPECT_TRUE(result.lineFinished) << text;
    for (const char* feature : kind.unlocks)
        EXPECT_TRUE(unlockedIn(result, feature)) << feature << "\n" << text;
    // What is equipped is read from the player's data after the run, as the checks on the result
    // cover only quests and unlocks. Both pointers are tested before the data is used.
    const auto gameData = DBHelper::GetGameData();
    ASSERT_TRUE(gameData && gameData->data);
    EXPECT_TRUE(kind.equipped(*gameData->data)) << text;
}

// The case name becomes the last part of the test's name, so it has to be unique in the table and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, SummonLineTest, ::testing::ValuesIn(summonCases),
                         [](const auto& kindInfo) { return std::string(kindInfo.param.name); });

// A quest played through a feature of its own: the configuration that opens the feature early, the quest
// and what must have unlocked by the end of the line.
struct FeatureQuestCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> config;
    const char* questType;
    int32_t goal;
    // Goes into the quest's `list_value`; when empty, the quest is left without `data`.
    std::vector<int32_t> values;
    std::vector<const char*> unlocks;
};

void PrintTo(const FeatureQuestCase& kind, std::ostream* out) {
    *out << kind.name;
}

// The first two open by a quest number, 3, which is the place of their quest in the line. The
// Graveyard opens by a chapter value instead, so there the story has to advance before its quest
// can be played.
const FeatureQuestCase featureQuestCases[] = {
    {"BossRaid", {{"BossRaid_unlock_by_quest_queue", "3"}}, "ClearBossRaid", 1, {1}, {"BossRaid", "Dungeon"}},
    {"GoldRush", {{"GoldRush_unlock_by_quest_queue", "3"}}, "ClearGoldRush", 1, {1}, {"GoldRush"}},
    {"Graveyard",
     {{"Graveyard_unlock_by_chapter", "1|1|2"}},
     "MineTotalGraves",
     3,
     {},
     {"Graveyard", "Castle"}},
};

class FeatureQuestTest : public ShortLineTest, public ::testing::WithParamInterface<FeatureQuestCase> {};

// The tested quest sits at place 3 between two fights: the first leads up to the unlock, and the
// last can only be claimed once the bot has completed the feature's quest.
TEST_P(FeatureQuestTest, TheBotPlaysTheQuestThroughItsFeatureOnceItOpens) {
    const FeatureQuestCase& kind = GetParam();
    goHome();
    for (const auto& [key, value] : kind.config)
        setConfigValue(key, value);
    auto quest = journeyQuest(3, kind.questType, kind.goal);
    if (!kind.values.empty()) {
        // `data` has to be given a value before its `list_value` can be written.
        quest->data = QuestQueueConfigData{};
        quest->data->list_value = kind.values;
    }
    replaceLineAfterTheFirst({journeyQuest(2, "DefeatEnemy", 5), quest, journeyQuest(4, "DefeatEnemy", 5)});
    const JourneyResult result = play(12);
    const std::string text = printed(result);
    ASSERT_TRUE(result.failure.empty()) << text;
    EXPECT_TRUE(result.stuck.empty()) << text;
    EXPECT_TRUE(result.lineFinished) << text;
    for (const char* feature : kind.unlocks)
        EXPECT_TRUE(unlockedIn(result, feature)) << feature << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Kinds, FeatureQuestTest, ::testing::ValuesIn(featureQuestCases),
                         [](const auto& kindInfo) { return std::string(kindInfo.param.name); });

// Chains two features: quest 2 pays the 500 research material, quest 3 needs the Graveyard, and
// quest 4 needs a research finished. No key for Research is set, so its unlock has to follow from
// the rest. The chain gets 20 minutes, the longest of the short lines.
TEST_F(ShortLineTest, ResearchOpensFromTheGraveyardWithItsMaterialAndTheBotFinishesOne) {
    goHome();
    setConfigValue("Graveyard_unlock_by_chapter", "1|1|2");
    replaceLineAfterTheFirst({journeyQuest(2, "DefeatEnemy", 5, "research_material", 500),
                              journeyQuest(3, "MineTotalGraves", 1), journeyQuest(4, "ResearchUpgrade", 1),
                              journeyQuest(5, "DefeatEnemy", 5)});
    const JourneyResult result = play(20);
    const std::string text = printed(result);
    ASSERT_TRUE(result.failure.empty()) << text;
    EXPECT_TRUE(result.stuck.empty()) << text;
    EXPECT_TRUE(result.lineFinished) << text;
    EXPECT_TRUE(unlockedIn(result, "Research")) << text;
}

// Derives from the base directly because it plays the shipped tables unchanged and needs none of
// the editing helpers.
class FirstHourTest : public JourneyRunTest {
protected:
    FirstHourTest() : JourneyRunTest(4) {}
};

// The shipped line over one hour of play: every feature it promises by the quest reached has unlocked, and
// no quest waited past ten minutes.
TEST_F(FirstHourTest, EveryPromisedFeatureUnlocksAndNoQuestWaitsPastTenMinutes) {
    goHome();
    const JourneyResult result = play(60);
    const std::string text = printed(result);
    ASSERT_TRUE(result.failure.empty()) << text;
    EXPECT_TRUE(result.stuck.empty()) << text;
    // `longestWait` is in seconds, so 600 is the ten minutes.
    EXPECT_LE(result.longestWait, 600) << "quest " << result.longestWaitIndex << "\n" << text;
    // The promise is taken up to the quest this run reached, so the list grows with the bot's
    // progress. Each feature is asked of the live game state, not of the recorded unlocks.
    for (const GameFeature feature : journey::PromisedFeatures(result.questIndex))
        EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(feature)) << EnumToString(feature) << "\n" << text;
}

}  // namespace
