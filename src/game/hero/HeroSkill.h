// A hero skill record, built from a hero-skill configuration row; shown and cloned by the skill buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/core/EnumNames.h"
#include "game/database/OrderedMap.h"

// Holds one hero skill as plain values: its code, cooldown, charges, energy, input flags, optional
// texts and an optional map of named numbers. A copy or clone gets its own scalars and texts but
// points to the same map, so a value written through one record is read through the other. The
// name table after the class pairs each code with its text for lookups by name.
class HeroSkill {
public:
    // The numbers are written out, so reordering the lines changes no value. None is -1 and 0 is
    // Blink, so a zeroed code reads as a real skill.
    enum class NameCode : int32_t {
        None = -1,
        Blink = 0,
        SilentSlash = 1,
        Melt = 2,
        MegaBullet = 3,
        Grenade = 4,
        RocketLauncher = 5,
        KiBarrier = 6,
        KirinFist = 7,
        RocketLauncher_Ship = 8,
        IonShield_Ship = 9,
        TrickKnife = 10,
        Retreat = 11,
        EnterSandman = 12,
        SmashingSolo = 13,
        BerserkerRage = 14,
        Punish = 15,
        FlashBang = 16,
        Chakram = 17,
        SplitShot = 18,
        Hawkeye = 19
    };
    using SkillData = OrderedMap<std::string, float>;

    HeroSkill() = default;
    // Sets the code and cooldown; the other fields keep their initialisers, so the texts are unset
    // and m_SkillData is null until a caller fills them.
    HeroSkill(NameCode nameCode, float coolDown) : m_NameCode(nameCode), m_CoolDown(coolDown), m_Charge(1) {}

    std::optional<std::string> m_Name;
    NameCode m_NameCode = NameCode::None;
    float m_CoolDown = 0;
    int32_t m_Charge = 1;
    float m_Energy = 0;
    bool m_RequireJoystick = false;
    bool m_RequireAim = false;
    std::optional<std::string> m_Desc;
    std::optional<std::string> m_HeroName;
    std::optional<std::string> m_HeroNameCode;
    // The skill's named values; null when the row has none. A clone shares the map with its source.
    std::shared_ptr<SkillData> m_SkillData;

    // A member-wise copy sharing m_SkillData.
    HeroSkill Clone() const { return *this; }
    void Normalize() {}
};

template <>
struct EnumNames<HeroSkill::NameCode> {
    // Nothing ties this array's length to the enum: a new NameCode member compiles without a row
    // here but then has no text.
    static constexpr EnumName<HeroSkill::NameCode> entries[] = {
        {HeroSkill::NameCode::None, "None"},
        {HeroSkill::NameCode::Blink, "Blink"},
        {HeroSkill::NameCode::SilentSlash, "SilentSlash"},
        {HeroSkill::NameCode::Melt, "Melt"},
        {HeroSkill::NameCode::MegaBullet, "MegaBullet"},
        {HeroSkill::NameCode::Grenade, "Grenade"},
        {HeroSkill::NameCode::RocketLauncher, "RocketLauncher"},
        {HeroSkill::NameCode::KiBarrier, "KiBarrier"},
        {HeroSkill::NameCode::KirinFist, "KirinFist"},
        {HeroSkill::NameCode::RocketLauncher_Ship, "RocketLauncher_Ship"},
        {HeroSkill::NameCode::IonShield_Ship, "IonShield_Ship"},
        {HeroSkill::NameCode::TrickKnife, "TrickKnife"},
        {HeroSkill::NameCode::Retreat, "Retreat"},
        {HeroSkill::NameCode::EnterSandman, "EnterSandman"},
        {HeroSkill::NameCode::SmashingSolo, "SmashingSolo"},
        {HeroSkill::NameCode::BerserkerRage, "BerserkerRage"},
        {HeroSkill::NameCode::Punish, "Punish"},
        {HeroSkill::NameCode::FlashBang, "FlashBang"},
        {HeroSkill::NameCode::Chakram, "Chakram"},
        {HeroSkill::NameCode::SplitShot, "SplitShot"},
        {HeroSkill::NameCode::Hawkeye, "Hawkeye"},
    };
};
