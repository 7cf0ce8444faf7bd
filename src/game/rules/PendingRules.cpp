// The forwarded rules whose parts are not built yet: the reward engine (grants), the currency operations
// with their spending reports, and the gear models. Each refuses with RULE_NOT_BUILT and changes nothing.
#include "engine/log/Log.h"
#include "game/rules/OfflineLogic.h"

using namespace DataServices::API::Response;

void OfflineLogic::logRuleNotBuilt(const char* rule) {
    engine::log::error("Rule {} is not built yet: the action was refused and nothing was changed", rule);
}

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::DoUpgradeEquipment(
    const UpgradeEquipmentRequire& /*require*/, EquipmentModel& /*model*/) {
    return RuleNotBuilt<BaseResponse>("DoUpgradeEquipment");
}

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::DoUpgradeMaxEquipment(
    const UpgradeEquipmentRequire& /*require*/, EquipmentModel& /*model*/) {
    return RuleNotBuilt<BaseResponse>("DoUpgradeMaxEquipment");
}

std::shared_ptr<LevelDownResponse> OfflineLogic::DoLevelDown(EquipmentModel& /*model*/) {
    return RuleNotBuilt<LevelDownResponse>("DoLevelDown");
}
