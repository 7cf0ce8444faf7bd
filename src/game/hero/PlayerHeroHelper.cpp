// Owned heroes through the record cache.
#include "game/hero/PlayerHeroHelper.h"

#include <vector>

#include "game/database/DBHelper.h"

namespace DBHelper {

RecordList<DBPlayerHero> GetListPlayerHeroes() {
    RecordList<DBPlayerHero> best;
    for (const auto& hero : GetList<DBPlayerHero>()) {
        bool seen = false;
        for (auto& kept : best) {
            if (kept->hero_name_code != hero->hero_name_code) continue;
            seen = true;
            if (hero->level > kept->level) kept = hero;
            break;
        }
        if (!seen) best.push_back(hero);
    }
    return best;
}

std::shared_ptr<DBPlayerHero> GetDBPlayerHeroById(const std::string& uid) {
    auto hero = GetItemById<DBPlayerHero>(uid);
    if (hero) hero->Normalize();
    return hero;
}

void SavePlayerHero(const std::shared_ptr<DBPlayerHero>& playerHero) {
    if (!playerHero) return;
    std::shared_ptr<DBPlayerHero> existing;
    for (const auto& hero : GetListPlayerHeroes())
        if (hero->hero_name_code == playerHero->hero_name_code) existing = hero;
    if (existing) {
        playerHero->uid = existing->uid;
        DBService::getInstance().UpdateItem(playerHero);
    } else {
        DBService::getInstance().AddNewItem(playerHero);
    }
    memoryCache.SaveItem(playerHero);
}

}  // namespace DBHelper
