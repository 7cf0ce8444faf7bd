// The home fight's effects layer: the coins an enemy drops and the fight's toasts. While nothing covers the
// fight they draw on top, over the header whose gold counter the coins fly to; while a sub-screen or a
// popup covers it they draw under it, just over the fight's own widgets.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/Toast.h"

class SceneHome;

class HomeEffectsLayer : public engine::Component {
public:
    // Over the header, under every popup drawn above it.
    static constexpr int32_t kUncoveredOrder = static_cast<int32_t>(PopupOrder::UIHeader) + 1;
    // Over the fight's widgets (50), under the loadout (60), the tabs' panels (62), the bottom bar (64) and
    // the equipment screen (66).
    static constexpr int32_t kCoveredOrder = 55;

    // The pixel canvas (one unit a screen pixel: the coins fly between screen points) with this layer on it.
    static HomeEffectsLayer* Build();

    // A sub-screen, the equipment screen, the dungeon cover, a counted popup or a full-screen popup (a popup
    // layer drawn under the header) is shown.
    static bool FightCovered(const SceneHome& home);

    // Shows a toast of the fight on this layer (it queues behind one still showing).
    void ShowToast(const std::string& text, float seconds);

protected:
    void lateUpdate() override;

private:
    void applyOrder();
    engine::Handle<Toast> toast_;
};
