// Screen overlays.
#include "game/ui/ScreenOverlayEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"

namespace {
// Runs one strength value from 1 down to 0: _BlendOpacity when the texture blend is enabled,
// _Alpha for the ink image otherwise. DoOverlay sets it to full and schedules ActivateFade, which
// only restarts the timer and raises _OnFade; update then lowers the value frame by frame. The ink
// image gets its alpha straight from update, while the blend reaches the camera in lateUpdate as a
// post-process material.
constexpr const char* kFadeCall = "ActivateFade";
}

void ScreenOverlayEffect::start() {
    setInkAlpha(0.0f);
}

void ScreenOverlayEffect::DoOverlay() {
    _FadeTimeCount = 0.0f;
    if (_EnableImageEffect) {
        _BlendOpacity = 1.0f;
    } else {
        _Alpha = 1.0f;
        setInkAlpha(1.0f);
    }
    // The delayed call holds a handle instead of `this`, so it does nothing if the component is
    // gone by then.
    engine::Handle<ScreenOverlayEffect> self(this);
    callDelayed(
        kShowSeconds, engine::TimeKind::Game,
        [self] {
            if (ScreenOverlayEffect* live = self.get()) live->ActivateFade();
        },
        kFadeCall);
}

void ScreenOverlayEffect::ActivateFade() {
    _FadeTimeCount = 0.0f;
    _OnFade = true;
}

void ScreenOverlayEffect::update() {
    if (!_OnFade) return;
    float& value = _EnableImageEffect ? _BlendOpacity : _Alpha;
    // The value is computed from the total time faded, not reduced step by step: at 0.3 s of 0.75
    // it is 1 - 0.4 = 0.6. It is clamped to 0 in one frame, and the next frame takes the else
    // branch and ends the fade.
    if (value > 0.0f) {
        _FadeTimeCount += engine::Time::deltaTime();
        value = std::max(0.0f, 1.0f - _FadeTimeCount / _MaxFadeTime);
    } else {
        value = 0.0f;
        _OnFade = false;
    }
    if (!_EnableImageEffect) setInkAlpha(_Alpha);
}

void ScreenOverlayEffect::lateUpdate() {
    auto* camera = gameObject().getComponent<engine::Camera>();
    if (camera == nullptr) return;
    if (!_EnableImageEffect || _CurrentShader.empty()) {
        // Removes the post-process only if it is this component's own material, so one set by
        // other code stays.
        if (_CurrentMaterial && camera->postProcess() == _CurrentMaterial) camera->setPostProcess(nullptr);
        return;
    }
    if (!_CurrentMaterial || _CurrentMaterial->shader() != _CurrentShader)
        _CurrentMaterial = std::make_shared<engine::Material>(_CurrentShader);
    engine::MaterialProperties& properties = _CurrentMaterial->properties();
    properties.setTexture(engine::material_property::kBlendTexture, _BlendTexture);
    properties.setFloat(engine::material_property::kOpacity, _BlendOpacity);
    camera->setPostProcess(_CurrentMaterial);
}

void ScreenOverlayEffect::onDisable() {
    auto* camera = gameObject().getComponent<engine::Camera>();
    if (camera != nullptr && _CurrentMaterial && camera->postProcess() == _CurrentMaterial)
        camera->setPostProcess(nullptr);
}

void ScreenOverlayEffect::setInkAlpha(float alpha) {
    if (engine::ui::Image* ink = _InkBg.get()) ink->setAlpha(alpha);
}
