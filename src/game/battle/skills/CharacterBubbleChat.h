// A speech bubble over a character: a text shown for a while (game time) or until hidden.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// The frame of a speech bubble over a character, which the item bubble shares: a root `height` world units
// above `character` (none: the scene root) and under it the "Bubble" element of `size` on a world canvas,
// with the bubble picture stretched over it.
struct BubbleFrame {
    engine::GameObject* root = nullptr;
    engine::GameObject* bubble = nullptr;
    engine::Vec2 size;

    static BubbleFrame Create(const char* name, engine::GameObject* character, float height,
                              engine::Vec2 size);
    // The body of the bubble, above its tail (its upper three quarters): the height and the centre's offset.
    float BodyHeight() const { return size.y * 0.75f; }
    float BodyY() const { return (size.y - BodyHeight()) * 0.5f; }
    // A dark centred text of `fontSize` at `at` (from the bubble's centre) in a box of `box`.
    engine::ui::Text* AddText(engine::Vec2 at, engine::Vec2 box, float fontSize) const;
};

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
