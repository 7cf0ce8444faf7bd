// Icon or animated icon.
#include "game/ui/ImageAnim.h"

#include "game/player/GameUtils.h"

namespace UI::Common {

// Both methods set the visibility of the icon and of the animated objects together, so the latest
// call decides what the slot shows. With an empty path the icon returns with the sprite it already
// had.
void ImageAnim::LoadImages(std::string_view fileName, std::string_view path) {
    if (engine::ui::Image* image = img.get()) {
        image->gameObject().setActive(true);
        if (!path.empty()) image->setSprite(GameUtils::LoadImage(fileName, path).value_or(""));
    }
    for (const engine::Handle<engine::GameObject>& anim : anims)
        if (engine::GameObject* object = anim.get()) object->setActive(false);
}

void ImageAnim::ShowAnim(std::string_view name) {
    if (engine::ui::Image* image = img.get()) image->gameObject().setActive(false);
    // Entries sharing the name would all be shown, and empty handles are skipped.
    for (const engine::Handle<engine::GameObject>& anim : anims)
        if (engine::GameObject* object = anim.get()) object->setActive(object->name() == name);
}

}  // namespace UI::Common
