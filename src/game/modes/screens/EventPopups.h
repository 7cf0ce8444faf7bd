// The daily-event and special-event hubs, in their least form (a title and a close button) until their
// screens are built.
#pragma once

#include "game/ui/FeatureShellPopup.h"

class PopupDailyEvent : public FeatureShellPopup<PopupDailyEvent> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupDailyEvent";
    static constexpr const char* kObjectName = "PopupDailyEvent";
    static constexpr const char* kTitle = "DAILY EVENTS";
};

class PopupSpecialEvent : public FeatureShellPopup<PopupSpecialEvent> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/SpecialEvent/PopupSpecialEvent";
    static constexpr const char* kObjectName = "PopupSpecialEvent";
    static constexpr const char* kTitle = "SPECIAL EVENT";
};
