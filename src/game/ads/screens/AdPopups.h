// The popups of the ad rewards and ruby for ads, in their least form (a title and a close
// button) until their screens are built.
#pragma once

#include "game/ui/FeatureShellPopup.h"

class PopupAdRewards : public FeatureShellPopup<PopupAdRewards> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/AdRewards/PopupAdRewards";
    static constexpr const char* kObjectName = "PopupAdRewards";
    static constexpr const char* kTitle = "AD REWARDS";
};

class PopupHomeAdsRuby : public FeatureShellPopup<PopupHomeAdsRuby> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupHomeAdsRuby";
    static constexpr const char* kObjectName = "PopupHomeAdsRuby";
    static constexpr const char* kTitle = "FREE RUBY";
};
