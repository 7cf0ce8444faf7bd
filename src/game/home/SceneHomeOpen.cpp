// Opening the home scene from elsewhere.
#include <string>

#include "engine/core/ResetRegistry.h"
#include "game/home/SceneHome.h"
#include "game/scene/SceneConfig.h"

namespace {
// These are static members, so they outlive any one home screen; without this reset an old request
// would carry over.
const engine::ResetEntry reset("home open request", engine::ResetStage::Instances, [] {
    SceneHome::FROM_SCENE.clear();
    SceneHome::TO_TAB.clear();
    SceneHome::show_ads_open = false;
});
}  // namespace

void SceneHome::Open(const std::string& from_scene, const std::string& toTab) {
    // Both are written before the load starts, so the home scene it brings up finds this request;
    // an empty tab replaces an earlier one.
    FROM_SCENE = from_scene;
    TO_TAB = toTab;
    if (from_scene == SceneConfig::SCENE_STORY_MODE) {
        SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_HOME, false);
    } else {
        SceneConfig::LoadScene(SceneConfig::SCENE_HOME, true);
    }
}

void SceneHome::OpenEventStoryMode() {
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, true);
}
