// Map background reset.
#include "game/battle/session/MapBgController.h"

#include "engine/core/GameObject.h"

void MapBgController::awake() {
    startPosition_ = transform().localPosition();
}

void MapBgController::ResetMap() {
    transform().setLocalPosition(startPosition_);
}
