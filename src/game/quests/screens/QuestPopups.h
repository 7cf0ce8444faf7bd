// The daily quests and the beginner 7-day challenge, in their least form (a title and a close button)
// until their screens are built.
#pragma once

#include "game/ui/FeatureShellPopup.h"

class PopupDailyQuest : public FeatureShellPopup<PopupDailyQuest> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDailyQuest/PopupDailyQuest";
    static constexpr const char* kObjectName = "PopupDailyQuest";
    static constexpr const char* kTitle = "DAILY QUESTS";
};

class PopupChallenge7Days : public FeatureShellPopup<PopupChallenge7Days> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupChallenge7Days/PopupChallenge7Days";
    static constexpr const char* kObjectName = "PopupChallenge7Days";
    static constexpr const char* kTitle = "7-DAY CHALLENGE";
};
