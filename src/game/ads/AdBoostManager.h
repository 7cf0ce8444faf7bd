// The in-battle ad boost offer: whether a room's reward boxes offer one, and the boost picked by weight.
// Rolls come from the seeded gameplay stream, so a cosmetic setting never changes an offer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/RecordList.h"

struct DBAdBoost;
struct DBGachaBox;
struct DBRoom;

class AdBoostManager {
public:
    static constexpr const char* kBoxItem = "AdBoostReward";

    // From the player's level "adboost_level" (default 3) on: the first of the room's boxes that holds
    // exactly one row of item "AdBoostReward" whose chance (out of 10,000) meets a roll of 0 to 9,999 and
    // whose weighted pick gives a boost. Null otherwise.
    static std::shared_ptr<DBAdBoost> CanShowAdBoost(const DBRoom& dbRoom,
                                                     const std::string& increaseChanceBoost);
    // A boost picked by weight with a roll of 1 to 100; null when the weights leave the roll unmatched.
    static std::shared_ptr<DBAdBoost> RandomAdBoost(const DBRoom& dbRoom,
                                                    const std::string& increaseChanceBoost);
    // The weighted pick for a given roll: rows in order, the weight of `increaseChanceBoost` doubled, the
    // first row whose weight reaches what is left of the roll. A row without values is never
    // picked: its share of the roll gives none.
    static std::shared_ptr<DBAdBoost> PickAdBoost(const RecordList<DBAdBoost>& rows, int32_t roll,
                                                  const std::string& increaseChanceBoost);
    static bool IsAdBoost(const std::string& gachaBoxId);
    static bool IsAdBoost(const DBGachaBox& gachaBox);
};
