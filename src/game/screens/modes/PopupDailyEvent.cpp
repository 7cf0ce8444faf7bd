// The daily-event popup, its two mode panels and their plays.
#include "game/screens/modes/PopupDailyEvent.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/EnumNames.h"
#include "game/core/MyUtilsTime.h"
#include "game/core/NoticeType.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/BossRaidUtils.h"
#include "game/modes/DailyEventUtils.h"
#include "game/modes/GoldMineUtils.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/RuleReplies.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/modes/dungeons/DungeonEntryLayout.h"
#include "game/server/BaseResponse.h"
#include "game/server/ErrorCode.h"
#include "game/server/ErrorMgr.h"
#include "game/ui/BackButton.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds the popup in code and runs the plays of its two modes. Showing it runs the daily time
// checks, then has each visible panel redraw itself from the saved play counts. A tap on a play
// button goes through the mode's own checks, the home screen's preparation, the save of one play
// fewer, the start of the fight and the hiding of the popup, in that order. A refusal at either of
// the first two steps returns before plays or rubies are touched. The panels keep no counts of
// their own: the saved game data is the shared state, read again on each refresh and tap.
constexpr const char* kRubyPriceKey = "boss_raid_ruby_require";
constexpr int32_t kDefaultRubyPrice = 100;
constexpr const char* kRubyIcon = "Images/UI/icon_ruby";
constexpr float kPanelWidth = 560.0f;
constexpr float kPanelHeight = 330.0f;

std::string localized(const char* key, const char* fallback) {
    return LanguageUtils::GetLocalizeString(key, fallback, LanguageCategory::DailyEvent);
}

void showNoChance() {
    if (Toast* toast = Toast::getInstance())
        toast->showToast(localized("gold_mine_no_chance", "Chances used up"), 2.0f, ToastType::Info);
}

// The home screen prepares the run (its connection rule first): false, with nothing changed here, when it
// refuses or there is no home screen.
bool homePreparesRun(GameMode mode) {
    // An empty optional means that no home screen answered, while false means that it answered and
    // refused. Only the first is logged. Any mode other than BossRaid takes the gold-rush call, so
    // a third mode would need its own branch here and in startRun.
    const std::optional<bool> prepared = mode == GameMode::BossRaid
                                             ? ScreenOpens::HomeStartsBossRaid.callOr(std::nullopt)
                                             : ScreenOpens::HomeStartsGoldRush.callOr(std::nullopt);
    if (!prepared) {
        engine::log::warn("PopupDailyEvent: no home screen to start the {} run", EnumToString(mode));
        return false;
    }
    return *prepared;
}

// The prepared run starts in the home fight at the player's best level of the mode, as a daily-event run.
void startRun(GameMode mode, bool paidWithRuby) {
    // Written for free runs too, so that a flag left true by an earlier ruby run does not carry
    // over, and set before StartBattleDailyEvent so that it is in place when the fight begins.
    GameDataManager::getInstance()->m_IsDailyRubyRun = paidWithRuby;
    InGameBase* root = InGameBase::instance.get();
    if (root == nullptr) {
        engine::log::warn("PopupDailyEvent: no home fight to start the {} run in", EnumToString(mode));
        return;
    }
    const int32_t level =
        mode == GameMode::BossRaid ? DBHelper::GetBossRaidBestLevel() : DBHelper::GetGoldRushBestLevel();
    root->StartBattleDailyEvent(mode, level);
}

using engine::ui::setText;

// ---- layout ----

engine::ui::Text* label(const char* name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                        float fontSize) {
    return DungeonEntryLayout::WhiteLabel(name, parent, at, size, fontSize);
}

// The dot sits 8 units in from the button's top right corner and starts hidden. It takes no
// raycasts, so a tap on that corner still reaches the button.
engine::GameObject* noticeDot(engine::GameObject* button) {
    engine::ui::Image* dot = engine::ui::createImage(
        "icon_notice", button, ElementOptions::at({1.0f, 1.0f}, {-8.0f, -8.0f}, {26.0f, 26.0f}));
    dot->setColor(Color::fromRgba8(230, 50, 50));
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    return &dot->gameObject();
}

// A template because OnClickPlay is declared separately in each mode class and is not virtual in
// the shared base: the click has to be bound to the concrete panel type. The panel's handles are
// filled here, so code that hangs more widgets on the play button must run after this.
template <class Panel>
Panel* buildModePanel(const char* name, engine::GameObject* body, float y, Color tint) {
    engine::ui::Image* box = PopupBuilder::Box(name, body, {kPanelWidth, kPanelHeight}, tint);
    engine::ui::ensureRect(box->gameObject()).setAnchoredPosition({0.0f, y});
    engine::GameObject* frame = &box->gameObject();
    auto* panel = frame->addComponent<Panel>();
    panel->txtName = label("txtName", frame, {-90.0f, 125.0f}, {360.0f, 50.0f}, 34.0f);
    engine::ui::Text* timeLeft = label("txtTimeLeft", frame, {150.0f, 125.0f}, {250.0f, 40.0f}, 20.0f);
    timeLeft->setColor(Color::fromRgba8(255, 230, 140));
    timeLeft->setWrap(false);
    timeLeft->setBestFit(14.0f);
    panel->txtTimeLeft = timeLeft;
    engine::ui::Text* desc = label("txtDesc", frame, {0.0f, 40.0f}, {kPanelWidth - 40.0f, 100.0f}, 24.0f);
    desc->setWrap(true);
    panel->txtDesc = desc;
    panel->txtPlayTimes = label("txtPlayTimes", frame, {-120.0f, -100.0f}, {280.0f, 40.0f}, 24.0f);
    engine::ui::Button* play =
        DungeonEntryLayout::SpriteButton("btnPlay", frame, {150.0f, -100.0f}, {200.0f, 80.0f},
                                         "Images/UI/btn_green", localized("play", "Play"), 30.0f);
    panel->btnPlay = play;
    // The button's own image is kept because showPlayButton swaps its sprite between the green and
    // gray looks.
    panel->imgPlay = play->gameObject().getComponent<engine::ui::Image>();
    noticeDot(&play->gameObject());
    PopupBuilder::OnClick(play, panel, &Panel::OnClickPlay);
    return panel;
}

}  // namespace

// ---- the shared panel ----

void DailyEventModePanel::onEnable() {
    // The repeating call first fires after a second, so without this direct refresh the line would
    // show old text for that long.
    UpdateTimeLeft();
    // The timer holds a handle rather than `this`, so a tick that comes after the panel is
    // destroyed finds null and does nothing.
    const engine::Handle<DailyEventModePanel> self(this);
    callRepeating(
        1.0, 1.0, engine::TimeKind::Real,
        [self] {
            if (DailyEventModePanel* live = self.get()) live->UpdateTimeLeft();
        },
        "time_left");
}

void DailyEventModePanel::onDisable() {
    // Uses the same "time_left" name as onEnable; if the two names differ, the timer is no longer
    // stopped when the panel is hidden.
    cancelDelayed("time_left");
}

void DailyEventModePanel::UpdateTimeLeft() {
    const double left = std::max(0.0, GameUtils::GetTimeRemainToNextDay());
    // The cast drops the fraction, so 59.9 seconds left is formatted as 59.
    setText(txtTimeLeft, "Time remain: " + MyUtils::FormatTimeSecondsSimple(static_cast<int>(left)));
}

void DailyEventModePanel::showTexts(const char* name, const char* defaultName, const char* desc,
                                    const char* defaultDesc, int32_t playsLeft) {
    // The flag belongs to the panel, so name and description are looked up once in its life, and a
    // later language change would not reach them. The plays-left line below is rebuilt on each
    // call because its number changes.
    if (first_load) {
        first_load = false;
        setText(txtName, localized(name, defaultName));
        setText(txtDesc, localized(desc, defaultDesc));
    }
    setText(txtPlayTimes,
            localized("gold_mine_count_left", "Challenge left :") + " " + std::to_string(playsLeft));
}

// Changes looks only: the button stays tappable when gray, and a tap then reaches OnClickPlay,
// which answers with the "Chances used up" toast. `canPlay` picks the sprite and `dot` the notice
// mark. The literal paths serve when the loader returns no sprite.
void DailyEventModePanel::showPlayButton(bool canPlay, bool dot) {
    if (engine::ui::Image* face = imgPlay.get())
        face->setSprite(GameUtilsLoaders::LoadButtonGreen(canPlay).value_or(canPlay ? "Images/UI/btn_green"
                                                                                    : "Images/UI/btn_gray"));
    engine::ui::Button* button = btnPlay.get();
    MyUtils::ShowNoticeOnObject(button != nullptr ? &button->gameObject() : nullptr, dot, NoticeType::Notice);
}

// ---- Gold Mine ----

void GoldMineMode::UpdateUI() {
    const auto gameData = DBHelper::GetGameData();
    // Missing game data counts as no plays left, which also keeps the notice dot off.
    const int32_t left = gameData && gameData->data ? gameData->data->gold_mine_play_time : 0;
    showTexts("gold_mine", "Gold Mine", "gold_mine_desc", "Stay mine monsters to earn plenty of Gold", left);
    showPlayButton(GoldMineUtils::CanPlayGoldMine(), left > 0);
}

void GoldMineMode::OnClickPlay() {
    if (!GoldMineUtils::CanPlayGoldMine()) {
        showNoChance();
        return;
    }
    if (!homePreparesRun(GameMode::GoldRush)) return;
    // Read only after the home screen has agreed, so the count lowered below is the current one.
    const auto gameData = DBHelper::GetGameData();
    gameData->data->gold_mine_play_time -= 1;
    DBHelper::SaveGameData(gameData, false);
    const int32_t daily = GoldMineUtils::GetDailyGoldMinePlay();
    // The count is already lowered here, so the difference is the number of this play: with 3
    // plays a day and 3 left, the save leaves 2 and `started` is 1.
    const int32_t started = daily - gameData->data->gold_mine_play_time;
    DailyEventUtils::LogTrackStartEvent(GameMode::GoldRush, "free", started, daily, started);
    startRun(GameMode::GoldRush, false);
    PopupDailyEvent::HideIfShown();
}

// ---- Boss Raid ----

void BossRaidMode::UpdateUI() {
    const auto gameData = DBHelper::GetGameData();
    const int32_t left = gameData && gameData->data ? gameData->data->boss_raid_play_time : 0;
    showTexts("boss_raid", "Boss Raid", "boss_raid_desc",
              "Defeat the raid bosses before time runs out to earn Rubies", left);
    UpdateButton(left);
}

void BossRaidMode::UpdateButton(int32_t play_count_left) {
    // Both markers are hidden first and exactly one is shown again below, so a refresh after a
    // play cannot leave the free label and the price visible together.
    if (engine::ui::Text* start = txtStart.get()) start->gameObject().setActive(false);
    if (engine::GameObject* price = btnPlayAds.get()) price->setActive(false);
    showPlayButton(BossRaidUtils::CanPlayBossRaid(), play_count_left > 0);
    // Only an untouched day is free. With 2 plays a day, 2 left shows the free label, while 1
    // left, or 0, shows the ruby price.
    if (play_count_left == BossRaidUtils::GetDailyBossRaidPlay()) {
        if (engine::ui::Text* start = txtStart.get()) start->gameObject().setActive(true);
        return;
    }
    if (engine::GameObject* price = btnPlayAds.get()) price->setActive(true);
    // OnClickPlay reads the same key with the same default, so the price shown and the price
    // charged agree. Change both together.
    const int32_t price = DBHelper::GetConfigInt(kRubyPriceKey, kDefaultRubyPrice);
    const auto gameData = DBHelper::GetGameData();
    // Without game data the price is shown in red, as if the player could not pay.
    const bool affordable = gameData != nullptr && gameData->ruby >= price;
    if (engine::ui::Text* text = txtRubyPrice.get()) {
        text->setText(std::to_string(price));
        text->setColor(affordable ? Color::white() : Color::fromRgba8(255, 0, 0));
    }
}

void BossRaidMode::OnClickPlay() {
    if (!BossRaidUtils::CanPlayBossRaid()) {
        showNoChance();
        return;
    }
    const auto gameData = DBHelper::GetGameData();
    const int32_t daily = BossRaidUtils::GetDailyBossRaidPlay();
    const int32_t left = gameData->data->boss_raid_play_time;
    // The same test as in UpdateButton, so the tap charges exactly when the price was on show, as
    // long as the count has not changed since the last refresh.
    const bool free = left == daily;
    const int32_t price = DBHelper::GetConfigInt(kRubyPriceKey, kDefaultRubyPrice);
    if (!free) {
        using DataServices::API::Response::BaseResponse;
        // The ruby check comes before homePreparesRun, so a player who cannot pay never has a run
        // prepared. A null result means enough rubies are held; otherwise the reply is shown as an
        // error, with a callback that hides this popup.
        if (std::shared_ptr<BaseResponse> refusal = rulereplies::refusedUnlessHeld<BaseResponse>(
                *gameData, rulereplies::Currency::Ruby, price, ErrorCode::RUBY_NOT_ENOUGH,
                rulereplies::ShortfallForm::PriceMinusWholeHeld)) {
            ErrorMgr::ShowError(refusal, [] { PopupDailyEvent::HideIfShown(); });
            return;
        }
    }
    if (!homePreparesRun(GameMode::BossRaid)) return;
    if (!free) {
        // Rubies are taken only now that the home screen has accepted the run, and the header is
        // then asked to update so that it can show the lower balance.
        DBHelper::DecreaseRuby(gameData, price, "play_boss_raid", nullptr);
        ScreenCalls::HeaderUpdatesIfAny.callIfAny();
    }
    // `left` still holds the count from before this play, hence the added 1: with 3 plays a day
    // and 2 left, this is play 2. The Gold Mine computes it after lowering the count and needs no
    // such step.
    const int32_t started = daily - left + 1;
    DailyEventUtils::LogTrackStartEvent(GameMode::BossRaid, free ? "free" : "ruby", started, daily, started);
    gameData->data->boss_raid_play_time = left - 1;
    DBHelper::SaveGameData(gameData, false);
    startRun(GameMode::BossRaid, !free);
    PopupDailyEvent::HideIfShown();
}

// ---- the popup ----

PopupDailyEvent* PopupDailyEvent::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupDailyEvent", &BuildTemplate);
}

void PopupDailyEvent::HideIfShown() {
    // Goes through Instance() and accepts null, rather than getInstance(), which passes a template
    // builder: there is nothing to hide when no popup exists.
    PopupDailyEvent* popup = Instance();
    if (popup != nullptr && popup->gameObject().activeSelf()) popup->Hide();
}

void PopupDailyEvent::Show() {
    // Both time checks must run before the panels refresh, or the first display on a new day would
    // show yesterday's counts.
    GoldMineUtils::CheckGoldMineTime();
    BossRaidUtils::CheckBossRaidTime();
    SingletonPopup::Show();
    BossRaidMode* raid = bossRaidMode.get();
    // Hidden first and shown again only if the unlock rule holds, so a locked Boss Raid stays out
    // of sight whatever state the panel was left in.
    if (raid != nullptr) raid->gameObject().setActive(false);
    if (GoldMineMode* mine = goldMineMode.get()) mine->UpdateUI();
    if (raid != nullptr && GameFeaturesUtils::CanUnlockFeature(GameFeature::BossRaid)) {
        raid->gameObject().setActive(true);
        raid->UpdateUI();
    }
}

engine::GameObject* PopupDailyEvent::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupDailyEvent", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupDailyEvent>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 790.0f})->gameObject();
    label("TxtTitle", body, {0.0f, 353.0f}, {440.0f, 56.0f}, 36.0f)
        ->setText(localized("daily_event", "Daily Events"));
    engine::ui::Button* close = DungeonEntryLayout::SpriteButton(
        "BtnClose", body, {258.0f, 353.0f}, {64.0f, 64.0f}, "Images/UI/btn_red", "X", 30.0f);
    close->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::OnClick(close, popup, &PopupDailyEvent::OnClickClose);

    // The panel centres are 155 + 185 = 340 units apart and each panel is 330 high, which leaves a
    // gap of 10. A change to kPanelHeight needs new offsets here.
    popup->goldMineMode =
        buildModePanel<GoldMineMode>("GoldMineMode", body, 155.0f, Color::fromRgba8(150, 110, 40, 235));
    BossRaidMode* raid =
        buildModePanel<BossRaidMode>("BossRaidMode", body, -185.0f, Color::fromRgba8(120, 40, 50, 235));
    popup->bossRaidMode = raid;
    engine::ui::Button* play = raid->btnPlay.get();
    // The free-start label and the ruby price sit on the play button, above its caption.
    engine::ui::Text* start = label("txtStart", &play->gameObject(), {0.0f, 58.0f}, {200.0f, 36.0f}, 24.0f);
    start->setText(LanguageUtils::GetLocalizeString("free", "Free", LanguageCategory::Default));
    start->setColor(Color::fromRgba8(140, 255, 140));
    raid->txtStart = start;
    // Shares the place and size of the free label above, which works because UpdateButton shows
    // only one of the two.
    engine::GameObject* price = engine::ui::createElement(
        "btnPlayAds", &play->gameObject(), ElementOptions::at({0.5f, 0.5f}, {0.0f, 58.0f}, {200.0f, 36.0f}));
    engine::ui::Image* icon = engine::ui::createImage(
        "imgRuby", price, ElementOptions::at({0.5f, 0.5f}, {-40.0f, 0.0f}, {34.0f, 34.0f}), kRubyIcon);
    icon->setPreserveAspect(true);
    icon->setRaycastTarget(false);
    raid->txtRubyPrice = label("txtRubyPrice", price, {20.0f, 0.0f}, {100.0f, 36.0f}, 26.0f);
    raid->btnPlayAds = price;
    // The finished template is left inactive, so it is not on screen until it is shown.
    root->setActive(false);
    return root;
}
