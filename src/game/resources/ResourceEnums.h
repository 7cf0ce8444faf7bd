// Enumerations whose member names are parts of resource paths: pets, mastery boosts and lingering damage
// effects. Values run from 0 in declaration order.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

// Defines pets, mastery boosts and damage effects as enumerations, with a name table beside each.
// A value passed to a loader as a NamePart goes through EnumToString and becomes text in a
// resource path: PetNameCode::red_cat contributes "red_cat". Enumeration and table are separate
// lists, so a new member has to be added to both. The strings are matched against stored resource
// names, so respelling one changes which resource is asked for.
enum class PetNameCode : int32_t {
    None,
    white_chicken,
    green_chicken,
    brown_chicken,
    yellow_chicken,
    red_cat,
    blue_cat,
    brown_snail,
    brown_fish,
    green_fish,
    brown_frog,
    green_frog,
    blue_frog,
    purple_frog,
    brown_snake,
    green_snake,
    blue_snake,
    bat,
    blue_bird,
    silver_wolf,
    eagle,
    fire_drake,
    frost_drake,
    poison_dragon,
    fire_dragon,
    ice_dragon,
    fox,
    pterodactyl,
    triceratops,
    sir_cat,
    tyrannosaurus_rex,
    little_panda,
    komodo3,
    golden_monkey,
    fire_bird,
    nine_tailed_fox,
    phoenix,
    fire_monkey,
    big_panda,
    snow_goblin,
    dark_drake
};

// Nothing here makes the compiler compare this table with the enumeration. A member left out would
// contribute its decimal number instead of its name: without its entry, bat would give "17", and
// the path would point elsewhere.
template <>
struct EnumNames<PetNameCode> {
    using P = PetNameCode;
    static constexpr EnumName<P> entries[] = {
        {P::None, "None"},
        {P::white_chicken, "white_chicken"},
        {P::green_chicken, "green_chicken"},
        {P::brown_chicken, "brown_chicken"},
        {P::yellow_chicken, "yellow_chicken"},
        {P::red_cat, "red_cat"},
        {P::blue_cat, "blue_cat"},
        {P::brown_snail, "brown_snail"},
        {P::brown_fish, "brown_fish"},
        {P::green_fish, "green_fish"},
        {P::brown_frog, "brown_frog"},
        {P::green_frog, "green_frog"},
        {P::blue_frog, "blue_frog"},
        {P::purple_frog, "purple_frog"},
        {P::brown_snake, "brown_snake"},
        {P::green_snake, "green_snake"},
        {P::blue_snake, "blue_snake"},
        {P::bat, "bat"},
        {P::blue_bird, "blue_bird"},
        {P::silver_wolf, "silver_wolf"},
        {P::eagle, "eagle"},
        {P::fire_drake, "fire_drake"},
        {P::frost_drake, "frost_drake"},
        {P::poison_dragon, "poison_dragon"},
        {P::fire_dragon, "fire_dragon"},
        {P::ice_dragon, "ice_dragon"},
        {P::fox, "fox"},
        {P::pterodactyl, "pterodactyl"},
        {P::triceratops, "triceratops"},
        {P::sir_cat, "sir_cat"},
        {P::tyrannosaurus_rex, "tyrannosaurus_rex"},
        {P::little_panda, "little_panda"},
        {P::komodo3, "komodo3"},
        {P::golden_monkey, "golden_monkey"},
        {P::fire_bird, "fire_bird"},
        {P::nine_tailed_fox, "nine_tailed_fox"},
        {P::phoenix, "phoenix"},
        {P::fire_monkey, "fire_monkey"},
        {P::big_panda, "big_panda"},
        {P::snow_goblin, "snow_goblin"},
        {P::dark_drake, "dark_drake"},
    };
};

// Values follow declaration order, from None at 0 to BaseATK at 14. Inserting a member in the
// middle shifts the ones after it, which matters wherever the number itself is kept; appending at
// the end leaves existing values alone.
enum class MasteryBoost : int32_t {
    None,
    ATK,
    HP,
    GoldObtain,
    SkillDmg,
    ExperienceAcquisition,
    CompanionASPD,
    EVA,
    AbsenceReward,
    BattleTimeLimit,
    MoveSpeed,
    SkillChanceHeal,
    Range,
    ASPD,
    BaseATK
};

// Letter case is part of the name and is kept in the path, so ATK contributes "ATK", in contrast
// to the lower-case pet names.
template <>
struct EnumNames<MasteryBoost> {
    using M = MasteryBoost;
    static constexpr EnumName<M> entries[] = {
        {M::None, "None"},
        {M::ATK, "ATK"},
        {M::HP, "HP"},
        {M::GoldObtain, "GoldObtain"},
        {M::SkillDmg, "SkillDmg"},
        {M::ExperienceAcquisition, "ExperienceAcquisition"},
        {M::CompanionASPD, "CompanionASPD"},
        {M::EVA, "EVA"},
        {M::AbsenceReward, "AbsenceReward"},
        {M::BattleTimeLimit, "BattleTimeLimit"},
        {M::MoveSpeed, "MoveSpeed"},
        {M::SkillChanceHeal, "SkillChanceHeal"},
        {M::Range, "Range"},
        {M::ASPD, "ASPD"},
        {M::BaseATK, "BaseATK"},
    };
};

// The fixed int32_t base lets a value hold numbers that no member declares. As a NamePart, such a
// value gives its digits: 3 becomes "3", while 0 becomes "None".
enum class DamEffect : int32_t { None = 0 };

template <>
struct EnumNames<DamEffect> {
    // Even a single member needs its table, since NamePart's enumeration constructor accepts types
    // that satisfy HasEnumNames, and a scoped enumeration does not convert to int32_t by itself.
    static constexpr EnumName<DamEffect> entries[] = {{DamEffect::None, "None"}};
};
