// The payload of the configuration update: one list of rows per configuration table, the table versions
// first. An absent list leaves its table as it is; a present one, even empty, replaces it.
#pragma once

#include <optional>
#include <vector>

#include "game/database/JsonCodecs.h"
#include "game/database/RecordFields.h"
#include "game/database/TableMapper.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBConfigVersion.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBFavour.h"
#include "game/database/records/QuestTables.h"
#include "game/server/BaseResponse.h"

namespace DataServices::API::Response {

template <class T>
using ConfigRows = std::optional<RecordList<T>>;
// Rows of a table whose record type is not built yet: each row as the JSON object it came as (the table
// set's JSON loader stores such rows once the type exists). The comment names the row type.
using UntypedRows = std::optional<std::vector<OrderedJson>>;

struct UpdateData {
    ConfigRows<DBConfigVersion> versions;
    UntypedRows hero;             // DBHeroConfig
    UntypedRows weapon;           // DBWeaponConfig
    UntypedRows hero_skills;      // DBHeroSkill
    UntypedRows chests;           // DBChestConfig
    UntypedRows common;           // DBGameConfig
    UntypedRows error_codes;      // DBErrorCode
    UntypedRows tutorial;         // DBTutorial
    UntypedRows tutorial_action;  // DBTutorialAction
    UntypedRows languages;        // DBGameLanguage
    ConfigRows<DBWatchAdReward> watch_ad_rewards;
    UntypedRows stamina;  // DBStaminaConfig
    UntypedRows world;    // DBWorldConfig
    UntypedRows chapter;  // DBChapter
    ConfigRows<DBDungeon> dungeon;
    UntypedRows goldrush;              // DBGoldRush
    UntypedRows bossraid;              // DBBossRaid
    UntypedRows fallen_warrior;        // DBFallenWarrior
    UntypedRows fallen_warrior_boost;  // DBFallenWarriorBoost
    UntypedRows summon;                // DBSummon
    UntypedRows challenge_mode;        // DBChallengeMode
    UntypedRows rooms;                 // DBRoom
    UntypedRows gacha_box;             // DBGachaBox
    UntypedRows achievement;           // DBAchievement
    UntypedRows enemy;                 // DBEnemy
    ConfigRows<DBAdBoost> adboost;
    UntypedRows enemy_weapon;  // DBEnemyWeapon
    UntypedRows perk;          // DBPerk
    UntypedRows pet;           // DBPet
    UntypedRows skill;         // DBSkill
    UntypedRows mastery;       // DBMastery
    ConfigRows<DBQuestQueue> quest_queue;
    UntypedRows level_ingame;       // DBLevelInGame
    UntypedRows equipment;          // DBEquipment
    UntypedRows equipment_stat;     // DBEquipmentStat
    UntypedRows equipment_upgrade;  // DBEquipmentUpgrade
    UntypedRows gloves;             // DBGloves
    UntypedRows gloves_upgrade;     // DBGlovesUpgrade
    UntypedRows upgrade;            // DBUpgrade
    UntypedRows upgrade_price;      // DBUpgradePrice
    UntypedRows hero_promos;        // DBHeroPromo
    UntypedRows hero_upgrade;       // DBHeroUpgrade
    UntypedRows shop_item;          // DBShopItem
    UntypedRows shop_categories;    // DBShopCategory
    UntypedRows merchant_shops;     // DBMerchantShop
    UntypedRows merchant_prices;    // DBMerchantPrice
    ConfigRows<DBMediation> mediations;
    UntypedRows player_level;             // DBPlayerLevel
    UntypedRows perk_chances;             // DBPerkChance
    UntypedRows bp_seasons;               // DBBattlePassSeason
    UntypedRows bp_tasks;                 // DBBattlePassTask
    UntypedRows bp_rewards;               // DBBattlePassReward
    UntypedRows events;                   // DBEvent
    UntypedRows towers;                   // DBTower
    UntypedRows league_cycles;            // DBLeagueCycle
    UntypedRows treasure;                 // DBTreasure
    UntypedRows skin;                     // DBSkin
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
    UntypedRows graveyard_reward;            // DBGraveyardReward
    UntypedRows research;                    // DBResearch
    UntypedRows relic;                       // DBRelic
    UntypedRows tyrant_dragon;               // DBTyrantDragon
    UntypedRows trait;                       // DBTrait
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
