// The error line of a rule that is not built yet (see OfflineLogic::RuleNotBuilt).
#include "engine/log/Log.h"
#include "game/rules/OfflineLogic.h"

void OfflineLogic::logRuleNotBuilt(const char* rule) {
    engine::log::error("Rule {} is not built yet: the action was refused and nothing was changed", rule);
}
