// The growth fund popup.
#include "game/screens/liveops/PopupGrowthFund.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/core/LanguageCategory.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/RuleRecords.h"
#include "game/liveops/DBHelperGrowthFund.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/liveops/PaidOfferPurchase.h"
#include "game/screens/widgets/ShopTexts.h"
#include "game/services/TkGameLog.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Positions are measured from the panel's centre with y growing upwards, so the panel runs from
// -600 to 600 and the title and close button hang below +600.
constexpr float kGrowthFundWidth = 620.0f;
constexpr float kGrowthFundHeight = 1200.0f;
// The list runs from 360 down to -600 + 30 = -570. buildList derives a height of 930 and a centre
// of (360 - 570) / 2 = -105 from these two edges, so moving one edge both resizes and recentres
// it.
constexpr float kListTop = 360.0f;
constexpr float kListBottom = -kGrowthFundHeight / 2 + 30.0f;
// Shared by the LEVEL heading and the progress bar, which keeps the two in one column.
constexpr float kMarkerX = -235.0f;

std::string fundText(const std::string& code, const std::string& fallback) {
    return LanguageUtils::GetLocalizeString(code, fallback, LanguageCategory::GrowthFund);
}

// Supplies the claim_type value of the claim event. Free leaves the switch and shares the final
// return, so a value outside the enum is also reported as "Free".
const char* memberName(GrowthFundType type) {
    switch (type) {
        case GrowthFundType::Fund1:
            return "Fund1";
        case GrowthFundType::Fund2:
            return "Fund2";
        case GrowthFundType::Free:
            break;
    }
    return "Free";
}

// Gives the level for the purchase events, with 0 when there is no game data. The claim event
// reports the level of the claimed step instead.
int32_t growthFundPlayerLevel() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->level : 0;
}

// The store's price of the fund's product, else "$" and the configured price.
std::string fundPrice(GrowthFundType type) {
    // Anything but Fund2 takes the first fund's price key, so Free would be priced as Fund1; the
    // popup asks for Fund1 and Fund2 alone.
    const float price = type == GrowthFundType::Fund2
                            ? DBHelper::GetConfigFloat("growth_fund_iap_2_price", 19.99f)
                            : DBHelper::GetConfigFloat("growth_fund_iap_1_price", 4.99f);
    return ShopTexts::StorePrice(GrowthFundUtils::GetGrowthFundIapId(type), price);
}

// Call this after the fund's state has been changed, not before: an enabled popup answers
// UPDATE_GROWTH_FUND by reading claims and ownership again.
void postUpdates() {
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_MONEY);
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_GROWTH_FUND);
}

// Headings ignore raycasts, so a label never takes a click meant for something under it.
engine::ui::Text* headerLabel(const char* name, engine::GameObject* parent, float x, float y,
                              const std::string& text) {
    engine::ui::Text* label = PopupBuilder::Label(name, parent, {x, y}, {150.0f, 40.0f}, 26.0f);
    label->setText(text);
    label->setBold(true);
    label->setColor(Color::white());
    label->setRaycastTarget(false);
    return label;
}

// A fund's column head: its name, the buy button with the price, and the owned label in the button's place.
void buildFundHead(PopupGrowthFund* popup, engine::GameObject* body, float x, GrowthFundType type) {
    // One flag picks the object names, texts, popup fields and click handler, so both columns keep
    // the same structure and differ just in these and in x.
    const bool second = type == GrowthFundType::Fund2;
    headerLabel(second ? "txtFund2Name" : "txtFund1Name", body, x, 460.0f,
                second ? fundText("gf_fund2", "FUND II") : fundText("gf_fund1", "FUND I"));
    engine::ui::Button* buy =
        PopupBuilder::CaptionButton(second ? "btnBuyFund2" : "btnBuyFund1", body, {x, 400.0f},
                                    {150.0f, 64.0f}, Color::fromRgba8(74, 168, 84));
    engine::ui::Text* price = PopupBuilder::CaptionOf(buy);
    price->setFontSize(26.0f);
    price->setBold(true);
    // The owned label sits at the same (x, 400) as the buy button. Exactly one of them should
    // show: the label starts hidden, and UpdateGFStatus later switches both from the same
    // ownership flag.
    engine::ui::Text* owned = headerLabel(second ? "txtFund2Title" : "txtFund1Title", body, x, 400.0f,
                                          fundText("gf_activated", "ACTIVATED"));
    owned->setFontSize(22.0f);
    owned->setColor(Color::fromRgba8(96, 220, 96));
    owned->gameObject().setActive(false);
    // UpdateGFStatus and GenListBPReward reach these widgets through the popup's handles, so a
    // column whose handles are not set here would keep its starting look and show no price.
    if (second) {
        popup->btnBuyFund2 = buy;
        popup->txtFund2Price = price;
        popup->txtFund2Title = owned;
        PopupBuilder::OnClick(buy, popup, &PopupGrowthFund::OnClickPurchaseFund2);
    } else {
        popup->btnBuyFund1 = buy;
        popup->txtFund1Price = price;
        popup->txtFund1Title = owned;
        PopupBuilder::OnClick(buy, popup, &PopupGrowthFund::OnClickPurchaseFund1);
    }
}

// Two vertical groups are nested: the rows size the holder, and the holder sizes the scroll
// content. Both levels need their fitter, or the scrollable height would not follow the number of
// rows.
void buildList(PopupGrowthFund* popup, engine::GameObject* body) {
    engine::ui::ScrollRect* scroll =
        engine::ui::createScrollView("ScrollReward", body,
                                     ElementOptions::at({0.5f, 0.5f}, {0.0f, (kListTop + kListBottom) / 2},
                                                        {kGrowthFundWidth - 30.0f, kListTop - kListBottom}));
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(24, 20, 40, 220));
    engine::GameObject* content = &scroll->content()->gameObject();
    auto* group = content->addComponent<engine::ui::VerticalLayoutGroup>();
    group->setChildAlignment(engine::ui::Alignment::UpperCenter);
    // Control and expansion are off, so the group places its children but leaves them the size
    // they were created with. The bar's length per step relies on rows keeping their own height.
    group->setChildControlWidth(false);
    group->setChildControlHeight(false);
    group->setChildForceExpandWidth(false);
    group->setChildForceExpandHeight(false);
    content->addComponent<engine::ui::ContentSizeFitter>()->setVerticalFit(
        engine::ui::ContentSizeFitter::Fit::PreferredSize);
    popup->rewardContent = content;
    // The rows live in their own holder, so the bar beside them survives a rebuild of the rows.
    engine::ui::Image* bar = engine::ui::createImage(
        "bpProgressBar", content, ElementOptions::at({0.5f, 1.0f}, {kMarkerX, 0.0f}, {12.0f, 0.0f}),
        PopupBuilder::kBoxSprite);
    bar->setColor(Color::fromRgba8(255, 214, 64));
    bar->setRaycastTarget(false);
    // With the pivot on the top edge, a larger height extends the bar downwards from the first row
    // instead of growing both ways from its middle.
    engine::ui::ensureRect(bar->gameObject()).setPivot({0.5f, 1.0f});
    // Without this the group would stack the bar above the row holder as one more entry instead of
    // letting it run alongside.
    bar->gameObject().addComponent<engine::ui::LayoutElement>()->setIgnoreLayout(true);
    popup->bpProgressBar = bar;
    engine::GameObject* holder = engine::ui::createElement(
        "rewardHolder", content, ElementOptions::at({0.5f, 1.0f}, {}, {560.0f, 0.0f}));
    auto* rows = holder->addComponent<engine::ui::VerticalLayoutGroup>();
    rows->setChildAlignment(engine::ui::Alignment::UpperCenter);
    rows->setChildControlWidth(false);
    rows->setChildControlHeight(false);
    rows->setChildForceExpandWidth(false);
    rows->setChildForceExpandHeight(false);
    holder->addComponent<engine::ui::ContentSizeFitter>()->setVerticalFit(
        engine::ui::ContentSizeFitter::Fit::PreferredSize);
    popup->rewardHolder = holder;
}

}  // namespace

// Builds the hierarchy and fills the popup's handles, but no reward rows; those come from
// BuildRows once the popup is shown. The popup component is added before the widgets because their
// click handlers bind to it.
engine::GameObject* PopupGrowthFund::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Noti);
    auto* popup = root->addComponent<PopupGrowthFund>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body =
        &PopupBuilder::Panel("Popup", root, {kGrowthFundWidth, kGrowthFundHeight})->gameObject();
    engine::ui::Text* title =
        PopupBuilder::Label("txtTitle", body, {0.0f, kGrowthFundHeight / 2 - 46.0f}, {440.0f, 56.0f}, 40.0f);
    title->setText(fundText("gf_title", "GROWTH FUND"));
    title->setBold(true);
    title->setColor(Color::white());
    engine::ui::Text* desc = PopupBuilder::Label("txtDesc", body, {0.0f, 505.0f}, {560.0f, 40.0f}, 22.0f);
    desc->setText(fundText("gf_desc", "Reach player levels to claim the rewards of every fund you own"));
    desc->setColor(Color::fromRgba8(255, 224, 120));
    engine::ui::Button* close = PopupBuilder::CloseButton(
        body, {kGrowthFundWidth / 2 - 40.0f, kGrowthFundHeight / 2 - 44.0f}, {56, 56});
    PopupBuilder::OnClick(close, popup, &PopupGrowthFund::Hide);
    headerLabel("txtLevelName", body, kMarkerX, 430.0f, fundText("gf_level", "LEVEL"));
    headerLabel("txtFreeName", body, -110.0f, 430.0f, fundText("gf_free", "FREE"));
    buildFundHead(popup, body, 45.0f, GrowthFundType::Fund1);
    buildFundHead(popup, body, 200.0f, GrowthFundType::Fund2);
    buildList(popup, body);
    root->setActive(false);
    return root;
}

// A living popup is shown at once, without the loading overlay. The overlay covers just the
// creation of a new one, since the rows appear later, one by one, from their own task.
void PopupGrowthFund::ShowPopupGrowth() {
    if (PopupGrowthFund* live = Instance()) {
        live->Show();
        return;
    }
    PopupLoading::Show("Loading");
    PopupGrowthFund* popup = getInstance();
    if (popup != nullptr) popup->Show();
    // Reached even when no popup could be created, so the overlay does not stay on screen.
    PopupLoading::Hide();
}

void PopupGrowthFund::onEnable() {
    // The observer holds a handle rather than this, so a notification that arrives after the popup
    // is destroyed finds null and does nothing.
    const engine::Handle<PopupGrowthFund> self(this);
    growthFundUpdates_ = engine::notifications().AddObserver(
        std::string(GameConstants::GameEvent::UPDATE_GROWTH_FUND), [self](const engine::Notification&) {
            if (PopupGrowthFund* live = self.get()) live->OnUpdateGrowthFund();
        });
}

void PopupGrowthFund::onDisable() {
    // Dropping the subscription here pairs with onEnable and prevents a second observer after the
    // next enable. Updates missed in between are picked up by Show, which reads the state again.
    growthFundUpdates_.reset();
}

void PopupGrowthFund::Show() {
    SingletonPopup::Show();
    InitPopup();
    UpdateGFStatus();
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_MONEY);
}

// On the first showing this starts the row build and returns early, as BuildRows does its own
// layout pass at the end. On later showings the rows exist and are just bound again.
void PopupGrowthFund::InitPopup() {
    GenListBPReward();
    UpdateGFStatus();
    if (!_initialized) return;
    // The layout pass waits 0.1 s, and the content may be destroyed in that time, so the timer
    // keeps a handle and looks it up when it fires.
    const engine::Handle<engine::GameObject> content = rewardContent;
    callDelayed(0.1, engine::TimeKind::Game, [content] {
        if (engine::GameObject* live = content.get())
            if (auto* layout = live->getComponent<engine::ui::VerticalLayoutGroup>()) layout->rebuildNow();
    });
}

// Used both for new rows and for built ones, so a row gets its claim callback again with every
// rebind. The callback goes through a handle because it is stored in the row and must not assume a
// living popup.
void PopupGrowthFund::bindRow(GrowthFundRewardItem& row, const std::shared_ptr<DBGrowthFund>& step) {
    const engine::Handle<PopupGrowthFund> self(this);
    row.ClaimRewardAction = [self](const std::shared_ptr<DBGrowthFund>& fund, GrowthFundType type) {
        if (PopupGrowthFund* live = self.get()) live->ClickClaim(fund, type);
    };
    row.SetGF(step);
}

void PopupGrowthFund::GenListBPReward() {
    if (!_initialized) {
        // A new build replaces a running one: the older stops at its next step.
        building_ = ++builds_;
        // Until a build has finished, each call starts over. If build 1 is waiting when the popup
        // is reopened, building_ becomes 2, and build 1 sees the mismatch when it wakes and
        // leaves. The alive check ties the task to the popup's lifetime.
        engine::spawn(BuildRows(building_), aliveCheck());
    } else {
        const RecordList<DBGrowthFund> steps = DBHelper::GetListDBGrowthFund();
        for (size_t i = 0; i < steps.size() && i < listGfRewardItem.size(); ++i)
            if (GrowthFundRewardItem* row = listGfRewardItem[i].get()) bindRow(*row, steps[i]);
    }
    // Prices are set on every showing, outside the row branches, so a store price that became
    // known since the last showing replaces the configured one.
    PopupBuilder::SetText(txtFund1Price, fundPrice(GrowthFundType::Fund1));
    PopupBuilder::SetText(txtFund2Price, fundPrice(GrowthFundType::Fund2));
}

// Rows are added one at a time with a pause after each, so at 0.05 s per row 20 steps take about a
// second. Everything after a pause must expect that the popup's objects or the current build have
// changed.
engine::Task<void> PopupGrowthFund::BuildRows(uint64_t build) {
    engine::GameObject* holder = rewardHolder.get();
    if (holder == nullptr) co_return;
    // Clears what an interrupted build left behind. The progress bar is a sibling of the holder
    // and is not touched.
    for (engine::Transform* child : holder->transform().children())
        engine::destroy(&child->gameObject());
    listGfRewardItem.clear();
    const RecordList<DBGrowthFund> steps = DBHelper::GetListDBGrowthFund();
    for (const auto& step : steps) {
        if (!step) continue;
        // Looked up again for each step, because the holder can be destroyed during the pause of
        // the previous one.
        engine::GameObject* parent = rewardHolder.get();
        if (parent == nullptr) co_return;
        engine::GameObject* object = gfRewardItem_Pref.instantiate(&parent->transform());
        GrowthFundRewardItem* row =
            object != nullptr ? object->getComponent<GrowthFundRewardItem>() : nullptr;
        if (row == nullptr) continue;
        object->setName("GrowthFundRewardItem" + std::to_string(step->fundId));
        // Binding comes before the row is listed, so UpdateReward finds only rows that already
        // have a step and a claim callback.
        bindRow(*row, step);
        listGfRewardItem.emplace_back(row);
        // The row grows from nothing over 0.1 s, twice the pause between rows, so neighbouring
        // animations overlap.
        object->transform().setLocalScale({0.0f, 0.0f, 1.0f});
        engine::DOScale(*object, 1.0f, 0.1f);
        co_await engine::delay(kRowSeconds, engine::TimeKind::Real);
        // A replaced build leaves without touching building_ or the list, since both now belong to
        // the newer one. The check also follows the last row, so an outdated build cannot mark the
        // popup as initialized.
        if (building_ != build) co_return;
    }
    if (engine::GameObject* content = rewardContent.get())
        if (auto* layout = content->getComponent<engine::ui::VerticalLayoutGroup>()) layout->rebuildNow();
    // Set only after the last row. A build that was cut short leaves it false, and the next
    // showing builds the whole list again.
    _initialized = true;
    building_ = 0;
    UpdateGFStatus();
}

// Reads everything from the stored data and keeps no state of its own, so it can be called
// repeatedly and in the middle of a build.
void PopupGrowthFund::UpdateGFStatus() {
    UpdateReward();
    UpdateProgressBar();
    const bool fund1 = GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund1);
    const bool fund2 = GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund2);
    PopupBuilder::SetShown(btnBuyFund1, !fund1);
    PopupBuilder::SetShown(btnBuyFund2, !fund2);
    if (engine::ui::Text* owned = txtFund1Title.get()) owned->gameObject().setActive(fund1);
    if (engine::ui::Text* owned = txtFund2Title.get()) owned->gameObject().setActive(fund2);
}

// Stops at the shorter of the two lists. During a build with 4 of 20 rows made, it refreshes those
// 4 and leaves the rest to BuildRows.
void PopupGrowthFund::UpdateReward() {
    const RecordList<DBGrowthFund> steps = DBHelper::GetListDBGrowthFund();
    for (size_t i = 0; i < steps.size() && i < listGfRewardItem.size(); ++i)
        if (GrowthFundRewardItem* row = listGfRewardItem[i].get()) row->SetGF(steps[i]);
}

void PopupGrowthFund::UpdateProgressBar() {
    engine::ui::Image* bar = bpProgressBar.get();
    if (bar == nullptr) return;
    engine::ui::RectTransform& rect = engine::ui::ensureRect(bar->gameObject());
    // The width is kept and just the height changes: at growth level 3 the bar is 3 * 175 = 525
    // units long, the height of three rows, and at level 0 it has no length.
    rect.setSizeDelta(
        {rect.sizeDelta().x, kStepHeight * static_cast<float>(DBHelper::GetCurrentGrowthLevel())});
}

void PopupGrowthFund::ClickClaim(const std::shared_ptr<DBGrowthFund>& dbGrowthFund, GrowthFundType type) {
    if (!dbGrowthFund) return;
    // Started without an alive check, so a claim under way continues when the popup is closed.
    engine::spawn(ClaimReward(dbGrowthFund, type));
}

// Takes the step by value because the coroutine outlives the caller's reference while the reward
// is on screen. It reads no popup member, which lets it finish after the popup is gone.
engine::Task<void> PopupGrowthFund::ClaimReward(std::shared_ptr<DBGrowthFund> dbGrowthFund,
                                                GrowthFundType type) {
    SimpleLog::Log("Click claim", dbGrowthFund->fundId, static_cast<int32_t>(type));
    const auto reply = OfflineLogic::ClaimGFReward(*dbGrowthFund, static_cast<int32_t>(type));
    // A refused claim ends here with no reward display, event or notification, so the rows stay as
    // they were.
    if (!reply || reply->success != 1) co_return;
    // The shower stays in a local for the whole wait, so it is still alive while the display task
    // started from it runs.
    const RewardShower shower(reply->data, true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
    ScreenCalls::HeaderUpdates.callIfAny();
    TkGameLog::FirebaseLogEvent(
        "growth_fund_claim",
        AnalyticsParams{{"level", std::to_string(dbGrowthFund->level)}, {"claim_type", memberName(type)}});
    postUpdates();
}

void PopupGrowthFund::OnClickPurchaseFund1() {
    // Ownership is checked at the click too, since the button's visibility dates from the last
    // status update.
    if (!GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund1)) ClickPurchaseFund(GrowthFundType::Fund1);
}

void PopupGrowthFund::OnClickPurchaseFund2() {
    if (!GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund2)) ClickPurchaseFund(GrowthFundType::Fund2);
}

// One flag covers both funds, so while Fund1 is being bought a click on Fund2 is ignored. An empty
// product id ends the call before the flag is set, which leaves later purchases possible.
void PopupGrowthFund::ClickPurchaseFund(GrowthFundType type) {
    if (purchasing_) return;
    if (GrowthFundUtils::IsPurchasedGF(type) || GrowthFundUtils::GetGrowthFundIapId(type).empty()) return;
    purchasing_ = true;
    // Not owned by the popup: once the store has charged, the grant must run even if the popup goes.
    engine::spawn(PurchaseFund(type));
}

engine::Task<void> PopupGrowthFund::PurchaseFund(GrowthFundType type) {
    // Taken before the wait, because this may no longer be valid once the store has answered. The
    // code after the wait reaches the popup through the handle alone.
    const engine::Handle<PopupGrowthFund> self(this);
    const std::string iapId = GrowthFundUtils::GetGrowthFundIapId(type);
    TkGameLog::FirebaseLogEvent(
        "growth_fund_click_purchase",
        AnalyticsParams{{"level", std::to_string(growthFundPlayerLevel())}, {"iap_id", iapId}});
    engine::Task<PaidOfferPurchase::Granted> buying = PaidOfferPurchase::BuyAndGrant(
        iapId, "GrowthFund", [](const PurchaseItemData& data) { return OfflineLogic::PurchaseGFFund(data); });
    const PaidOfferPurchase::Granted reply = co_await std::move(buying);
    // Released before the reply is examined, so the buttons work again after a purchase that
    // brought no grant.
    if (PopupGrowthFund* live = self.get()) live->purchasing_ = false;
    if (!reply) co_return;
    // Must come before postUpdates: the popup's status update asks IsPurchasedGF to decide between
    // the buy button and the owned label.
    GrowthFundUtils::SetPurchaseGF(type, true, nullptr);
    TkGameLog::FirebaseLogEvent(
        "battle_pass_purchase_success",
        AnalyticsParams{{"level", std::to_string(growthFundPlayerLevel())}, {"iap_id", iapId}});
    postUpdates();
}
