// The table lists of the configuration update with their row types, and the reading of their files.
#include "ConfigFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace gameserver {
namespace {

// Every table list of the configuration update, with the row type its file is named after.
constexpr std::pair<std::string_view, std::string_view> kTables[] = {
    {"hero", "DBHeroConfig"},
    {"weapon", "DBWeaponConfig"},
    {"hero_skills", "DBHeroSkill"},
    {"chests", "DBChestConfig"},
    {"common", "DBGameConfig"},
    {"error_codes", "DBErrorCode"},
    {"tutorial", "DBTutorial"},
    {"tutorial_action", "DBTutorialAction"},
    {"languages", "DBGameLanguage"},
    {"watch_ad_rewards", "DBWatchAdReward"},
    {"stamina", "DBStaminaConfig"},
    {"world", "DBWorldConfig"},
    {"chapter", "DBChapter"},
    {"dungeon", "DBDungeon"},
    {"goldrush", "DBGoldRush"},
    {"bossraid", "DBBossRaid"},
    {"fallen_warrior", "DBFallenWarrior"},
    {"fallen_warrior_boost", "DBFallenWarriorBoost"},
    {"summon", "DBSummon"},
    {"challenge_mode", "DBChallengeMode"},
    {"rooms", "DBRoom"},
    {"gacha_box", "DBGachaBox"},
    {"achievement", "DBAchievement"},
    {"enemy", "DBEnemy"},
    {"adboost", "DBAdBoost"},
    {"enemy_weapon", "DBEnemyWeapon"},
    {"perk", "DBPerk"},
    {"pet", "DBPet"},
    {"skill", "DBSkill"},
    {"mastery", "DBMastery"},
    {"quest_queue", "DBQuestQueue"},
    {"level_ingame", "DBLevelInGame"},
    {"equipment", "DBEquipment"},
    {"equipment_stat", "DBEquipmentStat"},
    {"equipment_upgrade", "DBEquipmentUpgrade"},
    {"gloves", "DBGloves"},
    {"gloves_upgrade", "DBGlovesUpgrade"},
    {"upgrade", "DBUpgrade"},
    {"upgrade_price", "DBUpgradePrice"},
    {"hero_promos", "DBHeroPromo"},
    {"hero_upgrade", "DBHeroUpgrade"},
    {"shop_item", "DBShopItem"},
    {"shop_categories", "DBShopCategory"},
    {"merchant_shops", "DBMerchantShop"},
    {"merchant_prices", "DBMerchantPrice"},
    {"mediations", "DBMediation"},
    {"player_level", "DBPlayerLevel"},
    {"perk_chances", "DBPerkChance"},
    {"bp_seasons", "DBBattlePassSeason"},
    {"bp_tasks", "DBBattlePassTask"},
    {"bp_rewards", "DBBattlePassReward"},
    {"events", "DBEvent"},
    {"towers", "DBTower"},
    {"league_cycles", "DBLeagueCycle"},
    {"treasure", "DBTreasure"},
    {"skin", "DBSkin"},
    {"purchase_rewards", "DbPurchaseReward"},
    {"daily_reward", "DBDailyGift"},
    {"season_event_configs", "DBSeasonEventConfig"},
    {"season_event_quest", "DBSeasonEventQuest"},
    {"season_event_item", "DBSeasonEventItem"},
    {"season_check_in_rewards", "DBSeasonEventReward"},
    {"season_shop_items", "DBSeasonShopItem"},
    {"season_spin_item", "DBSeasonSpinItem"},
    {"season_spin_price", "DBSeasonSpinPrice"},
    {"challenge_period", "DBChallengePeriod"},
    {"challenge_period_reward", "DBChallengePeriodReward"},
    {"daily_quest", "DBDailyQuest"},
    {"weekly_quest", "DBWeeklyQuest"},
    {"game_achievement", "DBGameAchievement"},
    {"growth_fund", "DBGrowthFund"},
    {"ad_rewards", "DBAdRewards"},
    {"favour", "DBFavour"},
    {"graveyard_reward", "DBGraveyardReward"},
    {"research", "DBResearch"},
    {"relic", "DBRelic"},
    {"tyrant_dragon", "DBTyrantDragon"},
    {"trait", "DBTrait"},
    {"challenge_balrog", "DBChallengeBalrog"},
    {"challenge_balrog_boost", "DBChallengeBalrogBoost"},
    {"challenge_balrog_bonus", "DBChallengeBalrogBonus"},
    {"mini_event_reward", "DBMiniEventReward"},
    {"mini_event_monopoly_spin", "DBMiniEventMonopolySpin"},
    {"mini_event_whackamole_hole", "DBMiniEventWhackAMoleHole"},
    {"alchemy_shop", "DBAlchemyShop"},
};

}  // namespace

// Names are compared exactly, so "hero_promos" gives "DBHeroPromo" while "Hero" gives none. The
// returned view points at a string literal and stays valid for the whole run. tableRows depends on
// the empty result: a version row whose name is not in the table stops there, and its name never
// becomes part of a file path.
std::optional<std::string_view> configRowType(std::string_view listName) {
    // The first match wins, so a second entry with the same list name would have no effect.
    for (const auto& [name, rowType] : kTables) {
        if (name == listName) return rowType;
    }
    return std::nullopt;
}

// The file is read again on every call and nothing is cached, so a changed file shows in the next
// reply. An empty array counts as success and comes back as a list without rows, unlike the empty
// result for a failure, on which versionRows returns no versions and tableRows leaves the table
// out.
std::optional<OrderedJson> readConfigFile(const std::string& assetsDir, std::string_view rowType) {
    // Without this check the path would become the relative "db/..." and be looked up in the
    // working directory.
    if (assetsDir.empty()) return std::nullopt;
    // With "assets" and "DBHeroConfig" the path is assets/db/DBHeroConfig.json. Binary mode hands
    // the bytes to the parser without line-end translation.
    std::ifstream file(std::filesystem::path(assetsDir) / "db" / (std::string(rowType) + ".json"),
                       std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file inserts nothing here and leaves an empty text, which the parser below rejects
    // like any other malformed input.
    text << file.rdbuf();
    // The last argument turns exceptions off: malformed JSON yields a discarded value, which has
    // to be tested before the rows are used.
    OrderedJson rows = OrderedJson::parse(std::move(text).str(), nullptr, false);
    // Only the outer array is checked. Whether each row fits its type is left to the callers:
    // versionRows skips single rows that do not read, tableRows drops the whole table.
    if (rows.is_discarded() || !rows.is_array()) return std::nullopt;
    return rows;
}

}  // namespace gameserver
