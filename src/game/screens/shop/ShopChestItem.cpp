// The chest cards of the shop and their templates.
#include "game/screens/shop/ShopChestItem.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/MyUtilsTime.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/shop/SceneShop.h"
#include "game/screens/shop/ShopCardParts.h"
#include "game/screens/widgets/ShopTexts.h"
#include "game/shop/ShopCounters.h"
#include "game/shop/ShopUtils.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Shop {

using ShopCardParts::Show;

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Draws the shop's chest cards and starts their openings. A card takes its row in SetShopItem, has
// ShopUtils work out the sale status and then redraws from that stored status in UpdateStatus,
// which runs the shared steps in a fixed order and leaves the differences between chests to
// overridden hooks. Taps go the other way, through startOpening into the ShopHelper, together with
// the chest figure for the confirmation. The BuildTemplate functions assemble the objects and fill
// the handles those steps rely on; parts a card lacks stay as empty handles and are skipped.
std::string chestText(const char* code) {
    return LanguageUtils::GetLocalizeShort(code, LanguageCategory::Shop);
}

// Lays the holder out at once instead of waiting for a later layout pass; a card that has no such
// holder is passed over.
void rebuild(const engine::Handle<engine::GameObject>& holder) {
    if (engine::GameObject* live = holder.get())
        if (auto* rect = live->getComponent<engine::ui::RectTransform>())
            MyUtils::ForceRebuildLayoutImmediate(*rect);
}

// A price button: an icon and a count side by side, laid out by the row it sits in.
struct PriceButton {
    engine::GameObject* button;
    UI::Common::ImageAnim* icon;
    engine::ui::Text* text;
};

PriceButton priceButton(const char* name, engine::GameObject* parent, const char* sprite, Color tint) {
    engine::ui::Button* button =
        engine::ui::createButton(name, parent, ElementOptions::at({0.5f, 0.5f}, {}, {150.0f, 52.0f}));
    if (auto* image = button->gameObject().getComponent<engine::ui::Image>()) {
        // Sprite and tint go on the button's own face. The unit picture is a separate child, so
        // UpdateStatus can change it without touching the button.
        image->setSprite(sprite);
        image->setColor(tint);
    }
    // The button spans -75 to 75 around its centre; the icon takes -65 to -31 of that, and the
    // text box is shifted 14 to the right to make room.
    engine::GameObject* unit = engine::ui::createElement(
        "Icon", &button->gameObject(), ElementOptions::at({0.5f, 0.5f}, {-48.0f, 0.0f}, {34.0f, 34.0f}));
    auto* anim = unit->addComponent<UI::Common::ImageAnim>();
    anim->img = engine::ui::createImage("Img", unit, ElementOptions::stretch());
    anim->img->setPreserveAspect(true);
    engine::ui::Text* text =
        PopupBuilder::Label("Text", &button->gameObject(), {14.0f, 0.0f}, {110.0f, 40.0f}, 24.0f);
    ShopCardParts::LightText(text);
    return {&button->gameObject(), anim, text};
}

// Anchored to the middle of the card's bottom edge, so y in `position` counts upwards from that
// edge and x sideways from the centre.
engine::GameObject* row(const char* name, engine::GameObject* parent, engine::Vec2 position, float width) {
    engine::GameObject* holder =
        engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.0f}, position, {width, 56.0f}));
    ShopCardParts::RowLayout(holder, 12.0f);
    return holder;
}

// The parts every chest card has: frame, name, description, pity and countdown texts, the notice dot.
template <class C>
C* chestCardRoot(const char* name, engine::GameObject*& root, engine::Vec2 size, Color frame) {
    // Created without a parent, since this is the root of a template. The new object is handed
    // back through `root`, which the callers need for adding their own parts.
    engine::ui::Image* panel = engine::ui::createImage(
        name, nullptr, ElementOptions::at({0.5f, 0.5f}, {}, size), PopupBuilder::kBoxSprite);
    panel->setColor(frame);
    root = &panel->gameObject();
    auto* card = root->addComponent<C>();
    card->bg = panel;
    // Offsets are measured from the card's centre, so `top - n` lies n below the upper edge and
    // `-top + n` lies n above the lower one. On a card 360 high, top is 180: the name sits at 152
    // and the countdown at -8.
    const float top = size.y / 2.0f;
    card->txtName = PopupBuilder::Label("TxtName", root, {0.0f, top - 28.0f}, {size.x - 40.0f, 32.0f}, 21.0f);
    // A narrow card wraps its description onto two lines; the box grows down from under the name.
    const float descHeight = size.x < 400.0f ? 36.0f : 22.0f;
    // Half the height is taken off so that the box's upper edge stays 39 under the card's top. On
    // the 190 by 360 card the height is 36 and the centre 180 - 39 - 18 = 123; on the 600 by 330
    // card they are 22 and 165 - 39 - 11 = 115.
    card->txtDesc = PopupBuilder::Label("TxtDesc", root, {0.0f, top - 39.0f - descHeight / 2.0f},
                                        {size.x - 16.0f, descHeight}, 14.0f);
    card->txtPityDesc =
        PopupBuilder::Label("TxtPityDesc", root, {0.0f, -top + 172.0f}, {size.x - 16.0f, 22.0f}, 15.0f);
    card->txtPityDesc->gameObject().setActive(false);
    card->txtPityCount =
        PopupBuilder::Label("TxtPityCount", root, {0.0f, -top + 140.0f}, {size.x - 16.0f, 36.0f}, 15.0f);
    // Takes the same place as TxtPityDesc; both start hidden, so neither covers the other in a
    // fresh template.
    card->txtFreeTime =
        PopupBuilder::Label("TxtFreeTime", root, {0.0f, -top + 172.0f}, {size.x - 16.0f, 22.0f}, 16.0f);
    card->txtFreeTime->gameObject().setActive(false);
    for (engine::ui::Text* text : {card->txtName.get(), card->txtDesc.get(), card->txtPityDesc.get(),
                                   card->txtPityCount.get(), card->txtFreeTime.get()})
        ShopCardParts::LightText(text);
    // Has to follow the loop above, because LightText sets the colour of each text it is given.
    card->txtPityCount->setColor(Color::fromRgba8(255, 226, 90));
    // The notice dot sits on the card's corner, clear of the name under it.
    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, root, ElementOptions::at({1.0f, 1.0f}, {0.0f, 0.0f}, {26.0f, 26.0f}));
    // Lets taps on the corner pass through the dot to whatever lies under it.
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    return card;
}

ChestAnimation* chestFigure(engine::GameObject* root, const char* name, float y, float size) {
    ChestAnimation* chest = ChestAnimation::Create(root, name, {0.0f, y}, {size, size});
    return chest;
}

template <class C>
void clickTo(engine::GameObject* button, C* card, bool clickAds) {
    // The listener holds a handle and not the card pointer, so a tap after the card's destruction
    // does nothing. `button` must carry a Button component, which those made by priceButton do;
    // the lookup below is not checked.
    const engine::Handle<C> self(card);
    button->getComponent<engine::ui::Button>()->onClick().addListener([self, clickAds] {
        if (C* live = self.get()) live->ClickBuy(clickAds);
    });
}

// The key button of a card; its texts are "held/needed".
void keyButton(ShopChestCard* card, engine::GameObject* parent) {
    // Attaches no click handler: the template functions do that with clickTo after this call, once
    // btnKey is set.
    PriceButton key = priceButton("BtnKey", parent, "Images/UI/btn_blue", Color::white());
    key.button->setActive(false);
    card->btnKey = key.button;
    card->KeyIcon = key.icon;
    card->txtKey = key.text;
}

}  // namespace

// ---- the shared steps -----------------------------------------------------------------------------------

void ShopChestCard::SetShopItem(std::shared_ptr<DBShopItem> shopItem) {
    if (!shopItem) return;
    // The row, its texts and the chest figure are taken while first_load is set. After that a call
    // only refreshes the row already held, unless the card type keeps first_load on.
    if (first_load) {
        _shopItem = std::move(shopItem);
        ShopCardParts::SetText(txtName, ShopCardParts::NameOf(*_shopItem));
        ShopCardParts::SetText(txtDesc, ShopCardParts::NameOf(*_shopItem, "_desc"));
        if (ChestAnimation* chest = chestAnim.get())
            chest->ShowAnim(ShopCardParts::DataOf(*_shopItem).icon.value_or(""));
        if (!keepsFirstLoad()) first_load = false;
    }
    // Runs on repeated calls too, since prices, keys and waiting times change while the name and
    // description do not.
    ReloadShopItem();
}

void ShopChestCard::ReloadShopItem() {
    if (!_shopItem) return;
    // The status is stored before the redraw because the hooks called by UpdateStatus read
    // _saleStatus and do not compute it again.
    _saleStatus = ShopUtils::GetChestStatus(*_shopItem);
    UpdateStatus();
}

std::string ShopChestCard::GetNameCode() const {
    return _shopItem ? _shopItem->name_code.value_or("") : std::string();
}

void ShopChestCard::UpdateStatus() {
    if (!_shopItem) return;
    const ShopItemData& data = ShopCardParts::DataOf(*_shopItem);
    // Comes first because it puts the buttons into their starting state; the branches below and
    // showTenPull then turn on what the current unit needs.
    showButtons();
    const std::string& unit = _saleStatus.price_unit;
    KeyUnit key{};
    // A price in currency and a price in keys exclude each other, so each branch hides the other's
    // button. A unit that is neither, such as "ad", leaves both as showButtons set them.
    if (unit == "ruby" || unit == "gold") {
        Show(btnPrice, true);
        Show(btnKey, false);
        if (UI::Common::ImageAnim* icon = priceIcon.get())
            icon->LoadImages("", ShopCardParts::CurrencyIcon(unit));
        ShopCardParts::SetText(txtPrice, fmt::format(" x{}", ShopTexts::Number(_saleStatus.price)));
        ShopCardParts::ColourPrice(txtPrice, unit, _saleStatus.price);
    } else if (keyUnit(unit, key)) {
        Show(btnKey, true);
        Show(btnPrice, false);
        if (UI::Common::ImageAnim* icon = KeyIcon.get()) icon->LoadImages("", key.icon);
        // Shows keys held over keys needed: with 2 held and 1 needed the text is "2/1".
        ShopCardParts::SetText(txtKey, fmt::format("{}/{}", DBHelper::GetKey(key.key), data.key_need));
    }
    showTenPull();
    const bool notice = noticeUnit(unit);
    MyUtils::ShowNoticeOnObject(&gameObject(), notice, NoticeType::Notice);
    // Adds to a running total over all cards; SceneShop::UpdateItem sets it back to zero before it
    // redraws them.
    if (notice) ++SceneShop::SHOW_NOTI;
    showCountdown();
    showPity();
    // Comes last, because the steps before it change texts and switch buttons on or off, and the
    // rows have to be laid out around the result.
    rebuildLayouts();
}

void ShopChestCard::ClickBuy(bool clickAds) {
    startOpening(false, clickAds);
}

void ShopChestCard::startOpening(bool ten, bool clickAds) {
    const std::string code = GetNameCode();
    SimpleLog::Log(fmt::format("Buy Item {}{}", ten ? "10_" : "", code));
    // The row is looked up again by its code instead of passing on _shopItem, so the purchase
    // works with what the table returns at the time of the tap.
    const auto item = DBHelper::GetShopByNameCode(code);
    ShopHelper* helper = shopHelper.get();
    if (!item || helper == nullptr) {
        SimpleLog::LogWarning(fmt::format("Shop: no row or no purchase helper for the chest {}", code));
        return;
    }
    if (ten)
        helper->ClickOpen10Chest(*item, chestItem(), clickAds);
    else
        helper->ClickOpenChest(*item, chestItem(), clickAds);
}

ShopHelper::BuyItem ShopChestCard::chestItem() const {
    ConfirmRubyItem item;
    item.item = flowChest();
    // Captures nothing, so the copy can be made without the card. It builds a new figure under the
    // given parent and leaves the card's own chest where it is.
    item.makeCopy = [](engine::GameObject* parent) {
        return &ChestAnimation::Create(parent, "ChestCopy", {0.0f, 0.0f}, {240.0f, 240.0f})->gameObject();
    };
    return item;
}

// Openings left until the guaranteed one. With a count of 10 and 3 on the counter the result is 7;
// with 10 or more on the counter nothing would be left, so the full count of 10 is returned as the
// start of a new round.
int32_t ShopChestCard::PityLeft(int32_t count, const std::string& counter) {
    const int32_t left = count - DBHelper::GetShopBuy(counter);
    return left >= 1 ? left : count;
}

// ---- the basic chest -------------------------------------------------------------------------------------

bool ShopChestItem::keyUnit(const std::string& unit, KeyUnit& out) const {
    // `out` pairs the name under which DBHelper::GetKey counts the keys with the picture for the
    // button. It stays untouched when the unit is not a key of this chest, so callers must look at
    // the result first.
    if (unit == "key_gold")
        out = {"gold", "Images/UI/key_gold"};
    else if (unit == "key_silver")
        out = {"silver", "Images/UI/key_silver"};
    else
        return false;
    return true;
}

// An opening by advertisement or by key earns the notice; one priced in ruby or gold does not.
bool ShopChestItem::noticeUnit(const std::string& unit) const {
    return unit == "ad" || unit == "key_gold" || unit == "key_silver";
}

void ShopChestItem::showButtons() {
    // Provisional: a row with a sale time shows its countdown here, and showCountdown hides it
    // again if the free opening is already available.
    Show(txtFreeTime, ShopCardParts::DataOf(*_shopItem).sale_time > 0);
    Show(btnAds, false);
    Show(btnKey, false);
    Show(btnAds, _saleStatus.ads_available);
}

void ShopChestItem::showCountdown() {
    if (ShopCardParts::DataOf(*_shopItem).sale_time <= 0) return;
    // When the free opening is ready the advertisement button is on, so the waiting text has to
    // go.
    if (_saleStatus.ads_available) {
        Show(txtFreeTime, false);
        return;
    }
    ShopCardParts::SetText(txtFreeTime,
                           LanguageUtils::GetLocalizeString("free_in", "Free in ", LanguageCategory::Shop) +
                               MyUtils::FormatTimeDayOrHour(_saleStatus.sale_wait));
}

void ShopChestItem::showPity() {
    const ShopItemData& data = ShopCardParts::DataOf(*_shopItem);
    // Without a pity box there is nothing to count towards, so the line is hidden instead of
    // showing a number.
    if (data.pity_box.value_or("").empty()) {
        Show(txtPityCount, false);
        return;
    }
    Show(txtPityCount, true);
    const int32_t left = PityLeft(data.pity_count, GetNameCode());
    // The last opening before the guarantee has its own wording. With a pity count of 10 and 9 on
    // the counter, 1 is left and the guarantee text is used; with 8 on it, 2 are left and the
    // counting text is used.
    ShopCardParts::SetText(txtPityCount,
                           ShopTexts::FillSlots(chestText(left > 1 ? "txt_pity_count" : "txt_pity_guarantee"),
                                                {std::to_string(left)}));
}

void ShopChestItem::rebuildLayouts() {
    rebuild(priceHolder);
    rebuild(keyHolder);
}

engine::GameObject* ShopChestItem::BuildTemplate() {
    engine::GameObject* root = nullptr;
    auto* card =
        chestCardRoot<ShopChestItem>("ShopChestItem", root, {190.0f, 360.0f}, Color::fromRgba8(120, 84, 52));
    ChestAnimation* chest = chestFigure(root, "ChestAnim", 60.0f, 110.0f);
    card->chestAnim = chest;
    card->chestObj = &chest->gameObject();
    engine::GameObject* prices = row("PriceHolder", root, {0.0f, 12.0f}, 180.0f);
    card->priceHolder = prices;
    PriceButton price = priceButton("BtnPrice", prices, "Images/UI/btn_green", Color::white());
    price.button->setActive(false);
    card->btnPrice = price.button;
    card->priceIcon = price.icon;
    card->txtPrice = price.text;
    clickTo(price.button, card, false);
    // Lies exactly over the price row. That works because UpdateStatus turns on the price button
    // or the key button and hides the other.
    engine::GameObject* keys = row("KeyHolder", root, {0.0f, 12.0f}, 180.0f);
    card->keyHolder = keys;
    keyButton(card, keys);
    clickTo(card->btnKey.get(), card, false);
    PriceButton ads = priceButton("BtnAds", root, "Images/UI/btn_yellow", Color::white());
    // priceButton centres its button in the parent and expects a row to place it. This one sits
    // directly on the card, so it is moved by hand to 92 above the middle of the bottom edge.
    if (auto* rect = ads.button->getComponent<engine::ui::RectTransform>()) {
        rect->setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect->setAnchoredPosition({0.0f, 92.0f});
        rect->setSizeDelta({150.0f, 48.0f});
    }
    ads.icon->LoadImages("", ShopCardParts::kIconWatch);
    ads.text->setText("Free");
    ads.button->setActive(false);
    card->btnAds = ads.button;
    // The true marks the opening as one paid for by watching an advertisement; the price and key
    // buttons pass false.
    clickTo(ads.button, card, true);
    return root;
}

// ---- the ten-pull cards ----------------------------------------------------------------------------------

void ShopTenPullChestCard::ClickBuy10() {
    startOpening(true, false);
}

// Hides all three buttons, so nothing remains from an earlier status. UpdateStatus then turns on
// the single opening and showTenPull the ten-pull.
void ShopTenPullChestCard::showButtons() {
    Show(btnPrice, false);
    Show(btnPrice10, false);
    Show(btnKey, false);
}

// Works from the alternative price of the status, independently of the single opening's unit.
// Returning early leaves the button hidden, which relies on showButtons having run before.
void ShopTenPullChestCard::showTenPull() {
    const std::string& unit = _saleStatus.alt_price_unit;
    if (unit != "ruby" && unit != "gold") return;
    Show(btnPrice10, true);
    if (UI::Common::ImageAnim* icon = PriceIcon10.get())
        icon->LoadImages("", ShopCardParts::CurrencyIcon(unit));
    ShopCardParts::SetText(txtPrice10, fmt::format(" x{}", ShopTexts::Number(_saleStatus.alt_price)));
    ShopCardParts::ColourPrice(txtPrice10, unit, _saleStatus.alt_price);
}

// The key button of these cards sits in priceHolder, so rebuilding that row covers the price and
// the key alike.
void ShopTenPullChestCard::rebuildLayouts() {
    rebuild(priceHolder);
    rebuild(priceHolder10);
}

namespace {

// The ten-pull card's buttons: the single opening and the key on the left, the ten-pull on the right.
template <class C>
C* tenPullCard(const char* name, engine::GameObject*& root, Color frame) {
    auto* card = chestCardRoot<C>(name, root, {600.0f, 330.0f}, frame);
    // The card is 600 wide, so rows of 280 centred at -150 and 150 fill -290 to -10 and 10 to 290
    // without touching.
    engine::GameObject* single = row("PriceHolder", root, {-150.0f, 28.0f}, 280.0f);
    card->priceHolder = single;
    PriceButton price = priceButton("BtnPrice", single, "Images/UI/btn_green", Color::white());
    price.button->setActive(false);
    card->btnPrice = price.button;
    card->priceIcon = price.icon;
    card->txtPrice = price.text;
    clickTo(price.button, card, false);
    // Shares the row with the price button; whichever of the two is visible is centred by the
    // row's layout.
    keyButton(card, single);
    clickTo(card->btnKey.get(), card, false);
    engine::GameObject* ten = row("PriceHolder10", root, {150.0f, 28.0f}, 280.0f);
    card->priceHolder10 = ten;
    PriceButton price10 = priceButton("BtnPrice10", ten, "Images/UI/btn_orange", Color::white());
    price10.button->setActive(false);
    card->btnPrice10 = price10.button;
    card->PriceIcon10 = price10.icon;
    card->txtPrice10 = price10.text;
    // The cast names the class that declares ClickBuy10, so the object and the method pointer
    // agree on their type whichever card C is.
    PopupBuilder::OnClick(price10.button->getComponent<engine::ui::Button>(),
                          static_cast<ShopTenPullChestCard*>(card), &ShopTenPullChestCard::ClickBuy10);
    return card;
}

}  // namespace

// Accepts just the special key; for any other unit that is not a currency, UpdateStatus leaves the
// key button hidden.
bool ShopSpecialChestItem::keyUnit(const std::string& unit, KeyUnit& out) const {
    if (unit != "key_special") return false;
    out = {"special", "Images/Common/key_special"};
    return true;
}

bool ShopSpecialChestItem::noticeUnit(const std::string& unit) const {
    return unit == "ad" || unit == "key_gold" || unit == "key_silver" || unit == "key_special";
}

void ShopSpecialChestItem::showPity() {
    const ShopItemData& data = ShopCardParts::DataOf(*_shopItem);
    if (data.pity_box.value_or("").empty()) return;
    const std::string code = GetNameCode();
    const int32_t left = PityLeft(data.pity_count, code);
    // The second guarantee has a counter of its own, stored under the chest's code with "alt_" in
    // front, so the two run down independently.
    const int32_t altLeft = PityLeft(data.alt_pity_count, fmt::format("alt_{}", code));
    // Each line chooses its wording by its own remainder, and the two are joined before the
    // numbers go in, so one list of two values fills the whole text. With 1 and 5 left, the first
    // line reads as a guarantee and the second as a count.
    const std::string lines =
        fmt::format("{}\n{}", chestText(left < 2 ? "txt_special_pity_guarantee" : "txt_special_pity_count"),
                    chestText(altLeft < 2 ? "txt_special_alt_pity_guarantee" : "txt_special_alt_pity_count"));
    ShopCardParts::SetText(txtPityCount,
                           ShopTexts::FillSlots(lines, {std::to_string(left), std::to_string(altLeft)}));
}

engine::GameObject* ShopSpecialChestItem::BuildTemplate() {
    engine::GameObject* root = nullptr;
    auto* card =
        tenPullCard<ShopSpecialChestItem>("ShopSpecialChestItem", root, Color::fromRgba8(104, 62, 150));
    ChestAnimation* chest = chestFigure(root, "ChestAnim", 48.0f, 110.0f);
    card->chestAnim = chest;
    card->chestObj = &chest->gameObject();
    // The figure on the card also serves as the one for the confirmation, so no second chest is
    // built here.
    card->confirm_chestObj = &chest->gameObject();
    return root;
}

bool ShopHeroShardItem::keyUnit(const std::string& unit, KeyUnit& out) const {
    if (unit != "key_hero_shard") return false;
    out = {"hero_shard", "Images/Common/key_hero_shard"};
    return true;
}

bool ShopHeroShardItem::noticeUnit(const std::string& unit) const {
    return unit == "ad" || unit == "key_gold" || unit == "key_silver" || unit == "key_special" ||
           unit == "key_hero_shard";
}

// This template leaves chestAnim unset, so SetShopItem skips its ShowAnim step and the picture
// stays the fixed one given here.
engine::GameObject* ShopHeroShardItem::BuildTemplate() {
    engine::GameObject* root = nullptr;
    auto* card = tenPullCard<ShopHeroShardItem>("ShopHeroShardItem", root, Color::fromRgba8(52, 92, 150));
    // The card shows the shards' picture; the confirmation shows a chest.
    engine::ui::Image* picture = engine::ui::createImage(
        "ImgShards", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 40.0f}, {120.0f, 120.0f}),
        "Images/UI/hero_stone");
    picture->setPreserveAspect(true);
    card->chestObj = &picture->gameObject();
    ChestAnimation* confirm = chestFigure(root, "ConfirmChest", 48.0f, 110.0f);
    // Hidden on the card itself, where it would cover the shards' picture; it exists to be handed
    // over through confirm_chestObj.
    confirm->gameObject().setActive(false);
    // The type is set here because the row's icon is passed to chestAnim alone and does not reach
    // this figure.
    confirm->m_ChestType = "ChestGold";
    card->confirm_chestObj = &confirm->gameObject();
    return root;
}

}  // namespace UI::Shop
