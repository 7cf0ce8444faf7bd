// The summon result popup and its template.
#include "game/ui/PopupReward.h"

#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/resources/LanguageUtils.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/BackButton.h"
#include "game/ui/GameUiTemplates.h"
#include "game/ui/ItemReward.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardGrid.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/WidgetVisibility.h"

namespace {

// Ruby prices used when the configuration has none. BuildTemplate prints the prices and UpdateBtn
// compares against them, both reading the same two keys, so a changed key or default must reach
// both.
constexpr int32_t kDefaultPrice11 = 500;
constexpr int32_t kDefaultPrice35 = 1500;
// The grid holds cells of the widget's own size, shrunk as a whole so 35 widgets fit on the screen.
constexpr int32_t kColumns = 5;
// 5 columns by 7 rows give 35 cells, one for each widget of an x35 summon.
constexpr int32_t kRows = 7;
constexpr float kGridScale = 0.7f;
// The ruby prices under the summon buttons, light over the dimmed screen.
const engine::Color kPriceColor = engine::Color::fromRgba8(255, 236, 160);

void allowClicks(const engine::Handle<engine::ui::Button>& button, bool enabled) {
    if (engine::ui::Button* live = button.get()) live->setInteractable(enabled);
}

// An unset action is ignored, so a summon button does nothing after Hide has cleared its action.
// The local copy keeps the running function alive if it replaces the member it came from.
void run(const std::function<void()>& action) {
    if (!action) return;
    std::function<void()> copy = action;  // the action may set new actions
    copy();
}

SoundConfig* sounds() {
    return SoundConfig::getInstance();
}

engine::ui::Button* summonButton(const char* name, engine::GameObject* parent, engine::Vec2 position,
                                 const std::string& caption, engine::Color color) {
    engine::ui::Button* button = PopupBuilder::CaptionButton(name, parent, position, {180.0f, 90.0f}, color);
    if (auto* label = button->gameObject().getComponentInChildren<engine::ui::Text>(true)) {
        label->setText(caption);
        label->setFontSize(22.0f);
    }
    return button;
}

}  // namespace

// Builds the widget tree and stores handles to its parts in the popup, which the reveal methods
// later use. The root must end inactive, because Show passes on to the base class only for an
// inactive object.
engine::GameObject* PopupReward::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupReward", PopupOrder::PopupShop);
    auto* popup = root->addComponent<PopupReward>();
    popup->m_Canvas = root->getComponent<engine::ui::Canvas>();
    PopupBuilder::Dimmer(root);
    if (engine::Resources* resources = engine::Resources::current()) {
        // Registration comes before the lookup, so the reward widget's template can be found. With
        // no current Resources, itemReward_Pref stays empty and the rest is still built.
        GameUiTemplates::EnsureRegistered(*resources);
        popup->itemReward_Pref = resources->loadTemplate(ItemReward::kTemplatePath);
    }

    engine::GameObject* holder = engine::ui::createElement(
        "CurrencyHolder", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, -60.0f}, {600.0f, 60.0f}));
    auto* row = holder->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setChildAlignment(engine::ui::Alignment::MiddleRight);
    row->setSpacing(16.0f);
    popup->currencyHolder.push_back(&engine::ui::ensureRect(*holder));

    popup->listItems = RewardGrid::Build(root, {0.0f, 130.0f}, kColumns, kRows, kGridScale);

    // Below the grid's last row when all 35 widgets show, the prices under the buttons clear of the OK
    // button.
    engine::GameObject* buttons = engine::ui::createElement(
        "ListBtnSummon", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, 185.0f}, {600.0f, 120.0f}));
    const Color purple = Color::fromRgba8(132, 84, 196);
    const Color orange = Color::fromRgba8(214, 128, 48);
    const Color green = Color::fromRgba8(74, 168, 84);
    // The listeners hold a handle instead of the raw pointer, so a click after the popup is gone
    // finds null and does nothing.
    engine::Handle<PopupReward> self(popup);
    auto button = [self](const char* name, engine::GameObject* parent, engine::Vec2 position,
                         const std::string& caption, Color color, void (PopupReward::*step)()) {
        engine::ui::Button* made = summonButton(name, parent, position, caption, color);
        made->onClick().addListener([self, step] {
            if (PopupReward* live = self.get()) (live->*step)();
        });
        return made;
    };
    engine::ui::Button* summon11 =
        button("BtnSummon11", buttons, {-200.0f, 0.0f}, "x11", purple, &PopupReward::OnClickSummon11);
    engine::ui::Button* summon35 =
        button("BtnSummon35", buttons, {0.0f, 0.0f}, "x35", purple, &PopupReward::OnClickSummon35);
    popup->btnSummon11 = summon11;
    popup->btnSummon35 = summon35;
    popup->btnAutoSummon =
        button("BtnAutoSummon", buttons, {200.0f, 0.0f}, "AUTO", green, &PopupReward::OnClickAutoSummon);
    // Shown in the x35 button's place, alone, while an automatic summon runs (UpdateBtn).
    engine::ui::Button* cancel = button("BtnCancelAutoSummon", buttons, {0.0f, 0.0f},
                                        LanguageUtils::GetLocalizeShort("cancel", LanguageCategory::Default),
                                        orange, &PopupReward::OnClickCancelAutoSummon);
    cancel->gameObject().setActive(false);
    popup->btnCancelAutoSummon = cancel;
    // Under the prices, wholly on the screen: the canvas keeps the reference width, so a 720 x 1280 screen
    // shows 569 units above and below the centre.
    engine::ui::Button* close =
        button("BtnClose", root, {0.0f, -470.0f},
               LanguageUtils::GetLocalizeShort("ok", LanguageCategory::Default), green, &PopupReward::Hide);
    close->gameObject().addComponent<Utils::BackButton>();
    popup->btnClose = close;
    // The OK button hangs from the root, not from this group, so hiding the group for a reveal
    // without summon buttons leaves OK usable.
    popup->listBtnSummon = buttons;
    // The prices the buttons ask, as configured when the popup is first made.
    engine::ui::Text* price11 =
        PopupBuilder::Label("PriceSummon11", &summon11->gameObject(), {0.0f, -62.0f}, {180.0f, 32.0f}, 22.0f);
    price11->setText(std::to_string(DBHelper::GetConfigInt("price_summon_11", kDefaultPrice11)));
    price11->setColor(kPriceColor);
    popup->priceSummon11 = price11;
    engine::ui::Text* price35 =
        PopupBuilder::Label("PriceSummon35", &summon35->gameObject(), {0.0f, -62.0f}, {180.0f, 32.0f}, 22.0f);
    price35->setText(std::to_string(DBHelper::GetConfigInt("price_summon_35", kDefaultPrice35)));
    price35->setColor(kPriceColor);
    popup->priceSummon35 = price35;
    root->setActive(false);
    return root;
}

// Works in two steps: the state is replaced now while the old grid is hidden, and the deferred
// call then shows the buttons and fills the grid. It can be called on an open popup, since Show
// then does nothing.
void PopupReward::ShowAnimReveal(const std::string& /*title*/, std::shared_ptr<const BaseRewardData> data,
                                 bool show_btn_summon, std::function<void(OpenNextAction)> next,
                                 bool show_shard, bool auto_summon, int32_t /*sort_order*/) {
    Show();
    _data = std::move(data);
    // This list is built without splitting shards and feeds the queue and its count; ShowAllItems
    // later rebuilds listItemRewardData with the caller's show_shard, so the two can differ in
    // length.
    listItemRewardData = BaseRewardData::GetListItemRewardData(_data.get(), false);
    _queueRewardData.assign(listItemRewardData.begin(), listItemRewardData.end());
    _queueRewardCount = static_cast<int32_t>(_queueRewardData.size());
    // Must come before actionNext is replaced, or the earlier waiter would be overwritten without
    // its answer.
    answer(OpenNextAction::None);  // a waiter of an earlier reveal is not left hanging
    actionNext = std::move(next);
    if (engine::GameObject* items = listItems.get()) items->setActive(false);
    engine::Handle<PopupReward> self(this);
    CallFuncDelay::CallFunc(
        0.0f, true,
        [self, show_btn_summon, show_shard, auto_summon] {
            if (PopupReward* popup = self.get())
                popup->ShowItemAfterAnim(show_btn_summon, show_shard, auto_summon);
        },
        aliveCheck());
    if (!show_shard) sounds()->PlaySoundOpenShopChest();
    for (const auto& area : currencyHolder)
        if (engine::ui::RectTransform* rect = area.get())
            if (auto* layout = rect->gameObject().getComponent<engine::ui::LayoutGroup>())
                layout->rebuildNow();
    ScreenCalls::HomeChecksNotices.callIfAny();
}

// Turns the callback form into a task: the callback stores the answer in done and the coroutine
// waits for it. The title and data are values because references could dangle while the coroutine
// is suspended. With no popup to show it ends at once with None.
engine::Task<OpenNextAction> PopupReward::ShowAnimRevealAsync(std::string title,
                                                              std::shared_ptr<const BaseRewardData> data,
                                                              bool show_btn_summon, int32_t sort_order) {
    PopupReward* popup = getInstance();
    if (popup == nullptr) co_return OpenNextAction::None;
    engine::CompletionSource<OpenNextAction> done;
    popup->ShowAnimReveal(
        title, std::move(data), show_btn_summon,
        [done](OpenNextAction action) mutable { done.setResult(action); }, false, false, sort_order);
    engine::Task<OpenNextAction> wait = done.task();
    co_return co_await wait;
}

void PopupReward::Show() {
    if (!gameObject().activeSelf()) SingletonPopup::Show();
}

// The waiter is answered before the base class closes the popup, so an onDisable that follows
// finds actionNext empty and does not answer the same waiter twice.
void PopupReward::Hide() {
    onClickSummon11 = nullptr;
    onClickSummon35 = nullptr;
    onClickAutoSummon = nullptr;
    onClickCancelAutoSummon = nullptr;
    answer(OpenNextAction::None);
    SingletonPopup::Hide();
}

// Unlike Hide, this leaves the summon actions set.
void PopupReward::onDisable() {
    SingletonPopup::onDisable();
    answer(OpenNextAction::None);
}

// Empties actionNext before calling it, so each waiter hears one answer: a waiter that closes the
// popup comes back here and finds nothing to call. The explicit null matters because a moved-from
// std::function has an unspecified value.
void PopupReward::answer(OpenNextAction action) {
    if (!actionNext) return;
    std::function<void(OpenNextAction)> next = std::move(actionNext);
    actionNext = nullptr;
    next(action);
}

// Starts from everything hidden, so no button is left over from the previous mode; the cancel
// button and x35 share one position and must not show together.
void PopupReward::UpdateBtn(bool auto_summon) {
    for (const auto* button : {&btnSummon11, &btnSummon35, &btnAutoSummon, &btnCancelAutoSummon, &btnClose})
        ShowPart(*button, false);
    if (auto_summon) {
        ShowPart(btnCancelAutoSummon, true);
        return;
    }
    for (const auto* button : {&btnSummon11, &btnSummon35, &btnAutoSummon, &btnClose})
        ShowPart(*button, true);
    std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    // Missing game data counts as 0 ruby. With the default prices, 600 ruby enables x11 only, and
    // exactly 1500 enables x11, x35 and AUTO.
    const double ruby = gameData ? gameData->ruby : 0.0;
    allowClicks(btnSummon11, ruby >= DBHelper::GetConfigInt("price_summon_11", kDefaultPrice11));
    const bool enough35 = ruby >= DBHelper::GetConfigInt("price_summon_35", kDefaultPrice35);
    allowClicks(btnSummon35, enough35);
    allowClicks(btnAutoSummon, enough35);
}

void PopupReward::OnClickSummon11() {
    run(onClickSummon11);
}

void PopupReward::OnClickSummon35() {
    run(onClickSummon35);
}

void PopupReward::OnClickAutoSummon() {
    run(onClickAutoSummon);
}

void PopupReward::OnClickCancelAutoSummon() {
    run(onClickCancelAutoSummon);
}

// The deferred half of ShowAnimReveal. UpdateBtn sets the single buttons whatever show_btn_summon
// says; a summon button in a hidden group still stays out of sight.
void PopupReward::ShowItemAfterAnim(bool show_btn_summon, bool show_shard, bool auto_summon) {
    if (engine::GameObject* group = listBtnSummon.get()) group->setActive(show_btn_summon);
    UpdateBtn(auto_summon);
    if (engine::GameObject* items = listItems.get()) items->setActive(true);
    ShowAllItems(show_shard);
}

void PopupReward::ShowAllItems(bool show_shard) {
    engine::GameObject* items = listItems.get();
    if (items == nullptr) return;
    listItemRewardData = BaseRewardData::GetListItemRewardData(_data.get(), show_shard);
    // Starts are 0.02 apart and a pop takes two halves of 0.2, so counted from the first widget,
    // the last of 35 starts at 34 * 0.02 = 0.68 and is done at 1.08.
    RewardGrid::Fill(items, itemReward_Pref, listItemRewardData, kItemStagger, kPopHalf);
    // The sound follows the number of entries after shards are split, not the button pressed: 11
    // entries from any reward sound like an x11 summon. An empty list takes the default.
    switch (listItemRewardData.size()) {
        case 11:
            sounds()->PlaySoundSummon11();
            break;
        case 35:
            sounds()->playSoundSummon35();
            break;
        default:
            sounds()->PlaySoundOpenShopChest();
            break;
    }
}

// Pops one object in with the same timing as the grid's widgets.
void PopupReward::tweenItem(engine::GameObject& obj, float delay) {
    RewardGrid::PopIn(obj, delay, kPopHalf);
}
