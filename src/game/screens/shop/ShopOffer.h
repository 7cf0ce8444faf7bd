// The offer carousel of the shop's package page: one paged card for each row of the catalogue category
// "Offers" (a "Pack" + number row only once the player's best world reaches that number), built once per
// panel, with buttons to the next and previous card.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/database/RecordList.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/shop/ShopOfferItem.h"
#include "game/ui/DynamicScrollView.h"

namespace UI::Shop {

class ShopOffer : public engine::Component {
public:
    static constexpr const char* kCategory = "Offers";
    static constexpr float kCardWidth = 600.0f;
    static constexpr float kCardHeight = 380.0f;

    // A carousel under `parent` at `position` (centre anchored), with its scroll view, holder and buttons.
    static ShopOffer* Create(engine::GameObject* parent, engine::Vec2 position);
    // Whether a row is skipped at the player's best world: "Pack" followed by a number n needs world n.
    static bool SkipsRow(const DBShopItem& row, int32_t bestWorld);

    RecordList<DBShopItem> dbShop;
    engine::Handle<engine::ui::Text> txtHeader;
    engine::Handle<engine::GameObject> offerHolder;
    std::string cardTemplate;  // the card's template path; the offer card's when empty
    engine::Handle<DynamicScrollView> dynamicScrollView;
    int32_t selectedOfferIndex = 0;
    engine::Handle<engine::ui::Button> btnRight, btnLeft;
    bool first_load = true;
    std::vector<engine::Handle<ShopOfferItem>> listOfferItems;

    // The first time only: the rows, their cards, the first card shown.
    void UpdateUI();
    void ClickNextOffer();
    void ClickPrevOffer();
    void NextOffer();
    void PrevOffer();
    // Scrolls to the card and shows the left button above the first card and the right one below the last.
    void ScrollToItem(int32_t index);

protected:
    void awake() override;

private:
    void Build();
    void Clear();
};

}  // namespace UI::Shop
