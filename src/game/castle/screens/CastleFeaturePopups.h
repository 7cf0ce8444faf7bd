// The popups the castle hub opens besides research: the graveyard's in its least form until its screen is
// built (the feature's title and a close button), and the alchemy popup.
#pragma once

#include "game/castle/screens/PopupCastleAlchemy.h"
#include "game/ui/FeatureShellPopup.h"

class PopupCastleGraveyard : public FeatureShellPopup<PopupCastleGraveyard> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Castle/Graveyard/PopupCastleGraveyard";
    static constexpr const char* kObjectName = "PopupCastleGraveyard";
    static constexpr const char* kTitle = "Graveyard";
};
