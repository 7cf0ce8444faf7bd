// The categories that key localised texts (the members the game uses so far).
#pragma once

#include <cstdint>

#include "game/database/EnumNames.h"

enum class LanguageCategory : int32_t {
    Default = 0,
    Equipment = 8,
    Pet = 11,
    Skill = 12,
    GameFeatures = 18,
    Currency = 19,
};

template <>
struct EnumNames<LanguageCategory> {
    static constexpr EnumName<LanguageCategory> entries[] = {
        {LanguageCategory::Default, "Default"},
        {LanguageCategory::Equipment, "Equipment"},
        {LanguageCategory::Pet, "Pet"},
        {LanguageCategory::Skill, "Skill"},
        {LanguageCategory::GameFeatures, "GameFeatures"},
        {LanguageCategory::Currency, "Currency"},
    };
};
