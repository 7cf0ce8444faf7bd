// The speech bubble's show and hide.
#include "game/battle/skills/CharacterBubbleChat.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/skills/BattleUiData.h"

namespace {

constexpr const char* kBubbleSprite = "Images/UI/InGame/bubble_chat";

}  // namespace

CharacterBubbleChat* CharacterBubbleChat::Create(engine::GameObject* character, float height) {
    engine::GameObject* root = engine::GameObject::create(
        "CharacterBubbleChat", character != nullptr ? &character->transform() : nullptr);
    root->transform().setLocalPosition({0.0f, height, 0.0f});
    auto* chat = root->addComponent<CharacterBubbleChat>();
    engine::ui::ElementOptions options;
    options.sizeDelta = {2.6f, 0.7f};
    engine::GameObject* bubble = engine::ui::createElement("Bubble", root, options);
    BattleUiData::AddWorldCanvas(*bubble, options.sizeDelta);
    engine::ui::Image* back =
        engine::ui::createImage("BG", bubble, engine::ui::ElementOptions::stretch(), kBubbleSprite);
    back->setRaycastTarget(false);
    // The text fills the bubble's body: its upper three quarters, above the tail.
    const engine::Vec2 body{options.sizeDelta.x, options.sizeDelta.y * 0.75f};
    engine::ui::Text* text = engine::ui::createText(
        "BubbleText", bubble, "",
        engine::ui::ElementOptions::at({0.5f, 0.5f}, {0.0f, (options.sizeDelta.y - body.y) * 0.5f}, body));
    text->setFontSize(0.28f);
    text->setColor({0.1f, 0.1f, 0.12f, 1.0f});
    text->setAlignment(engine::ui::Alignment::MiddleCenter);
    text->setRaycastTarget(false);
    chat->m_BubbleText = text;
    chat->m_Bubble = bubble;
    bubble->setActive(false);
    return chat;
}

void CharacterBubbleChat::ShowChatBubble(const std::string& txt, float timeLife) {
    if (engine::ui::Text* text = m_BubbleText.get()) text->setText(txt);
    if (engine::GameObject* bubble = m_Bubble.get()) bubble->setActive(true);
    if (timeLife > 0) callDelayed(timeLife, engine::TimeKind::Game, [this] { Hide(); });
}

void CharacterBubbleChat::Hide() {
    if (engine::GameObject* bubble = m_Bubble.get()) bubble->setActive(false);
}

bool CharacterBubbleChat::IsShowing() const {
    const engine::GameObject* bubble = m_Bubble.get();
    return bubble != nullptr && bubble->activeSelf();
}
