// What the records ask of the shop: the roll of a reward box. The shop installs the answer at start-up; while
// the slot is empty no box opens (null).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/UpCall.h"

class OfferData;

namespace ShopCalls {

// The rolled reward of one box `boxId`; null when no row was taken (an unknown box, failed draws).
inline constinit UpCall<std::shared_ptr<OfferData>(const std::optional<std::string>& boxId)> OpenGachaBox;

}  // namespace ShopCalls
