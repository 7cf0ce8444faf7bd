// Talent queries over a fresh draw status and the owned talents.
#include "game/hero/UpgradeUtils.h"

#include "game/rules/OfflineLogic.h"
#include "game/server/tasks/PlayerGearLookups.h"

bool UpgradeUtils::CanUpgrade() {
    return OfflineLogic::CheckUpgradeStatus().can_upgrade;
}

bool UpgradeUtils::ShouldShowNotiUpgrade() {
    const UpgradeStatus status = OfflineLogic::CheckUpgradeStatus();
    return status.can_upgrade || status.error_code == ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD;
}

bool UpgradeUtils::HasStartPerk() {
    return DBHelper::GetPlayerUpgrade("StartPerk") != nullptr;
}

bool UpgradeUtils::HasRerollPerk() {
    return DBHelper::GetPlayerUpgrade("RerollPerk") != nullptr;
}
