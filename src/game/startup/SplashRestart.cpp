// The restart through the splash scene.
#include "game/startup/SplashRestart.h"

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "game/battle/session/FightCalls.h"
#include "game/scene/SceneConfig.h"
#include "game/scene/ScreenLoading.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/ScreenCalls.h"

namespace {
// The fight's settings restart the game after an account link.
const UpCallInstall restarts(FightCalls::RestartsThroughSplash, RestartThroughSplash);
}  // namespace

// Ends by handing over to the loading screen; the scene change is ScreenLoading's work, not done
// here.
void RestartThroughSplash() {
    // The time scale is engine-wide, so a pause or speed-up left by the fight would carry over
    // into the splash scene.
    engine::Time::setTimeScale(1.0f);
    ScreenCalls::HeaderHides.callIfAny();
    GamePlayerPrefs::SetReloadPlayerData(1);
    GamePlayerPrefs::SetIsSaveOneSignalID(false);
    GamePlayerPrefs::SaveCurHeroID("");
    // The preferences above are already set when this check fails, so the reload request stays in
    // place although the scene does not change.
    if (ScreenLoading* loading = ScreenLoading::getInstance()) {
        loading->LoadScene(SceneConfig::SCENE_SPLASH, false);
    } else {
        engine::log::error("No loading screen to restart through the splash scene");
    }
}
