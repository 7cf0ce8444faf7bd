// The table set in creation order. A table gets its record type here, in its own slot, when it is built.
#include "game/database/DBTables.h"

#include "game/database/records/AdTables.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBConfigVersion.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBFavour.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameConfig.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/LookupTables.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/MiniEventTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/ProgressionTables.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SideModeTables.h"
#include "game/database/records/SkillTables.h"
#include "game/database/records/TutorialTables.h"

// Instantiated in the TableOps*.cpp files.
TABLE_OPS_EXTERN(DBChestConfig)
TABLE_OPS_EXTERN(DBSummon)
TABLE_OPS_EXTERN(DBHeroPromo)
TABLE_OPS_EXTERN(DBShopItem)
TABLE_OPS_EXTERN(DBShopCategory)
TABLE_OPS_EXTERN(DBMerchantShop)
TABLE_OPS_EXTERN(DBMerchantPrice)
TABLE_OPS_EXTERN(DbPurchaseReward)
TABLE_OPS_EXTERN(DBSeasonShopItem)
TABLE_OPS_EXTERN(DBAlchemyShop)
TABLE_OPS_EXTERN(DBGoldRush)
TABLE_OPS_EXTERN(DBBossRaid)
TABLE_OPS_EXTERN(DBFallenWarrior)
TABLE_OPS_EXTERN(DBFallenWarriorBoost)
TABLE_OPS_EXTERN(DBEvent)
TABLE_OPS_EXTERN(DBTyrantDragon)
TABLE_OPS_EXTERN(DBChallengeBalrog)
TABLE_OPS_EXTERN(DBChallengeBalrogBoost)
TABLE_OPS_EXTERN(DBChallengeBalrogBonus)
TABLE_OPS_EXTERN(DBEquipment)
TABLE_OPS_EXTERN(DBEquipmentStat)
TABLE_OPS_EXTERN(DBEquipmentUpgrade)
TABLE_OPS_EXTERN(DBGloves)
TABLE_OPS_EXTERN(DBGlovesUpgrade)
TABLE_OPS_EXTERN(DBChallengeMode)
TABLE_OPS_EXTERN(DBTutorial)
TABLE_OPS_EXTERN(DBTutorialAction)
TABLE_OPS_EXTERN(DBAchievement)
TABLE_OPS_EXTERN(DBChallengePeriod)
TABLE_OPS_EXTERN(DBChallengePeriodReward)
TABLE_OPS_EXTERN(DBErrorCode)
TABLE_OPS_EXTERN(DBGameLanguage)
TABLE_OPS_EXTERN(DBMail)
TABLE_OPS_EXTERN(DBBattlePassSeason)
TABLE_OPS_EXTERN(DBBattlePassTask)
TABLE_OPS_EXTERN(DBBattlePassReward)
TABLE_OPS_EXTERN(DBLeaderBoardUser)
TABLE_OPS_EXTERN(DBLeagueCycle)
TABLE_OPS_EXTERN(DBTreasure)
TABLE_OPS_EXTERN(DBDailyGift)
TABLE_OPS_EXTERN(DBSeasonEventConfig)
TABLE_OPS_EXTERN(DBSeasonEventQuest)
TABLE_OPS_EXTERN(DBSeasonEventItem)
TABLE_OPS_EXTERN(DBSeasonEventReward)
TABLE_OPS_EXTERN(DBSeasonSpinItem)
TABLE_OPS_EXTERN(DBSeasonSpinPrice)
TABLE_OPS_EXTERN(DBGrowthFund)
TABLE_OPS_EXTERN(DBPatrol)
TABLE_OPS_EXTERN(DBGraveyardReward)
TABLE_OPS_EXTERN(DBResearch)
TABLE_OPS_EXTERN(DBMiniEventReward)
TABLE_OPS_EXTERN(DBMiniEventMonopolySpin)
TABLE_OPS_EXTERN(DBMiniEventWhackAMoleHole)
TABLE_OPS_EXTERN(DBConfigVersion)
TABLE_OPS_EXTERN(DBGameData)
TABLE_OPS_EXTERN(DBWeaponConfig)
TABLE_OPS_EXTERN(DBHeroConfig)
TABLE_OPS_EXTERN(DBHeroSkill)
TABLE_OPS_EXTERN(DBMissionConfig)
TABLE_OPS_EXTERN(DBEnemy)
TABLE_OPS_EXTERN(DBPlayerShopItem)
TABLE_OPS_EXTERN(DBGameConfig)
TABLE_OPS_EXTERN(DBPlayerOffer)
TABLE_OPS_EXTERN(DBPlayer)
TABLE_OPS_EXTERN(DBPlayerHero)
TABLE_OPS_EXTERN(DBLevelInGame)
TABLE_OPS_EXTERN(DBWatchAdReward)
TABLE_OPS_EXTERN(DBStaminaConfig)
TABLE_OPS_EXTERN(DBPlayerStamina)
TABLE_OPS_EXTERN(DBUpdateTask)
TABLE_OPS_EXTERN(DBPlayerGiftCode)
TABLE_OPS_EXTERN(DBWorldConfig)
TABLE_OPS_EXTERN(DBRoom)
TABLE_OPS_EXTERN(DBGachaBox)
TABLE_OPS_EXTERN(DBAdBoost)
TABLE_OPS_EXTERN(DBEnemyWeapon)
TABLE_OPS_EXTERN(DBPerk)
TABLE_OPS_EXTERN(DBPet)
TABLE_OPS_EXTERN(DBSkill)
TABLE_OPS_EXTERN(DBMastery)
TABLE_OPS_EXTERN(DBChapter)
TABLE_OPS_EXTERN(DBDungeon)
TABLE_OPS_EXTERN(DBPlayerEquipmentItem)
TABLE_OPS_EXTERN(DBPlayerEquipment)
TABLE_OPS_EXTERN(DBPlayerGloves)
TABLE_OPS_EXTERN(DBQuestQueue)
TABLE_OPS_EXTERN(DBUpgrade)
TABLE_OPS_EXTERN(DBUpgradePrice)
TABLE_OPS_EXTERN(DBPlayerUpgrade)
TABLE_OPS_EXTERN(DBHeroUpgrade)
TABLE_OPS_EXTERN(DBMediation)
TABLE_OPS_EXTERN(DBPlayerLevel)
TABLE_OPS_EXTERN(DBPerkChance)
TABLE_OPS_EXTERN(DBTower)
TABLE_OPS_EXTERN(DBSkin)
TABLE_OPS_EXTERN(DBDailyQuest)
TABLE_OPS_EXTERN(DBWeeklyQuest)
TABLE_OPS_EXTERN(DBGameAchievement)
TABLE_OPS_EXTERN(DBAdRewards)
TABLE_OPS_EXTERN(DBFavour)
TABLE_OPS_EXTERN(DBRelic)
TABLE_OPS_EXTERN(DBTrait)

const std::vector<TableEntry>& AllTables() {
    // Built on the first call and kept until the program ends; C++ makes this initialisation
    // happen once even if threads race for it. The numbers are written by hand and follow the
    // position, so the entry at index i has number i + 1: index 5 holds 6, DBMissionConfig. Insert
    // a table in the middle and every later number has to move. The name string and the type given
    // to tableOps are separate, and the compiler does not check that they agree. Spelling counts
    // where names are compared: entry 73 is DbPurchaseReward, with a small b.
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
        {10, "DBChestConfig", TableKind::FromServer, tableOps<DBChestConfig>()},
        {11, "DBErrorCode", TableKind::ShippedOnly, tableOps<DBErrorCode>()},
        {12, "DBPlayerOffer", TableKind::Player, tableOps<DBPlayerOffer>()},
        {13, "DBPlayer", TableKind::Player, tableOps<DBPlayer>()},
        {14, "DBPlayerHero", TableKind::Player, tableOps<DBPlayerHero>()},
        {15, "DBLevelInGame", TableKind::FromServer, tableOps<DBLevelInGame>()},
        {16, "DBChallengeMode", TableKind::FromServer, tableOps<DBChallengeMode>()},
        {17, "DBTutorial", TableKind::FromServer, tableOps<DBTutorial>()},
        {18, "DBTutorialAction", TableKind::FromServer, tableOps<DBTutorialAction>()},
        {19, "DBGameLanguage", TableKind::ShippedOnly, tableOps<DBGameLanguage>()},
        {20, "DBWatchAdReward", TableKind::FromServer, tableOps<DBWatchAdReward>()},
        {21, "DBStaminaConfig", TableKind::FromServer, tableOps<DBStaminaConfig>()},
        {22, "DBPlayerStamina", TableKind::Player, tableOps<DBPlayerStamina>()},
        {23, "DBUpdateTask", TableKind::Player, tableOps<DBUpdateTask>()},
        {24, "DBPlayerGiftCode", TableKind::Player, tableOps<DBPlayerGiftCode>()},
        {25, "DBMail", TableKind::Player, tableOps<DBMail>()},
        {26, "DBWorldConfig", TableKind::FromServer, tableOps<DBWorldConfig>()},
        {27, "DBRoom", TableKind::FromServer, tableOps<DBRoom>()},
        {28, "DBGachaBox", TableKind::FromServer, tableOps<DBGachaBox>()},
        {29, "DBAchievement", TableKind::FromServer, tableOps<DBAchievement>()},
        {30, "DBAdBoost", TableKind::FromServer, tableOps<DBAdBoost>()},
        {31, "DBEnemyWeapon", TableKind::FromServer, tableOps<DBEnemyWeapon>()},
        {32, "DBPerk", TableKind::FromServer, tableOps<DBPerk>()},
        {33, "DBPet", TableKind::FromServer, tableOps<DBPet>()},
        {34, "DBSkill", TableKind::FromServer, tableOps<DBSkill>()},
        {35, "DBMastery", TableKind::FromServer, tableOps<DBMastery>()},
        {36, "DBChapter", TableKind::FromServer, tableOps<DBChapter>()},
        {37, "DBDungeon", TableKind::FromServer, tableOps<DBDungeon>()},
        {38, "DBGoldRush", TableKind::FromServer, tableOps<DBGoldRush>()},
        {39, "DBBossRaid", TableKind::FromServer, tableOps<DBBossRaid>()},
        {40, "DBFallenWarrior", TableKind::FromServer, tableOps<DBFallenWarrior>()},
        {41, "DBFallenWarriorBoost", TableKind::FromServer, tableOps<DBFallenWarriorBoost>()},
        {42, "DBEquipment", TableKind::FromServer, tableOps<DBEquipment>()},
        {43, "DBEquipmentStat", TableKind::FromServer, tableOps<DBEquipmentStat>()},
        {44, "DBEquipmentUpgrade", TableKind::FromServer, tableOps<DBEquipmentUpgrade>()},
        {45, "DBPlayerEquipmentItem", TableKind::Player, tableOps<DBPlayerEquipmentItem>()},
        {46, "DBPlayerEquipment", TableKind::Player, tableOps<DBPlayerEquipment>()},
        {47, "DBGloves", TableKind::FromServer, tableOps<DBGloves>()},
        {48, "DBGlovesUpgrade", TableKind::FromServer, tableOps<DBGlovesUpgrade>()},
        {49, "DBPlayerGloves", TableKind::Player, tableOps<DBPlayerGloves>()},
        {50, "DBSummon", TableKind::FromServer, tableOps<DBSummon>()},
        {51, "DBQuestQueue", TableKind::FromServer, tableOps<DBQuestQueue>()},
        {52, "DBUpgrade", TableKind::FromServer, tableOps<DBUpgrade>()},
        {53, "DBUpgradePrice", TableKind::FromServer, tableOps<DBUpgradePrice>()},
        {54, "DBPlayerUpgrade", TableKind::Player, tableOps<DBPlayerUpgrade>()},
        {55, "DBHeroPromo", TableKind::FromServer, tableOps<DBHeroPromo>()},
        {56, "DBHeroUpgrade", TableKind::FromServer, tableOps<DBHeroUpgrade>()},
        {57, "DBShopItem", TableKind::FromServer, tableOps<DBShopItem>()},
        {58, "DBShopCategory", TableKind::FromServer, tableOps<DBShopCategory>()},
        {59, "DBMerchantShop", TableKind::FromServer, tableOps<DBMerchantShop>()},
        {60, "DBMerchantPrice", TableKind::FromServer, tableOps<DBMerchantPrice>()},
        {61, "DBMediation", TableKind::FromServer, tableOps<DBMediation>()},
        {62, "DBPlayerLevel", TableKind::FromServer, tableOps<DBPlayerLevel>()},
        {63, "DBPerkChance", TableKind::FromServer, tableOps<DBPerkChance>()},
        {64, "DBBattlePassSeason", TableKind::FromServer, tableOps<DBBattlePassSeason>()},
        {65, "DBBattlePassTask", TableKind::FromServer, tableOps<DBBattlePassTask>()},
        {66, "DBBattlePassReward", TableKind::FromServer, tableOps<DBBattlePassReward>()},
        {67, "DBEvent", TableKind::FromServer, tableOps<DBEvent>()},
        {68, "DBTower", TableKind::FromServer, tableOps<DBTower>()},
        {69, "DBLeaderBoardUser", TableKind::ShippedOnly, tableOps<DBLeaderBoardUser>()},
        {70, "DBLeagueCycle", TableKind::FromServer, tableOps<DBLeagueCycle>()},
        {71, "DBTreasure", TableKind::FromServer, tableOps<DBTreasure>()},
        {72, "DBSkin", TableKind::FromServer, tableOps<DBSkin>()},
        {73, "DbPurchaseReward", TableKind::FromServer, tableOps<DbPurchaseReward>()},
        {74, "DBDailyGift", TableKind::FromServer, tableOps<DBDailyGift>()},
        {75, "DBSeasonEventConfig", TableKind::FromServer, tableOps<DBSeasonEventConfig>()},
        {76, "DBSeasonEventQuest", TableKind::FromServer, tableOps<DBSeasonEventQuest>()},
        {77, "DBSeasonEventItem", TableKind::FromServer, tableOps<DBSeasonEventItem>()},
        {78, "DBSeasonEventReward", TableKind::FromServer, tableOps<DBSeasonEventReward>()},
        {79, "DBSeasonShopItem", TableKind::FromServer, tableOps<DBSeasonShopItem>()},
        {80, "DBSeasonSpinItem", TableKind::FromServer, tableOps<DBSeasonSpinItem>()},
        {81, "DBSeasonSpinPrice", TableKind::FromServer, tableOps<DBSeasonSpinPrice>()},
        {82, "DBChallengePeriod", TableKind::FromServer, tableOps<DBChallengePeriod>()},
        {83, "DBChallengePeriodReward", TableKind::FromServer, tableOps<DBChallengePeriodReward>()},
        {84, "DBDailyQuest", TableKind::FromServer, tableOps<DBDailyQuest>()},
        {85, "DBWeeklyQuest", TableKind::FromServer, tableOps<DBWeeklyQuest>()},
        {86, "DBGameAchievement", TableKind::FromServer, tableOps<DBGameAchievement>()},
        {87, "DBGrowthFund", TableKind::FromServer, tableOps<DBGrowthFund>()},
        {88, "DBAdRewards", TableKind::FromServer, tableOps<DBAdRewards>()},
        {89, "DBPatrol", TableKind::ShippedOnly, tableOps<DBPatrol>()},
        {90, "DBFavour", TableKind::FromServer, tableOps<DBFavour>()},
        {91, "DBGraveyardReward", TableKind::FromServer, tableOps<DBGraveyardReward>()},
        {92, "DBResearch", TableKind::FromServer, tableOps<DBResearch>()},
        {93, "DBRelic", TableKind::FromServer, tableOps<DBRelic>()},
        {94, "DBTyrantDragon", TableKind::FromServer, tableOps<DBTyrantDragon>()},
        {95, "DBTrait", TableKind::FromServer, tableOps<DBTrait>()},
        {96, "DBChallengeBalrog", TableKind::FromServer, tableOps<DBChallengeBalrog>()},
        {97, "DBChallengeBalrogBoost", TableKind::FromServer, tableOps<DBChallengeBalrogBoost>()},
        {98, "DBChallengeBalrogBonus", TableKind::FromServer, tableOps<DBChallengeBalrogBonus>()},
        {99, "DBMiniEventReward", TableKind::FromServer, tableOps<DBMiniEventReward>()},
        {100, "DBMiniEventMonopolySpin", TableKind::FromServer, tableOps<DBMiniEventMonopolySpin>()},
        {101, "DBMiniEventWhackAMoleHole", TableKind::FromServer, tableOps<DBMiniEventWhackAMoleHole>()},
        {102, "DBAlchemyShop", TableKind::FromServer, tableOps<DBAlchemyShop>()},
    };
    // Callers share this one list, so references and pointers to its entries stay valid while the
    // program runs. The ops pointers are equally lasting, since tableOps returns the address of a
    // static TableOps for each type. To add a table, include its record header, add a
    // TABLE_OPS_EXTERN line above and an entry in the list, and put TABLE_OPS_DEFINE for the type
    // in exactly one source file. Without the define the link fails on tableOps; without the
    // extern line the heavy templates are instantiated here as well.
    return tables;
}

// Names the same 13 tables that AllTables marks TableKind::Player, but as a separate list of
// strings that nothing here compares with it. A new player table must therefore be entered in both
// places: with the kind alone, it would be missing from the order given to the clearing, and one
// player's rows could remain for the next. Go by the kind and not by the name when deciding what
// belongs here: DBPlayerLevel is FromServer configuration and stays out, while DBMail and
// DBUpdateTask hold player rows and are in.
const std::vector<std::string>& PlayerTablesInClearOrder() {
    // This order is not the creation order and cannot be derived from the table numbers. DBPlayer,
    // number 13, comes second, ahead of DBPlayerShopItem, number 8; DBPlayerUpgrade, number 54,
    // comes before DBPlayerGloves, number 49. Each name appears once and must match the table's
    // name exactly, because a misspelt string still compiles.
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
    // The list is shared and const; a caller that wants another order or a subset has to copy it
    // first.
    return order;
}
