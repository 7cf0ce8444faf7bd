// The lifetime achievement counters that game events feed.
#pragma once

#include <cstdint>

#include "game/database/EnumNames.h"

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
    // Once the daily missions are unlocked: adds to the counter (held within the int range) and hands the
    // game data back to the cache. The home screen's badge refresh joins when the home screen exists.
    static void RecordAddGameAchievement(GameAchievementVariable variable, int32_t addPoint);
    // Once the daily missions are unlocked: sets the counter to `point`, re-caches the game data and
    // refreshes the home screen's notices.
    static void RecordSetGameAchievement(GameAchievementVariable variable, int32_t point);
    // Once the daily missions are unlocked: raises the equipment-level counter to `level` (it reads 1 when
    // never counted), re-caches the game data and refreshes the home screen's notices.
    static void RecordLevelEquipment(int32_t level);
};
