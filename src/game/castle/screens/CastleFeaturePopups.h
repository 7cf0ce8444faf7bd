// The popups the castle hub opens besides research: the graveyard and the alchemy popup.
#pragma once

#include "game/castle/graveyard/screens/PopupCastleGraveyard.h"
#include "game/castle/screens/PopupCastleAlchemy.h"
