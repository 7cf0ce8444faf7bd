// The alchemy popup.
#include "game/screens/castle/PopupCastleAlchemy.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/render/Color.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/InGameBase.h"
#include "game/castle/alchemy/DBHelperAlchemy.h"
#include "game/core/LanguageCategory.h"
#include "game/core/PrefixedText.h"
#include "game/core/StringUtils.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/castle/PopupAlchemyInfo.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/RewardShower.h"
#include "game/ui/TabItem.h"
#include "game/ui/TabStrip.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

constexpr const char* kLuminousIcon = "Images/UI/luminous";
constexpr const char* kTabItemPath = "Prefabs/UI/Popup/Castle/Alchemy/TabItemAlchemy";
constexpr const char* kTabNamePath = "Prefabs/UI/Popup/Castle/Alchemy/TabNameItemAlchemy";
// Four tabs of 150 make a strip of 600, as wide as the tab panels and inside the popup's 620.
constexpr float kTabWidth = 150.0f;
constexpr float kStripHeight = 64.0f;

std::string alchemyText(const std::string& key) {
    return LanguageUtils::GetLocalizeShort(key, LanguageCategory::Alchemy);
}

// Labels here are white and let taps through, so one lying on a button does not block it. Callers
// that want another colour set it afterwards.
engine::ui::Text* alchemyLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                               engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    text->setRaycastTarget(false);
    return text;
}

// Letters of the Latin alphabet in upper case; other characters as they are.
std::string upperText(std::string text) {
    for (char& c : text)
        c = StringUtils::ToUpperFastIfAlphabet(c);
    return text;
}

// Null both when HomeFight yields no battle and when the battle has no camera controller, so Show
// and Hide test the result before using it.
GameCameraController* homeBattleCamera() {
    InGameBase* root = ScreenOpens::HomeFight.callOr(nullptr);
    return root != nullptr ? root->m_CameraController.get() : nullptr;
}

// A tab's name; the strip slides its highlight under the selected one.
engine::GameObject* buildAlchemyTabItem() {
    engine::GameObject* root = engine::ui::createElement(
        "TabItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kTabWidth, kStripHeight}));
    auto* tab = root->addComponent<TabItem>();
    tab->txtName = alchemyLabel("TxtName", root, {}, {kTabWidth - 8, 40}, 24.0f);
    tab->txtName->setColor(Color::fromRgba8(200, 190, 225));
    return root;
}

// The tappable name of a tab, shown over the highlight while the tab is selected.
engine::GameObject* buildAlchemyTabNameItem() {
    engine::ui::Button* button = engine::ui::createButton(
        "TabNameItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kTabWidth, kStripHeight}));
    // Fully transparent, so the strip's highlight stays visible beneath the name.
    if (auto* face = button->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(0, 0, 0, 0));
    auto* name = button->gameObject().addComponent<TabNameItem>();
    name->txtName = alchemyLabel("TxtName", &button->gameObject(), {}, {kTabWidth - 8, 40}, 24.0f);
    name->txtName->setBold(true);
    // Starts hidden: this bold name belongs to the selected state, while the plain one from
    // buildAlchemyTabItem is always built visible.
    name->txtName->gameObject().setActive(false);
    return &button->gameObject();
}

// The titles follow the order of kTabNames, which makes a tab's index in the strip valid for
// PanelOf and OnClickTab too. The width is fixed at four tabs, so a change in the number of names
// needs a change here.
TabController* alchemyTabStrip(engine::GameObject* parent, float y) {
    std::vector<std::string> titles;
    for (const char* member : PopupCastleAlchemy::kTabNames)
        titles.push_back(alchemyText(member));
    const TabStripLook look{
        .place = ElementOptions::at({0.5f, 0.5f}, {0.0f, y}, {kTabWidth * 4, kStripHeight}),
        .tabWidth = kTabWidth,
        .stripHeight = kStripHeight,
        .background = Color::fromRgba8(34, 26, 50),
        .highlight = Color::fromRgba8(138, 92, 190),
        .tabItem = engine::Template(kTabItemPath, &buildAlchemyTabItem),
        .tabNameItem = engine::Template(kTabNamePath, &buildAlchemyTabNameItem),
    };
    return buildTabStrip(parent, look, std::move(titles));
}

// Centred at -120 and 820 high, a panel reaches from -530 to 290 in the body, just below the tab
// strip, whose lower edge is 326 - 32 = 294. All panels share this place and start hidden, so that
// only the open tab's is seen.
engine::GameObject* tabPanel(const char* name, engine::GameObject* body) {
    engine::GameObject* panel = engine::ui::createElement(
        name, body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -120.0f}, {600.0f, 820.0f}));
    panel->setActive(false);
    return panel;
}

PanelAlchemyItem* shopPanel(engine::GameObject* body) {
    engine::GameObject* panel = tabPanel("PanelItem", body);
    auto* shop = panel->addComponent<PanelAlchemyItem>();
    shop->shopItemHolder = engine::ui::createElement(
        "shopItemHolder", panel, ElementOptions::at({0.5f, 0.5f}, {0.0f, 230.0f}, {1, 1}));
    alchemyLabel("txtTimeCaption", panel, {-70.0f, -370.0f}, {260.0f, 40.0f}, 26.0f)
        ->setText(alchemyText("shop_time_remain"));
    engine::ui::Text* time = alchemyLabel("txtTimeRemain", panel, {110.0f, -370.0f}, {160.0f, 40.0f}, 26.0f);
    time->setColor(Color::fromRgba8(255, 214, 64));
    shop->txtTimeRemain = time;
    // Undoes the hiding done by tabPanel: the shop is the first tab and has to be visible before
    // any tab is tapped.
    panel->setActive(true);
    return shop;
}

// Places the balance, the daily claim button and the description, and stores the parts that change
// later. The numbers and the button's face stay unset here; UpdateUI fills them on each Show.
void buildHeader(PopupCastleAlchemy* popup, engine::GameObject* body) {
    engine::ui::Image* icon = engine::ui::createImage(
        "imgLuminous", body, ElementOptions::at({0.5f, 0.5f}, {-250.0f, 450.0f}, {44.0f, 44.0f}),
        kLuminousIcon);
    icon->setPreserveAspect(true);
    icon->setRaycastTarget(false);
    popup->txtLuminous = alchemyLabel("txtLuminous", body, {-140.0f, 450.0f}, {170.0f, 44.0f}, 32.0f);
    popup->txtLuminous->setAlignment(engine::ui::Alignment::MiddleLeft);

    engine::ui::Button* claim = engine::ui::createButton(
        "btnReceiveLuminous", body, ElementOptions::at({0.5f, 0.5f}, {170.0f, 450.0f}, {230.0f, 70.0f}));
    if (auto* face = claim->gameObject().getComponent<engine::ui::Image>()) {
        face->setType(engine::ui::Image::Type::Sliced);
        // Kept so that UpdateUI can swap the sprite when the daily amount becomes claimable or has
        // been claimed.
        popup->imgBtnReceive = face;
    }
    alchemyLabel("txtDaily", &claim->gameObject(), {0.0f, 14.0f}, {220.0f, 30.0f}, 22.0f)
        ->setText(alchemyText("daily_luminous"));
    engine::ui::Image* small = engine::ui::createImage(
        "imgLuminous", &claim->gameObject(),
        ElementOptions::at({0.5f, 0.5f}, {-30.0f, -16.0f}, {28.0f, 28.0f}), kLuminousIcon);
    small->setPreserveAspect(true);
    small->setRaycastTarget(false);
    popup->txtReceiveLuminous =
        alchemyLabel("txtReceiveLuminous", &claim->gameObject(), {20.0f, -16.0f}, {80.0f, 30.0f}, 24.0f);
    PopupBuilder::OnClick(claim, popup, &PopupCastleAlchemy::OnClickReceiveDailyLuminous);

    popup->txtDesc = alchemyLabel("txtDesc", body, {0.0f, 384.0f}, {560.0f, 50.0f}, 22.0f);
    // The first tab's description, matching the title set in BuildTemplate; OnClickTab replaces
    // both on a switch.
    popup->txtDesc->setText(alchemyText("desc_Item"));
}

// The data is taken by value, so the coroutine's own frame holds it after the click handler has
// returned. The shower is a local of that frame too, and awaiting the task keeps it alive until
// the showing ends.
engine::Task<void> showClaimedLuminous(std::shared_ptr<const BaseRewardData> data) {
    const RewardShower shower(std::move(data), true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
}

}  // namespace

engine::GameObject* PopupCastleAlchemy::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupCastleAlchemy", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupCastleAlchemy>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 1120.0f})->gameObject();
    popup->txtTitle = alchemyLabel("txtTitle", body, {0.0f, 524.0f}, {420.0f, 56.0f}, 38.0f);
    popup->txtTitle->setText(upperText(alchemyText("Item")));
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {272.0f, 524.0f}, {56, 56});
    // This class's own Hide, so closing also turns the battle camera back on.
    PopupBuilder::OnClick(close, popup, &PopupCastleAlchemy::Hide);
    engine::ui::Button* info = PopupBuilder::CaptionButton("btnInfo", body, {-272.0f, 524.0f}, {56.0f, 56.0f},
                                                           Color::fromRgba8(74, 120, 200));
    PopupBuilder::CaptionOf(info)->setText("i");
    PopupBuilder::OnClick(info, popup, &PopupCastleAlchemy::OnClickInfo);

    buildHeader(popup, body);
    popup->tabController = alchemyTabStrip(body, 326.0f);
    popup->m_PanelItem = shopPanel(body);
    // The other three panels go through the same helper and stay hidden until OnClickTab shows
    // them.
    popup->m_PanelHero = PanelAlchemyHero::Build(tabPanel("PanelHero", body));
    popup->m_PanelFragment = PanelAlchemyFragment::Build(tabPanel("PanelFragment", body));
    popup->m_PanelExchange = PanelAlchemyExchange::Build(tabPanel("PanelExchange", body));
    if (PanelAlchemyItem* shop = popup->m_PanelItem.get()) {
        const engine::Handle<PopupCastleAlchemy> self(popup);
        // A purchase changes the balance but not the daily amount, so the refresh does not read
        // the latter again. The handle makes the call harmless once the popup is gone.
        shop->onBought = [self] {
            if (PopupCastleAlchemy* live = self.get()) live->UpdateUI(false);
        };
    }
    root->setActive(false);
    return root;
}

// The battle camera is off for as long as the popup is open, and Hide must turn it on again. The
// tab last used stays open on later calls, since only the first one sets up the strip.
void PopupCastleAlchemy::Show() {
    SingletonPopup::Show();
    if (GameCameraController* camera = homeBattleCamera()) camera->TurnOffCamera();
    if (first_load) {
        InitPopup();
        // Cleared only after InitPopup: while it is true, OnClickTab also accepts the index that
        // is already current. It is cleared even if InitPopup found no strip, so the set-up is not
        // tried again.
        first_load = false;
    }
    // Comes after the popup is shown, because UpdateShopPrice skips a shop that is not active in
    // the hierarchy.
    UpdateUI(true);
}

void PopupCastleAlchemy::Hide() {
    SingletonPopup::Hide();
    if (GameCameraController* camera = homeBattleCamera()) camera->TurnOnCamera();
}

void PopupCastleAlchemy::InitPopup() {
    TabController* strip = tabController.get();
    if (strip == nullptr) return;
    strip->InitTab(0);
    const engine::Handle<PopupCastleAlchemy> self(this);
    // Set after InitTab, so the initial selection of tab 0 does not pass through this handler; the
    // title, description and panel already fit that tab from BuildTemplate.
    strip->onClickTab = [self](int32_t index) {
        if (PopupCastleAlchemy* live = self.get()) live->OnClickTab(index);
    };
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (size_t i = 0; i < strip->m_ListTabNameItem.size() && i < kTabNames.size(); ++i)
        if (TabNameItem* name = strip->m_ListTabNameItem[i].get())
            name->gameObject().setName(PrefixedText("TabNameAlchemy", kTabNames[i]));
}

// The cases must keep the order of kTabNames and AlchemyTab, as OnClickTab uses one index for all
// three. Null stands for a panel that is gone as well as for an unknown index, and callers skip
// it.
engine::GameObject* PopupCastleAlchemy::PanelOf(int32_t index) const {
    switch (index) {
        case 0:
            return m_PanelItem.get() != nullptr ? &m_PanelItem->gameObject() : nullptr;
        case 1:
            return m_PanelHero.get() != nullptr ? &m_PanelHero->gameObject() : nullptr;
        case 2:
            return m_PanelFragment.get() != nullptr ? &m_PanelFragment->gameObject() : nullptr;
        case 3:
            return m_PanelExchange.get() != nullptr ? &m_PanelExchange->gameObject() : nullptr;
        default:
            return nullptr;
    }
}

void PopupCastleAlchemy::OnClickTab(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= kTabNames.size()) return;
    // A tap on the open tab does nothing, except during the first set-up, when the current tab may
    // still need to be applied.
    if (index == static_cast<int32_t>(cur_tab) && !first_load) return;
    cur_tab = static_cast<AlchemyTab>(index);
    // The others are hidden before the chosen one is shown, so two panels are never switched on
    // together.
    for (int32_t tab = 0; tab < static_cast<int32_t>(kTabNames.size()); ++tab)
        if (engine::GameObject* panel = PanelOf(tab); panel != nullptr && tab != index)
            panel->setActive(false);
    if (engine::GameObject* panel = PanelOf(index)) panel->setActive(true);
    // One name gives both keys: for a tab named Item the title comes from "Item", put in upper
    // case, and the description from "desc_Item".
    const std::string member = kTabNames[static_cast<size_t>(index)];
    PopupBuilder::SetText(txtTitle, upperText(alchemyText(member)));
    PopupBuilder::SetText(txtDesc, alchemyText("desc_" + member));
}

// Redraws the balance, the claim button and the shop prices from the current game data. Pass true
// to read the daily amount again; with false the value stored by an earlier call is shown.
void PopupCastleAlchemy::UpdateUI(bool update_daily_luminous) {
    const auto gameData = DBHelper::GetGameData();
    // Points into gameData, which therefore has to stay in scope to the end of the method. Without
    // data the balance reads 0 and the button looks unclaimable.
    const DBUserProperty* data = gameData ? gameData->data.get() : nullptr;
    PopupBuilder::SetText(txtLuminous, std::to_string(data != nullptr ? data->luminous : 0));
    if (update_daily_luminous) daily_luminous = DBHelper::GetAlchemyDailyLuminous();
    PopupBuilder::SetText(txtReceiveLuminous, std::to_string(daily_luminous));
    const bool claimable = data != nullptr && !data->alchemy_receive_daily_luminous;
    if (engine::ui::Image* face = imgBtnReceive.get())
        face->setSprite(GameUtils::LoadButtonYellow(claimable).value_or(""));
    UpdateShopPrice();
}

// Only a visible shop is refreshed; with another tab open, or the popup hidden, this does nothing.
void PopupCastleAlchemy::UpdateShopPrice() {
    PanelAlchemyItem* shop = m_PanelItem.get();
    if (shop != nullptr && shop->gameObject().activeInHierarchy()) shop->UpdatePrice();
}

// The button reacts even when it looks unclaimable; the reply decides. No reply, or a success
// other than 1, leaves the popup as it is.
void PopupCastleAlchemy::OnClickReceiveDailyLuminous() {
    const auto reply = OfflineLogic::ReceiveDailyLuminous();
    if (!reply || reply->success != 1) return;
    // Before the reward is shown, so the new balance and the spent button are already in place
    // behind it.
    UpdateUI(false);
    // Spawned rather than awaited, so the click handler returns at once while the reward display
    // runs on.
    engine::spawn(showClaimedLuminous(reply->data));
}

void PopupCastleAlchemy::OnClickInfo() {
    if (PopupAlchemyItemInfo* info = PopupAlchemyItemInfo::getInstance()) info->Show();
}
