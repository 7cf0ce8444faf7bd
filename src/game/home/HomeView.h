// The least home view over the story fight: the player's name and the build label (the currency header
// shows level, gold and ruby). Redraws the name when the cached player changes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class HomeView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> m_LbName;

    // Builds the view's canvas: the name under the header and the build label at the bottom.
    static HomeView* Build();

    // Writes the current player's name; empty without a record.
    void UpdateLabels();

protected:
    void start() override { UpdateLabels(); }
    void update() override { UpdateLabels(); }
};
