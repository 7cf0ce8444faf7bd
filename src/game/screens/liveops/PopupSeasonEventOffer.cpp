// The season event's offer popup, its rows and its template.
#include "game/screens/liveops/PopupSeasonEventOffer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/liveops/DBHelperSeasonEvent.h"
#include "game/liveops/SeasonEventInfo.h"
#include "game/liveops/SeasonEventManager.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/widgets/ShopTexts.h"
#include "game/services/TkGameLog.h"
#include "game/shop/ShopCounters.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

const Color kText = Color::fromRgba8(236, 238, 246);
// A row's 200 height plus a gap of 16 makes a step of 216. GenListOffer uses the step both to
// place the rows and to size the scroll content, so a change here keeps the two in agreement.
constexpr float kRowStep = SeasonEventOfferItem::kHeight + 16.0f;
constexpr double kRowPause = 0.05;

// Looks the key up in the season event's own texts; the second argument is the English wording
// handed along with it.
std::string offerText(const std::string& key, const std::string& fallback) {
    return LanguageUtils::GetLocalizeString(key, fallback, LanguageCategory::SeasonEvent);
}

// Decides both which offers get a row and which rows stay visible. With max_buy 3, counts 0 to 2
// keep the offer and 3 ends it. An item without data has a limit of 0, so a count of 0 already
// makes it bought out and it gets no row.
bool boughtOut(const DBShopItem& item) {
    const int32_t limit = item.data ? item.data->max_buy : 0;
    return DBHelper::GetShopBuy(item.name_code.value_or("")) >= limit;
}

}  // namespace

// ---- a row ----

SeasonEventOfferItem* SeasonEventOfferItem::Create(engine::GameObject* parent) {
    engine::ui::Image* back =
        PopupBuilder::Box("SeasonEventOfferItem", parent, {kWidth, kHeight}, Color::fromRgba8(52, 62, 98));
    engine::GameObject* root = &back->gameObject();
    auto* row = root->addComponent<SeasonEventOfferItem>();
    GachaBoxItem* box = GachaBoxItem::Create(root, 360.0f);
    engine::ui::ensureRect(box->gameObject()).setAnchoredPosition({-90.0f, 0.0f});
    row->gachaBoxItem = box;
    row->txtChance = PopupBuilder::Label("txtChance", root, {-90.0f, -80.0f}, {360.0f, 30.0f}, 18.0f);
    engine::ui::Button* buy = PopupBuilder::CaptionButton("btnBuy", root, {kWidth / 2 - 95.0f, 0.0f},
                                                          {160.0f, 72.0f}, Color::fromRgba8(74, 168, 84));
    row->txtPrice = PopupBuilder::CaptionOf(buy);
    PopupBuilder::OnClick(buy, row, &SeasonEventOfferItem::OnClickBuy);
    row->btnBuy = buy;
    engine::ui::Button* ad = PopupBuilder::CaptionButton("btnAd", root, {kWidth / 2 - 95.0f, 0.0f},
                                                         {160.0f, 72.0f}, Color::fromRgba8(74, 120, 210));
    engine::ui::Text* free = PopupBuilder::CaptionOf(ad);
    free->setText(LanguageUtils::GetLocalizeString("free", "FREE", LanguageCategory::Default));
    engine::ui::ensureRect(free->gameObject()).setAnchoredPosition({20.0f, 0.0f});
    engine::ui::Image* watch = engine::ui::createImage(
        "icon", &ad->gameObject(), ElementOptions::at({0.0f, 0.5f}, {28.0f, 0.0f}, {36.0f, 36.0f}));
    watch->setSprite("Images/UI/Icon/advertise");
    watch->setRaycastTarget(false);
    // The ad button starts the same buy: the shop's flow shows the ad for an "ad" price.
    PopupBuilder::OnClick(ad, row, &SeasonEventOfferItem::OnClickBuy);
    row->btnAd = ad;
    // Both buttons sit on the same spot, 185 right of the row's centre, so at most one may show.
    // They start hidden and SetOffer picks one by the price unit.
    PopupBuilder::SetShown(row->btnBuy, false);
    PopupBuilder::SetShown(row->btnAd, false);
    return row;
}

// Keeps its own copy of the item, because OnClickBuy and the popup's UpdateUI read it long after
// the caller's reference is gone. Both buttons are hidden before the unit is looked at, so a price
// unit other than "ad" or "usd" leaves the row without a button.
void SeasonEventOfferItem::SetOffer(const DBShopItem& shopItem) {
    dbShopItem = shopItem;
    if (GachaBoxItem* box = gachaBoxItem.get()) box->ShowGachaBox(shopItem.box.value_or(""));
    PopupBuilder::SetShown(btnAd, false);
    PopupBuilder::SetShown(btnBuy, false);
    // An item without data yields an empty unit here, which matches neither branch. That is why
    // the "usd" branch can read shopItem.data without checking it again.
    const std::string unit = shopItem.data ? shopItem.data->price_unit.value_or("") : std::string();
    if (unit == "ad") {
        PopupBuilder::SetShown(btnAd, true);
    } else if (unit == "usd") {
        PopupBuilder::SetShown(btnBuy, true);
        PopupBuilder::SetText(
            txtPrice, ShopTexts::StorePrice(shopItem.data->iap_id.value_or(""), shopItem.data->price));
    }
}

void SeasonEventOfferItem::OnClickBuy() {
    if (onClickBuy) onClickBuy(dbShopItem);
}

// ---- the popup ----

PopupSeasonEventOffer* PopupSeasonEventOffer::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

void PopupSeasonEventOffer::ShowSeasonEventOffer() {
    // A live popup is shown at once. The overlay is raised just for the slower path where
    // getInstance may have to build the popup, and it comes down again whether or not a popup was
    // returned.
    if (PopupSeasonEventOffer* live = Instance()) {
        live->Show();
        return;
    }
    PopupLoading::Show("Loading");
    PopupSeasonEventOffer* popup = getInstance();
    if (popup != nullptr) popup->Show();
    PopupLoading::Hide();
}

engine::GameObject* PopupSeasonEventOffer::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupSeasonEventOffer>();
    popup->shopHelper = ScreenOpens::ShopHelper.callOr(nullptr, root);
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 1000.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("txtTitle", body, {0.0f, 460.0f}, {480.0f, 56.0f}, 34.0f);
    title->setColor(kText);
    title->setBold(true);
    popup->txtTitle = title;
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {270.0f, 465.0f}, {60.0f, 60.0f});
    // Hide belongs to the SingletonPopup base, so the popup is cast to that base to give OnClick
    // an object and a member pointer of the same class.
    PopupBuilder::OnClick(close, static_cast<SingletonPopup*>(popup), &SingletonPopup::Hide);
    engine::ui::Text* timer = PopupBuilder::Label("txtTimer", body, {0.0f, 395.0f}, {480.0f, 40.0f}, 24.0f);
    timer->setColor(Color::fromRgba8(255, 214, 92));
    popup->txtTimer = timer;
    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(
        "scroll", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -50.0f}, {580.0f, 820.0f}),
        engine::ui::ScrollViewOptions{});
    if (engine::ui::Image* image = scroll->gameObject().getComponent<engine::ui::Image>())
        image->setColor(Color{0, 0, 0, 0});
    if (engine::ui::RectTransform* inner = scroll->content(); inner != nullptr)
        popup->offerHolder = &inner->gameObject();
    root->setActive(false);
    return root;
}

// The first showing goes through InitPopup, which starts GenListOffer to make the rows. Once that
// routine has run to its end it clears first_load, and later showings merely update which rows are
// visible. A showing that comes while the rows are still being made starts the build again.
void PopupSeasonEventOffer::Show() {
    SingletonPopup::Show();
    if (first_load)
        InitPopup();
    else
        UpdateUI();
}

void PopupSeasonEventOffer::InitPopup() {
    if (!SeasonEventManager::CheckSeasonEventAvailable()) {
        Hide();
        return;
    }
    PopupBuilder::SetText(txtTitle, offerText("season_event_offer_title", "Summer Discount"));
    // A build may still be waiting between two rows. It has to be stopped first, or two routines
    // would both add rows to listOffer and the holder.
    if (building_) stopRoutine(*building_);
    building_ = startRoutine(GenListOffer());
}

engine::Task<void> PopupSeasonEventOffer::GenListOffer() {
    // The offers are gathered before the first pause, so the loop below walks its own list and the
    // content height matches the rows it is about to make.
    RecordList<DBShopItem> items;
    for (const auto& item : DBHelper::GetListShopItemsByCategory(kCategory))
        if (item && !boughtOut(*item)) items.push_back(item);
    listOffer.clear();
    if (engine::GameObject* holder = offerHolder.get()) MyUtils::RemoveAllChildrenObject(holder);
    engine::GameObject* holder = offerHolder.get();
    if (holder != nullptr) {
        engine::ui::RectTransform& content = engine::ui::ensureRect(*holder);
        // Three offers give 3 * 216 + 16 = 664. The width is left as it was.
        content.setSizeDelta({content.sizeDelta().x, kRowStep * static_cast<float>(items.size()) + 16.0f});
    }
    const engine::Handle<PopupSeasonEventOffer> self(this);
    for (const auto& item : items) {
        // The holder is read again for each row, since it may have been destroyed while the
        // routine was waiting, and the build then stops.
        holder = offerHolder.get();
        if (holder == nullptr) break;
        SeasonEventOfferItem* row = SeasonEventOfferItem::Create(holder);
        engine::ui::RectTransform& rect = engine::ui::ensureRect(row->gameObject());
        rect.setAnchorMin({0.5f, 1.0f});
        rect.setAnchorMax({0.5f, 1.0f});
        // The row is anchored to the top of the content, and listOffer.size() is the number of
        // rows already placed. The first centre is at -100 - 8 = -108 and the second at -108 - 216
        // = -324. The row must therefore be added to listOffer after this line.
        rect.setAnchoredPosition({0.0f, -SeasonEventOfferItem::kHeight / 2 - 8.0f -
                                            kRowStep * static_cast<float>(listOffer.size())});
        row->SetOffer(*item);
        row->onClickBuy = [self](const DBShopItem& bought) {
            if (PopupSeasonEventOffer* live = self.get()) live->OnClickBuy(bought);
        };
        listOffer.emplace_back(row);
        // The row starts at zero scale and grows over 0.1 s, while the next one follows after 0.05
        // s, so neighbouring rows overlap in their growth.
        row->gameObject().transform().setLocalScale({0.0f, 0.0f, 1.0f});
        engine::DOScale(row->gameObject(), 1.0f, 0.1f);
        co_await engine::delay(kRowPause, engine::TimeKind::Game);
    }
    first_load = false;
    building_.reset();
}

void PopupSeasonEventOffer::UpdateUI() {
    for (const auto& row : listOffer)
        if (SeasonEventOfferItem* live = row.get())
            live->gameObject().setActive(!boughtOut(live->dbShopItem));
}

// Starts a new countdown chain for this showing. The number must go up before CheckRemainTime
// runs, because that call captures it for its next tick.
void PopupSeasonEventOffer::onEnable() {
    ++countdownRun_;
    CheckRemainTime();
}

// One tick of the countdown: it writes the time left and schedules the next tick, so the chain
// lives as long as its conditions hold. An event that has ended hides the popup and schedules
// nothing.
void PopupSeasonEventOffer::CheckRemainTime() {
    if (SeasonEventManager::CheckSeasonEvent() == SeasonEventStatus::End) {
        Hide();
        return;
    }
    const engine::Handle<PopupSeasonEventOffer> self(this);
    const double left = DBHelper::GetSeasonEventTimeRemainInSeconds();
    // In the last second the popup is set to hide one second later and the chain ends at the
    // return below. With 0.6 s left the label reads zero, then the popup closes.
    if (left <= 1) {
        CallFuncDelay::CallFunc(1.0f, false, [self] {
            if (PopupSeasonEventOffer* live = self.get()) live->Hide();
        });
    }
    PopupBuilder::SetText(
        txtTimer, offerText("season_event_offer_ended_in", "Time left: ") +
                      MyUtils::FormatTimeSecondsSimple(static_cast<int>(std::max(0.0, std::floor(left)))));
    if (left <= 1) return;
    // If the popup closes and reopens within a second, a tick captured with run 4 finds
    // countdownRun_ at 5 and stops. Without this, two chains would tick side by side.
    const uint64_t run = countdownRun_;
    CallFuncDelay::CallFunc(
        1.0f, true,
        [self, run] {
            PopupSeasonEventOffer* live = self.get();
            if (live != nullptr && live->countdownRun_ == run && live->gameObject().activeInHierarchy())
                live->CheckRemainTime();
        },
        aliveCheck());
}

// Logs the click before the purchase helper is called, so the log counts attempts and not
// completed purchases. The visible rows are then checked against their limits again.
void PopupSeasonEventOffer::OnClickBuy(const DBShopItem& shopItem) {
    const auto info = DBHelper::GetSeasonEventInfo();
    TkGameLog::FirebaseLogEvent(
        "season_event_purchase_click",
        AnalyticsParams{{"event_code", info ? info->_EventCode.value_or("") : std::string()},
                        {"shop_item", shopItem.name_code.value_or("")},
                        {"current_day", std::to_string(DBHelper::GetCurrentSeasonEventDay())}});
    ScreenOpens::ShopHelperBuys.callIfAny(shopHelper, shopItem);
    UpdateUI();
}
