// The favour rows and the VIP strip.
#include "game/screens/ads/FavourItem.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/tasks/Scheduler.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/FavourManager.h"
#include "game/ads/FavourUtils.h"
#include "game/database/DBHelperFavour.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/ads/PopupVipAds.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ProgressSlider.h"

using engine::Color;
using engine::ui::ElementOptions;

namespace {

// Looks the record up again on every call, so each refresh sees the current data. The result is
// null without game data, and callers have to check it.
std::shared_ptr<FavourData> recordOf(FavourType type) {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? gameData->data->GetFavourData(type) : nullptr;
}

using engine::ui::setText;

using engine::ui::setShown;

engine::ui::Text* label(const char* name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                        float font, engine::ui::Alignment alignment = engine::ui::Alignment::MiddleLeft) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, at, size, font);
    text->setAlignment(alignment);
    text->setColor(Color::fromRgba8(236, 238, 246));
    return text;
}

}  // namespace

// Builds the row with its texts still unfilled; SetupUI has to run before it shows a name or any
// progress. The free claim, the ad claim and the countdown take up the same place on the right,
// and UpdateButton decides what is visible there.
FavourItem* FavourItem::Build(FavourType type, engine::GameObject* parent, float y) {
    engine::ui::Image* box = PopupBuilder::Box(fmt::format("FavourItem_{}", EnumToString(type)), parent,
                                               {560.0f, 180.0f}, Color::fromRgba8(52, 58, 88));
    box->rectTransform().setAnchoredPosition({0.0f, y});
    engine::GameObject* row = &box->gameObject();
    auto* item = row->addComponent<FavourItem>();
    // Must be set before any other method runs, since each lookup of a record, level or text goes
    // by this kind.
    item->type = type;
    engine::ui::Image* icon = engine::ui::createImage(
        "Icon", row, ElementOptions::at({0.0f, 0.5f}, {20.0f, 10.0f}, {100.0f, 100.0f}),
        fmt::format("Images/Favour/icon_{}", EnumToString(type)));
    icon->setRaycastTarget(false);
    item->txtLevel = label("txtLevel", &icon->gameObject(), {0.0f, -70.0f}, {100.0f, 30.0f}, 22.0f,
                           engine::ui::Alignment::MiddleCenter);
    item->txtFavourName = label("txtFavourName", row, {-30.0f, 60.0f}, {260.0f, 36.0f}, 26.0f);
    item->txtFavourName->setBold(true);
    item->txtDescription = label("txtDescription", row, {-30.0f, 22.0f}, {260.0f, 30.0f}, 18.0f);
    item->txtPercent = label("txtPercent", row, {-30.0f, -12.0f}, {260.0f, 30.0f}, 22.0f);
    item->txtPercent->setColor(Color::fromRgba8(120, 230, 120));
    const ProgressSlider bar =
        ProgressSlider::Build("pgLevelProgressBar", row, {-30.0f, -55.0f}, {260.0f, 26.0f},
                              Color::fromRgba8(30, 34, 50), Color::fromRgba8(84, 170, 240));
    item->pgLevelProgressBar = bar.slider;
    item->txtProgress = label("txtProgress", &bar.back->gameObject(), {0.0f, 0.0f}, {260.0f, 26.0f}, 18.0f,
                              engine::ui::Alignment::MiddleCenter);

    engine::ui::Button* first = PopupBuilder::CaptionButton("btnFirstClaim", row, {190.0f, -10.0f},
                                                            {150.0f, 70.0f}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(first)->setText(
        LanguageUtils::GetLocalizeString("free", "FREE", LanguageCategory::Default));
    PopupBuilder::OnClick(first, item, &FavourItem::OnClickWatchAds);
    item->btnFirstClaim = &first->gameObject();
    engine::ui::Button* ads = PopupBuilder::CaptionButton("btnWatchAds", row, {190.0f, -10.0f},
                                                          {150.0f, 70.0f}, Color::fromRgba8(232, 164, 40));
    PopupBuilder::CaptionOf(ads)->setText(
        LanguageUtils::GetLocalizeString("claim_ads", "CLAIM (AD)", LanguageCategory::Favour));
    // Both claim buttons lead to the same handler, which passes on only the favour's kind and not
    // which button was tapped.
    PopupBuilder::OnClick(ads, item, &FavourItem::OnClickWatchAds);
    // In the free claim's place once that is used (UpdateButton shows one of them).
    ads->gameObject().setActive(false);
    item->btnWatchAds = &ads->gameObject();
    engine::GameObject* wait = engine::ui::createElement(
        "cooldown", row, ElementOptions::at({0.5f, 0.5f}, {190.0f, -10.0f}, {150.0f, 70.0f}));
    item->cooldown = wait;
    item->txtCooldown =
        label("txtCooldown", wait, {0.0f, 0.0f}, {150.0f, 70.0f}, 22.0f, engine::ui::Alignment::MiddleCenter);
    item->txtCooldown->setColor(Color::fromRgba8(250, 214, 90));
    return item;
}

// Writes the texts that do not change with progress, then leaves the rest to UpdateUI. Later
// refreshes need only UpdateUI.
void FavourItem::SetupUI() {
    const auto record = recordOf(type);
    setShown(btnFirstClaim, record && record->first_time);
    // The name is also the stem of the language keys: midas looks up "midas_name" and
    // "midas_desc", with "Favour of midas" as the fallback for the name.
    const std::string name = EnumToString(type);
    setText(txtFavourName, LanguageUtils::GetLocalizeString(name + "_name", fmt::format("Favour of {}", name),
                                                            LanguageCategory::Favour));
    setText(txtDescription, LanguageUtils::GetLocalizeString(name + "_desc", "Increase Gold Obtain Amount",
                                                             LanguageCategory::Favour));
    UpdateUI();
}

void FavourItem::UpdateUI() {
    UpdateProgressBar();
    UpdateFavourLevel();
    UpdateButton();
    UpdateTime();
}

void FavourItem::UpdateProgressBar() {
    const auto record = recordOf(type);
    engine::ui::Slider* bar = pgLevelProgressBar.get();
    if (!record || bar == nullptr) return;
    const int32_t level = record->level;
    if (level >= DBHelper::GetFavourMaxLevelByType(type)) {
        // At the top level there is no next goal to measure against. A fill still running from an
        // earlier refresh has to be stopped first, or it would overwrite the full bar.
        engine::DOKill(bar->gameObject());
        bar->setValue(1.0f);
        setText(txtProgress, "MAX");
        return;
    }
    const auto row = DBHelper::GetFavourByLevel(type, level);
    const auto previousRow = DBHelper::GetFavourByLevel(type, level - 1);
    const int32_t goal = row ? row->goal : 0;
    const int32_t previous = previousRow ? previousRow->goal : 0;
    // Goals and the ad count are running totals, so progress within a level is measured from the
    // previous level's goal. With goals of 10 and 25 and 16 ads, the span is 15 and 6 are done:
    // the bar goes to 0.4 and the text reads "6/15". A missing previous row counts as a goal of 0.
    const int32_t span = goal - previous;
    const int32_t done = record->ads_count - previous;
    // Two rows of one goal leave no span: the bar shows full rather than dividing by zero.
    const float progress = span > 0 ? static_cast<float>(done) / static_cast<float>(span) : 1.0f;
    // Refreshes can follow each other faster than the one-second fill, and two tweens on one bar
    // would fight over its value.
    engine::DOKill(bar->gameObject());
    // Zero progress on a bar that is not empty is read as a level just completed. In all other
    // cases the bar moves straight to its new value.
    if (progress != 0.0f || bar->value() == 0.0f) {
        engine::ui::DOValue(*bar, progress, 1.0f).setTarget(&bar->gameObject(), bar->aliveCheck());
    } else {
        // A level just completed: the bar runs full, then starts the next span empty.
        engine::TweenHandle run = engine::TweenManager::current().sequence();
        run.append(engine::ui::DOValue(*bar, 1.0f, 1.0f));
        run.append(engine::ui::DOValue(*bar, 0.0f, 0.5f));
        // Setting the bar's object as the target is what lets the next refresh stop this run with
        // DOKill, and the alive check keeps the tween from writing to a destroyed slider.
        run.setTarget(&bar->gameObject(), bar->aliveCheck());
    }
    // The text changes at once, while the bar is still moving towards the value.
    setText(txtProgress, fmt::format("{}/{}", done, span));
}

void FavourItem::UpdateFavourLevel() {
    const auto record = recordOf(type);
    // A favour without a record is shown at level 1.
    const int32_t level = record ? record->level : 1;
    setText(txtLevel, std::to_string(level));
    const auto [stat, value] = DBHelper::GetEffectByTypeAndLevel(type, level);
    // The effect is stored as a fraction: 0.25 reads "25%" and 0.125 reads "12.5%", because the g
    // format drops trailing zeros.
    setText(txtPercent, fmt::format("{:g}%", value * 100.0));
}

// The ad claim needs two things: the favour is ready and the free claim has been used. The
// countdown depends on readiness alone. Without a record the free claim stays hidden.
void FavourItem::UpdateButton() {
    const auto record = recordOf(type);
    const bool first = record && record->first_time;
    const bool ready = DBHelper::IsReadyClaimFavour(type);
    setShown(btnFirstClaim, first);
    setShown(btnWatchAds, ready && !first);
    setShown(cooldown, !ready);
}

std::string FavourItem::TimeLeftText(double seconds) {
    // Both units round down: 125 seconds reads "2 minutes" and 59.9 seconds reads "59 seconds".
    if (seconds >= 60.0) return fmt::format("{} minutes", static_cast<int64_t>(std::floor(seconds / 60.0)));
    return fmt::format("{} seconds", static_cast<int64_t>(std::floor(seconds)));
}

// Redraws the countdown and schedules itself again one real second later. The chain ends once the
// row is hidden, the favour is ready or the record is missing, and it does not restart by itself:
// a row that becomes visible again needs another UpdateUI.
void FavourItem::UpdateTime() {
    if (!gameObject().activeInHierarchy() || DBHelper::IsReadyClaimFavour(type)) return;
    const auto record = recordOf(type);
    if (!record) return;
    setText(txtCooldown, TimeLeftText(record->timeRemain.TotalSeconds()));
    // One countdown per row: a refresh while it runs only redraws.
    if (ticking_) return;
    ticking_ = true;
    callDelayed(1.0, engine::TimeKind::Real, [this] {
        // Cleared before the call, because UpdateTime would otherwise see a countdown still
        // running and return without scheduling the next second.
        ticking_ = false;
        UpdateTime();
    });
}

void FavourItem::OnClickWatchAds() {
    const engine::Handle<FavourItem> self(this);
    const FavourType claimed = type;
    // The lambda captures nothing and gets the handle and the kind as parameters. Parameters are
    // copied into the coroutine's frame, while captures would vanish with the temporary lambda as
    // soon as this statement ends, long before the claim finishes.
    engine::spawn([](engine::Handle<FavourItem> row, FavourType favour) -> engine::Task<void> {
        co_await FavourManager::ClaimFavour(favour);
        // The row may have been destroyed during the wait. The claim has run its course either
        // way, and only the redraw is skipped.
        if (FavourItem* live = row.get()) live->UpdateUI();
    }(self, claimed));
}

void FavourVipItem::UpdateUI() {
    const auto gameData = DBHelper::GetGameData();
    const int32_t watched = gameData && gameData->data ? gameData->data->ad_watched : 0;
    const auto row = DBHelper::GetVipFavourByAdsCount(watched);
    const FavourStatEffect effect = row && row->value ? *row->value : FavourStatEffect{};
    setText(txtVipLevel, fmt::format("VIP {}", row ? row->level : 0));
    setText(txtAtkPercent, fmt::format("+{:g}%", effect.ATK * 100.0));
    setText(txtHpPercent, fmt::format("+{:g}%", effect.HP * 100.0));
}

void FavourVipItem::OnClickOpenPopupVipAds() {
    // With no popup to be had, the tap does nothing.
    if (PopupVipAds* popup = PopupVipAds::getInstance()) popup->Show();
}
