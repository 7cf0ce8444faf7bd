// What a scene load tells the tutorial manager.
#include "game/tutorial/TutorialMgr.h"

#include "game/core/SimpleLog.h"

void TutorialMgr::UpdateScene() {
    SimpleLog::Log("Tutorial update new scene");
}
