// The popup of ruby for ads, in its least form (a title and a close button) until its screen is built.
#pragma once

#include "game/ui/FeatureShellPopup.h"

class PopupHomeAdsRuby : public FeatureShellPopup<PopupHomeAdsRuby> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupHomeAdsRuby";
    static constexpr const char* kObjectName = "PopupHomeAdsRuby";
    static constexpr const char* kTitle = "FREE RUBY";
};
