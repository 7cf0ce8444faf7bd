// The goals of the steps of the main quest line.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

// Lists the goals a main quest step can have and pairs each one with its text name. Quest rows
// hold the goal as text in DBQuestQueue::quest_type, while the player's QuestQueueData holds the
// enum value, so the name table below links the two forms. A new goal needs both an enumerator and
// an entry.
enum class QuestQueueType : int32_t {
    // Zero means no goal, yet a fresh QuestQueueData starts at DefeatEnemy, not here.
    None = 0,
    DefeatEnemy = 1,
    EnhanceATK = 2,
    EnhanceHP = 3,
    EnhanceASPD = 4,
    EnhanceCriticalHitChance = 5,
    EnhanceCriticalHitDamage = 6,
    EnhanceHPReco = 7,
    EnhanceDoubleShot = 8,
    EnhanceTripleShot = 9,
    EnhanceHeroLevel = 10,
    TryNormal = 11,
    SummonGear = 12,
    SummonSkill = 13,
    SummonPet = 14,
    ClearBossRaid = 15,
    ClearGoldRush = 16,
    ClearChapter = 17,
    ClearFallenWarrior = 18,
    MineTotalGraves = 19,
    ResearchUpgrade = 20,
    TryTyrantDragon = 21,
};

// The compiler does not notice an enumerator that lacks an entry, so keep the two lists in step by
// hand. The spelling has to match the text in the quest rows.
template <>
struct EnumNames<QuestQueueType> {
    static constexpr EnumName<QuestQueueType> entries[] = {
        {QuestQueueType::None, "None"},
        {QuestQueueType::DefeatEnemy, "DefeatEnemy"},
        {QuestQueueType::EnhanceATK, "EnhanceATK"},
        {QuestQueueType::EnhanceHP, "EnhanceHP"},
        {QuestQueueType::EnhanceASPD, "EnhanceASPD"},
        {QuestQueueType::EnhanceCriticalHitChance, "EnhanceCriticalHitChance"},
        {QuestQueueType::EnhanceCriticalHitDamage, "EnhanceCriticalHitDamage"},
        {QuestQueueType::EnhanceHPReco, "EnhanceHPReco"},
        {QuestQueueType::EnhanceDoubleShot, "EnhanceDoubleShot"},
        {QuestQueueType::EnhanceTripleShot, "EnhanceTripleShot"},
        {QuestQueueType::EnhanceHeroLevel, "EnhanceHeroLevel"},
        {QuestQueueType::TryNormal, "TryNormal"},
        {QuestQueueType::SummonGear, "SummonGear"},
        {QuestQueueType::SummonSkill, "SummonSkill"},
        {QuestQueueType::SummonPet, "SummonPet"},
        {QuestQueueType::ClearBossRaid, "ClearBossRaid"},
        {QuestQueueType::ClearGoldRush, "ClearGoldRush"},
        {QuestQueueType::ClearChapter, "ClearChapter"},
        {QuestQueueType::ClearFallenWarrior, "ClearFallenWarrior"},
        {QuestQueueType::MineTotalGraves, "MineTotalGraves"},
        {QuestQueueType::ResearchUpgrade, "ResearchUpgrade"},
        {QuestQueueType::TryTyrantDragon, "TryTyrantDragon"},
    };
};
