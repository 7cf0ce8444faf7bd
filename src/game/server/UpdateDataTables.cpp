// Each stored list of the configuration update with its row type, in the order the refresh stores them.
#include "game/server/UpdateDataTables.h"

#include "game/server/UpdateDataStaging.h"

std::vector<StagedConfigTable> StageConfigTables(const DataServices::API::Response::UpdateData& d) {
    std::vector<StagedConfigTable> s;
    updatestaging::StageWorldsTables(s, d);
    updatestaging::StageGearTables(s, d);
    updatestaging::StageShopTables(s, d);
    updatestaging::StageSeasonsTables(s, d);
    updatestaging::StageCastleTables(s, d);
    return s;
}
