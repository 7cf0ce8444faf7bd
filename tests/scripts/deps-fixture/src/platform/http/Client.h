// Fixture: a platform header over the engine.
#pragma once

#include "engine/core/Clock.h"
