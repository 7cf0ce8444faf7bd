// Research stats applied to the hero stat model.
#include "game/castle/CastleResearchUtils.h"

#include "engine/log/Log.h"
#include "game/hero/HeroMainStatModel.h"

void CastleResearchUtils::ApplyResearchStat(HeroMainStatModel&, bool) {
    engine::log::debug("Research stats not applied: no research table yet");
}
