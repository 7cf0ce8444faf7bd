// Values of Constants that come from the build settings.
#include "game/core/Constants.h"

#include "game/core/BuildConfigs.h"

std::string Constants::IRONSRC_KEY() {
    auto configs = BuildConfigs::NullableInstance();
    return configs ? configs->IronSrcKeyAndroid : std::string();
}
