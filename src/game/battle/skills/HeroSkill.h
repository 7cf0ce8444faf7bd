// A hero skill record, built from a hero-skill configuration row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/database/EnumNames.h"
#include "game/database/OrderedMap.h"

class HeroSkill {
public:
    // None is -1 because 0 is a real skill: a default record, or one without a known code, must
    // not read as Blink.
    enum class NameCode : int32_t { None = -1, Blink = 0 };

    HeroSkill() = default;
    // Sets just the code and the cooldown; the other fields keep the defaults below.
    HeroSkill(NameCode nameCode, float coolDown) : m_NameCode(nameCode), m_CoolDown(coolDown) {}

    std::optional<std::string> m_Name;
    NameCode m_NameCode = NameCode::None;
    float m_CoolDown = 0;
    int32_t m_Charge = 0;
    float m_Energy = 0;
    bool m_RequireJoystick = false;
    bool m_RequireAim = false;
    std::optional<std::string> m_Desc;
    std::optional<std::string> m_HeroName;
    std::optional<std::string> m_HeroNameCode;
    std::optional<OrderedMap<std::string, float>> m_SkillData;

    void Normalize() {}
};

template <>
struct EnumNames<HeroSkill::NameCode> {
    // Pairs each code with its text; a code added to NameCode needs its row here.
    static constexpr EnumName<HeroSkill::NameCode> entries[] = {
        {HeroSkill::NameCode::None, "None"},
        {HeroSkill::NameCode::Blink, "Blink"},
    };
};
