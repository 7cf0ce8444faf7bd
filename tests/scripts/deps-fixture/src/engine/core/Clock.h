// Fixture: an engine header that follows the layer rules.
#pragma once

#include <cstdint>

#include "engine/core/Ticks.h"
