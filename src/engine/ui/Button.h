// A button: raises its click listeners when tapped (press and release on it) while interactable, or when
// pressed from code.
#pragma once

#include "engine/ui/EventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& onClick() { return onClick_; }
    // Raises the click as a tap would: only while active and interactable. Returns whether it did.
    bool press();

    void onPointerClick(PointerEventData& data) override;

private:
    UiEvent<> onClick_;
};

}  // namespace engine::ui
