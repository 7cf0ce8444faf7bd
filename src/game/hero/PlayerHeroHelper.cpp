// Owned heroes through the record cache.
#include "game/hero/PlayerHeroHelper.h"

#include <vector>

#include "game/castle/CastleCalls.h"
#include "game/core/UpCall.h"
#include "game/database/DBHelper.h"
#include "game/hero/HeroRoster.h"
#include "game/server/tasks/UploadCalls.h"

namespace {

// Reads the player's owned hero rows, reduced to one per hero_name_code, and writes them to the
// store and the caches. Both lookups scan the reduced list, so a duplicate row that lost on level
// can't be reached through them. The two write functions go to DBService first, then memoryCache,
// then cacheRecords, while the write hooks only bring the hero-record cache in line. The installs
// offer the uid lookup and the hero count to code that calls through UploadCalls and CastleCalls.
const UpCallInstall heroForUpload(UploadCalls::PlayerHeroById, &DBHelper::GetDBPlayerHeroById);

void cacheRecords(const RecordList<DBPlayerHero>& rows) {
    // Null rows, and rows from which no hero can be made, are skipped without stopping the rest.
    for (const auto& row : rows)
        if (row)
            if (auto hero = DBHelper::GetHeroFromPlayerHero(row))
                DBHelper::cache_ListHeroes.set(row->uid.value_or(""), std::move(hero));
}

const UpCallInstall ownedHeroes(CastleCalls::OwnedHeroes,
                                [] { return DBHelper::GetListPlayerHeroes().size(); });

}  // namespace

// Generic writes of hero rows keep the hero-record cache too.
void DBWriteHooks<DBPlayerHero>::AfterAdd(const RecordList<DBPlayerHero>& rows) {
    cacheRecords(rows);
}

void DBWriteHooks<DBPlayerHero>::AfterReplace(const RecordList<DBPlayerHero>& rows) {
    // A replace can drop rows, so the old records go first; an add only puts records in and needs
    // no clearing.
    DBHelper::cache_ListHeroes.clear();
    cacheRecords(rows);
}

namespace DBHelper {

RecordList<DBPlayerHero> GetListPlayerHeroes() {
    RecordList<DBPlayerHero> best;
    for (const auto& hero : GetList<DBPlayerHero>()) {
        if (!hero) continue;
        bool seen = false;
        for (auto& kept : best) {
            if (kept->hero_name_code != hero->hero_name_code) continue;
            seen = true;
            // Replaces the entry in its place: rows A level 3, B level 5, A level 7 give A level
            // 7, then B level 5.
            if (hero->level > kept->level) kept = hero;
            break;
        }
        if (!seen) best.push_back(hero);
    }
    return best;
}

std::shared_ptr<DBPlayerHero> GetDBPlayerHeroById(const std::string& uid) {
    for (const auto& hero : GetListPlayerHeroes()) {
        if (hero->uid != uid) continue;
        hero->Normalize();
        return hero;
    }
    return nullptr;
}

std::shared_ptr<DBPlayerHero> GetDBPlayerHeroByNameCode(const std::optional<std::string>& heroNameCode) {
    // Two unset optionals compare equal, so without this check an unset code would match a row
    // that has no code.
    if (!heroNameCode) return nullptr;
    for (const auto& hero : GetListPlayerHeroes())
        if (hero->hero_name_code == heroNameCode) return hero;
    return nullptr;
}

void SavePlayerHero(const std::shared_ptr<DBPlayerHero>& playerHero) {
    if (!playerHero) return;
    std::shared_ptr<DBPlayerHero> existing = GetDBPlayerHeroByNameCode(playerHero->hero_name_code);
    if (existing) {
        // The caller's own object takes over the stored uid, and must do so before UpdateItem.
        playerHero->uid = existing->uid;
        DBService::getInstance().UpdateItem(playerHero);
    } else {
        DBService::getInstance().AddNewItem(playerHero);
    }
    memoryCache.SaveItem(playerHero);
    cacheRecords({playerHero});
}

void ReplacePlayerHeros(const RecordList<DBPlayerHero>& list) {
    // An empty list would leave the player without heroes (and a starter hero written over the stored
    // ones): it changes nothing. The file first: when it fails, the caches keep what the file holds.
    if (list.empty()) return;
    DBService::getInstance().ReplaceItems(list);
    memoryCache.ReplaceItems(list);
    cacheRecords(list);
}

}  // namespace DBHelper
