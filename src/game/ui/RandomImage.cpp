// Random-sprite slideshows.
#include "game/ui/RandomImage.h"

#include "engine/random/Random.h"
#include "game/core/CallFuncDelay.h"

// Shows one random entry and then books its own next call, so the slideshow is a chain of single
// delayed calls; m_Duration is read anew each round, and an emptied list ends the chain at the
// next call.
void RandomImage::LoadRandomImage() {
    if (m_ListImages.empty()) return;
    // A cosmetic draw: the slideshow never shifts a gameplay outcome.
    const int index = engine::random().cosmetic().Range(0, static_cast<int>(m_ListImages.size()));
    const std::string& sprite = m_ListImages[static_cast<size_t>(index)];
    if (engine::ui::Image* image = m_Img.get(); image != nullptr && !sprite.empty()) image->setSprite(sprite);
    engine::Handle<RandomImage> self(this);
    CallFuncDelay::CallFunc(
        m_Duration, true,
        [self] {
            if (RandomImage* live = self.get()) live->LoadRandomImage();
        },
        aliveCheck());
}
