// The revive shield carried under the hero's hit box; the hero makes one at its start step.
#pragma once

#include "engine/core/Component.h"

class HeroReviveFX : public engine::Component {};
