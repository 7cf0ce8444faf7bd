// Scenes by name: each is built by a factory registered in code. A load runs over frames with a progress
// value; the switch destroys the objects of the old scene (except those kept across loads) and builds the
// new one. Loads replace the loaded scene (single mode) and run one after another.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class World;

// Progress of one requested load, shared by the manager and the caller.
class SceneLoad {
public:
    const std::string& sceneName() const { return sceneName_; }
    // 0 when requested, 0.9 once loaded and waiting to switch, 1 once switched.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // The name is not a registered scene: the load never completes.
    bool failed() const { return failed_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
};

class SceneManager {
public:
    using Factory = std::function<void()>;  // creates the scene's objects; they land in the new scene
    using UnloadListener = std::function<void(int32_t sceneId)>;
    using LoadListener = std::function<void(const std::string& sceneName)>;

    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager* current();

    // A second registration of a name replaces the first.
    void registerScene(std::string name, Factory factory);
    bool hasScene(std::string_view name) const;

    // Starts a load. An unknown name logs an error, leaves the current scene running, and gives a load
    // that reports failed() and never completes.
    std::shared_ptr<const SceneLoad> loadSceneAsync(std::string_view name);

    // Name of the active scene ("" before the first load).
    const std::string& activeSceneName() const { return activeName_; }
    int32_t activeSceneId() const;
    bool loading() const { return !queue_.empty(); }

    // Called after a scene's objects were destroyed, with that scene's id (pools drop theirs).
    int addUnloadListener(UnloadListener listener);
    void removeUnloadListener(int id);
    // Called after a new scene's objects were built, with its name. A throwing listener is logged.
    int addLoadListener(LoadListener listener);
    void removeLoadListener(int id);

    // Once per frame, by the frame loop: a requested load is loaded on the next frame and switched in on
    // the frame after.
    void advance();

private:
    void switchTo(SceneLoad& load);

    World& world_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::deque<std::shared_ptr<SceneLoad>> queue_;
    std::vector<std::pair<int, UnloadListener>> unloadListeners_;
    std::vector<std::pair<int, LoadListener>> loadListeners_;
    std::string activeName_;
    int nextListenerId_ = 1;
};

}  // namespace engine
