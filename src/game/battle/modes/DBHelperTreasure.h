// DBHelper accessors of the hidden-treasure and tower tables. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/random/Random.h"
#include "game/battle/modes/TreasureResult.h"
#include "game/database/RecordList.h"

struct DBTower;

namespace DBHelper {

// A treasure row picked uniformly with `draws`, opened for the world (TreasureUtils::OpenTreasure with the
// same draws); an empty result without rows.
std::shared_ptr<TreasureResult> GetRandomTreasure(int32_t worldId, engine::Random& draws);
// All tower rows in table order.
RecordList<DBTower> GetListTower();

}  // namespace DBHelper
