// The offer carousel and its layout.
#include "game/screens/shop/ShopOffer.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/player/UserData.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Shop {

namespace {

// The whole number `text` reads as, all of it; none otherwise.
std::optional<int32_t> wholeNumber(std::string_view text) {
    int32_t value = 0;
    // from_chars skips no leading blanks and stops at the first character that is not part of the
    // number, so `at` must have reached the end: "12" gives 12, "12a" stops at the "a" and gives
    // none. A number too large for int32_t comes back as an error and gives none as well.
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

// Lays out an empty carousel: no rows are read and no cards made until UpdateUI runs. The handles
// set here are the ones Build, Clear and ScrollToItem work through.
ShopOffer* ShopOffer::Create(engine::GameObject* parent, engine::Vec2 position) {
    using engine::Color;
    using engine::ui::ElementOptions;
    // The extra 50 units leave room for the header above the scroll view. The view is as tall as a
    // card (380 of the 430) and sits 25 lower, half of those 50, which leaves the whole gap at the
    // top.
    engine::GameObject* root = engine::ui::createElement(
        "ShopOffer", parent, ElementOptions::at({0.5f, 0.5f}, position, {kCardWidth, kCardHeight + 50.0f}));
    auto* carousel = root->addComponent<ShopOffer>();
    carousel->txtHeader =
        PopupBuilder::Label("TxtHeader", root, {0.0f, kCardHeight * 0.5f + 5.0f}, {kCardWidth, 40.0f}, 28.0f);
    carousel->txtHeader->setColor(Color::white());
    engine::ui::ScrollViewOptions options;
    options.horizontal = true;
    options.vertical = false;
    engine::ui::ScrollRect* view = engine::ui::createScrollView(
        "Scroll", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, -25.0f}, {kCardWidth, kCardHeight}), options);
    auto* pager = view->gameObject().addComponent<DynamicScrollView>();
    pager->scrollRect = view;
    pager->content = view->content();
    carousel->dynamicScrollView = pager;
    // Cards are parented to the scroll view's content so that they move with it. Without a content
    // object the holder stays unset, and Build then returns before making any card.
    if (engine::ui::RectTransform* inner = view->content(); inner != nullptr)
        carousel->offerHolder = &inner->gameObject();
    const Color arrow = Color::fromRgba8(58, 132, 226);
    engine::ui::Button* left = PopupBuilder::CaptionButton(
        "BtnLeft", root, {-kCardWidth * 0.5f + 30.0f, -25.0f}, {52.0f, 90.0f}, arrow);
    PopupBuilder::CaptionOf(left)->setText("<");
    engine::ui::Button* right = PopupBuilder::CaptionButton(
        "BtnRight", root, {kCardWidth * 0.5f - 30.0f, -25.0f}, {52.0f, 90.0f}, arrow);
    PopupBuilder::CaptionOf(right)->setText(">");
    carousel->btnLeft = left;
    carousel->btnRight = right;
    PopupBuilder::OnClick(left, carousel, &ShopOffer::ClickPrevOffer);
    PopupBuilder::OnClick(right, carousel, &ShopOffer::ClickNextOffer);
    return carousel;
}

void ShopOffer::awake() {
    if (cardTemplate.empty()) cardTemplate = ShopOfferItem::kTemplatePath;
}

// The number is read from index 4 on, just past a leading "Pack", and the size check makes sure at
// least one character is there. "Pack12" reads as 12: skipped at best world 11, shown from 12 on.
// A code whose rest is not a whole number, such as "PackX", is never skipped.
bool ShopOffer::SkipsRow(const DBShopItem& row, int32_t bestWorld) {
    const std::string code = row.name_code.value_or("");
    if (code.find("Pack") == std::string::npos || code.size() < 5) return false;
    const std::optional<int32_t> world = wholeNumber(std::string_view(code).substr(4));
    return world && bestWorld < *world;
}

// After the first run the call returns at once, which keeps the cards and the selected page when
// the page is shown again. The best world is therefore compared with the rows once per carousel.
void ShopOffer::UpdateUI() {
    if (!first_load) return;
    // A page may ask before the carousel's own start-up ran.
    if (cardTemplate.empty()) cardTemplate = ShopOfferItem::kTemplatePath;
    dbShop = DBHelper::GetListShopItemsByCategory(kCategory);
    Build();
    // Has to follow Build: the right button is shown or hidden by the number of cards in
    // listOfferItems.
    ScrollToItem(0);
    first_load = false;
}

// Starts from Clear, so a second run replaces the cards instead of adding to them. A missing
// holder or resource system leaves the carousel empty.
void ShopOffer::Build() {
    Clear();
    engine::GameObject* holder = offerHolder.get();
    engine::Resources* resources = engine::Resources::current();
    if (holder == nullptr || resources == nullptr) return;
    // The card template is built in code, so it has to be registered under its path before the
    // first instantiate.
    if (!resources->hasTemplate(cardTemplate))
        resources->registerTemplateOnce(cardTemplate, &ShopOfferItem::BuildTemplate);
    const int32_t bestWorld = UserData::GetBestWorld();
    for (const std::shared_ptr<DBShopItem>& row : dbShop) {
        if (!row || SkipsRow(*row, bestWorld)) continue;
        engine::GameObject* made = resources->instantiate(cardTemplate, &holder->transform());
        ShopOfferItem* card = made != nullptr ? made->getComponent<ShopOfferItem>() : nullptr;
        // An object without the card component is removed at once, so that no stray child stays in
        // the holder. The loop goes on with the next row.
        if (card == nullptr) {
            SimpleLog::LogWarning("ShopOffer: no offer card from " + cardTemplate);
            if (made != nullptr) engine::destroyImmediate(made);
            continue;
        }
        engine::ui::RectTransform& rect = engine::ui::ensureRect(*made);
        rect.setAnchorMin({0.0f, 0.5f});
        rect.setAnchorMax({0.0f, 0.5f});
        // The place follows from the cards made so far, not from the row's index, so skipped rows
        // leave no gap. With a left anchor and cards 600 wide, the first centre is at 300, the
        // second at 900.
        rect.setAnchoredPosition({kCardWidth * (static_cast<float>(listOfferItems.size()) + 0.5f), 0.0f});
        card->SetShopItem(row);
        listOfferItems.emplace_back(card);
        // Grows in step with listOfferItems, so one index names the same card in both lists, as
        // ScrollToItem needs.
        if (DynamicScrollView* pager = dynamicScrollView.get()) pager->listItem.emplace_back(&rect);
    }
    // The content is made exactly as wide as its cards, for example 1800 for three, which sets how
    // far the view can scroll.
    if (DynamicScrollView* pager = dynamicScrollView.get())
        if (engine::ui::RectTransform* content = pager->content.get())
            content->setSizeDelta({kCardWidth * static_cast<float>(listOfferItems.size()), kCardHeight});
}

void ShopOffer::Clear() {
    if (engine::GameObject* holder = offerHolder.get()) {
        engine::Transform& parent = holder->transform();
        // Goes from the last child to the first, so the indices still to visit stay valid even if
        // a destroyed child leaves the list at once.
        for (int32_t i = parent.childCount() - 1; i >= 0; --i)
            engine::destroy(&parent.child(i)->gameObject());
    }
    listOfferItems.clear();
    if (DynamicScrollView* pager = dynamicScrollView.get()) pager->listItem.clear();
}

// The index is not checked here; the click handlers keep it in range. With three cards, index 0
// hides the left button and index 2 the right one. With one card or none, index 0 hides both.
void ShopOffer::ScrollToItem(int32_t index) {
    if (DynamicScrollView* pager = dynamicScrollView.get()) pager->ScrollToItem(index);
    selectedOfferIndex = index;
    const int32_t count = static_cast<int32_t>(listOfferItems.size());
    PopupBuilder::SetShown(btnLeft, index > 0);
    PopupBuilder::SetShown(btnRight, index < count - 1);
}

void ShopOffer::ClickNextOffer() {
    // The size is made signed before 1 is taken off. For an empty list this gives -1 and the click
    // does nothing, where an unsigned 0 - 1 would wrap to a huge number.
    if (selectedOfferIndex < static_cast<int32_t>(listOfferItems.size()) - 1) NextOffer();
}

void ShopOffer::ClickPrevOffer() {
    if (selectedOfferIndex > 0) PrevOffer();
}

// Moves without a bounds check, like PrevOffer; the check is in ClickNextOffer and ClickPrevOffer,
// so other callers must make their own.
void ShopOffer::NextOffer() {
    ScrollToItem(selectedOfferIndex + 1);
}

void ShopOffer::PrevOffer() {
    ScrollToItem(selectedOfferIndex - 1);
}

}  // namespace UI::Shop
