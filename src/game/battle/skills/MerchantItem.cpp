// The merchant's good and its template.
#include "game/battle/skills/MerchantItem.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/core/EnumNames.h"
#include "game/core/MyUtilsText.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ItemRewardData.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::ui::ElementOptions;

// Builds the merchant's good as a tree of UI objects, fills it from one MerchantData and passes a
// press of the buy button on. BuildTemplate creates the three alternative pictures hidden and
// keeps handles to them, and SetData shows the one that fits the item type. The price colour is
// worked out from the player's ruby or gold at the moment of filling, so a later change of the
// balance shows only after another SetData. Click hands on the good that the last SetData stored.
bool affordable(const MerchantData& good) {
    const auto gameData = DBHelper::GetGameData();
    if (good.price_unit == "ruby") return gameData && gameData->ruby >= good.price;
    if (good.price_unit == "gold") return gameData && gameData->gold >= good.price;
    // Any other unit has no balance to compare with here and counts as affordable.
    return true;
}

}  // namespace

engine::GameObject* MerchantItem::BuildTemplate() {
    engine::GameObject* root = engine::ui::createElement(
        "MerchantItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {ItemPerk::kWidth, 400.0f}));
    auto* item = root->addComponent<MerchantItem>();
    engine::ui::Image* slot = engine::ui::createImage(
        "SlotItem", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, -80.0f}, {140.0f, 140.0f}));
    slot->gameObject().setActive(false);
    item->slotItem = slot;
    engine::ui::Image* material = engine::ui::createImage(
        "EquipmentMaterial", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, -80.0f}, {110.0f, 110.0f}));
    material->gameObject().setActive(false);
    item->equipmentMaterial = material;
    engine::GameObject* card = ItemPerk::BuildTemplate();
    card->transform().setParent(&root->transform(), false);
    // Both anchors go to the top centre, and the shift down is half the card's height, so the
    // offset follows kHeight when that changes.
    if (auto* rect = card->getComponent<engine::ui::RectTransform>()) {
        rect->setAnchorMin({0.5f, 1.0f});
        rect->setAnchorMax({0.5f, 1.0f});
        rect->setAnchoredPosition({0.0f, -ItemPerk::kHeight / 2.0f});
    }
    card->setActive(false);
    item->itemPerk = card->getComponent<ItemPerk>();
    item->txtCount = PopupBuilder::Label("TxtCount", root, {50.0f, 10.0f}, {70.0f, 30.0f}, 20.0f);

    engine::ui::Button* buy =
        PopupBuilder::CaptionButton("BtnBuy", root, {0.0f, -160.0f}, {170.0f, 70.0f}, engine::Color::white());
    auto* buyImage = buy->gameObject().getComponent<engine::ui::Image>();
    if (buyImage != nullptr) buyImage->setSprite("Images/UI/btn_green");
    item->btnBuyImage = buyImage;
    // The button's own caption serves as the price text. It is moved 18 to the right because the
    // price icon takes the left end of the button.
    if (engine::ui::Text* caption = PopupBuilder::CaptionOf(buy)) {
        item->txtPrice = caption;
        if (auto* rect = caption->gameObject().getComponent<engine::ui::RectTransform>())
            rect->setAnchoredPosition({18.0f, 0.0f});
    }
    engine::GameObject* icon = engine::ui::createElement(
        "PriceIcon", &buy->gameObject(), ElementOptions::at({0.0f, 0.5f}, {30.0f, 0.0f}, {36.0f, 36.0f}));
    auto* anim = icon->addComponent<UI::Common::ImageAnim>();
    anim->img = engine::ui::createImage("Img", icon, ElementOptions::stretch());
    // Each child is named after a price unit, the same text that SetData passes to ShowAnim. A new
    // unit with a balance of its own has to be added both here and in affordable.
    for (const char* unit : {"gold", "ruby"}) {
        // The std::string makes this a comparison of text; two plain char pointers would compare
        // addresses.
        std::string sprite = unit == std::string("gold") ? "Images/UI/gold" : "Images/UI/icon_ruby";
        engine::ui::Image* shown = engine::ui::createImage(unit, icon, ElementOptions::stretch(), sprite);
        shown->gameObject().setActive(false);
        anim->anims.emplace_back(&shown->gameObject());
    }
    item->priceIcon = anim;
    PopupBuilder::OnClick(buy, item, &MerchantItem::Click);
    return root;
}

void MerchantItem::SetData(const MerchantData& data, float /*priceReduce*/, bool isBought) {
    _merchantData = data;
    // Hiding all the pictures first lets one item be refilled with a good of another type. An item
    // type that none of the branches below knows leaves the good without a picture.
    for (const auto* view : {&slotItem, &equipmentMaterial})
        if (engine::ui::Image* live = view->get()) live->gameObject().setActive(false);
    if (ItemPerk* card = itemPerk.get()) card->gameObject().setActive(false);
    if (engine::ui::Image* button = btnBuyImage.get())
        button->setSprite(isBought ? "Images/UI/btn_gray" : "Images/UI/btn_green");
    if (data.item_type == "Perk") {
        if (ItemPerk* card = itemPerk.get()) {
            card->gameObject().setActive(true);
            // These are the values the first card of a perk row gets from fillPerkRow: 0 for the
            // third argument and 1 for the last.
            card->SetPerk(DBHelper::GetPerkModelByNameCode(data.item_id), true, 0, 1);
            // The card is only a picture here; buying goes through the button.
            card->m_CanClick = false;
        }
    } else if (data.item_type == "Equipment") {
        if (engine::ui::Image* slot = slotItem.get()) {
            slot->gameObject().setActive(true);
            std::string frame = "Images/UI/HeroFrame/Frame_";
            // The rarity's enum name becomes the end of the sprite path, so renaming an enum value
            // also changes which frame is looked up.
            frame += EnumToString(static_cast<ItemRarity>(data.rarity));
            slot->setSprite(frame);
        }
    } else if (data.item_type == "Material") {
        if (engine::ui::Image* material = equipmentMaterial.get()) {
            material->gameObject().setActive(true);
            material->setSprite("Images/Equipment/" + data.item_id);
        }
    }
    if (engine::ui::Text* count = txtCount.get()) {
        // A count of 3 shows "x3". A count of 1 sets an empty text, which also clears the number
        // left by an earlier good.
        std::string shown;
        if (data.count > 1) {
            shown = "x";
            shown += std::to_string(data.count);
        }
        count->setText(shown);
    }
    if (UI::Common::ImageAnim* icon = priceIcon.get()) icon->ShowAnim(data.price_unit);
    if (engine::ui::Text* price = txtPrice.get()) {
        // The price is shown as it stands, for the whole count: RandomMerchant has already
        // multiplied it for gear.
        price->setText(std::to_string(data.price));
        price->setColor(MyUtils::GetPriceColor(affordable(data)));
    }
}

void MerchantItem::Click() {
    if (!ClickBuy) return;
    // The copy keeps the function alive if the handler resets ClickBuy. The good goes by reference
    // to the member, so a SetData on this item during the call changes what the handler sees.
    std::function<void(const MerchantData&)> buy = ClickBuy;
    buy(_merchantData);
}
