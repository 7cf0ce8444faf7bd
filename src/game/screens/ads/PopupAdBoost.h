// The in-battle ad boost: while it is open the hero is stopped with a static body and the perk-popup flag
// is set. It offers a boost under a cover; a watched ad "ad_boost" lifts the cover and spins the reel, whose
// end shows the claim. Claiming a "life" boost adds its value in the world to the player's revives; a
// banner then shows the boost. The popup also lists every boost with its value.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/screens/ads/ItemAdBoost.h"
#include "game/ui/SingletonPopup.h"

struct DBAdBoost;

class PopupAdBoost : public SingletonPopup<PopupAdBoost> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/AdBoost/PopupAdBoost";
    static constexpr const char* kAdPlacement = "ad_boost";
    static constexpr float kBannerSeconds = 2.0f;

    static PopupAdBoost* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupAdBoost", &BuildTemplate);
    }
    // The template: a dimmer, a panel with the title, the reel "itemAdBoost", the spin, claim and close
    // buttons (the close also answers the back key) and the list "m_PanelListItems".
    static engine::GameObject* BuildTemplate();

    using SingletonPopup::Show;
    void Show(int32_t worldIndex, const std::shared_ptr<DBAdBoost>& adBoost, std::function<void()> onHide);
    // One item per boost of the table, under the list panel, each with its value in `worldIndex`.
    void LoadListAdBoostItem(int32_t worldIndex);
    void OnSpinStart(ItemAdBoost* item);
    void OnSpinEnd(ItemAdBoost* item);
    void ClickSpin();
    void OnWatchAdComplete();
    void ClickClaim();
    void ClickCancel();
    // Removes the popup, runs the opener's continuation and gives the hero back its control.
    void Hide() override;

    engine::Handle<ItemAdBoost> itemAdBoost;
    engine::Handle<engine::ui::Button> btnSpin, btnClaim, m_BtnClose;
    std::function<void()> m_OnHide;
    std::vector<engine::Handle<ItemAdBoost>> m_ListItemAdBoost;
    engine::Handle<engine::GameObject> m_PanelListItems;
    std::shared_ptr<DBAdBoost> _adBoost;
    int32_t _worldIndex = 1;

private:
    bool claimed_ = false;
    bool adPending_ = false;
};
