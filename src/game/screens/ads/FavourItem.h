// A favour's row of the favour popup (its level, effect, progress to the next level, claim controls and the
// time left on its buff), and the popup's VIP strip.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/database/models/FavourType.h"

class FavourItem : public engine::Component {
public:
    // A row of `type` under `parent` at height `y`.
    static FavourItem* Build(FavourType type, engine::GameObject* parent, float y);

    FavourType type = FavourType::midas;
    engine::Handle<engine::ui::Text> txtFavourName, txtLevel, txtDescription, txtPercent, txtCooldown,
        txtProgress;
    engine::Handle<engine::ui::Slider> pgLevelProgressBar;
    engine::Handle<engine::GameObject> btnWatchAds, btnFirstClaim, cooldown;

    // The fixed texts (name and description), then UpdateUI.
    void SetupUI();
    void UpdateUI();
    // The ad count within the level's span of goals ("MAX" and full at the top level).
    void UpdateProgressBar();
    void UpdateFavourLevel();
    void UpdateButton();
    // "<minutes> minutes" from a minute left, else "<seconds> seconds"; again each second of real time while
    // the row is shown and the buff runs.
    void UpdateTime();
    // Starts the claim; the row refreshes when it ends.
    void OnClickWatchAds();

    // The time-left text of a remaining time in seconds.
    static std::string TimeLeftText(double seconds);

private:
    bool ticking_ = false;
};

class FavourVipItem : public engine::Component {
public:
    engine::Handle<engine::ui::Text> txtVipLevel, txtAtkPercent, txtHpPercent;

    // The VIP row of the lifetime ad count: "VIP <level>", "+<ATK>%", "+<HP>%".
    void UpdateUI();
    void OnClickOpenPopupVipAds();
};
