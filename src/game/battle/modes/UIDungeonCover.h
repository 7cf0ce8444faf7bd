// The cover laid over the home fight during a dungeon run: the time to the next local day, the mode's own
// inner panel and the run-away button. The dungeon spawns show it with their mode; the story spawn hides it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/battle/modes/PanelCoverChallengeBalrog.h"
#include "game/battle/modes/PanelFallenWarriorBoost.h"
#include "game/core/UpCall.h"
#include "game/database/records/GameMode.h"

class UIDungeonCover : public engine::Component {
public:
    // The delay, in game time, between a showing and the rebuild of the description layout.
    static constexpr double kLayoutDelay = 0.01;

    // The home screen's cover, installed by the home screen: the last fallback of getInstance.
    static inline constinit UpCall<UIDungeonCover*()> HomeCover;

    // The single cover (set when a cover wakes); when none is set, one found among the scene's objects,
    // shown or hidden; when none is found, the home screen's. What is found becomes the single cover.
    static UIDungeonCover* getInstance();
    static engine::Handle<UIDungeonCover> instance;

    // Builds the cover (inactive) on a canvas at `sortingOrder`, its strip `topInset` below the top.
    static UIDungeonCover* Create(int32_t sortingOrder, float topInset);

    engine::Handle<engine::ui::Text> txtTimeRemain;
    engine::Handle<engine::ui::VerticalLayoutGroup> descGroup;
    engine::Handle<engine::GameObject> panelNormal;
    engine::Handle<PanelFallenWarriorBoost> panelFallenWarrior;
    engine::Handle<PanelCoverChallengeBalrog> panelChallengeBalrog;
    engine::Handle<engine::ui::Button> btnRunAway;

    // Hides the three inner panels, shows the mode's one (Fallen Warrior and the challenge dungeon start
    // theirs), then the cover.
    void ShowUI(GameMode mode);
    void Hide();
    // Leaves the run: a challenge-dungeon run pauses and ends with its result (its key is spent); any other
    // sets the story fight up again, granting nothing and spending no key.
    void OnClickRunAway();
    // The whole seconds to the next local midnight (not below 0), as "1h2m5s".
    void UpdateTimeRemain();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

inline engine::Handle<UIDungeonCover> UIDungeonCover::instance;
