// What analytics asks of the game above it. Each feature installs its answer at start-up; while a slot is
// empty the call does nothing and answers the value given below.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/UpCall.h"

namespace TrackingCalls {

// The room id of the current story chapter that events carry (the story code; empty text).
inline constinit UpCall<std::string()> ChapterTracking;
// The tutorial's look at a scene that finished loading (the tutorial).
inline constinit UpCall<void()> TutorialSeesScene;
// The note of when a rewarded ad was last watched (the ads).
inline constinit UpCall<void()> RewardAdWatched;
// The skin price of a rarity (the skins; -1, no price).
inline constinit UpCall<int32_t(int32_t rarity)> SkinPrice;
// The purchase rewards of a bought product (the shop's purchases).
inline constinit UpCall<void(const std::string& iapId)> PurchaseRewarded;
// Whether the player is a tester, whose attribution is marked and not sent (the player; false).
inline constinit UpCall<bool()> PlayerIsTester;
// Whether the game-server client holds a login (the client; false).
inline constinit UpCall<bool()> LoggedIn;

}  // namespace TrackingCalls
