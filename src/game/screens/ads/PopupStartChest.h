// The start chest: a gacha chest ("start_chest", default "SilverChest") offered for one rewarded ad
// "start_chest" to players from "start_chest_level" (default 3), capped per time frame by the placement
// "RewardMenuChest". An ad not earned leaves the popup open.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "game/screens/widgets/GachaBoxItem.h"
#include "game/ui/SingletonPopup.h"

namespace UI::Mediation {

class PopupStartChest : public SingletonPopup<PopupStartChest> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Mediation/PopupStartChest";
    static constexpr const char* kAdPlacement = "start_chest";
    static constexpr const char* kDefaultGachaBox = "SilverChest";

    static PopupStartChest* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupStartChest", &BuildTemplate);
    }
    // The template: a panel with the title, the chest preview "itemGachaBox", the watch button and the
    // close button (also the back key).
    static engine::GameObject* BuildTemplate();

    // Below the level, or refused by the placement's caps: false. Otherwise counts the appearance, shows
    // the popup and answers true.
    static bool CheckShowReward();

    // Shows the configured chest's preview and logs "show_start_chest".
    void Show() override;
    // A rewarded ad "start_chest"; an earned one opens the chest. A tap while one is owed does nothing.
    void ClickWatchAd();
    // Removes the popup and posts "OnCloseStartChest".
    void ClosePopup();

    engine::Handle<GachaBoxItem> itemGachaBox;
    std::string _gachaBox;

private:
    // The chest through the rules engine, its four open-chest counters, the tracked ad, the done mark,
    // the reward display, then the close.
    static engine::Task<void> Claim(engine::Handle<PopupStartChest> self);

    bool busy_ = false;
};

}  // namespace UI::Mediation
