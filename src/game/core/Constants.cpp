// Values of Constants that come from the build settings.
#include "game/core/Constants.h"

#include "engine/core/ResetRegistry.h"
#include "game/core/BuildConfigs.h"

namespace {
// The switches tests turn go back to their build values.
const engine::ResetEntry flagsReset("build switches", engine::ResetStage::Settings, [] {
    Constants::TEST_MODE = false;
    Constants::TEST_ASSETBUNDLE_LOCAL = false;
    Constants::TEST_LOCAL_DATA = false;
    Constants::SHOW_LOG = false;
    Constants::SHOW_FPS = false;
    Constants::ENABLE_ALL_FEATURES = false;
    Constants::HIDE_BATTLE_UI = false;
    Constants::TEST_ENEMY_AMOUNT = false;
    Constants::EDIT_ENEMY_AMOUNT = 1;
    Constants::USE_ASSET_BUNDLE = false;
    Constants::CONFIG_VERSION = 10;
    Constants::ENABLE_INTRO_STORY = true;
    Constants::ENABLE_ADJUST = true;
    Constants::CHEAT_MODE = false;
});
}  // namespace

std::string Constants::IRONSRC_KEY() {
    auto configs = BuildConfigs::NullableInstance();
    return configs ? configs->IronSrcKeyAndroid : std::string();
}
