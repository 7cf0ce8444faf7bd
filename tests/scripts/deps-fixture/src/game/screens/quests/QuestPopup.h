// Fixture: a screen of the quests.
#pragma once

#include "game/quests/QuestBoard.h"
