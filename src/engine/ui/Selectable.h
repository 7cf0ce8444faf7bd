// Base of the widgets a player operates (buttons, toggles, sliders, input fields, drop-downs): the
// interactable switch (combined with canvas groups), the pressed and hovered state, selection, and the
// colour tint of its target graphic per state.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    struct ColorBlock {
        Color normal = Color::white();
        Color highlighted = Color::fromRgba8(245, 245, 245);
        Color pressed = Color::fromRgba8(200, 200, 200);
        Color selected = Color::fromRgba8(245, 245, 245);
        Color disabled = Color::fromRgba8(200, 200, 200, 128);
    };

    bool interactable() const { return interactable_; }
    void setInteractable(bool value);
    // Its own switch and every canvas group above it allow interaction, and it is active and enabled.
    bool isInteractable() const;

    Transition transition() const { return transition_; }
    void setTransition(Transition transition);
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& colors);
    // The graphic the transition tints; the graphic on the same object when not set.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);

    bool isPressed() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }
    bool isSelected() const { return selected_; }
    State state() const;
    // Makes it the event system's selected object.
    void select();

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerEnter(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;
    void onSelect(BaseEventData& data) override;
    void onDeselect(BaseEventData& data) override;

protected:
    void onEnable() override;
    void onDisable() override;
    // Keeps the tint in step with canvas groups, which change without telling it.
    void lateUpdate() override;
    void refreshTint();

private:
    Handle<Graphic> target_;
    bool targetSet_ = false;
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool selected_ = false;
};

}  // namespace engine::ui
