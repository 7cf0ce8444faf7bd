// The favour popup: the rows of midas, kratos and hestia and the VIP strip, which opens the VIP popup. The
// rows refresh on every show, after their claims and when a buff ends; the strip when a rewarded ad is
// tracked.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/screens/ads/FavourItem.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/SingletonPopup.h"

class PopupFavour : public SingletonPopup<PopupFavour> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupFavour/PopupFavour";

    static PopupFavour* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupFavour", &BuildTemplate);
    }
    // The template: a panel with the title, the three rows, the VIP strip and the close button (also the
    // back key).
    static engine::GameObject* BuildTemplate();

    void Show() override;
    void SetupFavour();
    void UpdateUI();
    // Plays the hide animation, then hides after 0.1 s of real time.
    void Hide() override;

    engine::Handle<AnimShowUI> animShowUI;
    engine::Handle<engine::ui::Text> txtTitle, txtVipLevel, txtAtkPercent, txtHpPercent;
    std::vector<engine::Handle<FavourItem>> favourList;
    engine::Handle<FavourVipItem> favourVip;
    bool is_first = true;

protected:
    void start() override;
    void onDestroy() override;

private:
    IngameNotificationCenter::Observer adsWatched_, buffEnded_;
    int32_t shows_ = 0;  // a hide's delayed end leaves a later showing alone
};
