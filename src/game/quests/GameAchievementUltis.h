// The lifetime achievement counters that game events feed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelperQuests.h"

enum class GameAchievementVariable : int32_t {
    Login = 0,
    MergeEquipment = 1,
    KillEnemy = 2,
    PlayMainChapter = 3,
    SpentRuby = 4,
    EquipmentLevel = 5,
    ClaimPatrolGold = 6,
    AccLevel = 7,
    BuyStaminaByRuby = 8,
    UpgradeTalent = 9,
    PurchaseShop = 10,
    PlayChallengeMode = 11,
    KillBoss = 12,
    OpenChest = 13,
};

template <>
struct EnumNames<GameAchievementVariable> {
    static constexpr EnumName<GameAchievementVariable> entries[] = {
        {GameAchievementVariable::Login, "Login"},
        {GameAchievementVariable::MergeEquipment, "MergeEquipment"},
        {GameAchievementVariable::KillEnemy, "KillEnemy"},
        {GameAchievementVariable::PlayMainChapter, "PlayMainChapter"},
        {GameAchievementVariable::SpentRuby, "SpentRuby"},
        {GameAchievementVariable::EquipmentLevel, "EquipmentLevel"},
        {GameAchievementVariable::ClaimPatrolGold, "ClaimPatrolGold"},
        {GameAchievementVariable::AccLevel, "AccLevel"},
        {GameAchievementVariable::BuyStaminaByRuby, "BuyStaminaByRuby"},
        {GameAchievementVariable::UpgradeTalent, "UpgradeTalent"},
        {GameAchievementVariable::PurchaseShop, "PurchaseShop"},
        {GameAchievementVariable::PlayChallengeMode, "PlayChallengeMode"},
        {GameAchievementVariable::KillBoss, "KillBoss"},
        {GameAchievementVariable::OpenChest, "OpenChest"},
    };
};

class GameAchievementUltis {
public:
    // The user-data entry of the first day of the login count (nothing writes it).
    static constexpr const char* game_achivement_active = DBHelper::GAME_ACHIVEMENT_ACTIVE;

    // Each does nothing (or answers 0) until the daily missions are unlocked; each change saves the cached
    // game data (not forced) and refreshes the home quest button. Counters are never reset.
    //
    // Adds `addPoint` to the counter, held within the int range; by enumerator or by the counter's name.
    static void RecordAddGameAchievement(GameAchievementVariable variable, int32_t addPoint);
    static void RecordAddGameAchievement(const std::string& variable, int32_t addPoint);
    // Sets the counter to `point`, also below its value.
    static void RecordSetGameAchievement(GameAchievementVariable variable, int32_t point);
    static void RecordSetGameAchievement(const std::string& variable, int32_t point);
    // Raises EquipmentLevel (1 while never counted) to `level`; never lowers it.
    static void RecordLevelEquipment(int32_t level);
    // Raises AccLevel to the player's level.
    static void RecordAccLevel();
    // Marks today's index of the login count and sets Login to the number of days marked.
    static void RecordLoginGameAchievement();
    // Whole local days from the start day to today, plus 1.
    static int32_t GetCurrentLoginGameAchievement();
    // The stored start day of the login count; today when none reads back.
    static engine::DateTime GetActiveDay();
    // "achievement_add_score" for points just added, with the counter of the cached record.
    static void LogTrackAddScore(GameAchievementVariable variable, int32_t score);
};
