// An offer of the shop shown by itself, in its least form (a title and a close button) until its screen
// is built; it keeps the row it shows.
#pragma once

#include <memory>

#include "game/database/records/ShopTables.h"
#include "game/ui/FeatureShellPopup.h"

class PopupOffer : public FeatureShellPopup<PopupOffer> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Offer/PopupOffer";
    static constexpr const char* kObjectName = "PopupOffer";
    static constexpr const char* kTitle = "OFFER";
    using FeatureShellPopup::Show;
    void Show(std::shared_ptr<DBShopItem> dbShop) {
        shop = std::move(dbShop);
        Show();
    }
    std::shared_ptr<DBShopItem> shop;
};
