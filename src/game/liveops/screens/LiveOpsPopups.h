// The battle pass, growth fund, piggy bank, login calendars', patrol and season event popups.
#pragma once

#include "game/liveops/screens/PopupBattlePass.h"
#include "game/liveops/screens/PopupDailyReward.h"
#include "game/liveops/screens/PopupGrowthFund.h"
#include "game/liveops/screens/PopupLogin7Days.h"
#include "game/liveops/screens/PopupPatrol.h"
#include "game/liveops/screens/PopupPiggyBank.h"
#include "game/liveops/screens/PopupSeasonEventOffer.h"
#include "game/liveops/screens/PopupSeasonEventSpin.h"
