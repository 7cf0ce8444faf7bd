// Stages the promotion, shop, merchant, battle-pass, event, tower, treasure and skin lists of a configuration
// update.
#include "game/database/records/AdTables.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/ProgressionTables.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SideModeTables.h"
#include "game/database/records/SkillTables.h"
#include "game/server/UpdateDataStaging.h"

namespace updatestaging {

// Appends the third group of entries, between the gear and the seasons lists; with every list
// present these are entries 35 to 51. Nothing is written here: an entry carries one function for
// the database file and one for the record cache, and the caller runs them later, the file part
// inside its transaction and the cache part after the commit. A new list of this group needs its
// own line here, or a refresh leaves its table as it was.
void StageShopTables(std::vector<StagedConfigTable>& s, const UpdateData& d) {
    stage<DBHeroPromo>(s, "hero_promos", d.hero_promos);
    stage<DBHeroUpgrade>(s, "hero_upgrade", d.hero_upgrade);
    stage<DBShopItem>(s, "shop_item", d.shop_item);
    stage<DBShopCategory>(s, "shop_categories", d.shop_categories);
    stage<DBMerchantShop>(s, "merchant_shops", d.merchant_shops);
    stage<DBMerchantPrice>(s, "merchant_prices", d.merchant_prices);
    stage<DBMediation>(s, "mediations", d.mediations);
    stage<DBPlayerLevel>(s, "player_level", d.player_level);
    stage<DBPerkChance>(s, "perk_chances", d.perk_chances);
    stage<DBBattlePassSeason>(s, "bp_seasons", d.bp_seasons);
    stage<DBBattlePassTask>(s, "bp_tasks", d.bp_tasks);
    stage<DBBattlePassReward>(s, "bp_rewards", d.bp_rewards);
    stage<DBEvent>(s, "events", d.events);
    stage<DBTower>(s, "towers", d.towers);
    stage<DBLeagueCycle>(s, "league_cycles", d.league_cycles);
    stage<DBTreasure>(s, "treasure", d.treasure);
    stage<DBSkin>(s, "skin", d.skin);
}

}  // namespace updatestaging
