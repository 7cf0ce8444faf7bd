// The hero's stat model: the research stat slots and the research-speed total so far.
#pragma once

#include <array>
#include <cstddef>

struct HeroStatNode {
    double value = 0;
};

class HeroMainStatModel {
public:
    // The seven stats the castle research raises.
    enum class ResearchSlot {
        ATK,
        HP,
        HPRecovery,
        ShovelCharge,
        ShovelLimit,
        SoulGain,
        ResearchSpeed,
        Count
    };

    // The total research-speed bonus as a fraction (0.5 = 50 % faster).
    HeroStatNode research_spd_total;

    // Clears the research slots and applies the research stats again from the player's research levels.
    void UpdateResearchStat(bool reload_all_stat);

    // The castle research rules write their slots through these.
    void SetResearchStat(ResearchSlot slot, double value);
    double GetResearchStat(ResearchSlot slot) const;

private:
    std::array<double, static_cast<size_t>(ResearchSlot::Count)> research_{};
};
