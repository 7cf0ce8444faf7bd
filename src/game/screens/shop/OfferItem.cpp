// The home offer button and its template.
#include "game/screens/shop/OfferItem.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/shop/OfferFuseMgr.h"
#include "game/ui/PopupBuilder.h"

// Builds the home menu's offer button in code and ties it to one shop row. The button's face is
// both the root and the click target, with the icon and the name label as its children.
// SetShopOffer stores the row and fills both from it; OnClick later reads that stored row and
// hands it to the ClickOffer action, which the creator of the button has to set.
engine::GameObject* OfferItem::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::ui::Image* face =
        engine::ui::createImage("OfferItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {90.0f, 110.0f}),
                                PopupBuilder::kBoxSprite);
    face->setColor(Color::fromRgba8(58, 60, 92));
    engine::GameObject* root = &face->gameObject();
    auto* button = root->addComponent<engine::ui::Button>();
    auto* item = root->addComponent<OfferItem>();
    engine::ui::Image* icon = engine::ui::createImage(
        "OfferImg", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 12.0f}, {72.0f, 72.0f}));
    icon->setRaycastTarget(false);
    item->offerImg = icon;
    item->txtName = PopupBuilder::Label("TxtName", root, {0.0f, -40.0f}, {88.0f, 26.0f}, 14.0f);
    item->txtName->setColor(Color::white());
    PopupBuilder::OnClick(button, item, &OfferItem::OnClick);
    return root;
}

void OfferItem::SetShopOffer(std::shared_ptr<DBShopItem> row) {
    _shopItem = std::move(row);
    // A null row is still stored, so clicks then do nothing, but the icon and name keep what they
    // last showed.
    if (!_shopItem) return;
    // Both conditions matter: offer_fuse is dereferenced below, so a fuse row with no current
    // offer falls back to its ordinary shop icon.
    const bool fuse = _shopItem->cond_type.value_or("") == OfferFuseMgr::FUSE_OFFER_COND &&
                      OfferFuseMgr::offer_fuse != nullptr;
    if (engine::ui::Image* image = offerImg.get()) {
        if (fuse)
            image->setSprite(
                GameUtilsLoaders::LoadEquipmentImage(OfferFuseMgr::offer_fuse->itemNameCode).value_or(""));
        else
            GameUtilsLoaders::LoadShopOfferIcon(&image->gameObject(), *_shopItem);
    }
    PopupBuilder::SetText(
        txtName, LanguageUtils::GetLocalizeShort(_shopItem->name_code.value_or(""), LanguageCategory::Shop));
}

void OfferItem::OnClick() {
    if (!_shopItem || _shopItem->cond_type.value_or("") == kSuggestCond) return;
    if (ClickOffer) ClickOffer(_shopItem);
}
