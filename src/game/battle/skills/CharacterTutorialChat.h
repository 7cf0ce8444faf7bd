// The speech bubble over the hero that introduces an in-battle item: its picture and a short text, shown
// for a while (game time) or until the next bubble replaces it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/player/UserData.h"

class CharacterTutorialChat : public engine::Component {
public:
    // A hidden bubble on a world canvas under `character`, `height` world units above its position.
    static CharacterTutorialChat* Create(engine::GameObject* character, float height);

    engine::Handle<engine::ui::Text> m_BubbleText;
    engine::Handle<engine::GameObject> m_EXPImg, m_BombImg, m_MagnetImg, m_PotionImg;
    // The bubble itself: shown and hidden.
    engine::Handle<engine::GameObject> m_Bubble;

    // Replaces any bubble (and its pending hide); with timeLife above 0 it hides after that many seconds
    // of game time, otherwise it stays.
    void ShowChatBubble(TutorialItem tutItem, float timeLife);
    // All four pictures off.
    void ResetUI();
    // The item's localised text (keys "Tutorial_EXP", "Tutorial_Bomb", "Tutorial_Manget",
    // "Tutorial_Potion"); empty for a value outside the four.
    static std::string GetTutorialItem(TutorialItem tutItem);
    void ShowImg(TutorialItem tutItem);
    void Hide();
    bool IsShowing() const;

private:
    static constexpr const char* kHideCall = "tutorial_chat_hide";
};
