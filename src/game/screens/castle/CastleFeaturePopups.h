// The popups the castle hub opens besides research: the graveyard and the alchemy popup.
#pragma once

#include "game/screens/castle/PopupCastleAlchemy.h"
#include "game/screens/castle/graveyard/PopupCastleGraveyard.h"
