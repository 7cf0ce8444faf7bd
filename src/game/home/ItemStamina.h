// One stamina offer: the stamina it gives, its price button (rubies, a watched ad or a store product), the
// uses left in the current time frame and, for the ad offer, the wait until the next ad. The widget only
// shows the offer; the screen that owns it sets the actions a tap runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/database/records/ProgressionTables.h"

struct NamedButton {
    std::string name;
    engine::Handle<engine::ui::Button> button;
};

class ItemStamina : public engine::Component {
public:
    // When the last ad refill was watched (GamePlayerPrefs::SetLastTimeNow).
    static constexpr const char* PREF_LAST_TIME_STAMINA_ADS = "pref_last_time_stamina_ads";
    // Minutes between two ad refills.
    static constexpr const char* kAdsWaitConfig = "stamina_ads_wait";
    static constexpr int32_t kDefaultAdsWaitMinutes = 5;
    // Game seconds between two refreshes while no use is left.
    static constexpr int32_t kNoUseLeftWait = 3600;

    // The names of the three price buttons in listButtons.
    static constexpr const char* kButtonAd = "btnAd";
    static constexpr const char* kButtonRuby = "btnRuby";
    static constexpr const char* kButtonUsd = "btnUsd";

    // A card under `parent`, named "ItemStamina", showing no offer yet.
    static ItemStamina* Build(engine::GameObject* parent);

    engine::Handle<engine::GameObject> iconStaminaAds;
    engine::Handle<engine::GameObject> iconStaminaRuby;
    engine::Handle<engine::ui::Text> txtAdsRemain;
    engine::Handle<engine::ui::Text> txtReward;
    engine::Handle<engine::ui::Text> txtRuby;
    engine::Handle<engine::ui::Text> txtUsd;
    engine::Handle<engine::ui::Text> txtAd;
    engine::Handle<engine::ui::Button> btnAd;
    engine::Handle<engine::ui::Button> btnRuby;
    engine::Handle<engine::ui::Button> btnUsd;
    std::vector<NamedButton> listButtons;
    DBStaminaConfig _staminaConfig;
    std::function<void(const DBStaminaConfig&)> WatchAdAction;
    // With the ruby icon, where a flying ruby count can start.
    std::function<void(const DBStaminaConfig&, engine::GameObject* rubyIcon)> BuyRubyAction;
    std::function<void(const DBStaminaConfig&)> PurchaseAction;
    engine::Handle<engine::ui::Text> txtAvail;  // kept for the owning screen; the widget leaves it as built
    int32_t nextUpdate = 1;                     // whole game seconds of the next refresh

    void SetConfig(const DBStaminaConfig& config);
    void SetInteract(bool isInteract);
    // The button of the first entry with that name; null when there is none.
    engine::ui::Button* getButton(const std::string& name) const;

    // The three price buttons: each runs its action when the owner set one.
    void ClickAds();
    void ClickRuby();
    void ClickPurchase();

    // Writes the uses left of an ad offer; with none left: every button off, and the next refresh an hour of
    // game time away. Otherwise the ad-wait rule of an ad offer.
    void UpdateTime();

protected:
    void update() override;

private:
    bool isAdOffer() const;
    void ShowRemain(int32_t left);
    // Ready (yellow, interactable, "free") when never watched or the wait is over; else grey and off with
    // the time left.
    void ApplyAdWait();
};
