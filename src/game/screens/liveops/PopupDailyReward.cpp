// The daily reward calendar popup, its chests, its days and its template.
#include "game/screens/liveops/PopupDailyReward.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsTime.h"
#include "game/core/NoticeType.h"
#include "game/database/DBHelperQuests.h"
#include "game/database/records/ItemRewardData.h"
#include "game/liveops/DBHelperCalendar.h"
#include "game/resources/LanguageUtils.h"
#include "game/server/APIHelper.h"
#include "game/server/RewardResponses.h"
#include "game/services/TkGameLog.h"
#include "game/shop/OfferMgr.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Draws the daily reward calendar and sends its claims to the server. BuildTemplate lays out an
// inactive template of chests and day slots; Show then gives each slot its absolute day and a
// callback back to the popup. A tap goes from the slot's Click through ClaimChest or ClaimDay into
// the Claim coroutine, which ends by redrawing the slots. The popup shares two pieces of state
// across these steps: claiming_, which admits one claim at a time, and showing_, a counter that
// tells the running countdown from those of earlier showings.
const Color kText = Color::fromRgba8(236, 238, 246);
const Color kLight = Color::fromRgba8(255, 214, 92);

// A hidden light frame behind a slot, and the notice dot at its top right corner.
engine::GameObject* addLight(engine::GameObject* slot, engine::Vec2 size) {
    // The frame is 12 units larger than the slot in both directions, so a 96 by 96 chest gets a
    // 108 by 108 light and 6 units of it show on each side.
    engine::ui::Image* light = engine::ui::createImage(
        "highlight", slot, ElementOptions::at({0.5f, 0.5f}, {}, {size.x + 12.0f, size.y + 12.0f}));
    light->setSprite(PopupBuilder::kBoxSprite);
    light->setType(engine::ui::Image::Type::Sliced);
    light->setColor(kLight);
    light->setRaycastTarget(false);
    // Starts off; the slot's Refresh decides when it is lit, through the returned object kept as
    // highlight.
    light->gameObject().setActive(false);
    return &light->gameObject();
}

void addNoticeDot(engine::GameObject* slot) {
    engine::ui::Image* dot = engine::ui::createImage(
        "icon_notice", slot, ElementOptions::at({1.0f, 1.0f}, {-10.0f, -10.0f}, {30.0f, 30.0f}));
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
}

// The day count is read anew at each call and not cached, so a test made after the count has moved
// on sees the new day.
int32_t currentDay() {
    return DBHelper::GetCurrentDailyRewardDay();
}

}  // namespace

// ---- the chest ----

DailyRewardChest* DailyRewardChest::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement(
        "DailyRewardChest", parent, ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize + 30.0f}));
    auto* item = root->addComponent<DailyRewardChest>();
    // The light is added before the box so that it stays behind it.
    item->highlight = addLight(root, {kSize, kSize});
    engine::ui::Image* chest =
        PopupBuilder::Box("imgChest", root, {kSize - 16.0f, kSize - 24.0f}, item->chestClose);
    item->chest = chest;
    // The box is 72 high, so its lower edge lies at -36; the label, 30 high and centred at -52,
    // starts at -37, just under it.
    item->point = PopupBuilder::Label("point", root, {0.0f, -(kSize / 2.0f) - 4.0f}, {kSize, 30.0f}, 20.0f);
    if (engine::ui::Text* text = item->point.get()) text->setColor(kText);
    addNoticeDot(root);
    auto* button = root->addComponent<engine::ui::Button>();
    PopupBuilder::OnClick(button, item, &DailyRewardChest::Click);
    return item;
}

void DailyRewardChest::Set(int32_t goalDay) {
    // Both fields hold the same absolute day; Refresh and Click read goal_point.
    day = goal_point = goalDay;
    PopupBuilder::SetText(point, LanguageUtils::GetLocalizeShort("Day", LanguageCategory::DailyReward) + " " +
                                     std::to_string(goalDay));
    Refresh();
}

void DailyRewardChest::Refresh() {
    is_completed = currentDay() >= goal_point;
    // Claimed implies completed: the claim record is looked up only for a reached chest. With a
    // goal of 4, day 3 gives neither flag, and day 4 or later gives completed plus whatever the
    // record says.
    is_claimed = is_completed && DBHelper::IsDailyRewardChestClaimed(goal_point);
    const bool lit = is_completed && !is_claimed;
    if (engine::GameObject* light = highlight.get()) light->setActive(lit);
    MyUtils::ShowNoticeOnObject(&gameObject(), lit, NoticeType::Notice);
    if (engine::ui::Image* image = chest.get()) image->setColor(is_claimed ? chestOpen : chestClose);
}

void DailyRewardChest::Click() {
    // The flags date from the last redraw, so they are worked out again before the tap is judged.
    Refresh();
    if (!is_completed || is_claimed) return;
    if (onClick) onClick(goal_point);
}

// ---- the day ----

DailyRewardItem* DailyRewardItem::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement(
        "DailyRewardItem", parent, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}));
    auto* item = root->addComponent<DailyRewardItem>();
    item->highlight = addLight(root, {kWidth, kHeight});
    PopupBuilder::Box("bg", root, {kWidth, kHeight}, Color::fromRgba8(58, 66, 104))->setRaycastTarget(false);
    item->txtDay =
        PopupBuilder::Label("txtDay", root, {0.0f, kHeight / 2.0f - 20.0f}, {kWidth, 32.0f}, 22.0f);
    if (engine::ui::Text* text = item->txtDay.get()) {
        text->setColor(kText);
        text->setBold(true);
    }
    engine::GameObject* holder = engine::ui::createElement(
        "rewardHolder", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, -16.0f}, {320.0f, 160.0f}));
    auto* grid = holder->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({ItemReward::kSize, ItemReward::kSize});
    grid->setSpacing({4.0f, 4.0f});
    grid->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    // The icons are laid out at full ItemReward size and then halved as a group: the 320 by 160
    // holder covers 160 by 80, which fits the 180 by 150 slot below the day label.
    holder->transform().setLocalScale({0.5f, 0.5f, 1.0f});
    item->rewardHolder = holder;
    addNoticeDot(root);
    auto* button = root->addComponent<engine::ui::Button>();
    PopupBuilder::OnClick(button, item, &DailyRewardItem::Click);
    return item;
}

void DailyRewardItem::Set(int32_t day) {
    // Show calls Set again on the same slots, so the icons of the previous day must go first or
    // they would pile up in the holder. This comes before the early return, so a hidden slot keeps
    // no old icons either.
    for (const auto& icon : listItems)
        if (ItemReward* live = icon.get()) engine::destroy(&live->gameObject());
    listItems.clear();
    totalDay = day;
    dayInWeek = DBHelper::GetDailyRewardDayInWeek(day);
    dbDailyReward = DBHelper::GetDBDailyRewardByDay(day);
    gameObject().setActive(static_cast<bool>(dbDailyReward));
    if (!dbDailyReward) return;
    // The label shows the day within the week, while claims and reached tests use the absolute
    // totalDay.
    PopupBuilder::SetText(txtDay, LanguageUtils::GetLocalizeShort("Day", LanguageCategory::DailyReward) +
                                      " " + std::to_string(dayInWeek));
    // A row without rewards counts as an empty list: the slot is still shown, only without icons.
    std::vector<ItemRewardDataConfig> rewards =
        dbDailyReward->rewards.value_or(std::vector<ItemRewardDataConfig>{});
    for (ItemReward* icon :
         OfferMgr::ShowReturnList(ItemRewardDataConfig::ConvertListRewardConfigToOfferData(rewards),
                                  rewardHolder.get(), false, nullptr))
        listItems.emplace_back(icon);
    Refresh();
}

void DailyRewardItem::Refresh() {
    // Light and dot go off before anything is tested, so the early return for a future day leaves
    // none behind from an earlier state.
    if (engine::GameObject* light = highlight.get()) light->setActive(false);
    MyUtils::ShowNoticeOnObject(&gameObject(), false, NoticeType::Notice);
    if (currentDay() < totalDay) {
        for (const auto& icon : listItems)
            if (ItemReward* live = icon.get()) live->ShowChecked(false);
        return;
    }
    // Here the day is reached. Earlier days left unclaimed pass too: on day 5, an unclaimed day 3
    // is still lit and can be tapped.
    const bool claimed = DBHelper::IsDailyRewardClaimed(totalDay);
    for (const auto& icon : listItems)
        if (ItemReward* live = icon.get()) live->ShowChecked(claimed);
    if (engine::GameObject* light = highlight.get()) light->setActive(!claimed);
    MyUtils::ShowNoticeOnObject(&gameObject(), !claimed, NoticeType::Notice);
}

void DailyRewardItem::Click() {
    if (!dbDailyReward || currentDay() < totalDay || DBHelper::IsDailyRewardClaimed(totalDay)) return;
    if (claimReward) claimReward(totalDay);
}

// ---- the popup ----

PopupDailyReward* PopupDailyReward::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

engine::GameObject* PopupDailyReward::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupDailyReward>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 1000.0f})->gameObject();
    popup->txtTitle = PopupBuilder::Label("txtTitle", body, {0.0f, 458.0f}, {480.0f, 56.0f}, 34.0f);
    popup->txtCurrentDay = PopupBuilder::Label("txtCurrentDay", body, {0.0f, 380.0f}, {560.0f, 40.0f}, 26.0f);
    popup->txtRefreshTime =
        PopupBuilder::Label("txtRefreshTime", body, {0.0f, 336.0f}, {560.0f, 36.0f}, 22.0f);
    for (const auto* text : {&popup->txtTitle, &popup->txtCurrentDay, &popup->txtRefreshTime})
        if (engine::ui::Text* live = text->get()) live->setColor(kText);
    if (engine::ui::Text* title = popup->txtTitle.get()) title->setBold(true);

    // The ten-day bar with its chests above it.
    PopupBuilder::Box("progressBg", body, {540.0f, 24.0f}, Color::fromRgba8(40, 44, 70))
        ->gameObject()
        .getComponent<engine::ui::RectTransform>()
        ->setAnchoredPosition({0.0f, 140.0f});
    engine::ui::Image* fill = PopupBuilder::Box("progressFill", body, {540.0f, 24.0f}, kLight);
    fill->gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({0.0f, 140.0f});
    // A filled image shows only the part set by setFillAmount, so Show can move the bar without
    // resizing it.
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setRaycastTarget(false);
    popup->progressFill = fill;
    popup->txtProgress = PopupBuilder::Label("txtProgress", body, {0.0f, 106.0f}, {200.0f, 30.0f}, 20.0f);
    if (engine::ui::Text* text = popup->txtProgress.get()) text->setColor(kText);
    // Centres run -216, -108, 0, 108 and 216; with chests 96 wide this leaves 12 units between
    // neighbours.
    for (int32_t i = 0; i < kChests; ++i) {
        DailyRewardChest* chest = DailyRewardChest::Create(body);
        engine::ui::ensureRect(chest->gameObject()).setAnchoredPosition({-216.0f + 108.0f * i, 230.0f});
        popup->listChests.emplace_back(chest);
    }

    // The week: four days on a first row, three on a second.
    for (int32_t i = 0; i < kDays; ++i) {
        DailyRewardItem* item = DailyRewardItem::Create(body);
        const bool firstRow = i < 4;
        // The first row sits at -222, -74, 74 and 222, the second at -148, 0 and 148, both
        // centred. At a scale of 0.78 a slot is about 140 wide, so the step of 148 keeps the slots
        // apart.
        const float x = firstRow ? -222.0f + 148.0f * i : -148.0f + 148.0f * (i - 4);
        engine::ui::ensureRect(item->gameObject()).setAnchoredPosition({x, firstRow ? -30.0f : -200.0f});
        item->gameObject().transform().setLocalScale({0.78f, 0.78f, 1.0f});
        popup->listItems.emplace_back(item);
    }

    engine::ui::Button* close = PopupBuilder::CloseButton(body, {270.0f, 460.0f}, {60.0f, 60.0f});
    PopupBuilder::OnClick(close, popup, &PopupDailyReward::ClickClose);
    root->setActive(false);
    return root;
}

void PopupDailyReward::Show() {
    SingletonPopup::Show();
    // Called for its effect, with the result ignored. It must run before the day is read, or the
    // whole popup would be laid out for the previous day.
    DBHelper::IsNewDailyReward();
    const int32_t day = currentDay();
    PopupBuilder::SetText(txtTitle, LanguageUtils::GetLocalizeString("daily_reward_title", "Daily Reward",
                                                                     LanguageCategory::DailyReward));
    PopupBuilder::SetText(txtCurrentDay,
                          LanguageUtils::GetLocalizeString("daily_reward_current_day",
                                                           "Current day: ", LanguageCategory::DailyReward) +
                              std::to_string(day));
    const int32_t progress = DBHelper::GetDailyRewardBlockProgress(day);
    // A progress of 7 fills the bar to 0.7 and reads "7/10".
    if (engine::ui::Image* fill = progressFill.get())
        fill->setFillAmount(static_cast<float>(progress) / 10.0f);
    PopupBuilder::SetText(txtProgress, std::to_string(progress) + "/10");

    const int32_t base = DBHelper::GetDailyRewardChestBase(day);
    // The slot callbacks hold a handle instead of a raw pointer, so a tap that comes after the
    // popup is gone does nothing.
    const engine::Handle<PopupDailyReward> self(this);
    for (size_t i = 0; i < listChests.size(); ++i) {
        DailyRewardChest* chest = listChests[i].get();
        if (chest == nullptr) continue;
        chest->onClick = [self](int32_t chestDay) {
            if (PopupDailyReward* live = self.get()) live->ClaimChest(chestDay);
        };
        // Goals are two days apart: a base of 10 gives the five chests days 12, 14, 16, 18 and 20.
        chest->Set(base + 2 + 2 * static_cast<int32_t>(i));
    }
    const int32_t weekStart = DBHelper::GetDailyRewardWeekStart(day);
    for (size_t i = 0; i < listItems.size(); ++i) {
        DailyRewardItem* item = listItems[i].get();
        if (item == nullptr) continue;
        item->claimReward = [self](int32_t totalDay) {
            if (PopupDailyReward* live = self.get()) live->ClaimDay(totalDay);
        };
        // Slots take consecutive absolute days: a week start of 8 gives 8 to 14.
        item->Set(weekStart + static_cast<int32_t>(i));
    }
}

void PopupDailyReward::onEnable() {
    // Each showing gets its own number, and the countdown started here carries it.
    ++showing_;
    tick(showing_);
}

void PopupDailyReward::onDisable() {
    // Makes the pending tick stale. If the popup is reopened within the second, the old tick finds
    // another number and stops, so two countdowns never run side by side.
    ++showing_;
    SingletonPopup::onDisable();
}

void PopupDailyReward::RefreshTime() {
    const double left = std::max(0.0, DBHelper::GetDailyQuestTimeRemainInSeconds());
    // Fractions are dropped, so 59.9 shows 59 and 1.5 shows 1. From 1.0 down the text shows 0, the
    // same limit at which tick turns to the new day.
    const int32_t seconds = left <= 1.0 ? 0 : static_cast<int32_t>(std::floor(left));
    PopupBuilder::SetText(txtRefreshTime, "Refresh time: " + MyUtils::FormatTimeSecondsSimple(seconds));
}

void PopupDailyReward::tick(uint32_t showing) {
    if (showing != showing_ || !gameObject().activeInHierarchy()) return;
    RefreshTime();
    const engine::Handle<PopupDailyReward> self(this);
    // The one-second loop ends here and a single longer wait replaces it. With 0.6 seconds left,
    // the delay of 2 ends about 1.4 seconds into the new day, when Show can count it.
    if (DBHelper::GetDailyQuestTimeRemainInSeconds() <= 1.0) {
        CallFuncDelay::CallFunc(
            kNewDayDelay, true,
            [self, showing] {
                PopupDailyReward* live = self.get();
                // The popup may have been closed or reopened during the wait; only the showing
                // that started it may rebuild the slots.
                if (live == nullptr || showing != live->showing_) return;
                live->Show();
                // Show does not write the time text, so the countdown is restarted here under the
                // same number.
                live->tick(showing);
            },
            aliveCheck());
        return;
    }
    CallFuncDelay::CallFunc(
        1.0f, true,
        [self, showing] {
            if (PopupDailyReward* live = self.get()) live->tick(showing);
        },
        aliveCheck());
}

void PopupDailyReward::RefreshSlots() {
    for (const auto& chest : listChests)
        if (DailyRewardChest* live = chest.get()) live->Refresh();
    for (const auto& item : listItems)
        if (DailyRewardItem* live = item.get()) live->Refresh();
}

void PopupDailyReward::ClaimChest(int32_t day) {
    // Being public, this repeats the tests of the chest's Click and adds the check for a claim
    // already under way, whether of a chest or a day.
    if (claiming_ || currentDay() < day || DBHelper::IsDailyRewardChestClaimed(day)) return;
    // Set before the coroutine is spawned, so a second tap cannot slip in between. From here on,
    // Claim must clear it on every way out.
    claiming_ = true;
    engine::spawn(Claim(engine::Handle<PopupDailyReward>(this), true, day));
}

void PopupDailyReward::ClaimDay(int32_t day) {
    if (claiming_ || currentDay() < day || DBHelper::IsDailyRewardClaimed(day)) return;
    claiming_ = true;
    engine::spawn(Claim(engine::Handle<PopupDailyReward>(this), false, day));
}

// Static and given a handle, because the popup can be destroyed while the reward display is open;
// self is looked up again before each use.
engine::Task<void> PopupDailyReward::Claim(engine::Handle<PopupDailyReward> self, bool chest, int32_t day) {
    std::shared_ptr<const BaseRewardData> granted;
    bool ok = false;
    try {
        // The reply lambdas write to locals by reference and ok is read with no wait in between,
        // so the reply has to arrive before the call returns. A lambda that is not called, or an
        // empty reply, counts as a failed claim.
        if (chest)
            APIHelper::ClaimDailyRewardChest(day, [&](bool isOk, int32_t, auto reply) {
                ok = isOk && reply;
                if (ok) granted = reply->data;
            });
        else
            APIHelper::ClaimDailyReward(day, [&](bool isOk, int32_t, auto reply) {
                ok = isOk && reply;
                if (ok) granted = reply->data;
            });
    } catch (const std::exception& e) {
        engine::log::error("Daily reward claim of day {} failed: {}", day, e.what());
        ok = false;
    }
    if (!ok) {
        // A failed claim only releases the flag. The slot stays lit, so the player can tap it
        // again.
        if (PopupDailyReward* live = self.get()) live->claiming_ = false;
        co_return;
    }
    ScreenCalls::HeaderUpdates.callIfAny();
    // The reward is already granted at this point, so a display error is only logged; the flag
    // must still be cleared and the slots redrawn below.
    try {
        // The shower lives in the coroutine's frame across the co_await, so it outlasts the
        // display task made from it.
        const RewardShower shower(granted, true);
        engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
        co_await std::move(shown);
    } catch (const std::exception& e) {
        engine::log::error("Daily reward display failed: {}", e.what());
    }
    TkGameLog::FirebaseLogEvent(chest ? "daily_reward_claim_chest" : "daily_reward_claim_daily",
                                AnalyticsParams{{"day", std::to_string(currentDay())}});
    if (PopupDailyReward* live = self.get()) {
        live->claiming_ = false;
        // Runs after the display closes and redraws all slots from the claim records, so the
        // claimed one loses its light and dot.
        live->RefreshSlots();
    }
}
