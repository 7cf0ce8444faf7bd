// One trait as the trait screens and rules see it, and the trait ranks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/EnumNames.h"
#include "game/database/RecordFields.h"
#include "game/database/records/HeroMainStat.h"

// The number orders the ranks; the member name is the text shown.
enum class ItemRank : int32_t { F = 0, E = 1, D = 2, C = 3, B = 4, A = 5, S = 6, SS = 7, SSS = 8 };

template <>
struct EnumNames<ItemRank> {
    static constexpr EnumName<ItemRank> entries[] = {
        {ItemRank::F, "F"}, {ItemRank::E, "E"},   {ItemRank::D, "D"},
        {ItemRank::C, "C"}, {ItemRank::B, "B"},   {ItemRank::A, "A"},
        {ItemRank::S, "S"}, {ItemRank::SS, "SS"}, {ItemRank::SSS, "SSS"},
    };
};

struct TraitModel {
    std::optional<std::string> namecode;
    HeroMainStat type = HeroMainStat::ATK;
    ItemRank rank = ItemRank::F;
    float value = 0;  // a fraction: 0.05 shows as 5%

    bool operator==(const TraitModel&) const = default;

    static const RecordFields<TraitModel>& fields();
};
