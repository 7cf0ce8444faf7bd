// Covers research levels in the hero stat model (each boost's slot, sums, rebuilds, missing rows), the
// research speed in the remaining time, and the research rules' refusals against the saved record.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/Clock.h"
#include "game/castle/research/CastleResearchUtils.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroTestSupport.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/ErrorCode.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

// The boost is optional so that a row without one can be built too. value_type stays unset, since
// these tests read the bonus from the model and not from a label.
std::shared_ptr<DBResearch> researchStatsRow(int32_t id, const std::string& type, int32_t level,
                                             const std::optional<std::string>& boost, float value,
                                             int32_t cost = 10, float minutes = 60) {
    auto row = std::make_shared<DBResearch>();
    row->id = id;
    row->namecode = type + "_" + std::to_string(level);
    row->type = type;
    row->boost = boost;
    row->level = level;
    row->value = value;
    row->cost = cost;
    row->research_time = minutes;
    return row;
}

class ResearchStatsRulesTest : public herotest::HeroTest {
protected:
    // Sets up the stat model before a test saves its research rows. The rows and levels come
    // later, so a bonus reaches the model through the rebuild in setLevels().
    void SetUp() override {
        HeroTest::SetUp();
        gameData = makeGuest();
        stats().InitMainStatModel();
        stats().LoadStatConfig();
    }

    // Goes through gameData at each call. storedRecordText() replaces gameData, so a reference
    // kept from before that call no longer belongs to the current record.
    DBUserProperty& progress() { return *gameData->data; }
    // emplace() starts from an empty set, so levels from an earlier call don't linger. The rebuild
    // at the end carries the new levels into the model; changing the record alone wouldn't.
    void setLevels(std::initializer_list<std::pair<const char*, int32_t>> levels) {
        progress().research_level.emplace();
        for (const auto& [name, level] : levels)
            progress().research_level->set(name, level);
        stats().UpdateResearchStat(true);
    }
    // The progress record as the database file holds it after a forced write and a new start.
    std::string storedRecordText() {
        DBHelper::ForceSaveGameData();
        openDatabase();
        gameData = DBHelper::GetGameData();
        return JsonForm::ToText(*gameData->data);
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(ResearchStatsRulesTest, EachBoostFillsItsResearchSlotAndTheTotalsFollow) {
    // Each boost has its own value, so a bonus that lands in the wrong slot is noticed. The two
    // rows with 9, one with a boost the model has no slot for and one with none, must add nothing.
    DBHelper::SaveConfigs(RecordList<DBResearch>{
        researchStatsRow(1, "ImprovedCooking", 1, "ATK", 0.1f),
        researchStatsRow(2, "Acceleration", 1, "HP", 0.2f),
        researchStatsRow(3, "MonsterCommunity", 1, "ShovelChargeSpeed", 0.3f),
        researchStatsRow(4, "ShovelBox", 1, "ShovelLimit", 12.5f),
        researchStatsRow(5, "SpiritAwake", 1, "SoulObtain", 0.4f),
        researchStatsRow(6, "BasicArmor", 1, "ResearchSpeed", 0.5f),
        researchStatsRow(7, "WeaponsCombined", 1, "Luck", 9),
        researchStatsRow(8, "HumanKnowledge", 1, std::nullopt, 9),
    });
    setLevels({{"ImprovedCooking", 1},
               {"Acceleration", 1},
               {"MonsterCommunity", 1},
               {"ShovelBox", 1},
               {"SpiritAwake", 1},
               {"BasicArmor", 1},
               {"WeaponsCombined", 1},
               {"HumanKnowledge", 1}});
    HeroMainStatModel& model = stats();
    // Holds references into the live model, so the loop reads the slots themselves.
    struct Case {
        const char* slot;
        const HeroMainStatModel::Node& node;
        float value;
    } cases[] = {
        {"atk_research", model.atk_research, 0.1f},
        {"hp_research", model.hp_research, 0.2f},
        {"graveyard_shovel_charge_spd_research", model.graveyard_shovel_charge_spd_research, 0.3f},
        {"graveyard_shovel_limit_research", model.graveyard_shovel_limit_research, 12.5f},
        {"graveyard_soul_obtain_research", model.graveyard_soul_obtain_research, 0.4f},
        {"research_spd_research", model.research_spd_research, 0.5f},
        {"hp_recovery_research: no boost feeds it", model.hp_recovery_research, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // The comparison is exact, so the expected float is widened the same way: 0.1f as a double
        // isn't 0.1. 12.5 has no such difference, which is why it can stand as a plain literal
        // below.
        EXPECT_EQ(c.node->value, static_cast<double>(c.value));
    }
    EXPECT_EQ(model.GetHeroMainStat(HeroMainStat::AdditionMaxShovel), 12.5);
    EXPECT_EQ(model.GetHeroMainStat(HeroMainStat::ShovelRecharge), static_cast<double>(0.3f));
    EXPECT_EQ(model.GetHeroMainStat(HeroMainStat::ResearchSpeed), static_cast<double>(0.5f));
    EXPECT_EQ(model.graveyard_soul_obtain_total->value, static_cast<double>(0.4f));
}

TEST_F(ResearchStatsRulesTest, SameBoostsAddUpOnceAndMissingRowsAddNothingButCountInTheTotal) {
    // The values tell the ways of counting apart: ImprovedCooking at 2 gives 0.15, and adding its
    // first level too would give 0.25. With HeartSteel's 0.25 the right sum is 0.4.
    DBHelper::SaveConfigs(RecordList<DBResearch>{
        researchStatsRow(1, "ImprovedCooking", 1, "HP", 0.1f),
        researchStatsRow(2, "ImprovedCooking", 2, "HP", 0.15f),
        researchStatsRow(3, "HeartSteel", 1, "HP", 0.25f),
        researchStatsRow(4, "HeartSteel", 2, "HP", 0.5f),
        researchStatsRow(5, "ShovelDepot", 1, "ShovelLimit", 5),
    });
    // ImprovedCooking at 2 (its whole bonus at 2, not 1 + 2), HeartSteel at 1, ShovelDepot at a level with
    // no row, and an entry at 0.
    setLevels({{"ImprovedCooking", 2}, {"HeartSteel", 1}, {"ShovelDepot", 4}, {"OdinsEye", 0}});
    const double hp = static_cast<double>(0.15f) + static_cast<double>(0.25f);
    EXPECT_EQ(stats().hp_research->value, hp);
    EXPECT_EQ(stats().graveyard_shovel_limit_research->value, 0);
    EXPECT_EQ(stats().GetHeroMainStat(HeroMainStat::AdditionMaxShovel), 0);
    // The total counts stored levels without asking the table: ShovelDepot's 4 are in it although
    // they add no bonus, and the entry at 0 changes nothing.
    EXPECT_EQ(progress().GetTotalResearch(), 2 + 1 + 4);

    // The model's research pass zeroes its slots first: rebuilding gives the same totals.
    const auto table = stats().hero_main_stat;
    stats().UpdateResearchStat(true);
    stats().UpdateResearchStat(false);
    stats().UpdateAllStat();
    EXPECT_EQ(stats().hp_research->value, hp);
    EXPECT_EQ(stats().hero_main_stat, table);
    // So does the model's whole build at start-up.
    stats().LoadAllStat();
    const auto built = stats().hero_main_stat;
    stats().LoadAllStat();
    EXPECT_EQ(stats().hp_research->value, hp);
    EXPECT_EQ(stats().hero_main_stat, built);
    // Called directly, this pass doesn't clear the slots, so 0.4 becomes 0.8. Code that uses it
    // must zero them first, as UpdateResearchStat() does.
    CastleResearchUtils::ApplyResearchStat(stats(), false);
    EXPECT_DOUBLE_EQ(stats().hp_research->value, 2 * hp) << "the plain pass adds on";
}

TEST_F(ResearchStatsRulesTest, ResearchSpeedShortensTheRemainingTimeFromTheStart) {
    // The speed divides the time instead of cutting a share off it: 60 / 1.25 = 48 minutes, where
    // a quarter off would give 45.
    DBHelper::SaveConfigs(RecordList<DBResearch>{
        researchStatsRow(1, "ImprovedCooking", 1, "ResearchSpeed", 0.25f),
        researchStatsRow(2, "Acceleration", 1, "ATK", 0.1f, 40, 60),
    });
    setLevels({{"ImprovedCooking", 1}});
    progress().research_material = 100;
    ASSERT_EQ(OfflineLogic::DoResearch("Acceleration", 1)->success, 1);
    const ResearchingPerk& perk = *progress().researching_perk;
    // The bonus is applied when the remaining time is asked for, so the record keeps the full 60
    // minutes.
    EXPECT_DOUBLE_EQ(perk.duration.TotalMinutes(), 60) << "stored unshortened";
    EXPECT_DOUBLE_EQ(perk.GetTimeRemain(nullptr), 48 * 60) << "the running game's research speed";
    EXPECT_DOUBLE_EQ(perk.GetTimeRemain(&stats()), 48 * 60);
    // The ten minutes come off the shortened time, 48 - 10 = 38. Shortening what is left of the
    // full hour would give 50 / 1.25 = 40.
    clock->advanceSeconds(600);
    EXPECT_DOUBLE_EQ(perk.GetTimeRemain(nullptr), 38 * 60);
    EXPECT_EQ(CastleResearchUtils::GetSkipResearchPrice(perk.GetTimeRemain(nullptr)), 380);
}

TEST_F(ResearchStatsRulesTest, RefusedStartsAndSkipsLeaveTheSavedRecordAsItWas) {
    DBHelper::SaveConfigs(RecordList<DBResearch>{
        researchStatsRow(1, "ImprovedCooking", 1, "ATK", 0.1f, 40, 30),
        researchStatsRow(2, "Acceleration", 1, "ATK", 0.1f, 40, 30),
    });
    // More than enough souls for the cost of 40, so the refusal of the second start can come just
    // from the research under way.
    progress().research_material = 1000;
    gameData->ruby = 25;
    // Running for 1 minute of 5: 4 whole minutes left cost 40 rubies.
    progress().SetResearchPerk("ImprovedCooking_1", "ImprovedCooking", 1,
                               engine::Clock::Now() - engine::TimeSpan::FromSeconds(60), 300);
    // Covers the progress record alone; rubies belong to the game data around it and are checked
    // separately.
    const std::string before = storedRecordText();

    const auto second = OfflineLogic::DoResearch("Acceleration", 1);
    EXPECT_EQ(second->success, 0);
    EXPECT_EQ(second->error_code, 0);
    EXPECT_TRUE(platform::localNotificationsStandIn().pending().empty()) << "no reminder";

    const auto skip = OfflineLogic::DoSkipResearch();
    EXPECT_EQ(skip->success, 0);
    EXPECT_EQ(skip->error_code, ErrorCode::RUBY_NOT_ENOUGH);
    // The amount still missing, not the price: 40 - 25 = 15.
    EXPECT_EQ(skip->ruby_need, 15);
    EXPECT_EQ(storedRecordText(), before);
    EXPECT_EQ(gameData->ruby, 25);
    EXPECT_EQ(progress().research_material, 1000);

    // Past its time the research still blocks a start until it is completed; the skip is then free.
    clock->advanceSeconds(300);
    EXPECT_EQ(OfflineLogic::DoResearch("Acceleration", 1)->success, 0);
    EXPECT_EQ(progress().researching_perk->type, "ImprovedCooking");
    ASSERT_EQ(OfflineLogic::DoSkipResearch()->success, 1);
    EXPECT_EQ(gameData->ruby, 25);
    EXPECT_EQ(progress().GetResearchLevel("ImprovedCooking"), 1);
    ASSERT_EQ(OfflineLogic::DoResearch("Acceleration", 1)->success, 1);
    EXPECT_EQ(progress().research_material, 960);
}

}  // namespace
