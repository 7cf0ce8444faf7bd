// What a scene load tells the tutorial manager.
#include "game/tutorial/TutorialMgr.h"

#include "game/battle/session/FightCalls.h"
#include "game/core/SimpleLog.h"
#include "game/services/TrackingCalls.h"

namespace {

const UpCallInstall seesScene(TrackingCalls::TutorialSeesScene, TutorialMgr::UpdateScene);

}  // namespace

namespace {

const UpCallInstall callbackClears(FightCalls::TutorialCallbackClears, &TutorialMgr::ClearCallback);

}  // namespace

void TutorialMgr::UpdateScene() {
    SimpleLog::Log("Tutorial update new scene");
}
