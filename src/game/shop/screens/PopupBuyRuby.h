// The out-of-ruby popup, as far as the error display needs it: it shows the missing ruby with the question
// whether to buy, and the shop button (or the in-battle shop button). Going to the shop belongs to the
// shop screens, which are not built yet: the buttons close the popup.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

class PopupBuyRuby : public SingletonPopup<PopupBuyRuby> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/PopupBuyRuby";

    static PopupBuyRuby* getInstance() { return SingletonPopup::getInstance(kTemplatePath, "PopupBuyRuby"); }
    static engine::GameObject* BuildTemplate();

    using SingletonPopup::Show;
    void Show(int32_t rubyNeed, bool ingame, std::function<void()> callback);

    int32_t rubyNeed = 0;
    bool ingame = false;
    std::function<void()> callback;
    engine::Handle<engine::ui::Text> m_TxtQuestion;
    engine::Handle<engine::ui::Text> m_TxtRuby;
    engine::Handle<engine::ui::Button> m_BtnShop;
    engine::Handle<engine::ui::Button> m_BtnShopIngame;
};
