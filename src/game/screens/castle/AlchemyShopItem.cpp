// The alchemy shop's offer widget.
#include "game/screens/castle/AlchemyShopItem.h"

#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/LanguageCategory.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

constexpr const char* kLuminousIcon = "Images/UI/luminous";

}  // namespace

AlchemyShopItem* AlchemyShopItem::Create(engine::GameObject* parent) {
    engine::ui::Image* box = engine::ui::createImage("AlchemyShopItem", parent,
                                                     ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}),
                                                     PopupBuilder::kBoxSprite);
    box->setType(engine::ui::Image::Type::Sliced);
    box->setColor(Color::fromRgba8(58, 48, 84));
    engine::GameObject* root = &box->gameObject();
    auto* item = root->addComponent<AlchemyShopItem>();

    // The widget also works without a reward icon: the handle then stays empty and SetReward skips
    // it.
    if (ItemReward* reward = ItemReward::Create(root)) {
        engine::ui::RectTransform& rect = engine::ui::ensureRect(reward->gameObject());
        rect.setAnchoredPosition({0.0f, 30.0f});
        // Scales the icon from its own size to 130 units, whatever ItemReward::kSize is; a size of
        // 200, for example, would give 0.65. Width and height share the factor, so the proportions
        // hold.
        const float scale = 130.0f / ItemReward::kSize;
        reward->gameObject().transform().setLocalScale({scale, scale, 1.0f});
        item->itemReward = reward;
    }

    engine::ui::Button* buy = engine::ui::createButton(
        "btnBuy", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, -82.0f}, {160.0f, 62.0f}));
    if (auto* face = buy->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite("Images/UI/btn_green");
        face->setType(engine::ui::Image::Type::Sliced);
    }
    engine::ui::Image* icon = engine::ui::createImage(
        "imgLuminous", &buy->gameObject(), ElementOptions::at({0.5f, 0.5f}, {-48.0f, 0.0f}, {36.0f, 36.0f}),
        kLuminousIcon);
    icon->setPreserveAspect(true);
    // The icon and the price lie on the button and let taps through to it.
    icon->setRaycastTarget(false);
    engine::ui::Text* price =
        PopupBuilder::Label("txtPrice", &buy->gameObject(), {16.0f, 0.0f}, {100.0f, 40.0f}, 28.0f);
    price->setColor(Color::white());
    price->setRaycastTarget(false);
    item->txtPrice = price;
    item->btnBuy = buy;
    // The listener holds a handle and not the raw pointer, so a click that arrives after the
    // widget is gone does nothing.
    const engine::Handle<AlchemyShopItem> self(item);
    buy->onClick().addListener([self] {
        if (AlchemyShopItem* live = self.get()) live->OnClickBuy();
    });

    // Created after the reward and the button so that it lies over both.
    engine::ui::Image* sold =
        engine::ui::createImage("panelSold", root, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    sold->setType(engine::ui::Image::Type::Sliced);
    sold->setColor(Color::fromRgba8(10, 10, 16, 170));
    // The cover does not block taps. What prevents buying a sold offer is SetSold hiding the buy
    // button.
    sold->setRaycastTarget(false);
    engine::ui::Text* soldText =
        PopupBuilder::Label("txtSold", &sold->gameObject(), {0.0f, -82.0f}, {160.0f, 44.0f}, 30.0f);
    soldText->setColor(Color::fromRgba8(255, 214, 64));
    soldText->setText(LanguageUtils::GetLocalizeShort("sold", LanguageCategory::Alchemy));
    item->panelSold = &sold->gameObject();
    // A new widget starts as unsold; SetReward later applies the model's own state.
    sold->gameObject().setActive(false);
    return item;
}

void AlchemyShopItem::SetReward(const std::shared_ptr<AlchemyShopModel>& model) {
    // The model is kept even when null, but then the icon, price and sold state remain those of
    // the previous offer.
    alchemyShopModel = model;
    if (!model) return;
    // A model without reward data leaves the icon as it was, while its price and sold state are
    // still applied.
    if (ItemReward* reward = itemReward.get(); reward != nullptr && model->rewardData)
        reward->SetData(*model->rewardData);
    PopupBuilder::SetText(txtPrice, std::to_string(model->price));
    SetSold(model->is_sold);
}

void AlchemyShopItem::SetSold(bool b) {
    if (engine::GameObject* cover = panelSold.get()) cover->setActive(b);
    PopupBuilder::SetShown(btnBuy, !b);
}

void AlchemyShopItem::OnClickBuy() {
    // Passes the widget itself, so one handler can serve several offers and read alchemyShopModel
    // from the one tapped. The tap does not change the sold state; that takes a call to SetSold or
    // SetReward.
    if (onClickBuy) onClickBuy(this);
}
