// Fixture: a screen that includes another screen of its layer.
#pragma once

#include "game/screens/quests/QuestPopup.h"
