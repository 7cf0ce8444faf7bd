// The gear, quest, achievement, challenge and tutorial tables through SaveConfigs and a restart.
#include "EconomyRoundTrip.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/TutorialTables.h"

namespace {

using namespace economytables;

const TableCase kTables[] = {
    {"DBEquipment", roundTrip<DBEquipment>},
    {"DBEquipmentStat", roundTrip<DBEquipmentStat>},
    {"DBEquipmentUpgrade", roundTrip<DBEquipmentUpgrade>},
    {"DBGloves", roundTrip<DBGloves>},
    {"DBGlovesUpgrade", roundTrip<DBGlovesUpgrade>},
    {"DBAchievement", roundTrip<DBAchievement>},
    {"DBGameAchievement", roundTrip<DBGameAchievement>},
    {"DBDailyQuest", roundTrip<DBDailyQuest>},
    {"DBWeeklyQuest", roundTrip<DBWeeklyQuest>},
    {"DBQuestQueue", roundTrip<DBQuestQueue>},
    {"DBChallengeMode", roundTrip<DBChallengeMode>},
    {"DBChallengePeriod", roundTrip<DBChallengePeriod>},
    {"DBChallengePeriodReward", roundTrip<DBChallengePeriodReward>},
    {"DBTutorial", roundTrip<DBTutorial>},
    {"DBTutorialAction", roundTrip<DBTutorialAction>},
};

class GearQuestTablesRoundTripTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(GearQuestTablesRoundTripTest, RowsSurviveSaveConfigsAndARestart) {
    TempDatabase db;
    GetParam().run(db);
}

INSTANTIATE_TEST_SUITE_P(Tables, GearQuestTablesRoundTripTest, ::testing::ValuesIn(kTables),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
