// The daily-deals panel and its template.
#include "game/screens/shop/ShopDailyDeals.h"

#include <fmt/format.h>

#include <cmath>
#include <cstddef>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/shop/ShopCardParts.h"
#include "game/shop/ShopUtils.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Shop {

namespace {

// Builds and drives the daily-deals panel. BuildTemplate makes a fixed row of cards, and showing
// the panel fills them through UpdateUI and starts a one-second repeating call to UpdateTime,
// which hiding the panel cancels. The rows in listDailyItems are matched to the cards in
// listShopItems by index.
constexpr int kCards = 3;

}  // namespace

engine::GameObject* ShopDailyDeals::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::ui::Image* panel = engine::ui::createImage(
        "ShopDailyDeals", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {620.0f, kHeight}),
        PopupBuilder::kBoxSprite);
    panel->setColor(Color::fromRgba8(44, 58, 96));
    engine::GameObject* root = &panel->gameObject();
    auto* deals = root->addComponent<ShopDailyDeals>();
    deals->txtHeader = ShopCardParts::Title("TxtHeader", root,
                                            LanguageUtils::GetLocalizeShort("Daily", LanguageCategory::Shop),
                                            -130.0f, 14.0f, {320.0f, 44.0f}, 28.0f);
    deals->txtTime = ShopCardParts::Title("TxtTime", root, "", 160.0f, 16.0f, {270.0f, 40.0f}, 22.0f);
    engine::GameObject* cards = engine::ui::createElement(
        "Holder", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, 20.0f}, {600.0f, 250.0f}));
    ShopCardParts::RowLayout(cards, 14.0f);
    deals->holder = cards;
    const engine::Resources* resources = engine::Resources::current();
    // Without a current Resources the loop doesn't run and the panel is built with no cards; a
    // card that can't be made is left out of the list. UpdateUI therefore goes by the list's size
    // and not by kCards.
    for (int i = 0; i < kCards && resources != nullptr; ++i) {
        engine::GameObject* made = resources->instantiate(ShopItem::kTemplatePath, &cards->transform());
        if (ShopItem* card = made != nullptr ? made->getComponent<ShopItem>() : nullptr)
            deals->listShopItems.push_back(card);
    }
    return root;
}

void ShopDailyDeals::onEnable() {
    // Both updates run at once because the first repeat comes a second later; the countdown text
    // would otherwise stay blank or stale until then.
    UpdateUI();
    UpdateTime();
    // One countdown per panel: the call is owned by the panel and stopped when it is hidden.
    cancelDelayed(kCountdownCall);
    // The repeating call holds a handle and looks the panel up on each tick, so a tick that finds
    // no panel does nothing.
    const engine::Handle<ShopDailyDeals> self(this);
    callRepeating(
        1.0, 1.0, engine::TimeKind::Real,
        [self] {
            if (ShopDailyDeals* live = self.get()) live->UpdateTime();
        },
        kCountdownCall);
}

void ShopDailyDeals::onDisable() {
    cancelDelayed(kCountdownCall);
}

int32_t ShopDailyDeals::SecondsToReset() {
    const engine::DateTime now = engine::Clock::Now();
    // The date part of now plus one day is the next midnight, and the fraction is cut: at
    // 23:59:30.4 there are 29.6 seconds left and the result is 29.
    const double seconds = std::floor((now.Date().AddDays(1) - now).TotalSeconds());
    return seconds < 0 ? 0 : static_cast<int32_t>(seconds);
}

void ShopDailyDeals::UpdateTime() {
    if (engine::ui::Text* text = txtTime.get())
        text->setText(fmt::format("Reset in: {}", MyUtils::FormatTimeSecondsSimple(SecondsToReset())));
}

void ShopDailyDeals::UpdateUI() {
    ShopUtils::CheckShopDaily();
    // The rows are fetched only while the list is empty, so later calls reuse the records already
    // held.
    if (listDailyItems.empty()) listDailyItems = DBHelper::GetListShopItemsByCategory("Daily");
    for (size_t i = 0; i < listShopItems.size(); ++i) {
        ShopItem* card = listShopItems[i].get();
        if (card == nullptr) continue;
        // With three cards and two rows, cards 0 and 1 are shown and reloaded and card 2 is
        // hidden. A null row hides its card in the same way.
        const bool filled = i < listDailyItems.size() && listDailyItems[i] != nullptr;
        card->gameObject().setActive(filled);
        if (!filled) continue;
        card->_dbShopItem = listDailyItems[i];
        card->ReloadShopItem();
    }
}

void ShopDailyDeals::ClearListShopItem() {
    if (engine::GameObject* cards = holder.get())
        for (int32_t i = cards->transform().childCount() - 1; i >= 0; --i)
            engine::destroy(&cards->transform().child(i)->gameObject());
    listShopItems.clear();
}

}  // namespace UI::Shop
