// The beginner 7-day challenge, in its least form (a title and a close button) until its screen is built.
#pragma once

#include "game/ui/FeatureShellPopup.h"

class PopupChallenge7Days : public FeatureShellPopup<PopupChallenge7Days> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupChallenge7Days/PopupChallenge7Days";
    static constexpr const char* kObjectName = "PopupChallenge7Days";
    static constexpr const char* kTitle = "7-DAY CHALLENGE";
};
