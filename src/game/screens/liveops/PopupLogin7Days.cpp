// The 7-day login calendar popup, its rows and its template.
#include "game/screens/liveops/PopupLogin7Days.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/GameFeature.h"
#include "game/core/NoticeType.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/records/GiftTables.h"
#include "game/liveops/DBHelperCalendar.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/server/APIHelper.h"
#include "game/server/RewardResponses.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/tutorial/TutorialTrigger.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

const Color kLogin7DaysText = Color::fromRgba8(236, 238, 246);

// Days count from 1. Show accepts 1 to kDays and closes the popup for other values; a row can be
// claimed once this has reached its day.
int32_t calendarDay() {
    return DBHelper::GetCurrentLogin7DaysRewardDay();
}

}  // namespace

// ---- the row ----

LoginRewardItem* LoginRewardItem::Create(engine::GameObject* parent) {
    // Builds an empty row; Set gives it a day and its reward. Highlight, stamp and notice dot
    // start hidden, so nothing looks claimable before Refresh has decided.
    engine::GameObject* root = engine::ui::createElement(
        "LoginRewardItem", parent, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}));
    auto* item = root->addComponent<LoginRewardItem>();
    // The highlight is 10 units larger than the row in both directions, which leaves a rim of 5
    // units around the box.
    engine::ui::Image* light = engine::ui::createImage(
        "highlight", root, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth + 10.0f, kHeight + 10.0f}));
    light->setSprite(PopupBuilder::kBoxSprite);
    light->setType(engine::ui::Image::Type::Sliced);
    light->setColor(Color::fromRgba8(255, 214, 92));
    light->setRaycastTarget(false);
    light->gameObject().setActive(false);
    item->highlight = &light->gameObject();
    PopupBuilder::Box("bg", root, {kWidth, kHeight}, Color::fromRgba8(58, 66, 104))->setRaycastTarget(false);
    item->txtDay = PopupBuilder::Label("txtDay", root, {-200.0f, 0.0f}, {140.0f, 40.0f}, 26.0f);
    engine::GameObject* iconHolder = engine::ui::createElement(
        "iconHolder", root,
        ElementOptions::at({0.5f, 0.5f}, {-70.0f, 0.0f}, {ItemReward::kSize, ItemReward::kSize}));
    // The holder keeps the icon's native size and is scaled to 56 percent, so the icon's inner
    // layout needs no changes for this smaller row.
    iconHolder->transform().setLocalScale({0.56f, 0.56f, 1.0f});
    if (ItemReward* icon = ItemReward::Create(iconHolder)) item->icon = icon;
    item->txtName = PopupBuilder::Label("txtName", root, {90.0f, 14.0f}, {220.0f, 34.0f}, 22.0f);
    item->txtCount = PopupBuilder::Label("txtCount", root, {90.0f, -20.0f}, {220.0f, 30.0f}, 22.0f);
    for (const auto* text : {&item->txtDay, &item->txtName, &item->txtCount})
        if (engine::ui::Text* live = text->get()) live->setColor(kLogin7DaysText);
    if (engine::ui::Text* day = item->txtDay.get()) day->setBold(true);

    // Showing and animating are split over two objects: Refresh and Click switch the outer
    // "receive" object on or off, while Click scales the stamp inside it.
    engine::GameObject* received = engine::ui::createElement(
        "receive", root, ElementOptions::at({0.5f, 0.5f}, {220.0f, 0.0f}, {96.0f, 80.0f}));
    engine::ui::Image* stamp =
        PopupBuilder::Box("stamp", received, {96.0f, 64.0f}, Color::fromRgba8(74, 168, 84));
    stamp->setRaycastTarget(false);
    engine::ui::Text* mark =
        PopupBuilder::Label("txtReceived", &stamp->gameObject(), {}, {96.0f, 40.0f}, 20.0f);
    mark->setText(LanguageUtils::GetLocalizeString("received", "RECEIVED", LanguageCategory::DailyReward));
    mark->setColor(Color::white());
    mark->setBold(true);
    item->stamp = stamp;
    item->receive = received;
    received->setActive(false);

    // The row keeps no handle to the dot. Refresh switches the notice through
    // MyUtils::ShowNoticeOnObject, passing the row's own object.
    engine::ui::Image* dot = engine::ui::createImage(
        "icon_notice", root, ElementOptions::at({1.0f, 1.0f}, {-10.0f, -10.0f}, {30.0f, 30.0f}));
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    auto* button = root->addComponent<engine::ui::Button>();
    PopupBuilder::OnClick(button, item, &LoginRewardItem::Click);
    return item;
}

void LoginRewardItem::Set(int32_t day) {
    // Cleared first, so a day without a configured reward leaves the row hidden and without data,
    // and both Click and Refresh then stop early.
    data.reset();
    const auto row = DBHelper::GetDBLogin7DaysRewardByDay(day);
    if (!row || !row->rewards || row->rewards->empty()) {
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    // A row shows one reward, so just the first entry of the day's list is used.
    data = Login7DayRewardModel{day, row->rewards->front()};
    // Display flags are set on a clone, leaving the stored reward unchanged. The icon hides its
    // count because the row prints the amount in txtCount, and gold and ruby also go without the
    // background.
    ItemRewardDataConfig shown = data->reward.Clone();
    shown.hide_count = true;
    const std::string type = shown.item_type.value_or("");
    shown.hide_bg = type == "gold" || type == "ruby";
    if (ItemReward* reward = icon.get()) reward->SetData(shown);
    PopupBuilder::SetText(
        txtDay,
        fmt::format("{0} {1}", LanguageUtils::GetLocalizeShort("Day", LanguageCategory::DailyReward), day));
    // Comes after the icon has its data, because Refresh takes the row's name from the icon.
    Refresh();
}

// Switches the optional parts off first and then turns on those that apply, so nothing is left
// over from an earlier state. It works from the data Set stored and does not read the reward table
// again.
void LoginRewardItem::Refresh() {
    if (engine::GameObject* light = highlight.get()) light->setActive(false);
    if (engine::ui::Text* name = txtName.get()) name->gameObject().setActive(false);
    if (engine::ui::Text* count = txtCount.get()) count->gameObject().setActive(false);
    MyUtils::ShowNoticeOnObject(&gameObject(), false, NoticeType::Notice);
    if (!data) return;
    // Past days count as well as today. With the calendar on day 4, an unclaimed day 2 is
    // highlighted and gets the notice, a claimed day 3 shows the stamp, and day 5 shows neither.
    if (calendarDay() >= data->day) {
        const bool claimed = DBHelper::IsLogin7DaysRewardClaimed(data->day);
        // While the stamp is landing the day is not yet recorded as claimed, so without stamping_
        // a refresh at that moment would hide it in the middle of its animation.
        if (engine::GameObject* mark = receive.get()) mark->setActive(claimed || stamping_);
        if (engine::GameObject* light = highlight.get()) light->setActive(!claimed);
        MyUtils::ShowNoticeOnObject(&gameObject(), !claimed, NoticeType::Notice);
    } else if (engine::GameObject* mark = receive.get()) {
        mark->setActive(false);
    }
    const std::string name = icon ? icon->GetNameTitle() : std::string();
    if (!name.empty())
        if (engine::ui::Text* text = txtName.get()) {
            text->setText(name);
            text->gameObject().setActive(true);
        }
    // A single item shows no count; an amount of 5 is printed as "5".
    if (data->reward.amount > 1)
        if (engine::ui::Text* text = txtCount.get()) {
            text->setText(std::to_string(data->reward.amount));
            text->gameObject().setActive(true);
        }
}

// Plays the stamp first and requests the claim when it lands. Both a player's click and the
// popup's automatic claim come through here, so these checks cover both.
void LoginRewardItem::Click() {
    if (!data || stamping_ || calendarDay() < data->day || DBHelper::IsLogin7DaysRewardClaimed(data->day))
        return;
    // Set before the animation, so further clicks are ignored until the stamp has landed.
    stamping_ = true;
    if (engine::GameObject* mark = receive.get()) mark->setActive(true);
    const engine::Handle<LoginRewardItem> self(this);
    // The day is copied because data may be replaced by another Set call before the animation
    // ends.
    const int32_t day = data->day;
    auto landed = [self, day] {
        LoginRewardItem* live = self.get();
        if (live == nullptr) return;
        // Cleared before the callback, so a refresh triggered by the claim takes the stamp's
        // visibility from the claim record alone.
        live->stamping_ = false;
        if (live->claimReward) live->claimReward(day);
    };
    engine::ui::Image* image = stamp.get();
    // Without a stamp to animate the claim goes ahead at once, so a missing picture does not block
    // the reward.
    if (image == nullptr) {
        landed();
        return;
    }
    engine::GameObject& object = image->gameObject();
    object.transform().setLocalScale({0.0f, 0.0f, 1.0f});
    // Ignoring the time scale lets the stamp land while the game is paused, which matters because
    // the claim waits for its completion. The alive check covers a row that is destroyed during
    // the animation.
    engine::DOScale(object, 1.0f, kStampTime)
        .setEase(engine::Ease::OutBack)
        .setIgnoreTimeScale(true)
        .setTarget(&object, aliveCheck())
        .onComplete(landed);
}

// ---- the popup ----

PopupLogin7Days* PopupLogin7Days::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

// Creates the rows without days or callbacks; the first Show supplies those. The title and banner
// picture are filled in by Refresh.
engine::GameObject* PopupLogin7Days::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupLogin7Days>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 1080.0f})->gameObject();
    popup->animShow = body->addComponent<AnimShowUI>();
    popup->txtTitle = PopupBuilder::Label("txtTitle", body, {0.0f, 498.0f}, {480.0f, 56.0f}, 34.0f);
    if (engine::ui::Text* title = popup->txtTitle.get()) {
        title->setColor(kLogin7DaysText);
        title->setBold(true);
    }
    // The day-7 banner: a picture from the configured address over a plain band.
    engine::ui::Image* band =
        PopupBuilder::Box("banner", body, {560.0f, 170.0f}, Color::fromRgba8(92, 60, 140));
    // Box takes no position, so the band is moved to its place after it is created.
    engine::ui::ensureRect(band->gameObject()).setAnchoredPosition({0.0f, 370.0f});
    band->setRaycastTarget(false);
    popup->banner = band->gameObject().addComponent<RemoteImage>();
    engine::ui::Text* bannerText =
        PopupBuilder::Label("txtBanner", &band->gameObject(), {}, {520.0f, 60.0f}, 28.0f);
    bannerText->setText(LanguageUtils::GetLocalizeString(
        "login_7_days_banner", "Log in 7 days for a new hero!", LanguageCategory::DailyReward));
    bannerText->setColor(Color::white());

    for (int32_t i = 0; i < kDays; ++i) {
        LoginRewardItem* item = LoginRewardItem::Create(body);
        // Rows are 104 units apart going down: the first is at 230, the second at 126. The index
        // also fixes the day, since the row at index i is given day i + 1.
        engine::ui::ensureRect(item->gameObject()).setAnchoredPosition({0.0f, 230.0f - 104.0f * i});
        popup->listItems.emplace_back(item);
    }

    engine::ui::Button* ok = PopupBuilder::CaptionButton("BtnConfirm", body, {0.0f, -470.0f}, {240.0f, 80.0f},
                                                         Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(ok)->setText(
        LanguageUtils::GetLocalizeString("ok", "OK", LanguageCategory::Default));
    // The OK button and the corner button share one handler, so both close the popup in the same
    // way.
    PopupBuilder::OnClick(ok, popup, &PopupLogin7Days::ClickClose);
    popup->btnOk = ok;
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {270.0f, 500.0f}, {60.0f, 60.0f});
    PopupBuilder::OnClick(close, popup, &PopupLogin7Days::ClickClose);
    root->setActive(false);
    return root;
}

// Opens the popup, binds the rows on the first showing, schedules the automatic claim and
// refreshes.
void PopupLogin7Days::Show() {
    SingletonPopup::Show();
    // Also cancels a close still being animated, because finishHide does nothing once this flag is
    // false.
    hiding_ = false;
    ++showing_;
    const int32_t day = calendarDay();
    // Uses the base class's Hide to close at once. The popup's own Hide would play the closing
    // animation and then run finishHide with its tutorial and callback steps.
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Login7Day) || day < 1 || day > kDays) {
        SingletonPopup::Hide();
        return;
    }
    // Rows are tied to their days once; later showings just refresh them. The claim callback holds
    // a handle because it is stored in the row.
    if (firstTime) {
        firstTime = false;
        const engine::Handle<PopupLogin7Days> self(this);
        for (size_t i = 0; i < listItems.size(); ++i) {
            LoginRewardItem* item = listItems[i].get();
            if (item == nullptr) continue;
            item->claimReward = [self](int32_t claimed) {
                if (PopupLogin7Days* live = self.get()) live->Claim(claimed);
            };
            item->Set(static_cast<int32_t>(i) + 1);
        }
    }
    const engine::Handle<PopupLogin7Days> self(this);
    // The number of this showing is captured for the timer. If the popup is closed and reopened
    // before the delay ends, the numbers differ and the older timer does nothing.
    const uint32_t showing = showing_;
    CallFuncDelay::CallFunc(
        kAutoClaimDelay, true,
        [self, showing, day] {
            PopupLogin7Days* live = self.get();
            if (live == nullptr || showing != live->showing_ || live->hiding_) return;
            // The range check above guarantees a day of at least 1, so the subtraction cannot
            // wrap: day 3 gives index 2.
            const size_t row = static_cast<size_t>(day - 1);
            if (row < live->listItems.size())
                if (LoginRewardItem* item = live->listItems[row].get()) item->Click();
        },
        aliveCheck());
    Refresh();
}

// Runs at the end of every accepted Show and after a successful claim. It updates the rows in
// place without assigning their days again.
void PopupLogin7Days::Refresh() {
    PopupBuilder::SetText(
        txtTitle, LanguageUtils::GetLocalizeShort("login_7_days_title", LanguageCategory::DailyReward));
    if (RemoteImage* image = banner.get())
        image->LoadImageFromURL(DBHelper::GetConfigString("banner_hero_login_day_7", "").value_or(""), 6,
                                nullptr);
    for (const auto& item : listItems)
        if (LoginRewardItem* live = item.get()) live->Refresh();
    // OK appears only once today's reward is claimed. The corner button is not tied to this, so
    // the popup can be closed before then.
    PopupBuilder::SetShown(btnOk, DBHelper::IsLogin7DaysRewardClaimed(calendarDay()));
}

// One claim runs at a time for the whole popup; a request for another day is dropped while one is
// under way, not queued.
void PopupLogin7Days::Claim(int32_t day) {
    if (claiming_ || DBHelper::IsLogin7DaysRewardClaimed(day)) return;
    claiming_ = true;
    // The task gets a handle and no alive check, so a claim goes on after the popup has been
    // destroyed.
    engine::spawn(ClaimTask(engine::Handle<PopupLogin7Days>(this), day));
}

engine::Task<void> PopupLogin7Days::ClaimTask(engine::Handle<PopupLogin7Days> self, int32_t day) {
    std::shared_ptr<const BaseRewardData> granted;
    bool ok = false;
    try {
        // The callback writes to locals by reference and ok is read right after the call, so this
        // depends on the answer arriving before ClaimLogin7DaysReward returns.
        APIHelper::ClaimLogin7DaysReward(day, [&](bool isOk, int32_t, auto reply) {
            ok = isOk && reply;
            if (ok) granted = reply->data;
        });
    } catch (const std::exception& e) {
        engine::log::error("7-day login claim of day {} failed: {}", day, e.what());
        // An exception can come after the callback has already set ok, so it is put back to false
        // and the claim is treated as failed.
        ok = false;
    }
    if (ok) {
        ScreenCalls::HeaderUpdates.callIfAny();
        // Handled apart from the claim, because the reward is already granted here. A failed
        // display is logged but leaves ok true, so the rows are still refreshed.
        try {
            const RewardShower shower(granted, true);
            engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
            co_await std::move(shown);
        } catch (const std::exception& e) {
            engine::log::error("7-day login reward display failed: {}", e.what());
        }
    }
    // Reached after success, refusal and both caught exceptions, so claiming_ is released in each
    // case. The popup is looked up again because it may have gone during the reward display.
    if (PopupLogin7Days* live = self.get()) {
        live->claiming_ = false;
        if (ok) live->Refresh();
    }
}

// Starts the closing animation and leaves the real hiding to finishHide. A second call during the
// animation, or one on an inactive popup, is ignored, so the follow-up steps are not scheduled
// twice.
void PopupLogin7Days::Hide() {
    if (hiding_ || !gameObject().activeSelf()) return;
    hiding_ = true;
    float delay = 0.0f;
    if (AnimShowUI* anim = animShow.get()) {
        anim->AnimHide();
        // The wait matches the animation's own duration; without an animation component it stays
        // 0.
        delay = anim->m_TimeAnim;
    }
    const engine::Handle<PopupLogin7Days> self(this);
    CallFuncDelay::CallFunc(
        delay, true,
        [self] {
            if (PopupLogin7Days* live = self.get()) live->finishHide();
        },
        aliveCheck());
}

void PopupLogin7Days::finishHide() {
    // The flag is false if the popup was shown again or removed while the animation ran, and the
    // pending close is then dropped.
    if (!hiding_) return;
    hiding_ = false;
    SingletonPopup::Hide();
    ScreenOpens::HomeShowsWelcome.callIfAny();
    // The preference is written only when the tutorial really started, so a trigger that returned
    // false is tried again at the next close.
    if (GamePlayerPrefs::GetInt(kTutorialPref, 0) < 1 &&
        TutorialTrigger::TriggerGameFeatureTut(GameFeature::Login7Day))
        GamePlayerPrefs::SetInt(kTutorialPref, 1);
    // The callback is taken out of the member before it runs, so it fires once and may itself set
    // a new one or reopen the popup.
    std::function<void()> after = std::exchange(onHidden_, nullptr);
    if (after) after();
}

// Removal is not a normal close: dropping the callback and the flag first keeps a pending
// finishHide from running its follow-up steps.
void PopupLogin7Days::RemovePopup() {
    onHidden_ = nullptr;
    hiding_ = false;
    SingletonPopup::RemovePopup();
}
