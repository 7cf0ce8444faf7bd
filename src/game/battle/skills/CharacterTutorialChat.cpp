// The hero's item bubble.
#include "game/battle/skills/CharacterTutorialChat.h"

#include "engine/core/Transform.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/skills/CharacterBubbleChat.h"
#include "game/core/LanguageCategory.h"
#include "game/resources/LanguageUtils.h"

namespace {

// Shows a bubble with a picture and a localized text for one tutorial item. Create places four
// pictures on the same spot, all hidden, with the text beside them. ShowChatBubble cancels the
// pending hide, clears the pictures, sets the text and picture of the item and then opens the
// bubble. The delayed hide has the key kHideCall, so at most the latest one is pending.
engine::GameObject* itemImage(const char* name, engine::GameObject* parent, const char* sprite,
                              engine::Vec2 at, float size) {
    engine::ui::Image* image = engine::ui::createImage(
        name, parent, engine::ui::ElementOptions::at({0.5f, 0.5f}, at, {size, size}), sprite);
    image->setRaycastTarget(false);
    image->setPreserveAspect(true);
    image->gameObject().setActive(false);
    return &image->gameObject();
}

using engine::ui::setShown;

}  // namespace

CharacterTutorialChat* CharacterTutorialChat::Create(engine::GameObject* character, float height) {
    const BubbleFrame frame = BubbleFrame::Create("CharacterTutorialChat", character, height, {3.2f, 0.8f});
    auto* chat = frame.root->addComponent<CharacterTutorialChat>();
    // The picture on the left of the bubble's body, the text beside it.
    const float bodyY = frame.BodyY();
    // The body is 0.6 high here, which makes the picture 0.48 wide.
    const float picture = frame.BodyHeight() * 0.8f;
    // Leaves 0.1 at the bubble's left edge: -1.6 + 0.1 + 0.24 puts the picture's centre at -1.26.
    const float left = -frame.size.x * 0.5f + 0.1f + picture * 0.5f;
    engine::GameObject* bubble = frame.bubble;
    chat->m_EXPImg = itemImage("EXPImg", bubble, "Images/UI/icon_exp", {left, bodyY}, picture);
    chat->m_BombImg = itemImage("BombImg", bubble, "Images/UI/Skill/eagle_hugs_bomb", {left, bodyY}, picture);
    chat->m_MagnetImg = itemImage("MagnetImg", bubble, "Images/Perk/MagicalMagnet", {left, bodyY}, picture);
    chat->m_PotionImg = itemImage("PotionImg", bubble, "Images/Perk/HealingPotion", {left, bodyY}, picture);
    // The 0.3 is three gaps of 0.1: left of the picture, between picture and text, and right of
    // the text. The text is 2.42 wide, and its centre at 0.29 makes it reach from -0.92 to 1.5.
    const float textWidth = frame.size.x - picture - 0.3f;
    chat->m_BubbleText =
        frame.AddText({(picture + 0.1f) * 0.5f, bodyY}, {textWidth, frame.BodyHeight()}, 0.24f);
    chat->m_Bubble = bubble;
    bubble->setActive(false);
    return chat;
}

void CharacterTutorialChat::ShowChatBubble(TutorialItem tutItem, float timeLife) {
    // Without this, the hide of an earlier bubble would close the new one too soon.
    cancelDelayed(kHideCall);
    // ShowImg only switches a picture on, so the last item's picture has to be hidden first or
    // both would overlap.
    ResetUI();
    if (engine::ui::Text* text = m_BubbleText.get()) text->setText(GetTutorialItem(tutItem));
    ShowImg(tutItem);
    setShown(m_Bubble, true);
    if (timeLife > 0)
        callDelayed(
            timeLife, engine::TimeKind::Game, [this] { Hide(); }, kHideCall);
}

void CharacterTutorialChat::ResetUI() {
    for (const auto* image : {&m_EXPImg, &m_BombImg, &m_MagnetImg, &m_PotionImg})
        setShown(*image, false);
}

std::string CharacterTutorialChat::GetTutorialItem(TutorialItem tutItem) {
    const char* key = nullptr;
    switch (tutItem) {
        case TutorialItem::EXP:
            key = "Tutorial_EXP";
            break;
        case TutorialItem::Bomb:
            key = "Tutorial_Bomb";
            break;
        case TutorialItem::Magnet:
            key = "Tutorial_Manget";
            break;
        case TutorialItem::HealingPotion:
            key = "Tutorial_Potion";
            break;
    }
    // A value outside the four cases leaves no key, and the bubble then shows an empty text and no
    // picture.
    if (key == nullptr) return {};
    return LanguageUtils::GetLocalizeShort(key, LanguageCategory::Tutorial);
}

void CharacterTutorialChat::ShowImg(TutorialItem tutItem) {
    switch (tutItem) {
        case TutorialItem::EXP:
            setShown(m_EXPImg, true);
            break;
        case TutorialItem::Bomb:
            setShown(m_BombImg, true);
            break;
        case TutorialItem::Magnet:
            setShown(m_MagnetImg, true);
            break;
        case TutorialItem::HealingPotion:
            setShown(m_PotionImg, true);
            break;
    }
}

void CharacterTutorialChat::Hide() {
    // An early hide also drops the scheduled one, so none is left waiting for a bubble that is
    // already closed.
    cancelDelayed(kHideCall);
    setShown(m_Bubble, false);
}

bool CharacterTutorialChat::IsShowing() const {
    const engine::GameObject* bubble = m_Bubble.get();
    return bubble != nullptr && bubble->activeSelf();
}
