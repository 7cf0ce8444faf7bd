// Research stat slots of the hero stat model.
#include "game/hero/HeroMainStatModel.h"

#include "game/castle/CastleResearchUtils.h"

void HeroMainStatModel::UpdateResearchStat(bool reload_all_stat) {
    research_.fill(0);
    research_spd_total.value = 0;
    CastleResearchUtils::ApplyResearchStat(*this, reload_all_stat);
}

void HeroMainStatModel::SetResearchStat(ResearchSlot slot, double value) {
    research_[static_cast<size_t>(slot)] = value;
    if (slot == ResearchSlot::ResearchSpeed) research_spd_total.value = value;
}

double HeroMainStatModel::GetResearchStat(ResearchSlot slot) const {
    return research_[static_cast<size_t>(slot)];
}
