// The table set in creation order. A table gets its record type here, in its own slot, when it is built.
#include "game/database/DBTables.h"

#include "game/database/records/AdTables.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBConfigVersion.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBFavour.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameConfig.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/ProgressionTables.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/SkillTables.h"

const std::vector<TableEntry>& AllTables() {
    static const std::vector<TableEntry> tables = {
        {1, "DBConfigVersion", TableKind::Bookkeeping, tableOps<DBConfigVersion>()},
        {2, "DBGameData", TableKind::Player, tableOps<DBGameData>()},
        {3, "DBWeaponConfig", TableKind::FromServer, tableOps<DBWeaponConfig>()},
        {4, "DBHeroConfig", TableKind::FromServer, tableOps<DBHeroConfig>()},
        {5, "DBHeroSkill", TableKind::FromServer, tableOps<DBHeroSkill>()},
        {6, "DBMissionConfig", TableKind::ShippedOnly, tableOps<DBMissionConfig>()},
        {7, "DBEnemy", TableKind::FromServer, tableOps<DBEnemy>()},
        {8, "DBPlayerShopItem", TableKind::Player, tableOps<DBPlayerShopItem>()},
        {9, "DBGameConfig", TableKind::FromServer, tableOps<DBGameConfig>()},
        {10, "DBChestConfig", TableKind::FromServer},
        {11, "DBErrorCode", TableKind::ShippedOnly},
        {12, "DBPlayerOffer", TableKind::Player, tableOps<DBPlayerOffer>()},
        {13, "DBPlayer", TableKind::Player, tableOps<DBPlayer>()},
        {14, "DBPlayerHero", TableKind::Player, tableOps<DBPlayerHero>()},
        {15, "DBLevelInGame", TableKind::FromServer, tableOps<DBLevelInGame>()},
        {16, "DBChallengeMode", TableKind::FromServer},
        {17, "DBTutorial", TableKind::FromServer},
        {18, "DBTutorialAction", TableKind::FromServer},
        {19, "DBGameLanguage", TableKind::ShippedOnly},
        {20, "DBWatchAdReward", TableKind::FromServer, tableOps<DBWatchAdReward>()},
        {21, "DBStaminaConfig", TableKind::FromServer, tableOps<DBStaminaConfig>()},
        {22, "DBPlayerStamina", TableKind::Player, tableOps<DBPlayerStamina>()},
        {23, "DBUpdateTask", TableKind::Player, tableOps<DBUpdateTask>()},
        {24, "DBPlayerGiftCode", TableKind::Player, tableOps<DBPlayerGiftCode>()},
        {25, "DBMail", TableKind::Player},
        {26, "DBWorldConfig", TableKind::FromServer, tableOps<DBWorldConfig>()},
        {27, "DBRoom", TableKind::FromServer, tableOps<DBRoom>()},
        {28, "DBGachaBox", TableKind::FromServer, tableOps<DBGachaBox>()},
        {29, "DBAchievement", TableKind::FromServer},
        {30, "DBAdBoost", TableKind::FromServer, tableOps<DBAdBoost>()},
        {31, "DBEnemyWeapon", TableKind::FromServer, tableOps<DBEnemyWeapon>()},
        {32, "DBPerk", TableKind::FromServer, tableOps<DBPerk>()},
        {33, "DBPet", TableKind::FromServer, tableOps<DBPet>()},
        {34, "DBSkill", TableKind::FromServer, tableOps<DBSkill>()},
        {35, "DBMastery", TableKind::FromServer, tableOps<DBMastery>()},
        {36, "DBChapter", TableKind::FromServer, tableOps<DBChapter>()},
        {37, "DBDungeon", TableKind::FromServer, tableOps<DBDungeon>()},
        {38, "DBGoldRush", TableKind::FromServer},
        {39, "DBBossRaid", TableKind::FromServer},
        {40, "DBFallenWarrior", TableKind::FromServer},
        {41, "DBFallenWarriorBoost", TableKind::FromServer},
        {42, "DBEquipment", TableKind::FromServer},
        {43, "DBEquipmentStat", TableKind::FromServer},
        {44, "DBEquipmentUpgrade", TableKind::FromServer},
        {45, "DBPlayerEquipmentItem", TableKind::Player, tableOps<DBPlayerEquipmentItem>()},
        {46, "DBPlayerEquipment", TableKind::Player, tableOps<DBPlayerEquipment>()},
        {47, "DBGloves", TableKind::FromServer},
        {48, "DBGlovesUpgrade", TableKind::FromServer},
        {49, "DBPlayerGloves", TableKind::Player, tableOps<DBPlayerGloves>()},
        {50, "DBSummon", TableKind::FromServer},
        {51, "DBQuestQueue", TableKind::FromServer, tableOps<DBQuestQueue>()},
        {52, "DBUpgrade", TableKind::FromServer, tableOps<DBUpgrade>()},
        {53, "DBUpgradePrice", TableKind::FromServer, tableOps<DBUpgradePrice>()},
        {54, "DBPlayerUpgrade", TableKind::Player, tableOps<DBPlayerUpgrade>()},
        {55, "DBHeroPromo", TableKind::FromServer},
        {56, "DBHeroUpgrade", TableKind::FromServer, tableOps<DBHeroUpgrade>()},
        {57, "DBShopItem", TableKind::FromServer},
        {58, "DBShopCategory", TableKind::FromServer},
        {59, "DBMerchantShop", TableKind::FromServer},
        {60, "DBMerchantPrice", TableKind::FromServer},
        {61, "DBMediation", TableKind::FromServer, tableOps<DBMediation>()},
        {62, "DBPlayerLevel", TableKind::FromServer, tableOps<DBPlayerLevel>()},
        {63, "DBPerkChance", TableKind::FromServer, tableOps<DBPerkChance>()},
        {64, "DBBattlePassSeason", TableKind::FromServer},
        {65, "DBBattlePassTask", TableKind::FromServer},
        {66, "DBBattlePassReward", TableKind::FromServer},
        {67, "DBEvent", TableKind::FromServer},
        {68, "DBTower", TableKind::FromServer, tableOps<DBTower>()},
        {69, "DBLeaderBoardUser", TableKind::ShippedOnly},
        {70, "DBLeagueCycle", TableKind::FromServer},
        {71, "DBTreasure", TableKind::FromServer},
        {72, "DBSkin", TableKind::FromServer, tableOps<DBSkin>()},
        {73, "DbPurchaseReward", TableKind::FromServer},
        {74, "DBDailyGift", TableKind::FromServer},
        {75, "DBSeasonEventConfig", TableKind::FromServer},
        {76, "DBSeasonEventQuest", TableKind::FromServer},
        {77, "DBSeasonEventItem", TableKind::FromServer},
        {78, "DBSeasonEventReward", TableKind::FromServer},
        {79, "DBSeasonShopItem", TableKind::FromServer},
        {80, "DBSeasonSpinItem", TableKind::FromServer},
        {81, "DBSeasonSpinPrice", TableKind::FromServer},
        {82, "DBChallengePeriod", TableKind::FromServer},
        {83, "DBChallengePeriodReward", TableKind::FromServer},
        {84, "DBDailyQuest", TableKind::FromServer, tableOps<DBDailyQuest>()},
        {85, "DBWeeklyQuest", TableKind::FromServer, tableOps<DBWeeklyQuest>()},
        {86, "DBGameAchievement", TableKind::FromServer, tableOps<DBGameAchievement>()},
        {87, "DBGrowthFund", TableKind::FromServer},
        {88, "DBAdRewards", TableKind::FromServer, tableOps<DBAdRewards>()},
        {89, "DBPatrol", TableKind::ShippedOnly},
        {90, "DBFavour", TableKind::FromServer, tableOps<DBFavour>()},
        {91, "DBGraveyardReward", TableKind::FromServer},
        {92, "DBResearch", TableKind::FromServer},
        {93, "DBRelic", TableKind::FromServer, tableOps<DBRelic>()},
        {94, "DBTyrantDragon", TableKind::FromServer},
        {95, "DBTrait", TableKind::FromServer, tableOps<DBTrait>()},
        {96, "DBChallengeBalrog", TableKind::FromServer},
        {97, "DBChallengeBalrogBoost", TableKind::FromServer},
        {98, "DBChallengeBalrogBonus", TableKind::FromServer},
        {99, "DBMiniEventReward", TableKind::FromServer},
        {100, "DBMiniEventMonopolySpin", TableKind::FromServer},
        {101, "DBMiniEventWhackAMoleHole", TableKind::FromServer},
        {102, "DBAlchemyShop", TableKind::FromServer},
    };
    return tables;
}

const std::vector<std::string>& PlayerTablesInClearOrder() {
    static const std::vector<std::string> order = {
        "DBGameData",
        "DBPlayer",
        "DBPlayerHero",
        "DBPlayerShopItem",
        "DBPlayerOffer",
        "DBUpdateTask",
        "DBPlayerGiftCode",
        "DBPlayerStamina",
        "DBMail",
        "DBPlayerEquipmentItem",
        "DBPlayerEquipment",
        "DBPlayerUpgrade",
        "DBPlayerGloves",
    };
    return order;
}
