// Whether the season event's shop offers have any purchase left; it reads the shop's purchase counters.
#pragma once

namespace SeasonEventOffers {

// Some shop item of the event's offer category was bought fewer times than its limit.
bool CheckSeasonOfferAvailable();

}  // namespace SeasonEventOffers
