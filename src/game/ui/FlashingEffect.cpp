// Sprite flashes.
#include "game/ui/FlashingEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenManager.h"

// Builds one sequence that sets the flash colour to full alpha, waits, and sets it back to zero
// alpha. Flash replays that same sequence, so it depends on awake having found a renderer;
// otherwise the handle stays empty.
void FlashingEffect::awake() {
    if (!m_SpriteRenderer) m_SpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    if (!m_SpriteRenderer) return;
    setFlash(engine::Color::white().withAlpha(0.0f));
    engine::Handle<FlashingEffect> self(this);
    sequence_ = engine::TweenManager::current()
                    .sequence()
                    .appendCallback([self] {
                        // The colour is read when the callback runs, so a changed flashingColor
                        // shows on the next flash, whereas duration is fixed when the sequence is
                        // built.
                        if (FlashingEffect* live = self.get())
                            live->setFlash(live->flashingColor.withAlpha(1.0f));
                    })
                    .appendInterval(duration)
                    .appendCallback([self] {
                        if (FlashingEffect* live = self.get())
                            live->setFlash(live->flashingColor.withAlpha(0.0f));
                    })
                    .setAutoKill(false)
                    .setTarget(this, aliveCheck());
}

void FlashingEffect::onDestroy() {
    // With auto-kill off, the finished sequence would otherwise stay with the tween manager.
    sequence_.kill();
}

void FlashingEffect::Flash() {
    if (!sequence_.isActive()) return;
    sequence_.complete();
    sequence_.restart();
}

void FlashingEffect::setFlash(engine::Color color) {
    if (engine::SpriteRenderer* renderer = m_SpriteRenderer.get())
        renderer->propertyBlock().setColor(engine::material_property::kFlashColor, color);
}
