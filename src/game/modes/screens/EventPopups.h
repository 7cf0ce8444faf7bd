// The special-event hub, in its least form (a title and a close button) until its screen is built.
#pragma once

#include "game/ui/FeatureShellPopup.h"

class PopupSpecialEvent : public FeatureShellPopup<PopupSpecialEvent> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/SpecialEvent/PopupSpecialEvent";
    static constexpr const char* kObjectName = "PopupSpecialEvent";
    static constexpr const char* kTitle = "SPECIAL EVENT";
};
