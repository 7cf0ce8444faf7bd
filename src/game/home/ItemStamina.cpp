// The stamina offer card.
#include "game/home/ItemStamina.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/loop/Time.h"
#include "engine/render/Color.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsText.h"
#include "game/core/MyUtilsTime.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/home/StaminaUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/shop/Purchaser.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/UiText.h"

using engine::Color;
using engine::ui::ElementOptions;

namespace {

// Builds a stamina offer card, shows one offer at a time and keeps the countdown of an ad offer
// current. Build makes the three price buttons, all hidden; SetConfig resets the card, stores the
// offer and shows the button for its price unit. From then on update works for ad offers only,
// about once per game second, through UpdateTime, which looks at the uses left first and at the ad
// wait second. Taps hand the stored offer to the owner's actions.
constexpr float kWidth = 200.0f;
constexpr float kHeight = 280.0f;
constexpr engine::Vec2 kButtonSize{180.0f, 64.0f};
constexpr float kButtonY = -100.0f;
const Color kOutline = Color::fromRgba8(20, 16, 30);
const Color kOnYellow = Color::fromRgba8(60, 40, 10);

engine::ui::Text* cardLabel(const char* name, engine::GameObject* parent, engine::Vec2 position,
                            engine::Vec2 size, float fontSize) {
    engine::ui::Text* label = PopupBuilder::Label(name, parent, position, size, fontSize);
    label->setColor(Color::white());
    label->setOutline(kOutline, 2.0f);
    label->setRaycastTarget(false);
    return label;
}

// A price button in the button picture, with its caption `captionName` beside an optional icon (kept in
// `icon`).
engine::ui::Button* priceButton(const char* name, const char* captionName, engine::GameObject* parent,
                                const SpritePath& face, const char* iconName, const char* iconSprite,
                                engine::Handle<engine::GameObject>* icon) {
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, parent, {0.0f, kButtonY}, kButtonSize, Color::white());
    if (auto* image = button->gameObject().getComponent<engine::ui::Image>()) {
        if (face) image->setSprite(*face);
        image->setType(engine::ui::Image::Type::Sliced);
    }
    engine::ui::Text* caption = PopupBuilder::CaptionOf(button);
    caption->gameObject().setName(captionName);
    caption->setOutline(kOutline, 2.0f);
    // The store button has no icon and returns here, so its null `icon` pointer is never written.
    // A caller that names an icon must also pass a handle to receive it.
    if (iconName == nullptr) return button;
    engine::ui::Image* image =
        engine::ui::createImage(iconName, &button->gameObject(),
                                ElementOptions::at({0.5f, 0.5f}, {-56.0f, 0.0f}, {44.0f, 44.0f}), iconSprite);
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    *icon = &image->gameObject();
    // Anchored to the centre, narrowed to 124 and moved 22 to the right, the caption leaves room
    // for the icon placed at -56.
    if (engine::ui::RectTransform* rect = engine::ui::rectOf(caption->gameObject())) {
        rect->setAnchorMin({0.5f, 0.5f});
        rect->setAnchorMax({0.5f, 0.5f});
        rect->setAnchoredPosition({22.0f, 0.0f});
        rect->setSizeDelta({124.0f, 56.0f});
    }
    return button;
}

using engine::ui::setShown;

int32_t wholeGameSeconds() {
    // Drops the fraction: 12.7 becomes 12, so adding 1 gives the next whole second, 13.
    return static_cast<int32_t>(engine::Time::time());
}

}  // namespace

ItemStamina* ItemStamina::Build(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement(
        "ItemStamina", parent, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}));
    auto* item = root->addComponent<ItemStamina>();
    PopupBuilder::Box("BG", root, {kWidth, kHeight}, Color::fromRgba8(54, 62, 104))->setRaycastTarget(false);
    engine::ui::Image* stamina = engine::ui::createImage(
        "IconStamina", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 58.0f}, {100.0f, 100.0f}),
        "Images/UI/Icon/stamina");
    stamina->setPreserveAspect(true);
    stamina->setRaycastTarget(false);
    item->txtAvail = cardLabel("txtAvail", root, {0.0f, 122.0f}, {kWidth - 10.0f, 30.0f}, 20.0f);
    item->txtReward = cardLabel("txtReward", root, {0.0f, -18.0f}, {kWidth - 10.0f, 40.0f}, 32.0f);
    item->txtReward->setBold(true);
    item->txtAdsRemain = cardLabel("txtAdsRemain", root, {0.0f, -52.0f}, {kWidth - 6.0f, 28.0f}, 17.0f);

    // All three buttons sit at the same position, so SetConfig must show no more than one of them.
    engine::ui::Button* ruby =
        priceButton(kButtonRuby, "txtRuby", root, GameUtilsLoaders::LoadButtonBlue(true), "iconStaminaRuby",
                    "Images/UI/icon_ruby", &item->iconStaminaRuby);
    engine::ui::Button* ad = priceButton(kButtonAd, "txtAd", root, GameUtilsLoaders::LoadButtonYellow(true),
                                         "iconStaminaAds", "Images/UI/Icon/advertise", &item->iconStaminaAds);
    engine::ui::Button* usd = priceButton(kButtonUsd, "txtUsd", root, GameUtilsLoaders::LoadButtonGreen(true),
                                          nullptr, nullptr, nullptr);
    item->btnRuby = ruby;
    item->btnAd = ad;
    item->btnUsd = usd;
    item->txtRuby = PopupBuilder::CaptionOf(ruby);
    item->txtAd = PopupBuilder::CaptionOf(ad);
    item->txtUsd = PopupBuilder::CaptionOf(usd);
    item->txtUsd->setColor(Color::white());
    PopupBuilder::OnClick(ad, item, &ItemStamina::ClickAds);
    PopupBuilder::OnClick(ruby, item, &ItemStamina::ClickRuby);
    PopupBuilder::OnClick(usd, item, &ItemStamina::ClickPurchase);
    // SetInteract and getButton go through this list, while SetConfig and ApplyAdWait use the
    // separate handles; a new price button has to be in both.
    item->listButtons = {{kButtonAd, ad}, {kButtonRuby, ruby}, {kButtonUsd, usd}};
    for (const NamedButton& entry : item->listButtons)
        entry.button->gameObject().setActive(false);
    setShown(item->iconStaminaAds, false);
    setShown(item->iconStaminaRuby, false);
    setShown(item->txtAdsRemain, false);
    return item;
}

bool ItemStamina::isAdOffer() const {
    // A config without a price unit compares unequal, so it is no ad offer.
    return _staminaConfig.price_unit == "ad";
}

void ItemStamina::SetConfig(const DBStaminaConfig& config) {
    // Everything that depends on the unit goes off first, since the card may have shown another
    // unit before. An unknown or missing unit then leaves just the reward.
    for (const auto* button : {&btnAd, &btnRuby, &btnUsd})
        PopupBuilder::SetShown(*button, false);
    setShown(iconStaminaAds, false);
    setShown(iconStaminaRuby, false);
    setShown(txtAdsRemain, false);
    // A card given another offer starts over: the buttons a spent offer turned off, and its refresh time.
    SetInteract(true);
    // Game time from second 1 on is past this mark, so an ad offer is refreshed at the next
    // update.
    nextUpdate = 1;
    _staminaConfig = config;

    const std::string unit = config.price_unit.value_or("");
    if (unit == "ruby") {
        setShown(iconStaminaRuby, true);
        PopupBuilder::SetShown(btnRuby, true);
        const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
        // Only the colour of the price depends on this: the button stays on and still runs the buy
        // action when rubies are short. Missing game data counts as short.
        const bool affordable = gameData != nullptr && gameData->ruby >= config.price;
        PopupBuilder::SetText(txtRuby, fmt::format("x{}", config.price));
        if (engine::ui::Text* price = txtRuby.get()) price->setColor(MyUtils::GetPriceColor(affordable));
    } else if (unit == "ad") {
        setShown(iconStaminaAds, true);
        PopupBuilder::SetShown(btnAd, true);
        // Must come after the SetInteract(true) above, which would otherwise turn a waiting ad
        // button back on.
        ApplyAdWait();
        SimpleLog::Log(
            "Stamina min", GamePlayerPrefs::CheckLastTime(PREF_LAST_TIME_STAMINA_ADS),
            DBHelper::GetGameConfigInt(kAdsWaitConfig, kDefaultAdsWaitMinutes).second * int64_t{60});
    } else if (unit == "usd") {
        PopupBuilder::SetShown(btnUsd, true);
        PopupBuilder::SetText(txtUsd, Purchaser::getInstance()->GetProductPrice(config.iap_id.value_or("")));
    }
    PopupBuilder::SetText(txtReward, fmt::format("x{}", config.value));

    if (unit != "ad") return;
    const int32_t left = StaminaUtils::GetCount(config);
    setShown(txtAdsRemain, true);
    ShowRemain(left);
    // Comes after ApplyAdWait, which may just have enabled the ad button: with no use left the
    // buttons stay off even when the wait is over.
    if (left < 1) SetInteract(false);
}

void ItemStamina::ShowRemain(int32_t left) {
    const std::string label = LanguageUtils::GetLocalizeShort("Remain attemps", LanguageCategory::Home);
    PopupBuilder::SetText(txtAdsRemain, fmt::format("{}: {}", UiText::ToUpper(label), left));
}

void ItemStamina::SetInteract(bool isInteract) {
    for (const NamedButton& entry : listButtons)
        if (engine::ui::Button* button = entry.button.get()) button->setInteractable(isInteract);
}

engine::ui::Button* ItemStamina::getButton(const std::string& name) const {
    for (const NamedButton& entry : listButtons)
        if (entry.name == name) return entry.button.get();
    return nullptr;
}

void ItemStamina::ClickAds() {
    // The action gets a reference to the card's own config, which the next SetConfig overwrites;
    // work that finishes later needs a copy.
    if (WatchAdAction) WatchAdAction(_staminaConfig);
}

void ItemStamina::ClickRuby() {
    if (BuyRubyAction) BuyRubyAction(_staminaConfig, iconStaminaRuby.get());
}

void ItemStamina::ClickPurchase() {
    if (PurchaseAction) PurchaseAction(_staminaConfig);
}

void ItemStamina::update() {
    if (!isAdOffer() || engine::Time::time() < nextUpdate) return;
    // Set before UpdateTime, because that call may move the mark an hour ahead; in the other order
    // the long wait would be overwritten. At 12.7 the mark becomes 13, so the countdown steps on
    // whole seconds.
    nextUpdate = wholeGameSeconds() + 1;
    UpdateTime();
}

void ItemStamina::UpdateTime() {
    const int32_t left = StaminaUtils::GetCount(_staminaConfig);
    // The count follows the frame: a new frame (the next UTC day by default) gives the uses back.
    if (isAdOffer()) ShowRemain(left);
    if (left < 1) {
        SetInteract(false);
        // With no use left at second 100, the next refresh comes at 3700; uses given back in
        // between show only then, or after a new SetConfig.
        nextUpdate = wholeGameSeconds() + kNoUseLeftWait;
        return;
    }
    // This is also what turns the ad button on again once there are uses left and the wait is
    // over.
    if (isAdOffer()) ApplyAdWait();
}

void ItemStamina::ApplyAdWait() {
    const int64_t elapsed = GamePlayerPrefs::CheckLastTime(PREF_LAST_TIME_STAMINA_ADS);
    // The minutes are widened to 64 bits before the multiplication, so a large configured value
    // cannot overflow. The default gives 5 * 60 = 300 seconds.
    const int64_t wait =
        int64_t{DBHelper::GetGameConfigInt(kAdsWaitConfig, kDefaultAdsWaitMinutes).second} * 60;
    // A negative elapsed time stands for an ad never watched. With 300 seconds to wait, 120
    // elapsed keeps the button off with 180 left on the label; at 300 it is ready.
    const bool ready = elapsed < 0 || elapsed >= wait;
    if (engine::ui::Button* button = btnAd.get()) {
        if (auto* face = button->gameObject().getComponent<engine::ui::Image>())
            if (const SpritePath sprite = GameUtilsLoaders::LoadButtonYellow(ready)) face->setSprite(*sprite);
        button->setInteractable(ready);
    }
    if (engine::ui::Text* label = txtAd.get()) {
        // Both branches set text, colour and outline, because the same label switches between the
        // two looks.
        if (ready) {
            label->setText(LanguageUtils::GetLocalizeShort("free", LanguageCategory::Default));
            label->setColor(kOnYellow);
            label->setOutline(kOutline, 0.0f);
        } else {
            // The cast below narrows to 32 bits, so the remaining time is capped first; a longer
            // wait shows the cap instead of a wrapped number.
            const int64_t left = std::min<int64_t>(wait - elapsed, std::numeric_limits<int32_t>::max());
            label->setText(MyUtils::FormatTimeSeconds(static_cast<int32_t>(left)));
            label->setColor(Color::white());
            label->setOutline(kOutline, 2.0f);
        }
    }
}
