// Each stored list of the configuration update with its row type, in the order the refresh stores them.
#include "game/server/UpdateDataTables.h"

#include <memory>
#include <utility>

#include "game/database/DBHelper.h"
#include "game/database/DBTables.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBFavour.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameConfig.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/MiniEventTables.h"
#include "game/database/records/ProgressionTables.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SideModeTables.h"
#include "game/database/records/SkillTables.h"
#include "game/database/records/TutorialTables.h"

namespace {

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

}  // namespace

std::vector<StagedConfigTable> StageConfigTables(const UpdateData& d) {
    std::vector<StagedConfigTable> s;
    stage<DBHeroConfig>(s, "hero", d.hero);
    stage<DBWeaponConfig>(s, "weapon", d.weapon);
    stage<DBHeroSkill>(s, "hero_skills", d.hero_skills);
    stage<DBChestConfig>(s, "chests", d.chests);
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
    stage<DBAchievement>(s, "achievement", d.achievement);
    stage<DBEnemy>(s, "enemy", d.enemy);
    stage<DBAdBoost>(s, "adboost", d.adboost);
    stage<DBEnemyWeapon>(s, "enemy_weapon", d.enemy_weapon);
    stage<DBPerk>(s, "perk", d.perk);
    stage<DBPet>(s, "pet", d.pet);
    stage<DBSkill>(s, "skill", d.skill);
    stage<DBMastery>(s, "mastery", d.mastery);
    stage<DBEquipment>(s, "equipment", d.equipment);
    stage<DBEquipmentStat>(s, "equipment_stat", d.equipment_stat);
    stage<DBEquipmentUpgrade>(s, "equipment_upgrade", d.equipment_upgrade);
    stage<DBGloves>(s, "gloves", d.gloves);
    stage<DBGlovesUpgrade>(s, "gloves_upgrade", d.gloves_upgrade);
    stage<DBLevelInGame>(s, "level_ingame", d.level_ingame);
    stage<DBQuestQueue>(s, "quest_queue", d.quest_queue);
    stage<DBUpgrade>(s, "upgrade", d.upgrade);
    stage<DBUpgradePrice>(s, "upgrade_price", d.upgrade_price);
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
    stage<DbPurchaseReward>(s, "purchase_rewards", d.purchase_rewards);
    stage<DBDailyGift>(s, "daily_reward", d.daily_reward);
    stage<DBSeasonEventConfig>(s, "season_event_configs", d.season_event_configs);
    stage<DBSeasonEventQuest>(s, "season_event_quest", d.season_event_quest);
    stage<DBSeasonEventItem>(s, "season_event_item", d.season_event_item);
    stage<DBSeasonEventReward>(s, "season_check_in_rewards", d.season_check_in_rewards);
    stage<DBSeasonShopItem>(s, "season_shop_items", d.season_shop_items);
    stage<DBSeasonSpinPrice>(s, "season_spin_price", d.season_spin_price);
    stage<DBSeasonSpinItem>(s, "season_spin_item", d.season_spin_item);
    stage<DBChallengeMode>(s, "challenge_mode", d.challenge_mode);
    stage<DBChallengePeriod>(s, "challenge_period", d.challenge_period);
    stage<DBChallengePeriodReward>(s, "challenge_period_reward", d.challenge_period_reward);
    stage<DBDailyQuest>(s, "daily_quest", d.daily_quest);
    stage<DBWeeklyQuest>(s, "weekly_quest", d.weekly_quest);
    stage<DBGameAchievement>(s, "game_achievement", d.game_achievement);
    stage<DBGrowthFund>(s, "growth_fund", d.growth_fund);
    stage<DBAdRewards>(s, "ad_rewards", d.ad_rewards);
    stage<DBTutorial>(s, "tutorial", d.tutorial);
    stage<DBTutorialAction>(s, "tutorial_action", d.tutorial_action);
    stage<DBFavour>(s, "favour", d.favour);
    stage<DBGraveyardReward>(s, "graveyard_reward", d.graveyard_reward);
    stage<DBResearch>(s, "research", d.research);
    stage<DBRelic>(s, "relic", d.relic);
    stage<DBTyrantDragon>(s, "tyrant_dragon", d.tyrant_dragon);
    stage<DBTrait>(s, "trait", d.trait);
    stage<DBChallengeBalrog>(s, "challenge_balrog", d.challenge_balrog);
    stage<DBChallengeBalrogBoost>(s, "challenge_balrog_boost", d.challenge_balrog_boost);
    stage<DBChallengeBalrogBonus>(s, "challenge_balrog_bonus", d.challenge_balrog_bonus);
    stage<DBMiniEventReward>(s, "mini_event_reward", d.mini_event_reward);
    stage<DBMiniEventMonopolySpin>(s, "mini_event_monopoly_spin", d.mini_event_monopoly_spin);
    stage<DBMiniEventWhackAMoleHole>(s, "mini_event_whackamole_hole", d.mini_event_whackamole_hole);
    stage<DBAlchemyShop>(s, "alchemy_shop", d.alchemy_shop);
    return s;
}
