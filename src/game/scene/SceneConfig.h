// Every change of scene: the scene names and the four loads (plain with an optional busy overlay, behind
// the loading screen, with progress reports, bare). All but the bare load write the game data to the
// database before the new scene starts.
#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "game/core/SceneNames.h"
#include "game/core/SingletonObject.h"

// The scene names are members too (SceneConfig::SCENE_HOME).
class SceneConfig : public SingletonObject<SceneConfig>, public SceneNames {
public:
    using ProgressCallback = std::function<void(float)>;
    using FinishCallback = std::function<void()>;

    bool m_ContinueRequestExist = false;

    static SceneConfig* getInstance();

    static void LoadScene(const std::string& sceneName, bool showLoading);
    static void LoadSceneWithLoadingScreen(const std::string& sceneName, bool disableAds);
    void LoadSceneAsync(const std::string& sceneName, ProgressCallback progressCallback,
                        FinishCallback finishCallback);
    // No save and no time-scale reset.
    void LoadSceneAsyncSimple(const std::string& sceneName, FinishCallback finishCallback);

    // The routines behind the loads; the caller starts them on this object.
    engine::Task<void> LoadSceneSimple(std::string sceneName, FinishCallback finishCallback);
    engine::Task<void> DoLoadSceneAsync(std::string sceneName, ProgressCallback progressCallback,
                                        FinishCallback finishCallback);

    static std::string GetCurScene();
    void SetContinueRequest(bool exist) { m_ContinueRequestExist = exist; }
};
