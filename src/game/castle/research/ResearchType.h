// The nodes of the castle's research tree. A node's member name is its key everywhere: in the research
// rows' `type`, in the player's research levels, in the running research and in icon and text names.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

// Numbers the research nodes without gaps from 0 to 23 and pairs each number with its text. The
// table below feeds the lookup templates of EnumNames.h: EnumToString turns a value into its text,
// EnumFromName and EnumParse turn text back into a value. Numbers and texts must stay matched,
// since a value may arrive in either form.
enum class ResearchType : int32_t {
    ImprovedCooking = 0,
    Acceleration = 1,
    MonsterCommunity = 2,
    ShovelBox = 3,
    SpiritAwake = 4,
    BasicArmor = 5,
    WeaponsCombined = 6,
    HumanKnowledge = 7,
    ShovelStorage = 8,
    MonsterExperiment = 9,
    HoldfastSkills = 10,
    StrengthSurged = 11,
    SpeedUp = 12,
    Damnation = 13,
    TrulyAMaster = 14,
    ShovelDepot = 15,
    LostChapter = 16,
    SoulHarvester = 17,
    HeartSteel = 18,
    ExplosivePower = 19,
    RadioactiveSubtances = 20,
    OdinsEye = 21,
    DuoBlade = 22,
    ImmortalsHuman = 23,
};

// Satisfies the HasEnumNames concept for this enumeration; without it, calls such as EnumToString
// on a ResearchType do not compile.
template <>
struct EnumNames<ResearchType> {
    // The lookups scan this table from the top and return the first match. A member without a row
    // prints as its number: HumanKnowledge would become "7". EnumParse accepts "SpeedUp",
    // "speedup" and "12" alike, all giving SpeedUp.
    static constexpr EnumName<ResearchType> entries[] = {
        {ResearchType::ImprovedCooking, "ImprovedCooking"},
        {ResearchType::Acceleration, "Acceleration"},
        {ResearchType::MonsterCommunity, "MonsterCommunity"},
        {ResearchType::ShovelBox, "ShovelBox"},
        {ResearchType::SpiritAwake, "SpiritAwake"},
        {ResearchType::BasicArmor, "BasicArmor"},
        {ResearchType::WeaponsCombined, "WeaponsCombined"},
        {ResearchType::HumanKnowledge, "HumanKnowledge"},
        {ResearchType::ShovelStorage, "ShovelStorage"},
        {ResearchType::MonsterExperiment, "MonsterExperiment"},
        {ResearchType::HoldfastSkills, "HoldfastSkills"},
        {ResearchType::StrengthSurged, "StrengthSurged"},
        {ResearchType::SpeedUp, "SpeedUp"},
        {ResearchType::Damnation, "Damnation"},
        {ResearchType::TrulyAMaster, "TrulyAMaster"},
        {ResearchType::ShovelDepot, "ShovelDepot"},
        {ResearchType::LostChapter, "LostChapter"},
        {ResearchType::SoulHarvester, "SoulHarvester"},
        {ResearchType::HeartSteel, "HeartSteel"},
        {ResearchType::ExplosivePower, "ExplosivePower"},
        {ResearchType::RadioactiveSubtances, "RadioactiveSubtances"},
        {ResearchType::OdinsEye, "OdinsEye"},
        {ResearchType::DuoBlade, "DuoBlade"},
        {ResearchType::ImmortalsHuman, "ImmortalsHuman"},
    };
};
