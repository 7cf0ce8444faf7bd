// DBHelper accessors over the cached mission configuration rows: rows by act, by mission id or by act and
// number, and the story room model of a row. Every lookup scans the whole cached table in table order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/database/RecordList.h"

class MainChapterModel;
struct DBMissionConfig;

namespace DBHelper {

// The rows of the act, in table order (possibly none).
RecordList<DBMissionConfig> GetListMissionConfigForAct(int32_t actId);
// One room model per row of the act, same order.
std::vector<std::shared_ptr<MainChapterModel>> GetListMissionModelForActId(int32_t actId);
// Null for no row; otherwise a new story room of world `act_ref_id` (at least 1) and level `number`.
std::shared_ptr<MainChapterModel> GetMissionModelFromMissionConfig(
    const std::shared_ptr<DBMissionConfig>& config);
// The first row with this mission id, or null.
std::shared_ptr<DBMissionConfig> GetMissionConfigById(int32_t missionId);
// The room model of that row, or null when no row matches.
std::shared_ptr<MainChapterModel> GetMissionModelById(int32_t missionId);
// The first row of the act with this number, or null.
std::shared_ptr<DBMissionConfig> GetMissionConfigByActAndNum(int32_t act, int32_t number);

}  // namespace DBHelper
