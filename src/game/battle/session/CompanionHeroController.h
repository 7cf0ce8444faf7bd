// Marks a hero object of the fight as a companion lent by the challenge dungeon.
#pragma once

#include "engine/core/Component.h"

class CompanionHeroController : public engine::Component {};
