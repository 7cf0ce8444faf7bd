// The popups of the season event, in their least form (a title and a close button) until their screens are
// built, and the battle pass, growth fund, piggy bank, login calendars' and patrol popups.
#pragma once

#include "game/liveops/screens/PopupBattlePass.h"
#include "game/liveops/screens/PopupDailyReward.h"
#include "game/liveops/screens/PopupGrowthFund.h"
#include "game/liveops/screens/PopupLogin7Days.h"
#include "game/liveops/screens/PopupPatrol.h"
#include "game/liveops/screens/PopupPiggyBank.h"
#include "game/ui/FeatureShellPopup.h"

class PopupSeasonEventSpin : public FeatureShellPopup<PopupSeasonEventSpin> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SeasonEvent/PopupSeasonEventSpin";
    static constexpr const char* kObjectName = "PopupSeasonEventSpin";
    static constexpr const char* kTitle = "SEASON EVENT";
};

class PopupSeasonEventOffer : public FeatureShellPopup<PopupSeasonEventOffer> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SeasonEvent/PopupSeasonEventOffer";
    static constexpr const char* kObjectName = "PopupSeasonEventOffer";
    static constexpr const char* kTitle = "SEASON OFFER";
    static void ShowSeasonEventOffer() {
        if (PopupSeasonEventOffer* popup = getInstance()) popup->Show();
    }
};
