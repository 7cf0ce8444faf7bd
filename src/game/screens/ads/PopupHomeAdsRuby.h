// The home screen's ruby offer: rubies growing with the player's level (the configured formula
// "home_ads_ruby" of player_level, cut toward zero) for one rewarded ad "home_ads". An ad not earned leaves
// the popup open; an earned one pays, shows the reward, stamps the claim time and closes the popup.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "game/ads/HomeAdRuby.h"
#include "game/ui/SingletonPopup.h"

class PopupHomeAdsRuby : public SingletonPopup<PopupHomeAdsRuby> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupHomeAdsRuby";
    static constexpr const char* kDefaultFormula = HomeAdRuby::kDefaultFormula;
    static constexpr const char* kAdPlacement = "home_ads";

    static PopupHomeAdsRuby* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupHomeAdsRuby", &BuildTemplate);
    }
    // The template: a panel with the title, the ruby icon and amount "txtRuby", the watch button and the
    // close button (also the back key).
    static engine::GameObject* BuildTemplate();

    // The rubies for `level`; 0 at or below zero, and 0 (logged) when the formula does not evaluate.
    static int32_t RubyForLevel(int32_t level);

    // Shows the offer for the player's level and logs "har".
    void Show() override;
    // A rewarded ad "home_ads", then "whar" at once; its answer goes to WatchAdResult. A tap while an ad
    // is owed does nothing.
    void ClickWatch();
    // False: nothing. True: the rubies through the rules engine, the reward display, the header, the claim
    // time, "OnRubyAdsUpdate", then the popup goes.
    void WatchAdResult(bool watched);
    void ClickClose();

    engine::Handle<engine::ui::Text> txtRuby;
    int32_t rubyCanClaim = 0;

private:
    static engine::Task<void> Watch(engine::Handle<PopupHomeAdsRuby> self);
    static engine::Task<void> Claim(engine::Handle<PopupHomeAdsRuby> self, int32_t ruby);

    bool busy_ = false;
};
