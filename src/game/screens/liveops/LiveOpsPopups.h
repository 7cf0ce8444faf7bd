// The battle pass, growth fund, piggy bank, login calendars', patrol and season event popups.
#pragma once

#include "game/screens/liveops/PopupBattlePass.h"
#include "game/screens/liveops/PopupDailyReward.h"
#include "game/screens/liveops/PopupGrowthFund.h"
#include "game/screens/liveops/PopupLogin7Days.h"
#include "game/screens/liveops/PopupPatrol.h"
#include "game/screens/liveops/PopupPiggyBank.h"
#include "game/screens/liveops/PopupSeasonEventOffer.h"
#include "game/screens/liveops/PopupSeasonEventSpin.h"
