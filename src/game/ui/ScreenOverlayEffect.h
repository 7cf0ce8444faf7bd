// A full-screen overlay on the battle camera: a texture blended over the rendered world, or an ink image,
// shown at full strength by DoOverlay() and faded out from 1.5 s later over `_MaxFadeTime` (game time).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

class ScreenOverlayEffect : public engine::Component {
public:
    static constexpr float kShowSeconds = 1.5f;

    bool _EnableImageEffect = true;  // true: texture blend over the screen; false: the ink image
    std::string _CurrentShader;      // none: the screen is drawn unchanged
    std::string _BlendTexture;       // a sprite path
    float _BlendOpacity = 1.0f;
    std::shared_ptr<engine::Material> _CurrentMaterial;  // made from the shader on first use
    float _MaxFadeTime = 0.75f;
    float _FadeTimeCount = 0.0f;
    bool _OnFade = false;
    engine::Handle<engine::ui::Image> _InkBg;
    float _Alpha = 1.0f;

    // Full strength now; fades 1.5 s later. A call while fading puts it back to full; every call schedules
    // its own fade.
    void DoOverlay();
    void ActivateFade();

protected:
    void start() override;
    void update() override;
    // Hands the frame's blend to the camera on this object, once the frame's values are known.
    void lateUpdate() override;
    void onDisable() override;

private:
    void setInkAlpha(float alpha);
};
