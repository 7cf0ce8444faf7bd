// The least home view over the story fight: the player's name, level, gold and ruby, and the build label.
// Redraws its labels when the cached records change.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class HomeView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> m_LbName;
    engine::Handle<engine::ui::Text> m_LbLevel;
    engine::Handle<engine::ui::Text> m_LbGold;
    engine::Handle<engine::ui::Text> m_LbRuby;

    // Builds the view's canvas: the four labels at the top and the build label at the bottom.
    static HomeView* Build();

    // Writes the current player's values into the labels; a label without a record reads empty.
    void UpdateLabels();

protected:
    void start() override { UpdateLabels(); }
    void update() override { UpdateLabels(); }
};
