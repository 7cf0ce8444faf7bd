// The weekly gift popup, its day widgets and its template.
#include "game/screens/liveops/PopupWeeklyGift.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/GameEvent.h"
#include "game/core/SimpleLog.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/ProgressRecords.h"
#include "game/liveops/DBHelperCalendar.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/RandomItemCache.h"
#include "game/server/APIHelper.h"
#include "game/server/ErrorMgr.h"
#include "game/server/RewardResponses.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLog.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Runs the weekly gift: it picks today's day of the cycle, lays out seven day widgets and claims
// the gift, plain or doubled after an ad. CheckAndShow is the entry; it stores dayIndex, which the
// click handlers later use through todayRow to find the row to claim. ClickReceive and
// ClickWatchAdX2 set busy_ and spawn a coroutine, which clears it when done. WatchAdTask leads
// back into ClickReceive, and ClaimTask ends in CheckAndShow, so the popup hides once nothing more
// is due.
const Color kWeeklyGiftText = Color::fromRgba8(236, 238, 246);
const Color kGiftColor = Color::fromRgba8(214, 150, 70);

// Works byte by byte. The unsigned char parameter matters because toupper is undefined for
// negative values, which bytes above 127 can be as plain char. In the default C locale only a to z
// change, so other UTF-8 bytes pass through untouched.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A day without an entry reads as 0, that is, not claimed.
bool checked(const DailyGiftData& record, int32_t day) {
    return mapValue(record.check, day, 0) > 0;
}

// A flat backdrop of the widget, hidden until chosen.
engine::GameObject* backdrop(const char* name, engine::GameObject* parent, Color color) {
    engine::ui::Image* image =
        PopupBuilder::Box(name, parent, {WeeklyGiftItem::kWidth, WeeklyGiftItem::kHeight}, color);
    image->setRaycastTarget(false);
    image->gameObject().setActive(false);
    return &image->gameObject();
}

// A small coloured chip with an amount beside it.
engine::GameObject* amountBlock(const char* name, engine::GameObject* parent, float y, Color chip,
                                engine::Handle<engine::ui::Text>& text) {
    // The block is returned hidden, and its label comes back through `text`; UpdateItemList shows
    // the block only when there is an amount to print.
    engine::GameObject* block = engine::ui::createElement(
        name, parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, y}, {WeeklyGiftItem::kWidth - 8.0f, 28.0f}));
    engine::ui::Image* dot = PopupBuilder::Box("chip", block, {22.0f, 22.0f}, chip);
    engine::ui::ensureRect(dot->gameObject()).setAnchoredPosition({-44.0f, 0.0f});
    text = PopupBuilder::Label("txt", block, {14.0f, 0.0f}, {90.0f, 28.0f}, 20.0f);
    if (engine::ui::Text* live = text.get()) live->setColor(kWeeklyGiftText);
    block->setActive(false);
    return block;
}

}  // namespace

// ---- the day ----

WeeklyGiftItem* WeeklyGiftItem::Create(engine::GameObject* parent) {
    // Builds each look the day can take and leaves the state-dependent ones hidden, so a new
    // widget is neutral until SetUp chooses among them.
    engine::GameObject* root = engine::ui::createElement(
        "WeeklyGiftItem", parent, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}));
    auto* item = root->addComponent<WeeklyGiftItem>();
    // At 144 by 212 against backdrops of 132 by 200, the light reaches 6 units past them on each
    // side.
    engine::ui::Image* light = engine::ui::createImage(
        "hightlight_today", root, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth + 12.0f, kHeight + 12.0f}));
    light->setSprite(PopupBuilder::kBoxSprite);
    light->setType(engine::ui::Image::Type::Sliced);
    light->setColor(Color::fromRgba8(255, 214, 92));
    light->setRaycastTarget(false);
    light->gameObject().setActive(false);
    item->hightlight_today = &light->gameObject();
    item->bg_current = backdrop("bg_current", root, Color::fromRgba8(74, 120, 190));
    item->bg_prev = backdrop("bg_prev", root, Color::fromRgba8(60, 60, 68));
    item->bg_next = backdrop("bg_next", root, Color::fromRgba8(58, 66, 104));
    item->txtDayIndex = PopupBuilder::Label("txtDayIndex", root, {0.0f, 78.0f}, {kWidth, 32.0f}, 22.0f);
    if (engine::ui::Text* text = item->txtDayIndex.get()) {
        text->setColor(kWeeklyGiftText);
        text->setBold(true);
    }
    engine::ui::Image* picture =
        PopupBuilder::Box("icon", root, {76.0f, 76.0f}, Color::fromRgba8(200, 150, 70));
    engine::ui::ensureRect(picture->gameObject()).setAnchoredPosition({0.0f, 14.0f});
    picture->setRaycastTarget(false);
    item->icon = picture;
    item->itemGold = amountBlock("itemGold", root, -46.0f, Color::fromRgba8(240, 196, 60), item->txtGold);
    item->itemRuby = amountBlock("itemRuby", root, -76.0f, Color::fromRgba8(220, 60, 90), item->txtRuby);
    // Sits at the same height as the ruby block, so the two would overlap if both were shown;
    // UpdateItemList keeps this one hidden.
    item->txtExtra = PopupBuilder::Label("txtExtra", root, {0.0f, -76.0f}, {kWidth, 28.0f}, 18.0f);
    if (engine::ui::Text* extra = item->txtExtra.get()) extra->gameObject().setActive(false);
    engine::ui::Text* check =
        PopupBuilder::Label("check_received", root, {30.0f, 30.0f}, {60.0f, 60.0f}, 46.0f);
    check->setText("V");
    check->setBold(true);
    check->setColor(Color::fromRgba8(96, 220, 110));
    check->gameObject().setActive(false);
    item->check_received = &check->gameObject();
    engine::ui::Image* lock =
        PopupBuilder::Box("icon_lock", root, {40.0f, 40.0f}, Color::fromRgba8(30, 30, 36));
    engine::ui::ensureRect(lock->gameObject()).setAnchoredPosition({0.0f, 14.0f});
    lock->setSprite("Images/UI/World/icon_lock");
    lock->setRaycastTarget(false);
    lock->gameObject().setActive(false);
    item->icon_lock = &lock->gameObject();
    return item;
}

// Exactly one backdrop is active after this. With today at index 3, an unclaimed day 1 is missed
// and gets bg_prev, a claimed day 1 gets bg_next and the check mark, day 3 gets bg_current and the
// light, and day 5 gets bg_next and the lock. `today` compares the row's own day while the missed
// and lock tests use the position, so rows must come in order with days counted from 0.
void WeeklyGiftItem::SetUp(const DBDailyGift& dailyGift, int32_t index, int32_t dayCheck, bool isReceived,
                           engine::DateTime nextDay, bool /*hasReceived*/) {
    dayIndex = index;
    _nextDay = nextDay;
    const bool today = dayCheck == dailyGift.day;
    const bool missed = index < dayCheck && !isReceived;
    if (engine::GameObject* light = hightlight_today.get()) light->setActive(today);
    if (engine::GameObject* bg = bg_prev.get()) bg->setActive(missed);
    if (engine::GameObject* bg = bg_current.get()) bg->setActive(!missed && today);
    if (engine::GameObject* bg = bg_next.get()) bg->setActive(!missed && !today);
    LoadIcon(index, missed);
    ShowCheckReceive(isReceived);
    ShowLock(index > dayCheck);
    // Days count from 0 in the data and from 1 on screen: day 0 is labelled 1.
    PopupBuilder::SetText(txtDayIndex,
                          upper(LanguageUtils::GetLocalizeShort("day", LanguageCategory::Default)) + " " +
                              std::to_string(dailyGift.day + 1));
    UpdateItemList(dailyGift);
}

// Picture names count from 1, so index 0 loads img_reward_day1. The tint is set on every call,
// which lets a widget that was dimmed as missed return to full colour when a new cycle begins.
void WeeklyGiftItem::LoadIcon(int32_t index, bool isDisable) {
    engine::ui::Image* image = icon.get();
    if (image == nullptr) return;
    const std::string name = "img_reward_day" + std::to_string(index + 1);
    const SpritePath sprite = GameUtilsLoaders::LoadImage(name, "Images/DailyReward/");
    if (sprite) image->setSprite(*sprite);
    // Without the day's picture the plain box keeps a gift colour of its own.
    const Color face = sprite ? Color::white() : kGiftColor;
    // Halves each colour channel and lowers the opacity to 0.8: white becomes 0.5, 0.5, 0.5.
    image->setColor(isDisable ? Color{face.r * 0.5f, face.g * 0.5f, face.b * 0.5f, 0.8f} : face);
}

void WeeklyGiftItem::ShowCheckReceive(bool isShow) {
    if (engine::GameObject* mark = check_received.get()) mark->setActive(isShow);
}

void WeeklyGiftItem::ShowLock(bool isLock) {
    if (engine::GameObject* lock = icon_lock.get()) lock->setActive(isLock);
}

// A row without rewards, or a conversion that yields no offer, counts as zero gold and zero ruby
// and hides both blocks. A hidden block keeps its old text, which is harmless because the text is
// written again whenever the block is shown.
void WeeklyGiftItem::UpdateItemList(const DBDailyGift& dailyGift) {
    std::vector<ItemRewardDataConfig> rewards =
        dailyGift.rewards.value_or(std::vector<ItemRewardDataConfig>{});
    const std::shared_ptr<OfferData> offer =
        ItemRewardDataConfig::ConvertListRewardConfigToOfferData(rewards);
    const double gold = offer ? offer->gold : 0.0;
    const int32_t ruby = offer ? offer->ruby : 0;
    if (engine::GameObject* block = itemGold.get()) block->setActive(gold > 0);
    if (gold > 0) PopupBuilder::SetText(txtGold, AbbrevationUtils::AbbreviateNumber(gold, 1, 4, 3));
    if (engine::GameObject* block = itemRuby.get()) block->setActive(ruby >= 1);
    if (ruby >= 1) PopupBuilder::SetText(txtRuby, std::to_string(ruby));
    if (engine::ui::Text* extra = txtExtra.get()) extra->gameObject().setActive(false);
}

// ---- the popup ----

PopupWeeklyGift* PopupWeeklyGift::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

engine::GameObject* PopupWeeklyGift::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupWeeklyGift>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 760.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("txtTitle", body, {0.0f, 338.0f}, {480.0f, 56.0f}, 34.0f);
    title->setText(
        LanguageUtils::GetLocalizeString("weekly_gift_title", "Weekly Gift", LanguageCategory::DailyReward));
    title->setColor(kWeeklyGiftText);
    title->setBold(true);
    // Four days on a first row, three on a second.
    for (int32_t i = 0; i < kDays; ++i) {
        WeeklyGiftItem* item = WeeklyGiftItem::Create(body);
        const bool firstRow = i < 4;
        // The step of 142 is the widget's width of 132 plus a gap of 10. The first row runs from
        // -213 to 213 and the second from -142 to 142, so both are centred.
        const float x = firstRow ? -213.0f + 142.0f * i : -142.0f + 142.0f * (i - 4);
        engine::ui::ensureRect(item->gameObject()).setAnchoredPosition({x, firstRow ? 170.0f : -50.0f});
        popup->listGiftItems.emplace_back(item);
    }
    engine::ui::Button* receive =
        PopupBuilder::CaptionButton("BtnReceive", body, {-130.0f, -280.0f}, {230.0f, 84.0f}, Color::white());
    popup->btnReceive = receive;
    popup->receiveText = PopupBuilder::CaptionOf(receive);
    if (engine::ui::Image* image = receive->gameObject().getComponent<engine::ui::Image>())
        image->setType(engine::ui::Image::Type::Sliced);
    // A click carries no argument, so the button goes through the wrapper that passes false for
    // `x2`.
    PopupBuilder::OnClick(receive, popup, &PopupWeeklyGift::ClickReceiveOnce);
    engine::ui::Button* watch = PopupBuilder::CaptionButton("BtnWatchAd", body, {130.0f, -280.0f},
                                                            {230.0f, 84.0f}, Color::fromRgba8(74, 120, 210));
    PopupBuilder::CaptionOf(watch)->setText(
        LanguageUtils::GetLocalizeString("claim_x2", "CLAIM X2", LanguageCategory::Default));
    popup->btnWatchAd = watch;
    PopupBuilder::OnClick(watch, popup, &PopupWeeklyGift::ClickWatchAdX2);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {270.0f, 340.0f}, {60.0f, 60.0f});
    // Closing goes through ClickHidePopup instead of a bare Hide, so that the close event is
    // posted.
    PopupBuilder::OnClick(close, popup, &PopupWeeklyGift::ClickHidePopup);
    root->setActive(false);
    return root;
}

// A true answer means the record was found, and CheckAndShow relies on that when it dereferences
// the record it fetches right after.
bool PopupWeeklyGift::CanShowWeeklyGift() {
    if (MyFirebase::GetRemoteConfigInt(MyFirebase::ENABLE_DAILY_GIFT, 1) < 1) return false;
    if (DBHelper::GetDailyGiftConfig(WEEKLY_GIFT_TYPE).empty()) return false;
    const auto record = DBHelper::GetPlayerDailyGift(WEEKLY_GIFT_TYPE);
    return record && DBHelper::GetWeeklyGiftDayIndex(*record) >= 0;
}

// The result says whether today's gift is due, not whether the popup is visible: a forced showing
// after today's claim leaves it open and returns false. An exception is logged and ends in the
// same hidden state as nothing being due.
bool PopupWeeklyGift::CheckAndShow(bool isForceShow) {
    try {
        if (!CanShowWeeklyGift()) {
            SingletonPopup::Hide();
            return false;
        }
        const auto rows = DBHelper::GetDailyGiftConfig(WEEKLY_GIFT_TYPE);
        const auto record = DBHelper::GetPlayerDailyGift(WEEKLY_GIFT_TYPE);
        int32_t index = DBHelper::GetWeeklyGiftDayIndex(*record);
        // With seven rows the valid indices are 0 to 6; index 7 means the last day has passed, so
        // the cycle is reset and today becomes day 0.
        if (index > static_cast<int32_t>(rows.size()) - 1) {
            DBHelper::ResetWeeklyGift(*record);
            index = 0;
        }
        // Cutting off the time first gives the start of tomorrow: 18:30 today leads to 00:00
        // tomorrow.
        const engine::DateTime nextDay = engine::Clock::Now().Date().AddDays(1);
        RandomItemCache::getInstance().UpdateMaxLevel();
        const bool due = !checked(*record, index);
        // Stored before the popup is shown, because a click on it finds its row through this
        // field.
        dayIndex = index;
        SimpleLog::Log(
            "Weekly gift", due, index,
            static_cast<int32_t>((engine::Clock::Now().Date() - record->last_day.Date()).TotalDays()));
        if (due || isForceShow) {
            SingletonPopup::Show();
            // The popup is already showing when the days are laid out, so a failed layout has to
            // hide it again.
            if (!UpdateItem(index, nextDay)) {
                SingletonPopup::Hide();
                return false;
            }
            return due;
        }
    } catch (const std::exception& e) {
        engine::log::error("Weekly gift not shown: {}", e.what());
    }
    SingletonPopup::Hide();
    return false;
}

// Checks rows, widgets and index together before touching a widget, because the loop and the
// lookup of today's row index straight into both lists. A null row or a dead widget found during
// the loop also gives false; days before it are already updated by then, and the caller hides the
// popup.
bool PopupWeeklyGift::UpdateItem(int32_t index, engine::DateTime nextDay) {
    const auto rows = DBHelper::GetDailyGiftConfig(WEEKLY_GIFT_TYPE);
    const auto record = DBHelper::GetPlayerDailyGift(WEEKLY_GIFT_TYPE);
    if (!record || rows.size() < static_cast<size_t>(kDays) ||
        listGiftItems.size() < static_cast<size_t>(kDays) || index < 0 ||
        index >= static_cast<int32_t>(rows.size())) {
        engine::log::warn("Weekly gift needs {} rows and widgets: {} rows, {} widgets", kDays, rows.size(),
                          listGiftItems.size());
        return false;
    }
    const bool todayClaimed = checked(*record, rows[static_cast<size_t>(index)]->day);
    for (size_t i = 0; i < static_cast<size_t>(kDays); ++i) {
        WeeklyGiftItem* item = listGiftItems[i].get();
        if (item == nullptr || !rows[i]) return false;
        item->SetUp(*rows[i], static_cast<int32_t>(i), index, checked(*record, static_cast<int32_t>(i)),
                    nextDay, todayClaimed);
    }
    // The receive button is active exactly when today's gift is still open.
    SetImgReceive(!todayClaimed);
    return true;
}

// When inactive, the button turns grey and reads "ok" but keeps its handler; a click then reaches
// ClickReceive, which finds the day claimed and closes the popup.
void PopupWeeklyGift::SetImgReceive(bool isActive) {
    if (engine::ui::Button* button = btnReceive.get())
        if (engine::ui::Image* image = button->gameObject().getComponent<engine::ui::Image>()) {
            const char* name = isActive ? "btn_yellow" : "btn_disable_long";
            const SpritePath sprite = GameUtilsLoaders::LoadImage(name, "Images/UI/");
            // If the named picture is not found, the path of another one for the same state is
            // used.
            image->setSprite(sprite.value_or(isActive ? "Images/UI/btn_orange" : "Images/UI/btn_gray"));
        }
    PopupBuilder::SetText(receiveText, upper(LanguageUtils::GetLocalizeShort(isActive ? "claim" : "ok",
                                                                             LanguageCategory::Default)));
    // The ad button needs both an open gift and the remote setting above 0, for which 0 is passed
    // as the default here.
    const bool doubled = isActive && MyFirebase::GetRemoteConfigInt(MyFirebase::DAILY_GIFT_X2, 0) > 0;
    PopupBuilder::SetShown(btnWatchAd, doubled);
    // Alone, the receive button takes the middle.
    if (engine::ui::Button* button = btnReceive.get())
        engine::ui::ensureRect(button->gameObject()).setAnchoredPosition({doubled ? -130.0f : 0.0f, -280.0f});
}

// Uses the index stored by the last CheckAndShow without working it out again, so a click claims
// the day that was laid out. The range is checked because the rows are fetched anew, and dayIndex
// is -1 until the first layout.
std::shared_ptr<DBDailyGift> PopupWeeklyGift::todayRow() const {
    const auto rows = DBHelper::GetDailyGiftConfig(WEEKLY_GIFT_TYPE);
    if (rows.empty() || dayIndex < 0 || dayIndex > static_cast<int32_t>(rows.size()) - 1) return nullptr;
    return rows[static_cast<size_t>(dayIndex)];
}

void PopupWeeklyGift::ClickReceive(bool x2) {
    if (busy_) return;
    const auto row = todayRow();
    const auto record = DBHelper::GetPlayerDailyGift(WEEKLY_GIFT_TYPE);
    // The clock set back before the cycle since the popup was laid out: nothing is claimed.
    if (!row || !record || DBHelper::GetWeeklyGiftDayIndex(*record) < 0 || checked(*record, row->day)) {
        ClickHidePopup();
        return;
    }
    // Set before spawning, so a second click is turned away while the claim runs. The row is
    // passed by value and the task keeps its own copy.
    busy_ = true;
    engine::spawn(ClaimTask(engine::Handle<PopupWeeklyGift>(this), *row, x2));
}

// Unlike ClickReceive, a click with nothing to claim leaves the popup open. busy_ covers the ad as
// well, so the plain claim cannot start while the ad plays.
void PopupWeeklyGift::ClickWatchAdX2() {
    if (busy_) return;
    const auto row = todayRow();
    const auto record = DBHelper::GetPlayerDailyGift(WEEKLY_GIFT_TYPE);
    if (!row || !record || checked(*record, row->day)) return;
    busy_ = true;
    engine::spawn(WatchAdTask(engine::Handle<PopupWeeklyGift>(this), *row));
}

engine::Task<void> PopupWeeklyGift::WatchAdTask(engine::Handle<PopupWeeklyGift> self, DBDailyGift row) {
    // Lives in the coroutine's frame, so the pointer handed to the ad call stays valid through the
    // wait.
    AnalyticsValues logData;
    logData.set("day", row.day);
    logData.set("type", row.type.value_or(""));
    bool watched = false;
    try {
        engine::Task<bool> ad = TkAdUtils::ShowAdsAsync(kAdPlacement, &logData);
        watched = co_await std::move(ad);
    } catch (const std::exception& e) {
        // A failed ad counts as not watched: no claim follows, and the player can try again.
        engine::log::error("Weekly gift ad failed: {}", e.what());
    }
    PopupWeeklyGift* live = self.get();
    if (live == nullptr) co_return;
    // Must come before ClickReceive, which returns at once while busy_ is set. ClickReceive then
    // checks the record again, since it may have changed during the ad.
    live->busy_ = false;
    if (watched) live->ClickReceive(true);
}

engine::Task<void> PopupWeeklyGift::ClaimTask(engine::Handle<PopupWeeklyGift> self, DBDailyGift row,
                                              bool x2) {
    std::shared_ptr<DataServices::API::Response::ClaimDailyGiftResponse> answer;
    bool ok = false;
    try {
        // The lambda writes to locals by reference and the result is read right after the call,
        // with no wait between. This holds only if the callback runs before ClaimDailyGift
        // returns.
        APIHelper::ClaimDailyGift(row, x2, [&](bool isOk, int32_t, auto reply) {
            ok = isOk;
            answer = std::move(reply);
        });
    } catch (const std::exception& e) {
        engine::log::error("Weekly gift claim failed: {}", e.what());
        // The callback may have reported success before the exception, so the flag is taken back.
        ok = false;
    }
    // Success without an answer is treated as a failure too, because the reward display below
    // reads its data.
    if (!ok || !answer) {
        ErrorMgr::ShowError(answer);
        if (PopupWeeklyGift* live = self.get()) {
            // The flag is cleared first because ClickHidePopup removes the popup.
            live->busy_ = false;
            live->ClickHidePopup();
        }
        co_return;
    }
    // Runs ahead of the reward display, so the header does not wait for the player to finish with
    // it.
    ScreenCalls::HeaderUpdates.callIfAny();
    try {
        const RewardShower shower(answer->data, true);
        engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
        co_await std::move(shown);
    } catch (const std::exception& e) {
        // The claim has already succeeded here, so a failed display is only logged, and the
        // analytics event and the refresh still follow.
        engine::log::error("Weekly gift reward display failed: {}", e.what());
    }
    AnalyticsValues event;
    // Built from the task's own row, so the event is sent even if the popup was destroyed during
    // the display.
    event.set("day", row.day);
    event.set("type", row.type.value_or(""));
    TkGameLog::BaseLog("receive_weekly_gift", &event, true, true);
    if (PopupWeeklyGift* live = self.get()) {
        live->busy_ = false;
        // With the claim on record today is no longer due, so this hides the popup. If the date
        // changed during the display, the next day is due and is laid out instead.
        live->CheckAndShow(false);
    }
}

// The event goes out before the removal. CheckAndShow hides through SingletonPopup::Hide and does
// not pass through here.
void PopupWeeklyGift::ClickHidePopup() {
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_CLOSE_WEEKLY_GIFT);
    RemovePopup();
}
