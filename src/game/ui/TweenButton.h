// Button press effects: a button that shrinks while pressed, and one that pulses forever.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventData.h"

namespace Utils {

class TweenButton : public engine::Component,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler {
public:
    float duration = 0.1f;
    float tweenScale = 0.9f;
    float normalScale = 1.0f;
    engine::Handle<engine::GameObject> tweenObject;  // the button itself when absent
    bool ignoreTimeScale = true;

    void onPointerDown(engine::ui::PointerEventData& data) override;
    void onPointerUp(engine::ui::PointerEventData& data) override;

private:
    void scaleTo(float scale);
};

}  // namespace Utils

class YoyoButton : public engine::Component {
public:
    float duration = 0.4f;
    engine::Handle<engine::GameObject> tweenObject;  // the button itself when absent
    bool ignoreTimeScale = true;
    float largerScale = 1.2f;
    float normalScale = 1.0f;

protected:
    void start() override;
};
