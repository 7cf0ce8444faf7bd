// Opening the home scene from elsewhere.
#include <string>

#include "engine/core/ResetRegistry.h"
#include "game/home/SceneHome.h"
#include "game/scene/SceneConfig.h"

namespace {

struct OpenRequest {
    std::string fromScene;
    std::string toTab;
};

OpenRequest& lastOpen() {
    static OpenRequest request;
    static const engine::ResetEntry reset("home open request", engine::ResetStage::Instances,
                                          [] { request = {}; });
    return request;
}

}  // namespace

void SceneHome::Open(const std::string& from_scene, const std::string& toTab) {
    lastOpen() = {from_scene, toTab};
    if (from_scene == SceneConfig::SCENE_STORY_MODE) {
        SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_HOME, false);
    } else {
        SceneConfig::LoadScene(SceneConfig::SCENE_HOME, true);
    }
}

const std::string& SceneHome::FromScene() {
    return lastOpen().fromScene;
}

const std::string& SceneHome::ToTab() {
    return lastOpen().toTab;
}
