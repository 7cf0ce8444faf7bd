// The currency header of the home screens: gold, ruby and the player level, redrawn from the game data.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class UIHeader : public engine::Component {
public:
    // The live header; otherwise the first in the loaded objects; otherwise a new bare object "UIHeader"
    // carrying one (its labels absent until a template sets them).
    static UIHeader* getInstance();

    engine::Handle<engine::ui::Text> m_LbGold;
    engine::Handle<engine::ui::Text> m_LbRuby;
    engine::Handle<engine::ui::Text> m_LbLevel;

    // Hides the live header (its root flattened to no height); nothing when there is none.
    static void Hide();
    // As Hide, also marking the header hidden, with a log line; nothing when there is none.
    static void ForceHide();
    bool m_IsForceHidden = false;

    // Gold as a whole number below 10,000, else in its letter-suffix short form; ruby; the player level;
    // then posts EVENT_UI_HEADER_UPDATE. Nothing without game data.
    void UpdateUI();

protected:
    void awake() override;

private:
    static engine::Handle<UIHeader>& instance();
};
