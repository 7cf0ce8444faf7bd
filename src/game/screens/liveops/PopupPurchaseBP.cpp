// The battle pass purchase popup.
#include "game/screens/liveops/PopupPurchaseBP.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Color.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/LanguageCategory.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/records/RuleRecords.h"
#include "game/liveops/DBHelperBattlePass.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/liveops/PaidOfferPurchase.h"
#include "game/screens/liveops/PopupBattlePass.h"
#include "game/screens/widgets/ShopTexts.h"
#include "game/services/TkGameLog.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/RewardShower.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Sells the battle pass as two offers and carries a purchase from the tap to the reward display.
// BuildTemplate lays out one block per offer and stores its preview and price label on the popup;
// Show loads the shop rows and then draws them into those widgets. A tap goes through
// ClickPurchase, which sets purchasing_ and spawns Purchase; that coroutine waits for the store
// and the grant, clears the flag, hides the popup, shows the rewards and then refreshes the other
// pass screens. Rows must be loaded before drawing or buying, since an offer with a null row is
// skipped in both.
constexpr float kPurchaseBPWidth = 600.0f;
constexpr float kPurchaseBPHeight = 980.0f;
constexpr float kOfferHeight = 400.0f;

std::string purchaseText(const std::string& code, const std::string& fallback) {
    return LanguageUtils::GetLocalizeString(code, fallback, LanguageCategory::BattlePass);
}

// Gives an empty string both when the row has no data and when the data has no iap_id. The row
// itself must exist: Purchase dereferences its pointer for this call, relying on the null check in
// ClickPurchase.
std::string iapIdOf(const DBShopItem& row) {
    return row.data ? row.data->iap_id.value_or("") : std::string();
}

// One offer's block: its title, what it does, the box preview and the buy button with the price on it.
void buildOffer(PopupPurchaseBP* popup, engine::GameObject* body, float y, bool plus) {
    engine::ui::Image* box =
        PopupBuilder::Box(plus ? "offerPlus" : "offerNormal", body, {kPurchaseBPWidth - 40.0f, kOfferHeight},
                          plus ? Color::fromRgba8(120, 64, 150) : Color::fromRgba8(58, 84, 140));
    engine::ui::ensureRect(box->gameObject()).setAnchoredPosition({0.0f, y});
    engine::GameObject* block = &box->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("txtTitle", block, {0.0f, 165.0f}, {520.0f, 50.0f}, 36.0f);
    title->setText(plus ? purchaseText("bp_plus_title", "PLUS PASS")
                        : purchaseText("bp_normal_title", "NORMAL PASS"));
    title->setBold(true);
    title->setColor(Color::fromRgba8(255, 214, 96));
    title->setOutline(Color::fromRgba8(30, 20, 40), 2.0f);
    engine::ui::Text* desc = PopupBuilder::Label("txtDesc", block, {0.0f, 112.0f}, {520.0f, 60.0f}, 22.0f);
    desc->setText(
        plus ? purchaseText("bp_plus_desc",
                            "Unlocks the premium track, up to 20 levels at once and both boxes")
             : purchaseText("bp_normal_desc", "Unlocks the premium track and up to 10 levels at once"));
    desc->setWrap(true);
    desc->setColor(Color::white());
    // The preview is 600 - 80 = 520 wide inside a box of 600 - 40 = 560, which leaves 20 on each
    // side.
    GachaBoxItem* preview = GachaBoxItem::Create(block, kPurchaseBPWidth - 80.0f);
    engine::ui::ensureRect(preview->gameObject()).setAnchoredPosition({0.0f, -5.0f});
    engine::ui::Button* buy =
        PopupBuilder::CaptionButton(plus ? "btnBuyPlus" : "btnBuyNormal", block, {0.0f, -145.0f},
                                    {260.0f, 80.0f}, Color::fromRgba8(74, 168, 84));
    engine::ui::Text* price = PopupBuilder::CaptionOf(buy);
    price->setFontSize(32.0f);
    price->setBold(true);
    // Preview, price label and click handler are chosen together here. They must stay matched, or
    // the popup would show one offer's price while its button buys the other.
    if (plus) {
        popup->boxBPPlus = preview;
        popup->txtBPPlusPrice = price;
        PopupBuilder::OnClick(buy, popup, &PopupPurchaseBP::OnClickPurchaseBattlePassPlus);
    } else {
        popup->boxBPNormal = preview;
        popup->txtBPNormalPrice = price;
        PopupBuilder::OnClick(buy, popup, &PopupPurchaseBP::OnClickPurchaseBattlePassNormal);
    }
}

// What the screens that show the pass redraw after a purchase.
void refreshPassScreens() {
    // The pass popup is updated directly, and only if an instance exists; the other screens are
    // reached through notifications, so this code needs no pointer to them.
    if (PopupBattlePass* pass = PopupBattlePass::Instance()) pass->UpdateBPStatus();
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_MONEY);
    engine::notifications().PostNotification(GameConstants::GameEvent::BP_UPDATE_NOTI);
    IngameNotificationCenter::DefaultCenter().PostNotification(
        GameConstants::GameEvent::EVENT_UPDATE_BATTLE_PASS_QUEST);
    IngameNotificationCenter::DefaultCenter().PostNotification(
        GameConstants::GameEvent::EVENT_UPDATE_BATTLE_PASS_REWARD);
}

}  // namespace

engine::GameObject* PopupPurchaseBP::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Noti);
    // The component is added before the offers are built because buildOffer writes its handles
    // into it and binds the buttons to its methods.
    auto* popup = root->addComponent<PopupPurchaseBP>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body =
        &PopupBuilder::Panel("Popup", root, {kPurchaseBPWidth, kPurchaseBPHeight})->gameObject();
    engine::ui::Text* title =
        PopupBuilder::Label("txtTitle", body, {0.0f, kPurchaseBPHeight / 2 - 46.0f}, {440.0f, 56.0f}, 40.0f);
    title->setText(purchaseText("bp_purchase_title", "BATTLE PASS"));
    title->setBold(true);
    title->setColor(Color::white());
    engine::ui::Button* close = PopupBuilder::CloseButton(
        body, {kPurchaseBPWidth / 2 - 40.0f, kPurchaseBPHeight / 2 - 44.0f}, {56, 56});
    PopupBuilder::OnClick(close, popup, &PopupPurchaseBP::Hide);
    // The two y values keep the 400-high blocks apart: the upper one spans -15 to 385 and the
    // lower one -440 to -40, a gap of 25. Raising kOfferHeight by more than 25 would make them
    // overlap.
    buildOffer(popup, body, 185.0f, false);
    buildOffer(popup, body, -240.0f, true);
    root->setActive(false);
    return root;
}

void PopupPurchaseBP::Show() {
    SingletonPopup::Show();
    // Must come before UpdateUI, which draws whatever rows the fields hold and would otherwise
    // show those of the previous showing.
    LoadOffer();
    UpdateUI();
    TkGameLog::LogOpenPopupPurchaseBP();
}

void PopupPurchaseBP::LoadOffer() {
    shopItemBPNormal = DBHelper::GetBattlePassNormalOffer();
    shopItemBPPlus = DBHelper::GetBattlePassPlusOffer();
}

void PopupPurchaseBP::UpdateUI() {
    ShowOffer(shopItemBPNormal, boxBPNormal, txtBPNormalPrice);
    ShowOffer(shopItemBPPlus, boxBPPlus, txtBPPlusPrice);
}

void PopupPurchaseBP::ShowOffer(const std::shared_ptr<DBShopItem>& row,
                                const engine::Handle<GachaBoxItem>& box,
                                const engine::Handle<engine::ui::Text>& price) {
    // A missing row leaves the block as it was; neither the price nor the preview is cleared. A
    // row without data still goes on, with a default ShopItemData and an empty store id.
    if (!row) return;
    const ShopItemData data = row->data.value_or(ShopItemData{});
    PopupBuilder::SetText(price, ShopTexts::StorePrice(data.iap_id.value_or(""), data.price));
    GachaBoxItem* preview = box.get();
    if (preview == nullptr) return;
    preview->ShowGachaBox(row->box.value_or(""));
    if (engine::GameObject* grid = preview->layoutHolder.get()) {
        // Done after ShowGachaBox so that the icons it puts into the grid get this popup's count
        // size.
        for (ItemReward* icon : grid->getComponentsInChildren<ItemReward>(true))
            if (engine::ui::Text* count = icon->txtCount.get()) count->setFontSize(kRewardFontSize);
    }
    // The callback runs after this method has returned, when the preview may be gone. It therefore
    // holds a handle, not the raw pointer, and looks up the grid again before rebuilding its
    // layout.
    const engine::Handle<GachaBoxItem> handle(preview);
    callDelayed(0.01, engine::TimeKind::Real, [handle] {
        GachaBoxItem* live = handle.get();
        engine::GameObject* grid = live != nullptr ? live->layoutHolder.get() : nullptr;
        if (grid != nullptr)
            if (auto* layout = grid->getComponent<engine::ui::GridLayoutGroup>()) layout->rebuildNow();
    });
}

void PopupPurchaseBP::ClickPurchase(BPPurchaseType type) {
    if (purchasing_) return;
    // Without this check any other value would fall through to the Normal offer in the choice
    // below.
    if (type != BPPurchaseType::Normal && type != BPPurchaseType::Plus) return;
    const auto& row = type == BPPurchaseType::Plus ? shopItemBPPlus : shopItemBPNormal;
    if (!row) return;
    // Set only after all the early returns, since Purchase is what clears it: set before the row
    // check, a missing row would block later taps. Set before the spawn, it turns away a second
    // tap while the store is working.
    purchasing_ = true;
    // Not owned by the popup: once the store has charged, the grant must run even if the popup goes.
    engine::spawn(Purchase(type));
}

engine::Task<void> PopupPurchaseBP::Purchase(BPPurchaseType type) {
    // The popup may be destroyed during the waits below, so after the first co_await its members
    // are reached only through this handle.
    const engine::Handle<PopupPurchaseBP> self(this);
    const auto row = type == BPPurchaseType::Plus ? shopItemBPPlus : shopItemBPNormal;
    // The grant callback captures the offer type alone and nothing of the popup, so it can still
    // run once the popup is gone.
    engine::Task<PaidOfferPurchase::Granted> buying =
        PaidOfferPurchase::BuyAndGrant(iapIdOf(*row), "PurchaseBP", [type](const PurchaseItemData& data) {
            return OfflineLogic::PurchaseBPPremium(static_cast<int32_t>(type), data);
        });
    const PaidOfferPurchase::Granted reply = co_await std::move(buying);
    // Cleared before the reply is examined, so that a purchase that ended without a grant can be
    // tried again. In that case the coroutine stops at the next line and the popup stays open.
    if (PopupPurchaseBP* live = self.get()) live->purchasing_ = false;
    if (!reply) co_return;
    if (PopupPurchaseBP* live = self.get()) live->Hide();
    TkGameLog::LogPurchaseBP();
    const auto [running, season] = BattlePassUtils::GetRunningSeason();
    // The season row is looked up only while a season runs; otherwise the pointer is null and the
    // event is left out, while the rewards are still shown.
    if (const auto seasonRow = running ? DBHelper::GetBPSeason(season) : nullptr) {
        TkGameLog::FirebaseLogEvent(
            "battle_pass_purchase_success",
            AnalyticsParams{{"level", std::to_string(BattlePassUtils::GetCurrentBPLevel())},
                            {"season_id", std::to_string(season)},
                            {"name_code", seasonRow->name_code.value_or("")}});
    }
    const RewardShower shower(reply->data, true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
    // Reached only once the reward display has finished, so the pass screens redraw after it and
    // not underneath it.
    refreshPassScreens();
}
