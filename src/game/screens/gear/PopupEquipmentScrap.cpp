// The per-item gear scrap preview and its template.
#include "game/screens/gear/PopupEquipmentScrap.h"

#include <fmt/format.h>

#include <utility>

#include "engine/tasks/CompletionSource.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/gear/EquipmentUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/gear/PopupFusionResult.h"
#include "game/shop/GachaManager.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;

}  // namespace

// Shows what scrapping one piece of gear would give back and reports whether the player went
// ahead. BuildTemplate makes the inactive object tree and stores the handles that Show fills in
// later. OpenAsync awaits the callback of Show, which clones the item, asks GetOfferReward for the
// reward and displays it. The buttons end in report, which answers true or false and removes the
// popup. Nothing is scrapped here: the opener only receives the answer.
engine::GameObject* PopupEquipmentScrap::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupEquipmentScrap", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupEquipmentScrap>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {580.0f, 640.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("txtTitle", body, {0.0f, 280.0f}, {440.0f, 50.0f}, 34.0f);
    title->setColor(Color::white());
    title->setText(LanguageUtils::GetLocalizeString("scrap", "Scrap", LanguageCategory::Default));
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {250.0f, 282.0f}, {54, 54});
    PopupBuilder::OnClick(close, popup, &PopupEquipmentScrap::ClickClose);

    popup->slotItem = PopupFusionResult::BuildSlot("slotItem", body, {0.0f, 150.0f}, 140.0f);
    popup->txtName = PopupBuilder::Label("txtName", body, {0.0f, 60.0f}, {440.0f, 40.0f}, 28.0f);
    popup->txtName->setColor(Color::white());
    popup->txtReceive = PopupBuilder::Label("txtReceive", body, {0.0f, 20.0f}, {440.0f, 40.0f}, 28.0f);
    popup->txtReceive->setColor(Color::white());
    GachaBoxItem* rewards = GachaBoxItem::Create(body, 520.0f);
    engine::ui::ensureRect(rewards->gameObject()).setAnchoredPosition({0.0f, -100.0f});
    popup->gachaBoxItem = rewards;
    // Kept separately so that the delayed step in Show can rebuild just this layout.
    popup->layoutRewards = rewards->layoutHolder;

    engine::ui::Button* scrap = PopupBuilder::CaptionButton("btnScrap", body, {0.0f, -250.0f}, {240, 84},
                                                            Color::fromRgba8(200, 70, 60));
    PopupBuilder::CaptionOf(scrap)->setText(
        LanguageUtils::GetLocalizeString("scrap", "Scrap", LanguageCategory::Default));
    PopupBuilder::OnClick(scrap, popup, &PopupEquipmentScrap::ClickScrap);
    root->setActive(false);
    return root;
}

// A null model or a popup that could not be obtained counts as not scrapping, so the caller gets
// false without waiting.
engine::Task<bool> PopupEquipmentScrap::OpenAsync(std::shared_ptr<EquipmentModel> model) {
    PopupEquipmentScrap* popup = model ? getInstance() : nullptr;
    if (popup == nullptr) co_return false;
    engine::CompletionSource<bool> done;
    // Taken before done is moved into the callback, which then owns the completion source.
    engine::Task<bool> wait = done.task();
    popup->Show(*model, [source = std::move(done)](bool scrap) mutable { source.setResult(scrap); });
    co_return co_await wait;
}

// Adds the refund for levels gained to the contents of the scrap box of this rarity. Every call
// opens the box anew, so the result is meant to be kept rather than asked for twice; Show stores
// it in shownReward_.
std::shared_ptr<OfferData> PopupEquipmentScrap::GetOfferReward(const EquipmentModel& model) {
    auto refund = std::make_shared<OfferData>();
    // A level 1 item has no upgrades to give back, so its refund stays empty. From level 2 on, the
    // gold and the material of the item's own type come from GetLevelDownValue.
    if (model.m_Level > 1) {
        const LevelDownEquipmentRequire down = EquipmentUtils::GetLevelDownValue(model);
        refund->gold = down.total_gold;
        refund->material.set(model.GetTypeString(), down.total_material);
    }
    // The box name ends in the numeric rarity, so rarity 2 gives kScrapBoxPrefix followed by "2".
    const std::string box = fmt::format("{}{}", kScrapBoxPrefix, static_cast<int32_t>(model.m_Rarity));
    std::shared_ptr<OfferData> rolled = GachaManager::OpenGachaBox(box, 1, 0);
    // Without a box result the refund alone is returned, so the caller gets a valid object in
    // either case, possibly an empty one.
    if (!rolled) return refund;
    rolled->AddOffer(refund);
    return rolled;
}

// Can be called while the popup is already open; then it only swaps item, reward and callback.
void PopupEquipmentScrap::Show(const EquipmentModel& model, std::function<void(bool)> callback) {
    if (!gameObject().activeSelf()) SingletonPopup::Show();
    // An opener still waiting is told false before the new callback is stored, otherwise its task
    // would never complete.
    if (std::function<void(bool)> earlier = std::exchange(_callback, nullptr)) earlier(false);
    _callback = std::move(callback);
    _equipmentModel = model.Clone();
    if (BasicSlotItem* slot = slotItem.get())
        slot->SetEquipmentModel(_equipmentModel.get(), EquipmentType::weapon);
    PopupBuilder::SetText(txtReceive, fmt::format("x{}", EquipmentUtils::GetEquipmentMaxLevel(model)));
    // The same reward object is both stored and displayed, so the field matches what the player
    // sees.
    shownReward_ = GetOfferReward(model);
    if (GachaBoxItem* block = gachaBoxItem.get()) block->ShowOfferData(shownReward_);
    // The rebuild runs after kRewardLayoutDelay, when the popup may be gone, hence the handle and
    // the second lookup of layoutRewards.
    const engine::Handle<PopupEquipmentScrap> self(this);
    CallFuncDelay::CallFunc(
        kRewardLayoutDelay, true,
        [self] {
            PopupEquipmentScrap* live = self.get();
            engine::GameObject* block = live != nullptr ? live->layoutRewards.get() : nullptr;
            if (block != nullptr) engine::ui::rebuildLayoutNow(engine::ui::ensureRect(*block));
        },
        aliveCheck());
}

void PopupEquipmentScrap::ClickScrap() {
    report(true);
}

void PopupEquipmentScrap::ClickClose() {
    report(false);
}

// Destroying the popup without a choice counts as declining, which releases a waiting OpenAsync.
void PopupEquipmentScrap::onDestroy() {
    if (std::function<void(bool)> waiting = std::exchange(_callback, nullptr)) waiting(false);
}

// Clears _callback before calling it, so one opener gets one answer even if the button is pressed
// again or onDestroy follows.
void PopupEquipmentScrap::report(bool scrap) {
    if (std::function<void(bool)> callback = std::exchange(_callback, nullptr)) callback(scrap);
    RemovePopup();
}
