// The perk record of a run: its identity and category, its active levels and passive values, the perks an
// evolved perk is built from and the evolutions a perk leads to, and its level in the current run.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/database/records/SkillTables.h"

// A perk's identity; the member name is the perk's name code in the tables. Values are not contiguous.
enum class PerkType : int32_t {
    None = -1,
    OldSword = 0,
    SwordOfLight = 1,
    Crossbow = 2,
    IronMace = 3,
    MagicStaff = 4,
    MagicBall = 5,
    MysticalArrow = 6,
    Boomerang = 7,
    Axe = 8,
    Cross = 9,
    Mjolnir = 10,
    Chakram = 11,
    Torch = 12,
    Brick = 13,
    FireDrake = 14,
    FrostDrake = 15,
    MassiveRock = 16,
    SerpentVenom = 17,
    HermesWings = 18,
    MagicalMagnet = 19,
    IronAnvil = 20,
    HolyChalice = 21,
    SandClock = 22,
    AssassinBoots = 23,
    GoldBar = 24,
    TheHeart = 25,
    BallOfDestruction = 26,
    DeadlyArrow = 27,
    InflamedBoomerang = 28,
    RedChopper = 29,
    HolyCross = 30,
    Stormbreaker = 31,
    ShadowEdge = 32,
    CauldronOfDeath = 33,
    HolyBell = 34,
    Vaporizer = 35,
    ThornBall = 36,
    ExpBook = 40,
    PowerBullet = 41,
    ArmorShield = 42,
    AmethystBlade = 43,
    BlessedBlade = 44,
    RepeaterCrossbow = 45,
    LethalSwing = 46,
    StaffOfDoom = 47,
    Shroom = 48,
    DeadlyTruffle = 49,
    Thornvines = 50,
    Gold = 99,
    HealingPotion = 100,
    Gold100 = 101,
    Gold1000 = 102,
    Gold2000 = 103,
    ArrowRain = 300,
    StopBarrier = 301,
    RadiationIdle = 302,
    RadiationKill = 303,
    RadiationMove = 304,
    PirateCannon = 305,
    BountyShip = 500,
    ShadowClones = 501,
    Pointless = 502,
    WitchcraftLaser = 503,
};

template <>
struct EnumNames<PerkType> {
    static constexpr EnumName<PerkType> entries[] = {
        {PerkType::None, "None"},
        {PerkType::OldSword, "OldSword"},
        {PerkType::SwordOfLight, "SwordOfLight"},
        {PerkType::Crossbow, "Crossbow"},
        {PerkType::IronMace, "IronMace"},
        {PerkType::MagicStaff, "MagicStaff"},
        {PerkType::MagicBall, "MagicBall"},
        {PerkType::MysticalArrow, "MysticalArrow"},
        {PerkType::Boomerang, "Boomerang"},
        {PerkType::Axe, "Axe"},
        {PerkType::Cross, "Cross"},
        {PerkType::Mjolnir, "Mjolnir"},
        {PerkType::Chakram, "Chakram"},
        {PerkType::Torch, "Torch"},
        {PerkType::Brick, "Brick"},
        {PerkType::FireDrake, "FireDrake"},
        {PerkType::FrostDrake, "FrostDrake"},
        {PerkType::MassiveRock, "MassiveRock"},
        {PerkType::SerpentVenom, "SerpentVenom"},
        {PerkType::HermesWings, "HermesWings"},
        {PerkType::MagicalMagnet, "MagicalMagnet"},
        {PerkType::IronAnvil, "IronAnvil"},
        {PerkType::HolyChalice, "HolyChalice"},
        {PerkType::SandClock, "SandClock"},
        {PerkType::AssassinBoots, "AssassinBoots"},
        {PerkType::GoldBar, "GoldBar"},
        {PerkType::TheHeart, "TheHeart"},
        {PerkType::BallOfDestruction, "BallOfDestruction"},
        {PerkType::DeadlyArrow, "DeadlyArrow"},
        {PerkType::InflamedBoomerang, "InflamedBoomerang"},
        {PerkType::RedChopper, "RedChopper"},
        {PerkType::HolyCross, "HolyCross"},
        {PerkType::Stormbreaker, "Stormbreaker"},
        {PerkType::ShadowEdge, "ShadowEdge"},
        {PerkType::CauldronOfDeath, "CauldronOfDeath"},
        {PerkType::HolyBell, "HolyBell"},
        {PerkType::Vaporizer, "Vaporizer"},
        {PerkType::ThornBall, "ThornBall"},
        {PerkType::ExpBook, "ExpBook"},
        {PerkType::PowerBullet, "PowerBullet"},
        {PerkType::ArmorShield, "ArmorShield"},
        {PerkType::AmethystBlade, "AmethystBlade"},
        {PerkType::BlessedBlade, "BlessedBlade"},
        {PerkType::RepeaterCrossbow, "RepeaterCrossbow"},
        {PerkType::LethalSwing, "LethalSwing"},
        {PerkType::StaffOfDoom, "StaffOfDoom"},
        {PerkType::Shroom, "Shroom"},
        {PerkType::DeadlyTruffle, "DeadlyTruffle"},
        {PerkType::Thornvines, "Thornvines"},
        {PerkType::Gold, "Gold"},
        {PerkType::HealingPotion, "HealingPotion"},
        {PerkType::Gold100, "Gold100"},
        {PerkType::Gold1000, "Gold1000"},
        {PerkType::Gold2000, "Gold2000"},
        {PerkType::ArrowRain, "ArrowRain"},
        {PerkType::StopBarrier, "StopBarrier"},
        {PerkType::RadiationIdle, "RadiationIdle"},
        {PerkType::RadiationKill, "RadiationKill"},
        {PerkType::RadiationMove, "RadiationMove"},
        {PerkType::PirateCannon, "PirateCannon"},
        {PerkType::BountyShip, "BountyShip"},
        {PerkType::ShadowClones, "ShadowClones"},
        {PerkType::Pointless, "Pointless"},
        {PerkType::WitchcraftLaser, "WitchcraftLaser"},
    };
};

// Weapon and ActiveSkill perks are the active ones; Supply perks are applied once and not held.
enum class PerkCategory : int32_t {
    none = -1,
    Weapon = 0,
    ActiveSkill = 1,
    PassiveSkill = 2,
    Supply = 3,
};

template <>
struct EnumNames<PerkCategory> {
    static constexpr EnumName<PerkCategory> entries[] = {
        {PerkCategory::none, "none"},
        {PerkCategory::Weapon, "Weapon"},
        {PerkCategory::ActiveSkill, "ActiveSkill"},
        {PerkCategory::PassiveSkill, "PassiveSkill"},
        {PerkCategory::Supply, "Supply"},
    };
};

// The stat a passive level value feeds.
enum class PerkStatSupport : int32_t {
    none = -1,
    bonus_exp = 0,
    bonus_atk = 1,
    bonus_range = 2,
    bonus_duration = 3,
    hp_max = 4,
    bonus_regen = 5,
    bonus_speed = 6,
    cooldown_reduction = 7,
    bonus_gold = 8,
    damage_reduction = 9,
    bullet_speed = 10,
    magnet_range = 11,
    add_gold = 12,
    regenerate = 13,
    bonus_dmg = 14,
};

template <>
struct EnumNames<PerkStatSupport> {
    static constexpr EnumName<PerkStatSupport> entries[] = {
        {PerkStatSupport::none, "none"},
        {PerkStatSupport::bonus_exp, "bonus_exp"},
        {PerkStatSupport::bonus_atk, "bonus_atk"},
        {PerkStatSupport::bonus_range, "bonus_range"},
        {PerkStatSupport::bonus_duration, "bonus_duration"},
        {PerkStatSupport::hp_max, "hp_max"},
        {PerkStatSupport::bonus_regen, "bonus_regen"},
        {PerkStatSupport::bonus_speed, "bonus_speed"},
        {PerkStatSupport::cooldown_reduction, "cooldown_reduction"},
        {PerkStatSupport::bonus_gold, "bonus_gold"},
        {PerkStatSupport::damage_reduction, "damage_reduction"},
        {PerkStatSupport::bullet_speed, "bullet_speed"},
        {PerkStatSupport::magnet_range, "magnet_range"},
        {PerkStatSupport::add_gold, "add_gold"},
        {PerkStatSupport::regenerate, "regenerate"},
        {PerkStatSupport::bonus_dmg, "bonus_dmg"},
    };
};

// The perk skills granted by equipment; the names match PerkType members 300-305.
enum class EquipmentPerkSkill : int32_t {
    None = -1,
    ArrowRain = 0,
    StopBarrier = 1,
    RadiationIdle = 2,
    RadiationKill = 3,
    RadiationMove = 4,
    PirateCannon = 5,
};

template <>
struct EnumNames<EquipmentPerkSkill> {
    static constexpr EnumName<EquipmentPerkSkill> entries[] = {
        {EquipmentPerkSkill::None, "None"},
        {EquipmentPerkSkill::ArrowRain, "ArrowRain"},
        {EquipmentPerkSkill::StopBarrier, "StopBarrier"},
        {EquipmentPerkSkill::RadiationIdle, "RadiationIdle"},
        {EquipmentPerkSkill::RadiationKill, "RadiationKill"},
        {EquipmentPerkSkill::RadiationMove, "RadiationMove"},
        {EquipmentPerkSkill::PirateCannon, "PirateCannon"},
    };
};

struct PassivePerkStat {
    PerkStatSupport m_SupportType = PerkStatSupport::none;
    std::vector<float> m_ListSupportValue;  // one value per passive level, first level first
};

// The passive side of a perk.
struct PerkStatSupportModel {
    int32_t totalLevel = 5;  // the levels a passive perk can reach
    std::vector<PassivePerkStat> m_Stats;
};

// A requirement description; perk requirements themselves are held as PerkType lists in PerkModel.
struct PerkCondition {
    PerkType requiredPerk = PerkType::OldSword;
    PerkCategory requiredCategory = PerkCategory::Weapon;
};

class PerkModel {
public:
    template <class T>
    using SharedList = std::shared_ptr<std::vector<T>>;

    std::string m_Name;
    std::string m_NameCode;  // equal to a PerkType member name
    std::string m_Desc;
    PerkType m_PerkName = PerkType::OldSword;
    PerkCategory m_Category = PerkCategory::Weapon;
    // The levels of an active perk, level 1 first; the count is its top level.
    SharedList<ActivePerkStat> m_ActivePerkStats = std::make_shared<std::vector<ActivePerkStat>>();
    // None when the table gives no passive values.
    std::shared_ptr<PerkStatSupportModel> m_PassivePerkStats;
    // For an evolved perk: the perks it is built from; empty for ordinary perks.
    SharedList<PerkType> m_PerkCondition = std::make_shared<std::vector<PerkType>>();
    // For a base perk: the evolved perks it leads to.
    SharedList<PerkType> m_ListUpgrade = std::make_shared<std::vector<PerkType>>();
    int32_t currentStacking = 0;  // level held in the current run
    bool m_IsFromEquipment = false;
    bool m_IsHeroUnique = false;
    std::shared_ptr<std::map<std::string, float>> m_Data = std::make_shared<std::map<std::string, float>>();
    bool m_LevelUp = false;
    std::string m_TrackId;

    // A copy with its own scalar fields (notably currentStacking) sharing the lists, the passive record
    // and m_Data with this one.
    std::shared_ptr<PerkModel> Clone() const { return std::make_shared<PerkModel>(*this); }

    bool IsActive() const {
        return m_Category == PerkCategory::Weapon || m_Category == PerkCategory::ActiveSkill;
    }
    bool IsEvolved() const { return m_PerkCondition && !m_PerkCondition->empty(); }
    // The count of active levels, or the passive top level (0 without passive values).
    int32_t MaxLevel() const;
    // The roll weight in a world: the chance row's value for the world, else for "0"; 0 without a row.
    int32_t GetPerkChance(int32_t worldId) const;
};
