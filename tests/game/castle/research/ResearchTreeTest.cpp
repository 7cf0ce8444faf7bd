// Covers the research tree: its tiers, which nodes each one requires, the unlock rule over the player's
// levels, the quantities of one node, the icons and the skip price over the remaining time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "game/castle/research/CastleResearchUtils.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBUserProperty.h"

namespace {

// Fills a research table with plain rows, sets player levels in a guest's record and compares what
// CastleResearchUtils and ResearchNodeModel answer with tables written out by hand. The fixture
// saves three levels for each node before a test, so a test changes levels with setLevel or maxAll
// and reads the effect through unlocked and locked. The requirement table is used twice: its keys
// are the nodes to lower one by one, and researchTreeDependents derives from it which nodes have
// to lock.
constexpr int32_t kResearchTreeLevels = 3;

// The namecode joins type and level, so ShovelBox at level 1 becomes ShovelBox_1. Value, cost and
// minutes may stay zero where a test is about unlocking, which depends on levels and the number of
// rows.
std::shared_ptr<DBResearch> researchTreeRow(int32_t id, const std::string& type, int32_t level,
                                            float value = 0, int32_t cost = 0, float minutes = 0) {
    auto row = std::make_shared<DBResearch>();
    row->id = id;
    row->namecode = type + "_" + std::to_string(level);
    row->type = type;
    row->boost = "ATK";
    row->level = level;
    row->value = value;
    row->cost = cost;
    // Stored in minutes, while GetResearchTime answers in seconds: 10 here is expected as 600 by
    // the quantities test.
    row->research_time = minutes;
    return row;
}

// Every node with the same number of levels.
RecordList<DBResearch> researchTreeRows(int32_t levels) {
    // Ids run from 1 without gaps, because each is taken from the size of the list before the
    // push. With three levels the first node gets 1 to 3 and the second 4 to 6.
    RecordList<DBResearch> rows;
    for (const auto& entry : EnumNames<ResearchType>::entries)
        for (int32_t level = 1; level <= levels; ++level)
            rows.push_back(
                researchTreeRow(static_cast<int32_t>(rows.size()) + 1, std::string(entry.name), level));
    return rows;
}

// What each node requires at their last level, as the tree's table gives it.
const std::map<std::string, std::vector<std::string>>& researchTreeRequires() {
    // The names must match the enum's spelling, since they are passed to setLevel and compared
    // with entry names. A node with several names in its list needs all of them, not one of them.
    static const std::map<std::string, std::vector<std::string>> table = {
        {"ImprovedCooking", {}},
        {"Acceleration", {"ImprovedCooking"}},
        {"MonsterCommunity", {"ImprovedCooking"}},
        {"ShovelBox", {"Acceleration"}},
        {"SpiritAwake", {"MonsterCommunity"}},
        {"BasicArmor", {"MonsterCommunity"}},
        {"WeaponsCombined", {"ShovelBox", "SpiritAwake", "BasicArmor"}},
        {"HumanKnowledge", {"WeaponsCombined"}},
        {"ShovelStorage", {"WeaponsCombined"}},
        {"MonsterExperiment", {"WeaponsCombined"}},
        {"HoldfastSkills", {"MonsterExperiment"}},
        {"StrengthSurged", {"MonsterExperiment"}},
        {"SpeedUp", {"HoldfastSkills"}},
        {"Damnation", {"StrengthSurged"}},
        {"TrulyAMaster", {"SpeedUp"}},
        {"ShovelDepot", {"Damnation"}},
        {"LostChapter", {"Damnation"}},
        {"SoulHarvester", {"TrulyAMaster", "ShovelDepot", "LostChapter"}},
        {"HeartSteel", {"SoulHarvester"}},
        {"ExplosivePower", {"SoulHarvester"}},
        {"RadioactiveSubtances", {"HeartSteel"}},
        {"OdinsEye", {"ExplosivePower"}},
        {"DuoBlade", {"RadioactiveSubtances", "OdinsEye"}},
        {"ImmortalsHuman", {"RadioactiveSubtances", "OdinsEye"}},
    };
    return table;
}

// The nodes that need `name` somewhere below them.
std::set<std::string> researchTreeDependents(const std::string& name) {
    // Repeats passes over the table until one adds nothing. The map is sorted by name, not by
    // tier, so one pass can visit a node before its requirement is found. For SoulHarvester the
    // first pass adds ExplosivePower, HeartSteel, OdinsEye and RadioactiveSubtances, the second
    // adds DuoBlade and ImmortalsHuman, and the third ends the loop.
    std::set<std::string> found;
    bool grew = true;
    while (grew) {
        grew = false;
        for (const auto& [node, required] : researchTreeRequires())
            for (const std::string& r : required)
                if ((r == name || found.contains(r)) && found.insert(node).second) grew = true;
    }
    // The table has no cycle, so `name` itself is not in the result. That fits the rule under
    // test: a node short of its last level stays unlocked and locks what lies below it.
    return found;
}

// Gives each test a guest and the shared rows. Both set helpers ask IsResearchUnlock again on each
// call, so they reflect the levels set just before.
class ResearchTreeTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest();
        // The number of rows is what makes a level the last one, so this call has to agree with
        // the level maxAll sets.
        DBHelper::SaveConfigs(researchTreeRows(kResearchTreeLevels));
    }

    DBUserProperty& progress() { return *gameData->data; }
    // Writes through research_level, which has to hold a map at that moment.
    void setLevel(const std::string& name, int32_t level) { progress().research_level->set(name, level); }
    void maxAll() {
        for (const auto& entry : EnumNames<ResearchType>::entries)
            setLevel(std::string(entry.name), kResearchTreeLevels);
    }
    std::set<std::string> unlocked() {
        std::set<std::string> names;
        for (const auto& entry : EnumNames<ResearchType>::entries)
            if (CastleResearchUtils::IsResearchUnlock(entry.value)) names.insert(std::string(entry.name));
        return names;
    }
    // The complement of unlocked over the whole enum. Sets are compared without regard to order,
    // and a failure prints the names.
    std::set<std::string> locked() {
        std::set<std::string> names;
        for (const auto& entry : EnumNames<ResearchType>::entries)
            if (!CastleResearchUtils::IsResearchUnlock(entry.value)) names.insert(std::string(entry.name));
        return names;
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(ResearchTreeTest, TheMapHoldsTwentyFourNodesInTwelveTiers) {
    const ResearchMap map = CastleResearchUtils::GetResearchMap();
    ASSERT_EQ(map.size(), 24u);
    // The running number makes the keys exactly 0 to 23 in the order of the walk, so a gap or a
    // swapped pair fails.
    int32_t value = 0;
    for (const auto& [type, place] : map)
        EXPECT_EQ(static_cast<int32_t>(type), value++) << "inserted in ResearchType order";
    const std::vector<std::vector<std::string>> tiers = {
        {"ImprovedCooking"},
        {"Acceleration", "MonsterCommunity"},
        {"ShovelBox", "SpiritAwake", "BasicArmor"},
        {"WeaponsCombined"},
        {"HumanKnowledge", "ShovelStorage", "MonsterExperiment"},
        {"HoldfastSkills", "StrengthSurged"},
        {"SpeedUp", "Damnation"},
        {"TrulyAMaster", "ShovelDepot", "LostChapter"},
        {"SoulHarvester"},
        {"HeartSteel", "ExplosivePower"},
        {"RadioactiveSubtances", "OdinsEye"},
        {"DuoBlade", "ImmortalsHuman"},
    };
    const ResearchRows rows = CastleResearchUtils::GetListResearchRow(map);
    // An assert, because the loop below indexes `tiers` by the running tier and a surplus row
    // would read past its end.
    ASSERT_EQ(rows.size(), tiers.size());
    int32_t tier = 1;
    for (const auto& [rowTier, types] : rows) {
        EXPECT_EQ(rowTier, tier);
        std::vector<std::string> names;
        for (ResearchType type : types)
            names.push_back(EnumToString(type));
        // Tiers count from 1 and the vector from 0. The order within a tier matters too, as
        // vectors are compared element by element.
        EXPECT_EQ(names, tiers[static_cast<size_t>(tier - 1)]) << "tier " << tier;
        ++tier;
    }
    EXPECT_EQ(EnumFromName<ResearchType>("RadioactiveSubtances"), ResearchType::RadioactiveSubtances);
    // The lookup takes whole names: the beginning of an existing one gives an empty result.
    EXPECT_FALSE(EnumFromName<ResearchType>("Radioactive"));
}

// Every node one level short of its last, all others at theirs: exactly the nodes that need it lock.
TEST_F(ResearchTreeTest, EachNodeShortOfItsLastLevelLocksExactlyTheNodesThatNeedIt) {
    // Starting from a fully researched tree, each lock seen below is caused by the one node that
    // was lowered.
    maxAll();
    EXPECT_TRUE(locked().empty());
    for (const auto& [name, required] : researchTreeRequires()) {
        SCOPED_TRACE(name);
        setLevel(name, kResearchTreeLevels - 1);
        EXPECT_EQ(locked(), researchTreeDependents(name));
        // Put back before the next round, so that no two nodes are short at the same time.
        setLevel(name, kResearchTreeLevels);
    }
}

TEST_F(ResearchTreeTest, UnlocksFollowThePlayersLevels) {
    EXPECT_EQ(unlocked(), std::set<std::string>{"ImprovedCooking"}) << "no levels yet";
    progress().research_level.reset();
    EXPECT_EQ(unlocked(), std::set<std::string>{"ImprovedCooking"}) << "an old record without the map";
    // setLevel needs a map to write into again after the reset above.
    progress().research_level.emplace();

    // WeaponsCombined needs all three of tier 3 at their last level.
    for (const char* name :
         {"ImprovedCooking", "Acceleration", "MonsterCommunity", "ShovelBox", "SpiritAwake"})
        setLevel(name, kResearchTreeLevels);
    // BasicArmor is open because MonsterCommunity is at level 3. Its own level 2 of 3 is what
    // holds WeaponsCombined back.
    setLevel("BasicArmor", kResearchTreeLevels - 1);
    EXPECT_TRUE(CastleResearchUtils::IsResearchUnlock(ResearchType::BasicArmor));
    EXPECT_FALSE(CastleResearchUtils::IsResearchUnlock(ResearchType::WeaponsCombined));
    setLevel("BasicArmor", kResearchTreeLevels + 2);  // past the rows counts as the last level
    EXPECT_TRUE(CastleResearchUtils::IsResearchUnlock(ResearchType::WeaponsCombined));

    // Tier 5's first two nodes lead nowhere.
    setLevel("WeaponsCombined", kResearchTreeLevels);
    // Taken once tier 5 is open, so the two leaf nodes can be raised and shown to change nothing.
    const std::set<std::string> before = unlocked();
    EXPECT_TRUE(before.contains("HumanKnowledge"));
    EXPECT_FALSE(before.contains("HoldfastSkills"));
    setLevel("HumanKnowledge", kResearchTreeLevels);
    setLevel("ShovelStorage", kResearchTreeLevels);
    EXPECT_EQ(unlocked(), before);
    setLevel("MonsterExperiment", kResearchTreeLevels);
    EXPECT_TRUE(CastleResearchUtils::IsResearchUnlock(ResearchType::HoldfastSkills));
    EXPECT_TRUE(CastleResearchUtils::IsResearchUnlock(ResearchType::StrengthSurged));

    // A level set high deep in the tree does not pass over a locked node above it.
    progress().research_level.emplace();
    // The direct requirement of HoldfastSkills is met here, but MonsterExperiment is itself
    // locked, as nothing above it has a level.
    setLevel("MonsterExperiment", kResearchTreeLevels);
    EXPECT_FALSE(CastleResearchUtils::IsResearchUnlock(ResearchType::HoldfastSkills));
}

TEST_F(ResearchTreeTest, ANodesQuantitiesComeFromItsRowsInLevelOrder) {
    // Replaces the rows saved by the fixture: ShovelBox has two levels from here on, not three.
    DBHelper::SaveConfigs(RecordList<DBResearch>{
        researchTreeRow(1, "ShovelBox", 1, 0.05f, 100, 10),
        researchTreeRow(2, "Acceleration", 1, 9, 9, 9),  // another node's row between them
        researchTreeRow(3, "ShovelBox", 2, 0.08f, 250, 30.5f),
    });
    ResearchNodeModel node;
    node.type = ResearchType::ShovelBox;
    // The Acceleration row must be left out. Were it counted, the maximum would be 3 instead of 2.
    node.rows = DBHelper::GetListDBResearchByType("ShovelBox");
    ASSERT_EQ(node.GetMaxLevel(), 2);
    // The value belongs to the level reached, price and time to the next one. At level 1 the value
    // 0.05 comes from the first row, while the price 250 and 30.5 * 60 = 1830 seconds come from
    // the second. From the last level on, value and price stay at the last row and the time is 0.
    // A negative level gives zero throughout.
    struct Case {
        int32_t level;
        float value;
        int32_t price;
        double seconds;
    } cases[] = {
        {-1, 0, 0, 0}, {0, 0, 100, 600}, {1, 0.05f, 250, 1830}, {2, 0.08f, 250, 0}, {3, 0.08f, 250, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(node.GetResearchValue(c.level), c.value);
        EXPECT_EQ(node.GetResearchPrice(c.level), c.price);
        EXPECT_DOUBLE_EQ(node.GetResearchTime(c.level), c.seconds);
    }

    // A node without rows gives nothing and cannot be researched.
    ResearchNodeModel empty;
    empty.type = ResearchType::DuoBlade;
    // Set by hand, so that the missing rows are the one reason left for CanResearch to refuse.
    empty.unlocked = true;
    for (int32_t level : {-1, 0, 1, 5}) {
        EXPECT_EQ(empty.GetResearchValue(level), 0);
        EXPECT_EQ(empty.GetResearchPrice(level), 0);
        EXPECT_EQ(empty.GetResearchTime(level), 0);
    }
    EXPECT_FALSE(empty.CanResearch());

    // Loaded from the record: level and unlock as the player has them.
    setLevel("ImprovedCooking", 1);
    setLevel("Acceleration", 1);
    // Load gathers rows, level and unlock state by itself. ShovelBox was given no level, which
    // reads as 0.
    node = ResearchNodeModel::Load(ResearchType::ShovelBox);
    EXPECT_EQ(node.rows.size(), 2u);
    EXPECT_EQ(node.level, 0);
    EXPECT_TRUE(node.unlocked) << "Acceleration has one row and is at its last level";
    EXPECT_TRUE(node.CanResearch());
    setLevel("ShovelBox", 2);
    EXPECT_FALSE(ResearchNodeModel::Load(ResearchType::ShovelBox).CanResearch()) << "at its last level";
    setLevel("Acceleration", 0);
    node = ResearchNodeModel::Load(ResearchType::ShovelBox);
    EXPECT_FALSE(node.unlocked);
    // Lowers the level of the loaded copy from 2 to 0, so the refusal below comes from the lock
    // and not from the last level.
    node.level = 0;
    EXPECT_FALSE(node.CanResearch()) << "locked";
}

TEST_F(ResearchTreeTest, AnIconFallsBackToImprovedCooking) {
    // The content is no real picture, so the lookup can depend on no more than the file being
    // there.
    auto writeSprite = [&](const std::string& path) {
        const std::filesystem::path file = folder / "package" / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "png";
    };
    // Asked before a file exists. The later calls must find the new files, so this miss may not be
    // remembered.
    EXPECT_FALSE(CastleResearchUtils::GetResearchIcon("ShovelBox")) << "neither picture stored";
    writeSprite("Images/UI/ResearchIcon/ImprovedCooking");
    writeSprite("Images/UI/ResearchIcon/ShovelBox");
    EXPECT_EQ(CastleResearchUtils::GetResearchIcon("ShovelBox"), "Images/UI/ResearchIcon/ShovelBox");
    EXPECT_EQ(CastleResearchUtils::GetResearchIcon("OdinsEye"), "Images/UI/ResearchIcon/ImprovedCooking");
    EXPECT_EQ(CastleResearchUtils::GetResearchIcon(""), "Images/UI/ResearchIcon/ImprovedCooking");
    // This name would lead to Images/UI/ShovelBox, where no picture is stored.
    EXPECT_EQ(CastleResearchUtils::GetResearchIcon("../ShovelBox"), "Images/UI/ResearchIcon/ImprovedCooking");
}

TEST_F(ResearchTreeTest, ASkipCostsTenRubiesPerWholeMinuteLeft) {
    HeroMainStatModel stats;
    // Seconds are cut to whole minutes and multiplied by ten: 119.9 seconds hold one whole minute
    // and cost 10, 3600 hold sixty and cost 600. Overdue research costs nothing.
    struct Case {
        double secondsLeft;
        int32_t price;
    } cases[] = {{59.9, 0}, {60, 10}, {119.9, 10}, {3600, 600}, {0, 0}, {-30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        // A research of an hour with the given time left on the fixed clock.
        progress().SetResearchPerk("ShovelBox_1", "ShovelBox", 1,
                                   engine::Clock::Now() - engine::TimeSpan::FromSeconds(3600 - c.secondsLeft),
                                   3600);
        // With default stats the rest is the duration less the time passed. For -30 the start lies
        // 3630 seconds back, and the result goes below zero instead of stopping there.
        const double left = progress().researching_perk->GetTimeRemain(&stats);
        EXPECT_NEAR(left, c.secondsLeft, 1e-6);
        EXPECT_EQ(CastleResearchUtils::GetSkipResearchPrice(left), c.price);
    }
    // Converting NaN or 1e300 straight to int32_t is undefined in C++, so both need an answer of
    // their own: zero and the largest value.
    EXPECT_EQ(CastleResearchUtils::GetSkipResearchPrice(std::nan("")), 0);
    EXPECT_EQ(CastleResearchUtils::GetSkipResearchPrice(1e300), INT32_MAX);
}

}  // namespace
