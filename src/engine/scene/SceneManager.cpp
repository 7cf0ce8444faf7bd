// Scene registry, the frame-stepped load and the switch.
#include "engine/scene/SceneManager.h"

#include <exception>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Switches between scenes built by registered factories, one queued load at a time.
// loadSceneAsync() queues a load object shared with the caller, and advance(), called once per
// frame, moves the front one along until switchTo() replaces the scene. Listeners hear first that
// the old scene is gone, then that the new one is built. One manager may exist at a time,
// published through this pointer.
SceneManager* currentManager = nullptr;
constexpr float kLoadedProgress = 0.9f;

}  // namespace

SceneManager::SceneManager(World& world) : world_(world) {
    if (currentManager != nullptr) throw std::logic_error("a scene manager is already running");
    currentManager = this;
}

SceneManager::~SceneManager() {
    currentManager = nullptr;
}

SceneManager* SceneManager::current() {
    return currentManager;
}

void SceneManager::registerScene(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

bool SceneManager::hasScene(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

int32_t SceneManager::activeSceneId() const {
    return world_.activeScene();
}

std::shared_ptr<const SceneLoad> SceneManager::loadSceneAsync(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName_ = std::string(name);
    // A failed load is returned without being queued, so advance() never touches it and loading()
    // is unaffected by it.
    if (!hasScene(name)) {
        log::error("Scene '{}' is not registered; the current scene keeps running", name);
        load->failed_ = true;
        return load;
    }
    queue_.push_back(load);
    return load;
}

int SceneManager::addUnloadListener(UnloadListener listener) {
    // Both listener lists draw ids from this one counter, so an id is never shared between an
    // unload and a load listener.
    const int id = nextListenerId_++;
    unloadListeners_.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::removeUnloadListener(int id) {
    std::erase_if(unloadListeners_, [id](const auto& entry) { return entry.first == id; });
}

int SceneManager::addLoadListener(LoadListener listener) {
    const int id = nextListenerId_++;
    loadListeners_.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::removeLoadListener(int id) {
    std::erase_if(loadListeners_, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::advance() {
    if (queue_.empty()) return;
    std::shared_ptr<SceneLoad> load = queue_.front();
    // A load needs two calls: the first lifts progress from 0 to 0.9, the second finds it no
    // longer below 0.9 and switches. Only the front load moves, so a second one queued at the same
    // time switches on the fourth call.
    if (load->progress_ < kLoadedProgress) {
        load->progress_ = kLoadedProgress;
        return;
    }
    // Popped before the switch, so a load requested by a factory or listener joins the queue
    // behind those waiting and starts on a later call. The local shared_ptr keeps this load alive
    // even if the caller dropped theirs.
    queue_.pop_front();
    switchTo(*load);
}

void SceneManager::switchTo(SceneLoad& load) {
    const int32_t oldScene = world_.activeScene();
    const int32_t newScene = world_.createScene();
    // Objects created by destroy steps of the old scene go to the new one, as after the switch.
    world_.setActiveScene(newScene);
    world_.destroyScene(oldScene);
    // Iterates over a copy, so a listener may add or remove listeners without invalidating the
    // loop; such changes count from the next switch.
    auto listeners = unloadListeners_;
    for (auto& [id, listener] : listeners)
        listener(oldScene);

    activeName_ = load.sceneName_;
    log::debug("Scene '{}' loaded", activeName_);
    // The lookup cannot miss: the name was checked when the load was requested, and registrations
    // are replaced but never removed.
    auto it = factories_.find(activeName_);
    const Factory factory = it->second;  // a copy: the factory may register scenes
    {
        // The inner block closes the scope before the load is marked done and load listeners are
        // called.
        World::ConstructionScope scope(world_);
        try {
            factory();
        } catch (const std::exception& e) {
            log::error("Building scene '{}' failed: {}", activeName_, e.what());
        } catch (...) {
            log::error("Building scene '{}' failed", activeName_);
        }
    }
    // Reached even when the factory threw: the old scene is already destroyed, so the load
    // completes with whatever was built.
    load.progress_ = 1.0f;
    load.done_ = true;
    auto loaded = loadListeners_;
    for (auto& [id, listener] : loaded) {
        try {
            listener(activeName_);
        } catch (const std::exception& e) {
            log::error("A scene-load listener of '{}' failed: {}", activeName_, e.what());
        }
    }
}

}  // namespace engine
