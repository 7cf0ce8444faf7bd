// The battle pass's small widgets: the home button's season countdown, a token count, a level with its
// points bar, and the header row of the bypass track.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The home screen's battle-pass button: `timeRemain` shows the season's remaining time, refreshed every
// second of real time while the button is active.
class ButtonBattlePass : public engine::Component {
public:
    static constexpr double kTickSeconds = 1.0;

    engine::Handle<engine::ui::Text> timeRemain;

    // Adds the countdown label along the foot of `button` and the component on it.
    static ButtonBattlePass* Build(engine::GameObject* button);
    void UpdateTime();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void tick();
};

class BPToken : public engine::Component {
public:
    engine::Handle<engine::ui::Text> txtCount;
    void SetToken(int32_t token);
};

class BPPoint : public engine::Component {
public:
    engine::Handle<engine::ui::Text> txtLevel, txtPoint;
    engine::Handle<engine::ui::Image> imgProgress;
    // A full bar when the span is empty (start equals goal), else the share of the span covered.
    void SetBPPoint(int32_t level, int32_t start_point, int32_t current_point, int32_t goal_point);
};

// The header row of the bypass track; it has no behaviour of its own.
class BPHeader : public engine::Component {};
// Kept for templates that name it; it has no behaviour of its own.
class PanelBPMission : public engine::Component {};
