// Scales a backdrop sprite's object to the area its FitCamera shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/session/FitCamera.h"

class SpriteFitCamera : public engine::Component {
public:
    engine::Handle<FitCamera> mFitCam;

    // Local scale (width, height, 1) of the fitted area; nothing without a FitCamera.
    void DoFitToCamSize();

protected:
    void awake() override;
    void start() override;
};
