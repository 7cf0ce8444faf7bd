// The money panel: its refreshes, its items and its built layout.
#include "game/ui/MoneyPanel.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/GameEvent.h"
#include "game/database/GameDataStore.h"
#include "game/ui/FeatureCalls.h"
#include "game/ui/PopupCalls.h"
#include "game/ui/ScreenCalls.h"

namespace UI::Mail {

namespace {

// Fills and lays out a currency bar. Create builds the items inactive, stores their handles on the
// panel and then activates it, which subscribes it to money changes and settles the event group.
// Refreshes read gold and ruby from the game data and the other counts through feature calls, and
// write them to whichever labels still exist. Taps are passed on to the shop screen or the token
// offer.
constexpr const char* kShopTokenIcon = "Images/Shop/shop_token";
constexpr const char* kShopTokenName = "shop_token";

std::string Money(double amount) {
    return AbbrevationUtils::AbbreviateNumber(amount, 0, 4, 3);
}

void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* live = label.get()) live->setText(text);
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.get()) live->setActive(active);
}

}  // namespace

void MoneyPanel::onEnable() {
    engine::Handle<MoneyPanel> self(this);
    updateMoney_ = engine::notifications().AddObserver(std::string(GameConstants::GameEvent::UPDATE_MONEY),
                                                       [self](const engine::Notification&) {
                                                           if (MoneyPanel* live = self.get())
                                                               live->OnUpdateMoney();
                                                       });
    // Enabling settles only the event group; gold and ruby keep their text until the owner asks
    // for a refresh or a money event arrives.
    ShowEventGroup();
}

void MoneyPanel::onDisable() {
    // Ends the subscription, so an inactive panel ignores money changes; the next enable makes a
    // new one.
    updateMoney_.reset();
}

void MoneyPanel::ShowMoney() {
    const auto gameData = DBHelper::GetGameData();
    // Thrown before either label is touched, so gold and ruby are never left half updated. Both
    // callers catch it and log it.
    if (!gameData) throw std::runtime_error("no game data");
    SetText(m_LbGold, Money(gameData->gold));
    SetText(m_LbDiamond, Money(gameData->ruby));
}

void MoneyPanel::UpdateUI() {
    try {
        ShowMoney();
        // Comes after ShowMoney inside the same try, so without game data this count stays as it
        // was as well.
        SetText(txtSkinButton, std::to_string(FeatureCalls::SkinButtons.callOr(0)));
    } catch (const std::exception& e) {
        engine::log::error("Update money panel Error: {}", e.what());
    }
}

void MoneyPanel::UpdateUIEventItem() {
    // A missing record must not take the event group down with it.
    try {
        ShowMoney();
    } catch (const std::exception& e) {
        engine::log::error("Update money panel Error: {}", e.what());
    }
    // Outside the try, so the group is shown or hidden even when the money could not be read.
    ShowEventGroup();
}

void MoneyPanel::ShowEventGroup() {
    if (_ShowEventItem) {
        UpdateEventItemCount();
    } else {
        SetActive(_GroupEvenItem, false);
    }
}

void MoneyPanel::UpdateEventItemCount() {
    SetActive(_GroupEvenItem, true);
    SetText(_TxtEventItem, std::to_string(FeatureCalls::SeasonEventTokens.callOr(0)));
}

void MoneyPanel::ShowShopToken(bool isShow) {
    // Create places the token and stamina plates at the same spot, so one is shown exactly when
    // the other is hidden.
    SetActive(shopTokenItem, isShow);
    SetActive(staminaItem, !isShow);
}

void MoneyPanel::ShowSkinButton(bool isShow) {
    // The skin-button plate also shares the stamina plate's place and swaps with it in the same
    // way.
    SetActive(skinButton, isShow);
    SetActive(staminaItem, !isShow);
}

void MoneyPanel::ShowStamina(bool isShow) {
    SetActive(staminaItem, isShow);
}

void MoneyPanel::ClickShopToken() {
    PopupCalls::ShopTokenOffer.callIfAny(kShopTokenIcon, kShopTokenName);
}

void MoneyPanel::goToShop() {
    ScreenCalls::HomeOpensShop.callIfAny();
}

namespace {

using engine::ui::ElementOptions;

// One item of the bar on a dark plate: an icon and its count, `x` from the bar's left edge.
engine::ui::Text* Item(const std::string& name, engine::GameObject* bar, float x, const std::string& icon,
                       engine::GameObject** itemOut = nullptr) {
    // Plates are 140 wide and Create sets them 150 apart, at 0, 150, 300 and 450, which leaves a
    // gap of 10 between neighbours.
    engine::ui::Image* back =
        engine::ui::createImage(name, bar, ElementOptions::at({0.0f, 0.5f}, {x, 0.0f}, {140.0f, 56.0f}));
    back->setColor(engine::Color{0.0f, 0.0f, 0.0f, 0.35f});  // also the item's tap area
    engine::GameObject* item = &back->gameObject();
    engine::ui::createImage("Icon", item, ElementOptions::at({0.0f, 0.5f}, {24.0f, 0.0f}, {44.0f, 44.0f}),
                            icon);
    engine::ui::Text* count = engine::ui::createText(
        "Count", item, "0", ElementOptions::at({0.0f, 0.5f}, {90.0f, 0.0f}, {90.0f, 44.0f}));
    count->setAlignment(engine::ui::Alignment::MiddleLeft);
    count->setFontSize(24.0f);
    count->setColor(engine::Color::white());  // on the dark plate
    // Callers that need to show, hide or extend the plate ask for it here; gold and ruby take only
    // the count label.
    if (itemOut != nullptr) *itemOut = item;
    return count;
}

}  // namespace

MoneyPanel* MoneyPanel::Create(engine::GameObject* parent, bool showEventItem) {
    engine::GameObject* bar = engine::ui::createElement(
        "MoneyPanel", parent, ElementOptions::at({0.5f, 1.0f}, {0.0f, -40.0f}, {620.0f, 64.0f}));
    // Adding the component to an active bar would run onEnable before _ShowEventItem and the group
    // handle are set, and the event group would be settled from default values.
    bar->setActive(false);  // wakes with its fields set
    auto* panel = bar->addComponent<MoneyPanel>();
    panel->_ShowEventItem = showEventItem;
    panel->m_LbGold = Item("Gold", bar, 0.0f, "Images/UI/Icon/gold");
    panel->m_LbDiamond = Item("Ruby", bar, 150.0f, "Images/UI/Icon/ruby");
    // One variable receives each plate in turn, so it must be stored and set up before the next
    // Item call overwrites it; the token button is added while it still points to the token plate.
    engine::GameObject* item = nullptr;
    Item("Stamina", bar, 300.0f, "Images/UI/Icon/stamina", &item);
    panel->staminaItem = item;
    panel->txtShopToken = Item("ShopToken", bar, 300.0f, "Images/Shop/shop_token", &item);
    panel->shopTokenItem = item;
    item->setActive(false);
    engine::ui::Button* tokenButton = item->addComponent<engine::ui::Button>();
    panel->txtSkinButton = Item("SkinButton", bar, 300.0f, "Images/UI/Icon/skin_button", &item);
    panel->skinButton = item;
    item->setActive(false);
    panel->_TxtEventItem = Item("EventItem", bar, 450.0f, "Images/UI/Icon/season_event_token", &item);
    panel->_GroupEvenItem = item;
    engine::ui::Button* shop = engine::ui::createButton(
        "BtnShop", bar, ElementOptions::at({1.0f, 0.5f}, {-30.0f, 0.0f}, {56.0f, 56.0f}), "+");
    panel->listBtnAdds.emplace_back(&shop->gameObject());
    // The listeners keep a handle rather than the panel pointer, so a click after the panel is
    // gone does nothing.
    engine::Handle<MoneyPanel> self(panel);
    shop->onClick().addListener([self] {
        if (MoneyPanel* live = self.get()) live->goToShop();
    });
    tokenButton->onClick().addListener([self] {
        if (MoneyPanel* live = self.get()) live->ClickShopToken();
    });
    // Runs onEnable now that the fields are filled: the panel subscribes, and the event group is
    // shown or hidden as showEventItem asked.
    bar->setActive(true);
    return panel;
}

}  // namespace UI::Mail
