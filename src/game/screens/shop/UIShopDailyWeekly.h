// The daily and weekly page of the home screen's shop: laid out by its template around the daily-deals
// panel; it has no state or behaviour of its own.
#pragma once

#include "engine/core/Component.h"

namespace UI::Shop {

class UIShopDailyWeekly : public engine::Component {};

}  // namespace UI::Shop
