// A colour flash on a battle sprite: the renderer's own "_BlinkColor" shows the flash colour for `duration`
// and is cleared again. It flashes once when created and again on every Flash().
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"

class FlashingEffect : public engine::Component {
public:
    float duration = 0.0f;
    engine::Handle<engine::SpriteRenderer> m_SpriteRenderer;  // its own when not set
    engine::Color flashingColor = engine::Color::white();     // shown at full strength whatever its alpha

    // Jumps a running flash to its end and plays it again; nothing without a sprite renderer.
    void Flash();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void setFlash(engine::Color color);
    engine::TweenHandle sequence_;  // kept after it finishes, to be replayed
};
