// The scene loads and their routines.
#include "game/scene/SceneConfig.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/session/FightCalls.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/scene/ScreenLoading.h"
#include "game/ui/PopupLoading.h"

namespace {

// The fight leaves for another scene through the plain load.
const UpCallInstall loadsScene(FightCalls::LoadsScene, &SceneConfig::LoadScene);

// Both load routines get their load through here. It throws when no scene manager is running;
// since the callers are coroutines, the exception first reaches the promise of their task, not the
// code that called LoadScene. An unknown scene does not throw: it comes back as a load whose
// failed() is true, which the routines test before they wait.
std::shared_ptr<const engine::SceneLoad> requestLoad(const std::string& sceneName) {
    engine::SceneManager* scenes = engine::SceneManager::current();
    if (scenes == nullptr) throw std::logic_error("no scene manager is running");
    return scenes->loadSceneAsync(sceneName);
}

}  // namespace

SceneConfig* SceneConfig::getInstance() {
    if (SceneConfig* live = instance().get()) return live;
    if (SceneConfig* found = engine::findFirst<SceneConfig>()) return found;
    return SingletonObject::getInstance("SceneConfig");
}

void SceneConfig::LoadScene(const std::string& sceneName, bool showLoading) {
    // Undoes a pause or speed-up of the scene being left, so the next one starts at normal speed.
    // The other loads leave the time scale alone.
    engine::Time::setTimeScale(1.0f);
    if (showLoading) PopupLoading::Show("Loading");
    SceneConfig* self = getInstance();
    self->startRoutine(self->LoadSceneSimple(sceneName, [] { PopupLoading::Hide(); }));
    // Issued in the same call, right after the routine is started, without waiting for the load to
    // finish.
    DBHelper::ForceSaveGameData();
}

void SceneConfig::LoadSceneWithLoadingScreen(const std::string& sceneName, bool disableAds) {
    ScreenLoading::getInstance()->LoadScene(sceneName, disableAds);
    // This path saves twice: now, and again when the screen's delay ends and its StartLoad calls
    // LoadSceneAsync. The second save picks up changes made during the wait.
    DBHelper::ForceSaveGameData();
}

void SceneConfig::LoadSceneAsync(const std::string& sceneName, ProgressCallback progressCallback,
                                 FinishCallback finishCallback) {
    startRoutine(DoLoadSceneAsync(sceneName, std::move(progressCallback), std::move(finishCallback)));
    DBHelper::ForceSaveGameData();
}

void SceneConfig::LoadSceneAsyncSimple(const std::string& sceneName, FinishCallback finishCallback) {
    startRoutine(LoadSceneSimple(sceneName, std::move(finishCallback)));
}

// The name and callback are taken by value because the routine outlives the call that starts it; a
// reference would dangle after the first suspension.
engine::Task<void> SceneConfig::LoadSceneSimple(std::string sceneName, FinishCallback finishCallback) {
    SimpleLog::Log("Load scene Start: " + sceneName);
    const auto load = requestLoad(sceneName);
    // A scene that is not registered never loads (the scene manager logs it): stop waiting for it.
    if (load->failed()) co_return;
    while (!load->isDone())
        co_await engine::nextFrame();
    SimpleLog::Log("Load scene Done: " + sceneName);
    if (finishCallback) finishCallback();
}

engine::Task<void> SceneConfig::DoLoadSceneAsync(std::string sceneName, ProgressCallback progressCallback,
                                                 FinishCallback finishCallback) {
    SimpleLog::Log("Do Load Scene", sceneName);
    const float fakeDuration = 0.1f;
    const int32_t freq = 5;
    const float step_fake = 10.0f;
    float progress = 0.0f;
    // Real time: a load started while the fight is paused (time scale 0) must still finish.
    const double endTime = engine::Time::realtimeSinceStartup() + fakeDuration;
    // Capturing by reference is sound here: the parameter and this lambda both live in the
    // coroutine's frame.
    auto report = [&progressCallback](float value) {
        if (progressCallback) progressCallback(value);
    };
    report(0.0f);
    while (engine::Time::realtimeSinceStartup() < endTime) {
        // A pass every 0.1 / 5 = 0.02 s within 0.1 s gives about five steps, so progress ends near
        // 50. Slow frames give fewer: one frame longer than 0.1 s leaves it at 10.
        progress += step_fake;
        SimpleLog::Log(fmt::format("Loading Scene: progress {}", progress));
        report(progress / 100.0f);
        co_await engine::delay(fakeDuration / static_cast<float>(freq), engine::TimeKind::Real);
    }
    const float realLoadPercent = 100.0f - progress;
    const auto operation = requestLoad(sceneName);
    if (operation->failed()) co_return;
    while (!operation->isDone()) {
        co_await engine::nextFrame();
        const float real = operation->progress();
        // Maps the real load onto what the timed stage left over. With progress at 50,
        // realLoadPercent is 50, and a real value of 0.5 gives 50 + 25 = 75, reported as 0.75.
        progress = (100.0f - realLoadPercent) + real * realLoadPercent;
        SimpleLog::Log(
            fmt::format("Loading Scene 2: real {} fake: {}", real * 100.0f, real * realLoadPercent));
        SimpleLog::Log(fmt::format("Loading Scene 2: progress {}", progress));
        const float reported = progress / 100.0f;
        report(reported >= 0.9f ? 1.0f : reported);
    }
    engine::log::info("load done");
    // Cleared before the callback runs, so a callback that sets the flag again keeps its value.
    m_ContinueRequestExist = false;
    if (finishCallback) finishCallback();
}

std::string SceneConfig::GetCurScene() {
    engine::SceneManager* scenes = engine::SceneManager::current();
    return scenes != nullptr ? scenes->activeSceneName() : std::string();
}
