// The chapter-challenge panel: a rules box, then one block of missions per world the player has passed, in
// world order, built once (a block every 0.1 s of game time) the first time the panel is enabled.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"

class UITrials : public engine::Component {
public:
    // The worlds listed stop before this one.
    static constexpr int32_t kWorldLimit = 26;
    static constexpr float kBlockDelay = 0.1f;
    // The rules box's term.
    static constexpr const char* kRuleTerm = "ChallengeMode";

    // The panel under `parent` (a full-screen area), hidden until something enables it.
    static UITrials* Create(engine::GameObject* parent);

    // The same list at once.
    void UpdateUI();
    // Hides the panel (its close button, also the back key).
    void Close();

    // The scroll content: its first child is the rules box, the world blocks follow.
    engine::Handle<engine::GameObject> challengeHolder;
    bool loadDone = false;

protected:
    void onEnable() override;

private:
    engine::Task<void> LoadChallenge(bool paced);
    // Destroys every block, keeping the first child.
    void clearBlocks();
};
