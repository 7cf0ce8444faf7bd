// The out-of-ruby popup: shows the missing ruby and sends the player to the home shop or, in battle, to the
// in-battle shop popup.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ItemReward.h"
#include "game/ui/SingletonPopup.h"

class PopupBuyRuby : public SingletonPopup<PopupBuyRuby> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupBuyRuby";
    // The older path of the same template, kept registered for whatever still asks for it.
    static constexpr const char* kShopTemplatePath = "Prefabs/UI/Shop/PopupBuyRuby";

    static PopupBuyRuby* getInstance() { return SingletonPopup::getInstance(kTemplatePath, "PopupBuyRuby"); }
    static engine::GameObject* BuildTemplate();

    using SingletonPopup::Show;
    void Show(int32_t rubyNeed, bool ingame, std::function<void()> callback);

    // The home shop: posts "OnEventBuyRuby", runs the callback and removes the popup.
    void ClickShop();
    // The in-battle shop popup: posts "OnEventBuyRuby" and removes the popup, without the callback.
    void ClickShopIngame();
    // Posts "OnCloseRubyPopup" and removes the popup, without the callback.
    void ClickCloseButton();

    int32_t ruby_need = 0;
    bool ingame = false;
    std::function<void()> _callback;
    engine::Handle<engine::ui::Text> txtDesc, txtRuby;
    engine::Handle<engine::ui::Button> btnShop, btnShopIngame;
    engine::Handle<ItemReward> m_ItemReward;
};
