// Owned-hero lookups and writes of the facade.
#pragma once

#include <memory>
#include <string>

#include "game/database/TableMapper.h"
#include "game/database/records/PlayerTables.h"

namespace DBHelper {

// The owned hero rows through the record cache, one per hero_name_code: the highest level (the first such
// row on a tie), in the order the rows were first met.
RecordList<DBPlayerHero> GetListPlayerHeroes();
// The row of that uid, normalised; null when missing.
std::shared_ptr<DBPlayerHero> GetDBPlayerHeroById(const std::string& uid);
// Writes an owned hero: a row of the same hero_name_code keeps its uid and is updated, else the row is
// inserted or replaced; then it is put in the record cache.
void SavePlayerHero(const std::shared_ptr<DBPlayerHero>& playerHero);

}  // namespace DBHelper
