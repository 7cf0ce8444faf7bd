/*
 * Shows what a finished run against the boss gave: the damage dealt, the trait material and a grid
 * of the other rewards. The battle reaches it through an installed call, which passes the grant
 * and an action to run on closing. ShowAnimReveal fills the texts from a private copy of the grant
 * and schedules the grid, which ShowAllItems fills from that same copy. Closing through Hide runs
 * the action. RegisterTemplates must come before the first getInstance, which finds the template
 * by its path alone.
 */
#include "game/screens/modes/dungeons/PopupRewardTyrantDragon.h"

#include <fmt/format.h>

#include <utility>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/FightCalls.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/MyUtilsLayout.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/modes/dungeons/DungeonEntryLayout.h"
#include "game/ui/BackButton.h"
#include "game/ui/GameUiTemplates.h"
#include "game/ui/ItemReward.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardGrid.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::ui::ElementOptions;

// Four columns by three rows make a grid of twelve places, built at 0.6 scale.
constexpr int32_t kColumns = 4;
constexpr int32_t kRows = 3;
constexpr float kGridScale = 0.6f;

// Builds the inactive popup tree and keeps handles to the two texts, the material row and the grid
// that a reveal fills later.
engine::GameObject* buildTyrantRewardPopup() {
    engine::GameObject* root = PopupBuilder::Root("PopupRewardTyrantDragon", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupRewardTyrantDragon>();
    popup->m_Canvas = root->getComponent<engine::ui::Canvas>();
    PopupBuilder::Dimmer(root);
    // The shared templates must be registered before the item template is loaded from them.
    // Without current resources, itemReward_Pref keeps its default.
    if (engine::Resources* resources = engine::Resources::current()) {
        GameUiTemplates::EnsureRegistered(*resources);
        popup->itemReward_Pref = resources->loadTemplate(ItemReward::kTemplatePath);
    }
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 700.0f})->gameObject();
    DungeonEntryLayout::WhiteLabel("TxtTitle", body, {0.0f, 300.0f}, {520.0f, 56.0f}, 36.0f)
        ->setText(LanguageUtils::GetLocalizeString("reward", "Reward", LanguageCategory::Default));

    DungeonEntryLayout::WhiteLabel("TxtRecordCaption", body, {0.0f, 230.0f}, {520.0f, 40.0f}, 26.0f)
        ->setText(LanguageUtils::GetLocalizeString("tyrant_dragon_damage_record", "Damage dealt",
                                                   LanguageCategory::Dungeon));
    popup->txtRecord =
        DungeonEntryLayout::WhiteLabel("txtRecord", body, {0.0f, 180.0f}, {520.0f, 60.0f}, 44.0f);

    engine::GameObject* holder = engine::ui::createElement(
        "CurrencyHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 100.0f}, {400.0f, 70.0f}));
    auto* row = holder->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    row->setSpacing(12.0f);
    // Without forced expansion the icon and label stay together in the middle instead of spreading
    // over the holder. At their built sizes they take 64 + 12 + 160 = 236 of its 400 units.
    row->setChildForceExpandWidth(false);
    row->setChildForceExpandHeight(false);
    // Kept so that ShowAnimReveal can lay the row out again after changing its text.
    popup->currencyHolder.push_back(&engine::ui::ensureRect(*holder));
    engine::ui::createImage("imgTraitMaterial", holder, ElementOptions::at({0.5f, 0.5f}, {}, {64.0f, 64.0f}),
                            DungeonEntryLayout::RewardIcon(GameMode::TyrantDragon))
        ->setRaycastTarget(false);
    popup->txtTraitmaterial =
        DungeonEntryLayout::WhiteLabel("txtTraitmaterial", holder, {}, {160.0f, 60.0f}, 40.0f);

    popup->listItems = RewardGrid::Build(body, {0.0f, -70.0f}, kColumns, kRows, kGridScale);

    engine::ui::Button* ok = DungeonEntryLayout::SpriteButton(
        "BtnOK", body, {0.0f, -280.0f}, {240.0f, 80.0f}, "Images/UI/btn_green",
        LanguageUtils::GetLocalizeString("ok", "OK", LanguageCategory::Default));
    ok->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::OnClick(ok, popup, &PopupRewardTyrantDragon::OnClickOK);
    root->setActive(false);
    return root;
}

// What the battle asks of the reveal at the end of a run.
const UpCallInstall revealShows(FightCalls::TyrantDragonRevealShows,
                                [](std::shared_ptr<BaseRewardData> granted, double damage, int32_t sortOrder,
                                   std::function<void()> onClose) {
                                    // False tells the battle that no popup took the call; in that
                                    // case onClose hasn't been moved from or run here.
                                    PopupRewardTyrantDragon* popup = PopupRewardTyrantDragon::getInstance();
                                    if (popup == nullptr) return false;
                                    popup->ShowAnimRevealAsync(std::move(granted), damage, sortOrder,
                                                               std::move(onClose));
                                    return true;
                                });

}  // namespace

PopupRewardTyrantDragon* PopupRewardTyrantDragon::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupRewardTyrantDragon");
}

void PopupRewardTyrantDragon::RegisterTemplates(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, [] { return buildTyrantRewardPopup(); });
}

// Doesn't wait for the reveal: it returns once the texts are set and the grid is scheduled. The
// end of the showing is reported through the action.
void PopupRewardTyrantDragon::ShowAnimRevealAsync(std::shared_ptr<BaseRewardData> data, double dmg_boss,
                                                  int32_t sort_order, std::function<void()> action) {
    ShowAnimReveal(data, dmg_boss, sort_order, std::move(action));
}

// An already open popup isn't opened a second time, though ShowAnimReveal still goes on to refresh
// its contents.
void PopupRewardTyrantDragon::Show() {
    if (gameObject().activeSelf()) return;
    SingletonPopup::Show();
}

// Fills the popup for one grant; a null grant is treated as an empty reward. The sort order is
// accepted but not used.
void PopupRewardTyrantDragon::ShowAnimReveal(const std::shared_ptr<BaseRewardData>& data, double dmg_boss,
                                             int32_t /*sort_order*/, std::function<void()> action) {
    Show();
    // A copy: the grant stays as it was given; only what is listed here loses its trait material.
    _data = data ? std::make_shared<BaseRewardData>(*data) : std::make_shared<BaseRewardData>();
    // Must be read before the amount is zeroed below. A grant of 12 shows "x12" in its own row and
    // then no longer counts towards the grid.
    PopupBuilder::SetText(txtTraitmaterial, fmt::format("x{}", _data->trait_material));
    PopupBuilder::SetText(txtRecord, AbbrevationUtils::AbbreviateNumber(dmg_boss, 2, 4, 3));
    _data->trait_material = 0;
    // This list and the queue are taken after the zeroing, so they leave out the trait material.
    // ShowAllItems builds the list again before filling the grid.
    listItemRewardData = BaseRewardData::GetListItemRewardData(_data.get(), false);
    _queueRewardData.assign(listItemRewardData.begin(), listItemRewardData.end());
    _queueRewardCount = static_cast<int32_t>(_queueRewardData.size());
    onClose = std::move(action);
    // Hidden so that items from an earlier showing aren't seen before the scheduled call fills the
    // grid again.
    if (engine::GameObject* items = listItems.get()) items->setActive(false);
    const engine::Handle<PopupRewardTyrantDragon> self(this);
    // Runs on real time, so a paused or slowed game clock doesn't hold the items back. The handle
    // makes the call harmless if the popup is gone by then.
    callDelayed(0.0, engine::TimeKind::Real, [self] {
        if (PopupRewardTyrantDragon* live = self.get()) live->ShowItemAfterAnim();
    });
    // The new amount can change the width of the text, so the row is laid out now rather than
    // shown with its old spacing.
    for (const auto& holder : currencyHolder)
        if (engine::ui::RectTransform* rect = holder.get()) MyUtils::ForceRebuildLayoutImmediate(*rect);
    ScreenCalls::HomeChecksNotices.callIfAny();
}

// The grid is activated before it is filled, so the items' pop-in starts on an active object.
void PopupRewardTyrantDragon::ShowItemAfterAnim() {
    if (engine::GameObject* items = listItems.get()) items->setActive(true);
    ShowAllItems(false);
}

// Rebuilds the list from the private copy, with show_shard passed on to the list builder, and
// fills the grid with a stagger between items. Without a grid it leaves the list untouched.
void PopupRewardTyrantDragon::ShowAllItems(bool show_shard) {
    engine::GameObject* items = listItems.get();
    if (items == nullptr) return;
    listItemRewardData = BaseRewardData::GetListItemRewardData(_data.get(), show_shard);
    RewardGrid::Fill(items, itemReward_Pref, listItemRewardData, kItemStagger, kPopHalf);
}

// Pops in a single object with the same half time that ShowAllItems gives the whole grid.
void PopupRewardTyrantDragon::tweenItem(engine::GameObject& object, float delay) {
    RewardGrid::PopIn(object, delay, kPopHalf);
}

void PopupRewardTyrantDragon::OnClickOK() {
    Hide();
}

// The OK button also closes through here, so the caller's action runs on that path too. It runs
// before the popup is hidden.
void PopupRewardTyrantDragon::Hide() {
    // Taken out and cleared before it runs, so an action that itself leads back to Hide can't be
    // run twice. The explicit clear is needed because a moved-from std::function isn't guaranteed
    // to be empty.
    std::function<void()> action = std::move(onClose);
    onClose = {};
    if (action) action();
    SingletonPopup::Hide();
}
