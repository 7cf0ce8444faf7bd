// Talent queries over a fresh draw status and the owned talents.
#include "game/hero/UpgradeUtils.h"

#include "game/hero/HeroRuleCalls.h"
#include "game/server/ErrorCode.h"
#include "game/server/tasks/PlayerGearLookups.h"

// Answers talent queries from the next draw's status and the owned upgrades, holding no state of
// its own. A default TalentDraw is the fallback for both draw queries.
bool UpgradeUtils::CanUpgrade() {
    return HeroRuleCalls::NextTalentDraw.callOr(HeroRuleCalls::TalentDraw{}).canUpgrade;
}

bool UpgradeUtils::ShouldShowNotiUpgrade() {
    const HeroRuleCalls::TalentDraw draw = HeroRuleCalls::NextTalentDraw.callOr(HeroRuleCalls::TalentDraw{});
    // A draw refused for lack of gold still raises the notice; other refusals don't.
    return draw.canUpgrade || draw.errorCode == ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD;
}

bool UpgradeUtils::HasStartPerk() {
    return DBHelper::GetPlayerUpgrade("StartPerk") != nullptr;
}

bool UpgradeUtils::HasRerollPerk() {
    return DBHelper::GetPlayerUpgrade("RerollPerk") != nullptr;
}
