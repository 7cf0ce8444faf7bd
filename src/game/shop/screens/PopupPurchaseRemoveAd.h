// The remove-ads offer, in its least form (a title and a close button) until its screen is built.
#pragma once

#include "game/ui/FeatureShellPopup.h"

class PopupPurchaseRemoveAd : public FeatureShellPopup<PopupPurchaseRemoveAd> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupPurchaseRemoveAd";
    static constexpr const char* kObjectName = "PopupPurchaseRemoveAd";
    static constexpr const char* kTitle = "REMOVE ADS";
};
