// The relic slots of a relic loadout.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

// Seven relic slots numbered 0 to 6 without gaps, with an EnumNames table that spells each one as
// its enumerator; a slot added to the enum needs an entry there too.
enum class RelicClass : int32_t {
    Mask = 0,
    Fossil = 1,
    Treasure = 2,
    Book = 3,
    Statue = 4,
    Necklace = 5,
    Core = 6,
};

template <>
struct EnumNames<RelicClass> {
    static constexpr EnumName<RelicClass> entries[] = {
        {RelicClass::Mask, "Mask"}, {RelicClass::Fossil, "Fossil"}, {RelicClass::Treasure, "Treasure"},
        {RelicClass::Book, "Book"}, {RelicClass::Statue, "Statue"}, {RelicClass::Necklace, "Necklace"},
        {RelicClass::Core, "Core"},
    };
};
