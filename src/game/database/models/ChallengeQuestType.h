// The task kinds of the beginner 7-day challenge, named by text in the challenge task rows.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

// Numbers the task kinds and ties each one to the text that names it, so that the two forms can be
// matched through the EnumNames table.
enum class ChallengeQuestType : int32_t {
    // Numbering starts at 1, so a value-initialised ChallengeQuestType, such as a fresh
    // Challenge7DaysModel::quest_type, holds 0 and equals none of the members.
    LOGIN = 1,
    CLEAR_CHAPTER = 2,
    ENHANCE_ATK = 3,
    ENHANCE_HP = 4,
    ENHANCE_HP_RECOVERY = 5,
    ENHANCE_ASPD = 6,
    ENHANCE_CRITICAL_HIT_CHANCE = 7,
    ENHANCE_CRITICAL_HIT_DAMAGE = 8,
    SUMMON_GEAR = 9,
    SUMMON_SKILL = 10,
    SUMMON_PET = 11,
    WATCH_ADS = 12,
    RECEIVE_FAVOUR = 13,
    CLEAR_BOSS_RAID = 14,
    CLEAR_GOLD_RUSH = 15,
};

template <>
struct EnumNames<ChallengeQuestType> {
    // One entry for each of the 15 members, with the text spelled exactly like the member. The
    // compiler does not tie this array to the enum, so a new kind needs its own entry here.
    static constexpr EnumName<ChallengeQuestType> entries[] = {
        {ChallengeQuestType::LOGIN, "LOGIN"},
        {ChallengeQuestType::CLEAR_CHAPTER, "CLEAR_CHAPTER"},
        {ChallengeQuestType::ENHANCE_ATK, "ENHANCE_ATK"},
        {ChallengeQuestType::ENHANCE_HP, "ENHANCE_HP"},
        {ChallengeQuestType::ENHANCE_HP_RECOVERY, "ENHANCE_HP_RECOVERY"},
        {ChallengeQuestType::ENHANCE_ASPD, "ENHANCE_ASPD"},
        {ChallengeQuestType::ENHANCE_CRITICAL_HIT_CHANCE, "ENHANCE_CRITICAL_HIT_CHANCE"},
        {ChallengeQuestType::ENHANCE_CRITICAL_HIT_DAMAGE, "ENHANCE_CRITICAL_HIT_DAMAGE"},
        {ChallengeQuestType::SUMMON_GEAR, "SUMMON_GEAR"},
        {ChallengeQuestType::SUMMON_SKILL, "SUMMON_SKILL"},
        {ChallengeQuestType::SUMMON_PET, "SUMMON_PET"},
        {ChallengeQuestType::WATCH_ADS, "WATCH_ADS"},
        {ChallengeQuestType::RECEIVE_FAVOUR, "RECEIVE_FAVOUR"},
        {ChallengeQuestType::CLEAR_BOSS_RAID, "CLEAR_BOSS_RAID"},
        {ChallengeQuestType::CLEAR_GOLD_RUSH, "CLEAR_GOLD_RUSH"},
    };
};
