// The element and medal badge.
#include "game/screens/hero/HeroElement.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/player/GameUtils.h"

namespace {

// Fills a badge with an element or medal sprite and its count. SetElement and SetMedal both pick
// sprites and then share showCount; an absent sprite path is passed on as an empty string.
void showSprite(const engine::Handle<engine::ui::Image>& image, const SpritePath& sprite) {
    if (engine::ui::Image* live = image.get()) live->setSprite(sprite.value_or(std::string()));
}

}  // namespace

void HeroElement::SetElement(int32_t elementId, int32_t count, bool hide_count) {
    showSprite(imgElement, GameUtils::LoadElementImg(elementId));
    showCount(count, hide_count);
}

void HeroElement::SetMedal(int32_t medal, bool hide_count) {
    showSprite(imgElement, GameUtils::LoadMedalIcon());
    showSprite(bgBorder, GameUtils::LoadMedalBG());
    showCount(medal, hide_count);
}

void HeroElement::showCount(int32_t count, bool hide_count) {
    if (engine::ui::Text* text = txtCount.get()) {
        text->setText(std::to_string(count));
        text->gameObject().setActive(!hide_count);
    }
    // The background has a stricter condition than the text: a count of 0 that is not hidden shows
    // "0" with no background.
    if (engine::ui::Image* background = imgLbCountBG.get())
        background->gameObject().setActive(count > 0 && !hide_count);
}
