// The shop popup, its filter tabs and its template.
#include "game/screens/shop/PopupShop.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/NoticeType.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/shop/PopupShopParts.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupManager.h"
#include "game/ui/ScreenCalls.h"

namespace UI::Shop {

// Puts a SceneShop catalogue under a header and five filter tabs, and filters it by showing or
// hiding its containers according to words in their titles. BuildTemplate makes the inactive
// object tree; Show updates the header and tabs, loads the catalogue once per instance and then
// applies the starting filter. CheckShowPopup passes its requests through static flags, some of
// which Show and InitPopup read to pick the tab or the suggested offer. While the popup is
// enabled, money updates run UpdateButton again.
bool PopupShop::ToSuggetOffer = false;

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// The header and the filter tabs above the catalogue.
constexpr float kHeaderSpace = 184.0f;

// The flag is static and outlives any one popup, so a reset has to clear it explicitly.
const engine::ResetEntry resetsSuggestRequest("PopupShop::ToSuggetOffer", engine::ResetStage::Instances,
                                              [] { PopupShop::ToSuggetOffer = false; });

// A filter tab button with its notice dot, sending its id to the popup.
ButtonTab* filterTab(engine::GameObject* parent, int32_t id, const char* code, float x, PopupShop* popup) {
    engine::ui::Button* button = PopupBuilder::CaptionButton(fmt::format("BtnTab{}", id), parent, {x, 0.0f},
                                                             {118.0f, 56.0f}, Color::fromRgba8(70, 90, 150));
    auto* tab = button->gameObject().addComponent<ButtonTab>();
    tab->txtTitle = PopupBuilder::CaptionOf(button);
    tab->txtTitle->setFontSize(18.0f);
    tab->SetValue(LanguageUtils::GetLocalizeShort(code, LanguageCategory::Shop), id);
    // The tab's callback holds a handle instead of the bare pointer, so a click after the popup is
    // gone finds nothing and does nothing.
    const engine::Handle<PopupShop> self(popup);
    tab->ClickTab = [self](int32_t index) {
        if (PopupShop* live = self.get()) live->OnTabSelected(index);
    };
    engine::ui::Image* dot =
        engine::ui::createImage(MyUtils::kNoticeIconName, &button->gameObject(),
                                ElementOptions::at({1.0f, 1.0f}, {-8.0f, -8.0f}, {20.0f, 20.0f}));
    dot->setColor(Color::fromRgba8(230, 50, 50));
    // The dot lies over the corner of the tab, and without this it could itself become the target
    // of a tap meant for the button.
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    return tab;
}

using engine::ui::setShown;

template <class C>
bool titleHas(const engine::Handle<C>& container, const std::string& word) {
    // An empty container handle or a missing title counts as no match. The search is a
    // case-sensitive substring test on the displayed text, so "Gold Chest" belongs to both the
    // chest and the currency tab, while "chest" matches neither.
    C* live = container.get();
    engine::ui::Text* title = live != nullptr ? live->txtTitle.get() : nullptr;
    return title != nullptr && title->text().find(word) != std::string::npos;
}

}  // namespace

engine::GameObject* PopupShop::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupShop", PopupOrder::PopupShop);
    auto* popup = root->addComponent<PopupShop>();
    // The catalogue is the popup's first child, below the header and the filter tabs.
    engine::GameObject* panel = engine::ui::createElement("PanelShop", root, ElementOptions::stretch());
    // The panel fills the root except for the top 184 units, which stay free for the header and
    // the tabs.
    engine::ui::ensureRect(*panel).setOffsetMax({0.0f, -kHeaderSpace});
    SceneShop* catalogue = SceneShop::Create(panel);
    popup->_SceneShop = catalogue;
    popup->_panelShop = &catalogue->gameObject();
    PopupShopParts::Backdrop(root);

    engine::GameObject* title = nullptr;
    engine::GameObject* header = PopupShopParts::Header(root, &title);
    popup->txtShop = title;
    engine::ui::Button* noAds = PopupShopParts::NoAdsButton(header);
    PopupBuilder::OnClick(noAds, popup, &PopupShop::ClickNoAds);
    popup->btnNoAds = &noAds->gameObject();
    engine::ui::Image* tooltip = engine::ui::createImage(
        "TooltipNoAds", header, ElementOptions::at({0.5f, 0.5f}, {-130.0f, -80.0f}, {340.0f, 70.0f}),
        PopupBuilder::kTooltipSprite);
    tooltip->setType(engine::ui::Image::Type::Sliced);
    engine::ui::Text* tip =
        PopupBuilder::Label("TxtTooltip", &tooltip->gameObject(), {}, {320.0f, 60.0f}, 20.0f);
    tip->setColor(Color::white());
    tip->setText(LanguageUtils::GetLocalizeShort("no_ads_tooltip", LanguageCategory::Shop));
    popup->tooltipNoAds = &tooltip->gameObject();
    tooltip->gameObject().setActive(false);
    PopupBuilder::OnClick<PopupShop>(PopupBuilder::CloseButton(header, {260.0f, 0.0f}, {64.0f, 64.0f}), popup,
                                     &PopupShop::ClickClose);

    engine::GameObject* tabs = engine::ui::createElement(
        "Tabs", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, -145.0f}, {640.0f, 60.0f}));
    // The position in this list is the tab id handed to OnTabSelected, so the order has to match
    // the kTab constants.
    const char* codes[] = {"tab_offer", "tab_chest", "tab_shard", "tab_currency", "tab_all"};
    for (int32_t id = 0; id < 5; ++id) {
        // Tabs are 118 wide and 124 apart, which leaves gaps of 6: tab 0 is centred at -248, tab 2
        // at 0 and tab 4 at 248.
        ButtonTab* tab = filterTab(tabs, id, codes[id], -248.0f + 124.0f * static_cast<float>(id), popup);
        if (id == kTabChest) popup->_Chest = tab;
        if (id == kTabShard) popup->_shard = tab;
    }
    // Shown by the player's level.
    popup->_Chest->SetDisable(true);
    popup->_shard->SetDisable(true);
    root->setActive(false);
    return root;
}

void PopupShop::Show() {
    SingletonPopup::Show();
    UpdateButton();
    if (ToSuggetOffer) {
        SceneShop* catalogue = _SceneShop.get();
        // With an empty handle the catalogue is looked up among the children, inactive ones
        // included.
        if (catalogue == nullptr) catalogue = gameObject().getComponentInChildren<SceneShop>(true);
        if (catalogue != nullptr) catalogue->ToSuggestOffer();
    }
    if (!built_) {
        built_ = true;
        if (SceneShop* catalogue = _SceneShop.get()) catalogue->LoadShop();
    }
    // Comes after the load because the filter works on the containers that are under the panel at
    // that moment.
    InitPopup();
    if (isOpen && SceneShop::ONLY_GOLD) OnTabSelected(kTabCurrency);
    isOpen = true;
    PopupManager::getInstance()->m_PopupShop = &gameObject();
    // PopupShopParts::Close makes the matching HeaderHidesAPopup call, so closing through
    // ClickClose keeps the header's count even.
    ScreenCalls::HeaderShowsAPopup.callIfAny();
}

void PopupShop::ClickClose() {
    PopupShopParts::Close(*this);
}

void PopupShop::UpdateButton() {
    try {
        const auto gameData = DBHelper::GetGameData();
        // Thrown only to reach the handler below: without game data the title, button and tabs
        // keep the state they had, and the failure is logged.
        if (!gameData || !gameData->data) throw std::runtime_error("no game data");
        const int32_t purchases = gameData->data->purchase_count;
        // With 0 purchases the no-ads button shows and the title is hidden; from the first
        // purchase on it is the other way round.
        showBtnNoAds = purchases < 1;
        if (engine::GameObject* title = txtShop.get()) title->setActive(purchases > 0);
        if (engine::GameObject* button = btnNoAds.get()) button->setActive(showBtnNoAds);
        // Levels only unlock tabs here and never lock them again. The template starts both
        // disabled; level 1 leaves them so, level 3 opens the chest tab and level 4 opens both.
        const int32_t level = gameData->level;
        if (level >= 4)
            if (ButtonTab* tab = _shard.get()) tab->SetDisable(false);
        if (level >= 2)
            if (ButtonTab* tab = _Chest.get()) tab->SetDisable(false);
    } catch (const std::exception& error) {
        SimpleLog::Log(fmt::format("GetData Updatebtn Error:{}", error.what()));
    }
}

void PopupShop::OnTabSelected(int32_t tabId) {
    if (tabId < kTabOffer || tabId > kTabAll) return;
    // Containers a reload made since the popup collected them are filtered too.
    if (engine::GameObject* panel = _panelShop.get()) {
        // The lists are rebuilt on each call, since a reload can replace containers. If the panel
        // is gone the old lists stay, and their dead handles are skipped in the loop below.
        container1.clear();
        container2.clear();
        // `true` includes inactive objects, so containers that are inactive when the tab changes
        // are collected as well.
        for (ShopContainer1* container : panel->getComponentsInChildren<ShopContainer1>(true))
            container1.emplace_back(container);
        for (ShopContainer2* container : panel->getComponentsInChildren<ShopContainer2>(true))
            container2.emplace_back(container);
    }
    // A generic lambda, because the two lists hold different container types. Its default case can
    // only be kTabAll, as the range check above has turned away every other id.
    const auto visible = [tabId](const auto& container) {
        switch (tabId) {
            case kTabOffer:
                return titleHas(container, "Offer");
            case kTabChest:
                return titleHas(container, "Chest");
            case kTabShard:
                return titleHas(container, "Shard");
            case kTabCurrency:
                return titleHas(container, "Gold") || titleHas(container, "Ruby");
            default:
                return true;
        }
    };
    // Collects over both lists whether anything was shown, so it may be read only after both apply
    // calls.
    bool matched = false;
    const auto apply = [&](const auto& list) {
        for (const auto& container : list) {
            if (!container) continue;
            const bool shown = visible(container);
            matched = matched || shown;
            setShown(container, shown);
        }
    };
    apply(container1);
    apply(container2);
    // Finding a shard container enables the shard tab whatever the player's level is.
    if (tabId == kTabShard && matched)
        if (ButtonTab* tab = _shard.get()) tab->SetDisable(false);
}

void PopupShop::InitPopup() {
    // Runs on every show, so the popup reopens on offers, or on currency when only gold was asked
    // for, and not on the tab last used.
    OnTabSelected(SceneShop::ONLY_GOLD ? kTabCurrency : kTabOffer);
    if (SceneShop::SHOW_NOTI > 0)
        if (ButtonTab* tab = _Chest.get())
            MyUtils::ShowNoticeOnObject(&tab->gameObject(), true, NoticeType::Notice);
}

void PopupShop::CheckShowPopup(bool scrollToEnd, bool onlyRuby, bool SuggestOffer, bool onlyGold,
                               bool onlyChest) {
    ScreenCalls::HomeOpensShop.callIfAny();
    // Every flag is written on each call, false included, so a request from an earlier call
    // doesn't carry over into this one.
    SceneShop::SCROLL_TO_END = scrollToEnd;
    SceneShop::ONLY_RUBY = onlyRuby;
    SceneShop::ONLY_GOLD = onlyGold;
    ToSuggetOffer = SuggestOffer;
    SceneShop::ONLY_CHEST = onlyChest;
}

void PopupShop::ClickNoAds() {
    // Only opens the tooltip; no purchase starts from this click.
    if (engine::GameObject* tip = tooltipNoAds.get()) tip->setActive(true);
}

void PopupShop::HideToolTip() {
    if (engine::GameObject* tip = tooltipNoAds.get()) tip->setActive(false);
}

void PopupShop::onEnable() {
    PopupShopParts::TakeInputFocus(gameObject());
    // Held from enable to disable. The listener calls OnUpdateMoney, which runs UpdateButton, so a
    // changed purchase count or level shows without reopening the popup.
    updateMoney_ = PopupShopParts::ObserveMoney(*this);
}

void PopupShop::onDisable() {
    // Cleared here and not in ClickClose, so it also holds when the popup is disabled in some
    // other way.
    isOpen = false;
    updateMoney_.reset();
    SingletonPopup::onDisable();
}

void PopupShop::update() {
    // The check doesn't look at what was hit, so a press anywhere closes the tooltip.
    if (!engine::Input::getMouseButton(0)) return;
    SimpleLog::Log("eventsystem: click");
    HideToolTip();
}

}  // namespace UI::Shop
