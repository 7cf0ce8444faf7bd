// The compact currency bar of the mailbox, the in-battle shop and the in-battle merchant: gold, ruby, the
// skin-button count and optionally the season-event currency, with shortcuts to the shop and the
// shop-token offer. It refreshes when its owner asks and on every "OnUpdateMoney" while it is active.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace UI::Mail {

class MoneyPanel : public engine::Component {
public:
    engine::Handle<engine::ui::Button> btnAddStamina;
    engine::Handle<engine::ui::Text> m_LbGold;
    engine::Handle<engine::ui::Text> m_LbDiamond;  // the ruby
    std::vector<engine::Handle<engine::GameObject>> listBtnAdds;
    engine::Handle<engine::GameObject> shopTokenItem;
    engine::Handle<engine::GameObject> staminaItem;
    engine::Handle<engine::GameObject> skinButton;
    engine::Handle<engine::ui::Text> txtShopToken;
    engine::Handle<engine::ui::Text> txtSkinButton;
    bool _ShowEventItem = false;
    engine::Handle<engine::GameObject> _GroupEvenItem;  // the season-event currency group
    engine::Handle<engine::ui::Text> _TxtEventItem;

    // A panel with its labels, items and buttons under `parent`, laid out as the owners place it.
    static MoneyPanel* Create(engine::GameObject* parent, bool showEventItem = false);

    // Gold and ruby abbreviated, the skin-button count. A failure is logged and leaves the labels as they
    // were.
    void UpdateUI();
    // Gold and ruby, then the season-event group shown with its count or hidden.
    void UpdateUIEventItem();
    void OnUpdateMoney() { UpdateUI(); }
    void ShowShopToken(bool isShow);
    void ShowSkinButton(bool isShow);
    void ShowStamina(bool isShow);
    void UpdateEventItemCount();
    void ClickShopToken();
    void goToShop();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void ShowMoney();
    void ShowEventGroup();

    engine::Subscription updateMoney_;
};

}  // namespace UI::Mail
