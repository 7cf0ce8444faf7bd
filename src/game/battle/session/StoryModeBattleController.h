// The battle controller of the story scene; it keeps every operation of the base.
#pragma once

#include "game/battle/session/BattleController.h"

class StoryModeBattleController : public BattleController {};
