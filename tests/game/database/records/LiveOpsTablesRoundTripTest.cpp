// The live-event, mini-event, castle, mail, gift, favour, patrol, treasure and lookup tables through
// SaveConfigs and a restart.
#include "EconomyRoundTrip.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBFavour.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/LookupTables.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/MiniEventTables.h"

namespace {

using namespace economytables;

const TableCase kLiveOpsTables[] = {
    {"DBBattlePassSeason", roundTrip<DBBattlePassSeason>},
    {"DBBattlePassTask", roundTrip<DBBattlePassTask>},
    {"DBBattlePassReward", roundTrip<DBBattlePassReward>},
    {"DBSeasonEventConfig", roundTrip<DBSeasonEventConfig>},
    {"DBSeasonEventQuest", roundTrip<DBSeasonEventQuest>},
    {"DBSeasonEventItem", roundTrip<DBSeasonEventItem>},
    {"DBSeasonEventReward", roundTrip<DBSeasonEventReward>},
    {"DBSeasonSpinItem", roundTrip<DBSeasonSpinItem>},
    {"DBSeasonSpinPrice", roundTrip<DBSeasonSpinPrice>},
    {"DBMiniEventReward", roundTrip<DBMiniEventReward>},
    {"DBMiniEventMonopolySpin", roundTrip<DBMiniEventMonopolySpin>},
    {"DBMiniEventWhackAMoleHole", roundTrip<DBMiniEventWhackAMoleHole>},
    {"DBResearch", roundTrip<DBResearch>},
    {"DBGraveyardReward", roundTrip<DBGraveyardReward>},
    {"DBMail", roundTrip<DBMail>},
    {"DBLeagueCycle", roundTrip<DBLeagueCycle>},
    {"DBLeaderBoardUser", roundTrip<DBLeaderBoardUser>},
    {"DBDailyGift", roundTrip<DBDailyGift>},
    {"DBGrowthFund", roundTrip<DBGrowthFund>},
    {"DBFavour", roundTrip<DBFavour>},
    {"DBPatrol", roundTrip<DBPatrol>},
    {"DBTreasure", roundTrip<DBTreasure>},
    {"DBErrorCode", roundTrip<DBErrorCode>},
    {"DBGameLanguage", roundTrip<DBGameLanguage>},
};

class LiveOpsTablesRoundTripTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(LiveOpsTablesRoundTripTest, RowsSurviveSaveConfigsAndARestart) {
    TempDatabase db;
    GetParam().run(db);
}

INSTANTIATE_TEST_SUITE_P(Tables, LiveOpsTablesRoundTripTest, ::testing::ValuesIn(kLiveOpsTables),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
