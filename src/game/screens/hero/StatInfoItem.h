// A marker that stat templates carry; it has no fields and does nothing.
#pragma once

#include "engine/core/Component.h"

class StatInfoItem : public engine::Component {};
