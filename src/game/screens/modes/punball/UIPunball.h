// The ball board's controls: the start button (hidden once a game runs), the spawn control that runs the
// spawn step at once outside the phase order, and the way back home, which answers the back key.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class UIPunball : public engine::Component {
public:
    engine::Handle<engine::GameObject> btnStart;

    // Builds the controls on a canvas of their own.
    static UIPunball* Build();

    void OnClickStartGame();
    void OnClickSpawnEnemy();
    void OnClickHome();

protected:
    // The currency header of the home screen stays hidden over the board.
    void start() override;
    void update() override;
};
