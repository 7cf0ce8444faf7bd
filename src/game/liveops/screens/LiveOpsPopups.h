// The popups of the piggy bank and growth fund, in their least form (a title and a close button) until
// their screens are built, and the battle pass, login calendars', patrol and season event popups.
#pragma once

#include "game/liveops/screens/PopupBattlePass.h"
#include "game/liveops/screens/PopupDailyReward.h"
#include "game/liveops/screens/PopupLogin7Days.h"
#include "game/liveops/screens/PopupPatrol.h"
#include "game/liveops/screens/PopupSeasonEventOffer.h"
#include "game/liveops/screens/PopupSeasonEventSpin.h"
#include "game/ui/FeatureShellPopup.h"

class PopupPiggyBank : public FeatureShellPopup<PopupPiggyBank> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupPiggyBank";
    static constexpr const char* kObjectName = "PopupPiggyBank";
    static constexpr const char* kTitle = "PIGGY BANK";
    using FeatureShellPopup::Show;
    // Whether the home screen's button opened it; `reload` is for the built screen.
    void Show(bool home_click, bool /*reload*/) {
        homeClick = home_click;
        Show();
    }
    bool homeClick = false;
};

class PopupGrowthFund : public FeatureShellPopup<PopupGrowthFund> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/GrowthFund/PopupGrowthFund";
    static constexpr const char* kObjectName = "PopupGrowthFund";
    static constexpr const char* kTitle = "GROWTH FUND";
    static void ShowPopupGrowth() {
        if (PopupGrowthFund* popup = getInstance()) popup->Show();
    }
};
