// Fixture: a screen that still lives in its feature folder.
#pragma once

#include "game/quests/QuestBoard.h"
