// The daily-deals panel of the shop: the cards of the "Daily" rows under a countdown to the next local
// midnight, when the deals change. While shown, the countdown refreshes every second of real time; the
// cards refresh each time the panel is shown.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/database/RecordList.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/shop/ShopItem.h"

namespace UI::Shop {

class ShopDailyDeals : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopDailyDeals";
    static constexpr float kHeight = 370.0f;
    static engine::GameObject* BuildTemplate();
    // The name of the countdown's repeating call.
    static constexpr const char* kCountdownCall = "daily_reset_countdown";

    std::vector<engine::Handle<ShopItem>> listShopItems;
    engine::Handle<engine::GameObject> holder;
    engine::Handle<engine::ui::Text> txtHeader, txtTime;
    RecordList<DBShopItem> listDailyItems;

    // The daily checks, then row i on card i, each reloaded; cards without a row are hidden.
    void UpdateUI();
    // Destroys the holder's cards, the last first, and empties the card list.
    void ClearListShopItem();
    // "Reset in: " and the whole seconds left to the next local midnight.
    void UpdateTime();
    // Whole seconds from now to the next local midnight, never below 0.
    static int32_t SecondsToReset();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace UI::Shop
