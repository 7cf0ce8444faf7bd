// MyUtils, the game's grab-bag of static helpers. It is a namespace so that each family lives in its own
// header; include the one you need, or this one for all of them.
#pragma once

#include "game/core/MyUtilsCollections.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/MyUtilsFiles.h"
#include "game/core/MyUtilsFormula.h"
#include "game/core/MyUtilsGear.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/MyUtilsMotion.h"
#include "game/core/MyUtilsObjects.h"
#include "game/core/MyUtilsText.h"
#include "game/core/MyUtilsTime.h"
