// The payload of the configuration update: one list of rows per configuration table, the table versions
// first. An absent list leaves its table as it is; a present one, even empty, replaces it.
#pragma once

#include <optional>
#include <vector>

#include "game/database/JsonCodecs.h"
#include "game/database/RecordFields.h"
#include "game/database/RecordList.h"
#include "game/server/BaseResponse.h"

// The row types are declared by their record headers; a reader of a list includes the header of its rows.
struct DBAdBoost;
struct DBAdRewards;
struct DBChapter;
struct DBConfigVersion;
struct DBDailyQuest;
struct DBDungeon;
struct DBEnemy;
struct DBEnemyWeapon;
struct DBFavour;
struct DBGachaBox;
struct DBGameAchievement;
struct DBHeroConfig;
struct DBHeroSkill;
struct DBHeroUpgrade;
struct DBLevelInGame;
struct DBMastery;
struct DBMediation;
struct DBPerk;
struct DBPerkChance;
struct DBPet;
struct DBPlayerLevel;
struct DBQuestQueue;
struct DBRelic;
struct DBRoom;
struct DBSkill;
struct DBSkin;
struct DBStaminaConfig;
struct DBTower;
struct DBTrait;
struct DBUpgrade;
struct DBUpgradePrice;
struct DBWatchAdReward;
struct DBWeaponConfig;
struct DBWeeklyQuest;
struct DBWorldConfig;

namespace DataServices::API::Response {

template <class T>
using ConfigRows = std::optional<RecordList<T>>;
// Rows of a table whose record type is not built yet: each row as the JSON object it came as (the table
// set's JSON loader stores such rows once the type exists). The comment names the row type.
using UntypedRows = std::optional<std::vector<OrderedJson>>;

struct UpdateData {
    ConfigRows<DBConfigVersion> versions;
    ConfigRows<DBHeroConfig> hero;
    ConfigRows<DBWeaponConfig> weapon;
    ConfigRows<DBHeroSkill> hero_skills;
    UntypedRows chests;           // DBChestConfig
    UntypedRows common;           // DBGameConfig
    UntypedRows error_codes;      // DBErrorCode
    UntypedRows tutorial;         // DBTutorial
    UntypedRows tutorial_action;  // DBTutorialAction
    UntypedRows languages;        // DBGameLanguage
    ConfigRows<DBWatchAdReward> watch_ad_rewards;
    ConfigRows<DBStaminaConfig> stamina;
    ConfigRows<DBWorldConfig> world;
    ConfigRows<DBChapter> chapter;
    ConfigRows<DBDungeon> dungeon;
    UntypedRows goldrush;              // DBGoldRush
    UntypedRows bossraid;              // DBBossRaid
    UntypedRows fallen_warrior;        // DBFallenWarrior
    UntypedRows fallen_warrior_boost;  // DBFallenWarriorBoost
    UntypedRows summon;                // DBSummon
    UntypedRows challenge_mode;        // DBChallengeMode
    ConfigRows<DBRoom> rooms;
    ConfigRows<DBGachaBox> gacha_box;
    UntypedRows achievement;  // DBAchievement
    ConfigRows<DBEnemy> enemy;
    ConfigRows<DBAdBoost> adboost;
    ConfigRows<DBEnemyWeapon> enemy_weapon;
    ConfigRows<DBPerk> perk;
    ConfigRows<DBPet> pet;
    ConfigRows<DBSkill> skill;
    ConfigRows<DBMastery> mastery;
    ConfigRows<DBQuestQueue> quest_queue;
    ConfigRows<DBLevelInGame> level_ingame;
    UntypedRows equipment;          // DBEquipment
    UntypedRows equipment_stat;     // DBEquipmentStat
    UntypedRows equipment_upgrade;  // DBEquipmentUpgrade
    UntypedRows gloves;             // DBGloves
    UntypedRows gloves_upgrade;     // DBGlovesUpgrade
    ConfigRows<DBUpgrade> upgrade;
    ConfigRows<DBUpgradePrice> upgrade_price;
    UntypedRows hero_promos;  // DBHeroPromo
    ConfigRows<DBHeroUpgrade> hero_upgrade;
    UntypedRows shop_item;        // DBShopItem
    UntypedRows shop_categories;  // DBShopCategory
    UntypedRows merchant_shops;   // DBMerchantShop
    UntypedRows merchant_prices;  // DBMerchantPrice
    ConfigRows<DBMediation> mediations;
    ConfigRows<DBPlayerLevel> player_level;
    ConfigRows<DBPerkChance> perk_chances;
    UntypedRows bp_seasons;  // DBBattlePassSeason
    UntypedRows bp_tasks;    // DBBattlePassTask
    UntypedRows bp_rewards;  // DBBattlePassReward
    UntypedRows events;      // DBEvent
    ConfigRows<DBTower> towers;
    UntypedRows league_cycles;  // DBLeagueCycle
    UntypedRows treasure;       // DBTreasure
    ConfigRows<DBSkin> skin;
    UntypedRows purchase_rewards;         // DbPurchaseReward
    UntypedRows daily_reward;             // DBDailyGift
    UntypedRows season_event_configs;     // DBSeasonEventConfig
    UntypedRows season_event_quest;       // DBSeasonEventQuest
    UntypedRows season_event_item;        // DBSeasonEventItem
    UntypedRows season_check_in_rewards;  // DBSeasonEventReward
    UntypedRows season_shop_items;        // DBSeasonShopItem
    UntypedRows season_spin_item;         // DBSeasonSpinItem
    UntypedRows season_spin_price;        // DBSeasonSpinPrice
    UntypedRows challenge_period;         // DBChallengePeriod
    UntypedRows challenge_period_reward;  // DBChallengePeriodReward
    ConfigRows<DBDailyQuest> daily_quest;
    ConfigRows<DBWeeklyQuest> weekly_quest;
    ConfigRows<DBGameAchievement> game_achievement;
    UntypedRows growth_fund;  // DBGrowthFund
    ConfigRows<DBAdRewards> ad_rewards;
    ConfigRows<DBFavour> favour;
    UntypedRows graveyard_reward;  // DBGraveyardReward
    UntypedRows research;          // DBResearch
    ConfigRows<DBRelic> relic;
    UntypedRows tyrant_dragon;  // DBTyrantDragon
    ConfigRows<DBTrait> trait;
    UntypedRows challenge_balrog;            // DBChallengeBalrog
    UntypedRows challenge_balrog_boost;      // DBChallengeBalrogBoost
    UntypedRows challenge_balrog_bonus;      // DBChallengeBalrogBonus
    UntypedRows mini_event_reward;           // DBMiniEventReward
    UntypedRows mini_event_monopoly_spin;    // DBMiniEventMonopolySpin
    UntypedRows mini_event_whackamole_hole;  // DBMiniEventWhackAMoleHole
    UntypedRows alchemy_shop;                // DBAlchemyShop

    static const RecordFields<UpdateData>& fields();
};

struct UpdateVersionResponse : DataReply<UpdateData> {
    static const RecordFields<UpdateVersionResponse>& fields() {
        return dataReplyFields<UpdateVersionResponse>();
    }
};

}  // namespace DataServices::API::Response
