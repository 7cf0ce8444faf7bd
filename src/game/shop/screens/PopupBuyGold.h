// The out-of-gold popup, as far as the error display needs it: it opens offering the missing gold and
// reports the player's choice. Buying the gold (for ruby or an ad) belongs to the shop and is not offered
// yet, so the one choice is Cancel.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/server/NoticeCalls.h"
#include "game/ui/SingletonPopup.h"

class PopupBuyGold : public SingletonPopup<PopupBuyGold> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/PopupBuyGold";

    static PopupBuyGold* getInstance() { return SingletonPopup::getInstance(kTemplatePath, "PopupBuyGold"); }
    static engine::GameObject* BuildTemplate();

    using SingletonPopup::Show;
    void Show(int32_t goldNeed, std::function<void(BuyGoldResult)> callback);
    // Closes and reports Cancel.
    void OnClickCancel();

    int32_t goldNeed = 0;
    engine::Handle<engine::ui::Text> m_TxtGold;

private:
    std::function<void(BuyGoldResult)> callback_;
};
