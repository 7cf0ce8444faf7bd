// The graveyard and alchemy popups the castle hub opens, in their least form until their screens are built:
// the feature's title and a close button.
#pragma once

#include "game/ui/FeatureShellPopup.h"

class PopupCastleGraveyard : public FeatureShellPopup<PopupCastleGraveyard> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Castle/Graveyard/PopupCastleGraveyard";
    static constexpr const char* kObjectName = "PopupCastleGraveyard";
    static constexpr const char* kTitle = "Graveyard";
};

class PopupCastleAlchemy : public FeatureShellPopup<PopupCastleAlchemy> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Castle/Alchemy/PopupCastleAlchemy";
    static constexpr const char* kObjectName = "PopupCastleAlchemy";
    static constexpr const char* kTitle = "Alchemy";
};
