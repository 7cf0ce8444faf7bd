// Fixture: a game/core header, the layer below the database.
#pragma once

#include "engine/core/Clock.h"
