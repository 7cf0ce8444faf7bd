// Owned-hero rows of the facade: lookups and writes, which keep the hero-record cache up to date.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/database/TableMapper.h"
#include "game/database/records/PlayerTables.h"

namespace DBHelper {

// The owned hero rows through the record cache, one per hero_name_code: the highest level (the first such
// row on a tie), in the order the rows were first met.
RecordList<DBPlayerHero> GetListPlayerHeroes();
// The row of that uid in the owned-hero list, normalised in place; null when missing.
std::shared_ptr<DBPlayerHero> GetDBPlayerHeroById(const std::string& uid);
// The row of that name code in the owned-hero list (not normalised); null when missing.
std::shared_ptr<DBPlayerHero> GetDBPlayerHeroByNameCode(const std::optional<std::string>& heroNameCode);
// Writes an owned hero: a row of the same hero_name_code keeps its uid and is updated, else the row is
// inserted or replaced; then it is put in the record cache and its record in the hero-record cache.
void SavePlayerHero(const std::shared_ptr<DBPlayerHero>& playerHero);
// The stored and cached rows become `list`, then the hero-record cache takes each row's record; an empty
// list changes nothing. Used when player data arrives from the server.
void ReplacePlayerHeros(const RecordList<DBPlayerHero>& list);

}  // namespace DBHelper
