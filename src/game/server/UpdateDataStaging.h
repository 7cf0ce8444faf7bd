// The staging steps shared by the files that stage the lists of a configuration update: each file stages a
// run of the lists, so no one file instantiates the steps of every table.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/DBTables.h"
#include "game/server/UpdateDataTables.h"

namespace updatestaging {

using DataServices::API::Response::ConfigRows;
using DataServices::API::Response::UntypedRows;
using DataServices::API::Response::UpdateData;

template <DBRecord T>
void stageRows(std::vector<StagedConfigTable>& staged, const char* name, RecordList<T> rows) {
    auto list = std::make_shared<const RecordList<T>>(std::move(rows));
    staged.push_back({name, [list] { DBService::getInstance().ReplaceItems(*list); },
                      [list] { DBHelper::memoryCache.ReplaceItems(*list); }});
}

template <DBRecord T>
void stage(std::vector<StagedConfigTable>& staged, const char* name, const ConfigRows<T>& rows) {
    if (rows) stageRows<T>(staged, name, *rows);
}

// Lists whose rows the reply carries as JSON objects read here, strictly: one bad row fails the refresh.
template <DBRecord T>
void stage(std::vector<StagedConfigTable>& staged, const char* name, const UntypedRows& rows) {
    if (!rows) return;
    OrderedJson array = OrderedJson::array();
    for (const auto& row : *rows)
        array.push_back(row);
    stageRows<T>(staged, name, tableops::readConfigsFromJson<T>(array));
}

// The runs of lists, in the order StageConfigTables stores them.
void StageWorldsTables(std::vector<StagedConfigTable>& s, const UpdateData& d);
void StageGearTables(std::vector<StagedConfigTable>& s, const UpdateData& d);
void StageShopTables(std::vector<StagedConfigTable>& s, const UpdateData& d);
void StageSeasonsTables(std::vector<StagedConfigTable>& s, const UpdateData& d);
void StageCastleTables(std::vector<StagedConfigTable>& s, const UpdateData& d);

}  // namespace updatestaging
