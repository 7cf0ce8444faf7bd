// Backdrop fitting.
#include "game/battle/session/SpriteFitCamera.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/battle/session/FitCamera.h"

void SpriteFitCamera::awake() {
    DoFitToCamSize();
}

// Fits a second time, so sizes the FitCamera has changed since awake still reach the backdrop.
// Nothing here repeats the fit per frame; later changes need another DoFitToCamSize call.
void SpriteFitCamera::start() {
    DoFitToCamSize();
}

void SpriteFitCamera::DoFitToCamSize() {
    const FitCamera* fit = mFitCam.get();
    if (fit == nullptr) return;
    transform().setLocalScale({fit->widthToBeSeen, fit->heightToBeSeen, 1.0f});
    engine::log::debug("Fit to cam size: {} {}", fit->widthToBeSeen, fit->heightToBeSeen);
}
