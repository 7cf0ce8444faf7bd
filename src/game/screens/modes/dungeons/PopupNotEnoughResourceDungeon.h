// A marker component of the dungeon layouts' not-enough-keys panel; it has no behaviour of its own.
#pragma once

#include "engine/core/Component.h"

class PopupNotEnoughResourceDungeon : public engine::Component {};
