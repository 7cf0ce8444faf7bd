// The speech bubble's show and hide.
#include "game/battle/skills/CharacterBubbleChat.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/skills/BattleUiData.h"

namespace {

// Puts a speech bubble over a character and switches it on and off. BubbleFrame builds the root,
// canvas and background, and CharacterBubbleChat adds its text and keeps handles to the text and
// the bubble. Showing sets the text, activates the bubble and may schedule Hide.
constexpr const char* kBubbleSprite = "Images/UI/InGame/bubble_chat";

}  // namespace

BubbleFrame BubbleFrame::Create(const char* name, engine::GameObject* character, float height,
                                engine::Vec2 size) {
    BubbleFrame frame;
    frame.size = size;
    frame.root = engine::GameObject::create(name, character != nullptr ? &character->transform() : nullptr);
    frame.root->transform().setLocalPosition({0.0f, height, 0.0f});
    engine::ui::ElementOptions options;
    options.sizeDelta = size;
    frame.bubble = engine::ui::createElement("Bubble", frame.root, options);
    BattleUiData::AddWorldCanvas(*frame.bubble, size);
    engine::ui::Image* back =
        engine::ui::createImage("BG", frame.bubble, engine::ui::ElementOptions::stretch(), kBubbleSprite);
    // The bubble must not catch touches meant for what lies behind it.
    back->setRaycastTarget(false);
    return frame;
}

engine::ui::Text* BubbleFrame::AddText(engine::Vec2 at, engine::Vec2 box, float fontSize) const {
    engine::ui::Text* text = engine::ui::createText("BubbleText", bubble, "",
                                                    engine::ui::ElementOptions::at({0.5f, 0.5f}, at, box));
    text->setFontSize(fontSize);
    text->setColor({0.1f, 0.1f, 0.12f, 1.0f});
    text->setAlignment(engine::ui::Alignment::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
}

CharacterBubbleChat* CharacterBubbleChat::Create(engine::GameObject* character, float height) {
    // At this size the body is 0.525 high with its centre at 0.0875, so the text box reaches from
    // -0.175 to the top edge at 0.35. The lowest quarter, from -0.35 to -0.175, stays free for the
    // tail.
    const BubbleFrame frame = BubbleFrame::Create("CharacterBubbleChat", character, height, {2.6f, 0.7f});
    auto* chat = frame.root->addComponent<CharacterBubbleChat>();
    // The text fills the bubble's body.
    chat->m_BubbleText = frame.AddText({0.0f, frame.BodyY()}, {frame.size.x, frame.BodyHeight()}, 0.28f);
    chat->m_Bubble = frame.bubble;
    // The component sits on the root, so hiding the bubble does not deactivate the component
    // itself.
    frame.bubble->setActive(false);
    return chat;
}

void CharacterBubbleChat::ShowChatBubble(const std::string& txt, float timeLife) {
    if (engine::ui::Text* text = m_BubbleText.get()) text->setText(txt);
    if (engine::GameObject* bubble = m_Bubble.get()) bubble->setActive(true);
    // With 0 or less nothing is scheduled, and the bubble stays until Hide is called.
    if (timeLife > 0) callDelayed(timeLife, engine::TimeKind::Game, [this] { Hide(); });
}

void CharacterBubbleChat::Hide() {
    if (engine::GameObject* bubble = m_Bubble.get()) bubble->setActive(false);
}

bool CharacterBubbleChat::IsShowing() const {
    const engine::GameObject* bubble = m_Bubble.get();
    // Reads the bubble's own flag, so the answer stays true while a parent object is inactive.
    return bubble != nullptr && bubble->activeSelf();
}
