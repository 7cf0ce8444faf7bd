// The base of the scene controllers: reads the stored player token at start and gives the scene's buttons
// their click sound.
#pragma once

#include "engine/core/Component.h"

class MyScene : public engine::Component {
public:
    // Adds the click sound to every active button of the loaded scenes that has none.
    static void AddSoundClickForButtons();
    // Adds the press-shrink effect to every active button of the loaded scenes that has none.
    static void AddTweenClickForButtons();

protected:
    void start() override;
    void onApplicationPause(bool /*paused*/) override {}
};
