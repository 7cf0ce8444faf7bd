// The kinds that mini-event configuration rows name by text: dice-board squares and whack-a-mole moles.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

// Two int32_t enums, each with a constexpr EnumNames table that pairs every enumerator with its
// own name as text. Table and enum are separate lists, so a new enumerator needs its entry added
// by hand.
enum class MonopolySlotType : int32_t {
    None = 0,
    Start = 1,
    Reward = 2,
    Special = 3,
    Lucky = 4,
    Jackpot = 5
};

// Numbers do not carry over between the two enums: Special is 4 here but 3 in MonopolySlotType.
enum class MoleHoleType : int32_t { Normal = 0, Boom = 1, Hat = 2, Gold = 3, Special = 4 };

template <>
struct EnumNames<MonopolySlotType> {
    static constexpr EnumName<MonopolySlotType> entries[] = {
        {MonopolySlotType::None, "None"},     {MonopolySlotType::Start, "Start"},
        {MonopolySlotType::Reward, "Reward"}, {MonopolySlotType::Special, "Special"},
        {MonopolySlotType::Lucky, "Lucky"},   {MonopolySlotType::Jackpot, "Jackpot"},
    };
};

template <>
struct EnumNames<MoleHoleType> {
    static constexpr EnumName<MoleHoleType> entries[] = {
        {MoleHoleType::Normal, "Normal"}, {MoleHoleType::Boom, "Boom"},       {MoleHoleType::Hat, "Hat"},
        {MoleHoleType::Gold, "Gold"},     {MoleHoleType::Special, "Special"},
    };
};
