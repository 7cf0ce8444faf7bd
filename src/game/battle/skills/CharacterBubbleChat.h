// A speech bubble over a character: a text shown for a while (game time) or until hidden.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class CharacterBubbleChat : public engine::Component {
public:
    // A hidden bubble on a world canvas under `character`, `height` world units above its position.
    static CharacterBubbleChat* Create(engine::GameObject* character, float height);

    engine::Handle<engine::ui::Text> m_BubbleText;
    // The bubble itself: shown and hidden.
    engine::Handle<engine::GameObject> m_Bubble;

    // With timeLife above 0 the bubble hides after that many seconds of game time. A hide pending from an
    // earlier bubble still runs.
    void ShowChatBubble(const std::string& txt, float timeLife);
    void Hide();
    bool IsShowing() const;
};
