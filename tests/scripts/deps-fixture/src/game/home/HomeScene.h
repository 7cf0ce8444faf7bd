// Fixture: the home scene of the fixture tree.
#pragma once

#include "game/ui/Popup.h"
