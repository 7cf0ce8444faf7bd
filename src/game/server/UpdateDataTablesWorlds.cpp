// Stages the hero, weapon, chest, world, chapter, side-mode, room and gacha lists of a configuration update.
#include "game/database/records/AdTables.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameConfig.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ProgressionTables.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SideModeTables.h"
#include "game/server/UpdateDataStaging.h"

namespace updatestaging {

// Appends the first group of entries, so these lists are the first to be stored in a refresh; with
// every list present they are entries 1 to 17. The data is only read, and the entries go to the
// end of s, which StageConfigTables hands in empty. If a row does not read, the exception also
// discards the entries staged so far, since that vector is local to StageConfigTables.
void StageWorldsTables(std::vector<StagedConfigTable>& s, const UpdateData& d) {
    stage<DBHeroConfig>(s, "hero", d.hero);
    stage<DBWeaponConfig>(s, "weapon", d.weapon);
    stage<DBHeroSkill>(s, "hero_skills", d.hero_skills);
    stage<DBChestConfig>(s, "chests", d.chests);
    // The general game settings travel under the name common and are read into DBGameConfig rows.
    stage<DBGameConfig>(s, "common", d.common);
    stage<DBWatchAdReward>(s, "watch_ad_rewards", d.watch_ad_rewards);
    stage<DBStaminaConfig>(s, "stamina", d.stamina);
    stage<DBWorldConfig>(s, "world", d.world);
    stage<DBChapter>(s, "chapter", d.chapter);
    stage<DBDungeon>(s, "dungeon", d.dungeon);
    stage<DBGoldRush>(s, "goldrush", d.goldrush);
    stage<DBBossRaid>(s, "bossraid", d.bossraid);
    stage<DBFallenWarrior>(s, "fallen_warrior", d.fallen_warrior);
    stage<DBFallenWarriorBoost>(s, "fallen_warrior_boost", d.fallen_warrior_boost);
    stage<DBSummon>(s, "summon", d.summon);
    stage<DBRoom>(s, "rooms", d.rooms);
    stage<DBGachaBox>(s, "gacha_box", d.gacha_box);
}

}  // namespace updatestaging
