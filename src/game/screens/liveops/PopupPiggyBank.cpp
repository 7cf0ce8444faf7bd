// The piggy bank popup.
#include "game/screens/liveops/PopupPiggyBank.h"

#include <fmt/format.h>

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/widgets/ShopTexts.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/shop/Purchaser.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/ProgressSlider.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// The title, the close button and the tester tools are placed from these sizes, measured from the
// panel's centre: the title lies at 1000 / 2 - 46 = 454 and the close button at (260, 456).
// Changing them moves those parts along with the edges.
constexpr float kPiggyBankWidth = 600.0f;
constexpr float kPiggyBankHeight = 1000.0f;
constexpr float kBarWidth = 440.0f;

// The popup's labels only show text, so they take no raycasts and a click on one goes to whatever
// lies beneath. White is the default; some callers set another colour afterwards.
engine::ui::Text* piggyLabel(const char* name, engine::GameObject* parent, engine::Vec2 position,
                             engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    text->setRaycastTarget(false);
    return text;
}

engine::GameObject* rubyIcon(const char* name, engine::GameObject* parent, engine::Vec2 position,
                             float size) {
    engine::ui::Image* icon = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 0.5f}, position, {size, size}), "Images/UI/Icon/icon_ruby");
    icon->setPreserveAspect(true);
    icon->setRaycastTarget(false);
    return &icon->gameObject();
}

void runHomeCheck() {
    ScreenOpens::HomeChecksPiggyBank.callIfAny();
}

// Everything here hangs on the panel's centre and on kBarWidth: the bar runs from -220 to 220,
// with the start label under its left end, the goal label under its right end and the goal ruby 10
// beyond that.
void buildBar(PopupPiggyBank* popup, engine::GameObject* body) {
    ProgressSlider bar = ProgressSlider::Build("progressBar", body, {0.0f, -90.0f}, {kBarWidth, 40.0f},
                                               Color::fromRgba8(20, 16, 32), Color::fromRgba8(230, 80, 140));
    popup->progressBar = bar.slider;
    engine::ui::Text* start =
        piggyLabel("m_TxtStartPoint", body, {-kBarWidth / 2, -135.0f}, {120.0f, 36.0f}, 26.0f);
    popup->m_TxtStartPoint = start;
    engine::GameObject* goal = rubyIcon("m_GoalRuby", body, {kBarWidth / 2 + 10.0f, -90.0f}, 70.0f);
    popup->m_GoalRuby = goal;
    popup->m_TxtGoalPoint =
        piggyLabel("m_TxtGoalPoint", body, {kBarWidth / 2, -135.0f}, {120.0f, 36.0f}, 26.0f);
    // The rubies held now, in a bubble over the bar.
    engine::ui::Image* bubble =
        PopupBuilder::Box("m_BubbleCurrentPoint", body, {170.0f, 56.0f}, Color::fromRgba8(70, 40, 100));
    engine::ui::ensureRect(bubble->gameObject()).setAnchoredPosition({0.0f, -30.0f});
    bubble->setRaycastTarget(false);
    rubyIcon("icon", &bubble->gameObject(), {-55.0f, 0.0f}, 40.0f);
    engine::ui::Text* count =
        piggyLabel("m_TxtCurrentPoint", &bubble->gameObject(), {20.0f, 0.0f}, {110.0f, 44.0f}, 30.0f);
    count->setBold(true);
    // The counter sits on the label's own object, so showing or hiding the counter's object in
    // ShowCurrentPoint shows or hides the number with it.
    popup->m_TxtCurrentPoint = count->gameObject().addComponent<CountingLabel>();
    engine::ui::Text* complete =
        piggyLabel("m_LbComplete", &bubble->gameObject(), {}, {160.0f, 44.0f}, 28.0f);
    complete->setText(
        LanguageUtils::GetLocalizeString("piggybank_complete", "FULL!", LanguageCategory::Default));
    complete->setBold(true);
    complete->setColor(Color::fromRgba8(255, 214, 64));
    // This label shares the bubble with the number. ShowCurrentPoint shows one of the two at a
    // time, and the number comes first.
    complete->gameObject().setActive(false);
    popup->m_LbComplete = complete;
    popup->m_BubbleCurrentPoint = &bubble->gameObject();
}

// The tools stand 50 above the panel's lower edge, at y = -500 + 50 = -450. Two buttons of 180 at
// -100 and 100 leave a gap of 20 between them.
void buildPiggyBankTesterTools(PopupPiggyBank* popup, engine::GameObject* body) {
    engine::GameObject* tools = engine::ui::createElement(
        "testerTools", body,
        ElementOptions::at({0.5f, 0.5f}, {0.0f, -kPiggyBankHeight / 2 + 50.0f}, {400.0f, 50.0f}));
    const auto add = [&](const char* name, float x, const char* caption, void (PopupPiggyBank::*action)()) {
        engine::ui::Button* button = PopupBuilder::CaptionButton(name, tools, {x, 0.0f}, {180.0f, 46.0f},
                                                                 Color::fromRgba8(90, 90, 110));
        if (engine::ui::Text* text = PopupBuilder::CaptionOf(button)) {
            text->setText(caption);
            text->setFontSize(20.0f);
        }
        PopupBuilder::OnClick(button, popup, action);
    };
    add("btnTestAddPoint", -100.0f, "+1 point", &PopupPiggyBank::Test_AddPiggyBankPoint);
    add("btnTestReset", 100.0f, "Reset", &PopupPiggyBank::Test_ResetPiggyBankPoint);
    // Hidden in the template; Show turns them on or off by the tester state each time.
    tools->setActive(false);
    popup->testerTools = tools;
}

}  // namespace

engine::GameObject* PopupPiggyBank::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Noti);
    auto* popup = root->addComponent<PopupPiggyBank>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body =
        &PopupBuilder::Panel("Popup", root, {kPiggyBankWidth, kPiggyBankHeight})->gameObject();
    engine::ui::Text* title =
        piggyLabel("m_LbTitle", body, {0.0f, kPiggyBankHeight / 2 - 46.0f}, {440.0f, 56.0f}, 38.0f);
    title->setBold(true);
    popup->m_LbTitle = title;
    engine::ui::Button* close = PopupBuilder::CloseButton(
        body, {kPiggyBankWidth / 2 - 40.0f, kPiggyBankHeight / 2 - 44.0f}, {56, 56});
    PopupBuilder::OnClick(close, popup, &PopupPiggyBank::ClickClose);
    engine::ui::Image* piggy = engine::ui::createImage(
        "m_AnimPiggy", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 240.0f}, {260.0f, 260.0f}),
        "Images/UI/GameFeatureIcon/ic_feature_PiggyBank");
    piggy->setPreserveAspect(true);
    piggy->setRaycastTarget(false);
    popup->m_AnimPiggy = piggy->gameObject().addComponent<engine::SkeletonGraphic>("PiggyBank");
    engine::ui::Text* message = piggyLabel("m_LbMsg", body, {0.0f, 60.0f}, {520.0f, 110.0f}, 24.0f);
    message->setWrap(true);
    popup->m_LbMsg = message;
    buildBar(popup, body);
    engine::ui::Text* timer = piggyLabel("m_LbTimer", body, {0.0f, -200.0f}, {400.0f, 40.0f}, 28.0f);
    timer->setColor(Color::fromRgba8(255, 224, 120));
    popup->m_LbTimer = timer;
    engine::ui::Button* buy =
        PopupBuilder::CaptionButton("m_BtnBuy", body, {0.0f, -320.0f}, {280.0f, 90.0f}, Color::white());
    popup->m_BtnBuy = buy;
    // Kept apart from the button because Show swaps only its sprite. The button stays clickable
    // while the bank isn't full, so that ClickBuy can explain why nothing is bought.
    popup->m_ImgBtnBuy = buy->gameObject().getComponent<engine::ui::Image>();
    engine::ui::Text* price = PopupBuilder::CaptionOf(buy);
    price->setFontSize(34.0f);
    price->setBold(true);
    price->setColor(Color::white());
    price->setOutline(Color::fromRgba8(0, 0, 0), 2.0f);
    popup->m_TxtPrice = price;
    PopupBuilder::OnClick(buy, popup, &PopupPiggyBank::ClickBuy);
    // The helper is created for this root; null is the fallback when there is none.
    popup->shopHelper = ScreenOpens::ShopHelper.callOr(nullptr, root);
    buildPiggyBankTesterTools(popup, body);
    root->setActive(false);
    return root;
}

// Opens the popup and also refreshes it: CheckKeepTime and the tester tools call it while it is
// open, so each step has to bear being repeated. `home_click` only decides whether the opening is
// logged; `reload` makes the bar move even when the points are unchanged.
void PopupPiggyBank::Show(bool home_click, bool reload) {
    // The base show comes first because CheckKeepTime, called at the end, stops on an inactive
    // popup. The early exits below therefore have to remove the popup again.
    SingletonPopup::Show();
    homeClick = home_click;
    // Runs before the level and points are read, so that anything it changes is already in what
    // the popup shows.
    DBHelper::CheckPiggyBankPurchase();
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) {
        RemovePopup();
        return;
    }
    // Two different measures from the last show: PIGGYBANK_POINT is the progress in points, which
    // moves the bar, and PIGGYBANK_OLD_VALUE is the ruby amount, which the counter starts from.
    m_OldPiggybankPoint = GamePlayerPrefs::GetInt(PIGGYBANK_POINT, 0);
    m_OldPoint = GamePlayerPrefs::GetInt(PIGGYBANK_OLD_VALUE, 0);
    m_PiggybankPoint = gameData->data->piggy_bank_point;
    // The popup object can be shown many times, so the list is emptied before loading and nothing
    // from an earlier show stays in it.
    m_PiggyBankConfig.list_config.clear();
    m_PiggyBankConfig.LoadConfig();
    const int32_t level = gameData->data->piggy_bank_level;
    // Levels are stored from 0 and shown from 1. The shop item below follows the shown number:
    // stored level 0 reads "Lv 1" and looks up "PiggyBank1".
    PopupBuilder::SetText(m_LbTitle, fmt::format("Piggy Bank (Lv {0})", level + 1));
    // The level indexes list_config below, so one outside the list closes the popup instead. An
    // empty list ends here for every level.
    if (level < 0 || level >= static_cast<int32_t>(m_PiggyBankConfig.list_config.size())) {
        RemovePopup();
        return;
    }
    const int32_t goalPoints = m_PiggyBankConfig.list_config[static_cast<size_t>(level)].point_require;
    // The labels at the ends of the bar are ruby rewards, of this level and of the next, while the
    // bar's fill is points against point_require. The two scales are separate, so the fill can't
    // be worked out from the labels.
    m_Startpoint = DBHelper::GetPiggyBankReward(level);
    m_GoalPoint = DBHelper::GetPiggyBankReward(level + 1);
    // A goal of 0 or less is a bank already full.
    const bool full = goalPoints <= 0 || m_PiggybankPoint >= goalPoints;
    if (engine::ui::Image* button = m_ImgBtnBuy.get())
        button->setSprite(full ? m_SpriteBtnActive : m_SpriteBtnInactive);
    if (engine::SkeletonGraphic* piggy = m_AnimPiggy.get()) {
        // Show may run again on a popup that is already playing; the old track is cleared so that
        // only the animation for the present state loops.
        piggy->state().clearTracks();
        piggy->state().setAnimation(0, full ? "fill_full" : "idle", true);
    }
    if (engine::GameObject* goal = m_GoalRuby.get()) {
        const float scale = full ? 1.1f : 1.0f;
        goal->transform().setLocalScale({scale, scale, 1.0f});
    }
    // The counter starts at the rubies shown last time; TweenProgressbar then counts up to the
    // present amount.
    if (CountingLabel* counter = m_TxtCurrentPoint.get()) counter->SetValue(m_OldPoint);
    PopupBuilder::SetText(
        m_LbMsg,
        full ? LanguageUtils::GetLocalizeString("piggybank_full_desc",
                                                "Your piggy bank is full! It is not possible to store more "
                                                "rubies. Smash and open it quickly!",
                                                LanguageCategory::Default)
             : LanguageUtils::GetLocalizeString("piggybank_desc",
                                                "Challenge stages to store even more rubies. Smash the piggy "
                                                "when it's full to claim your hard-earned rewards!",
                                                LanguageCategory::Default));
    if (engine::ui::Text* timer = m_LbTimer.get()) timer->gameObject().setActive(full);
    // Kept for the calls that come later: ClickBuy and the ticks of CheckKeepTime go by the state
    // this show found.
    IS_FULL = full;
    m_CurrentPoint = DBHelper::GetCurrentPiggyBankReward();
    _shopItem = DBHelper::GetShopByNameCode("PiggyBank" + std::to_string(level + 1));
    // The text used without a shop item, and also with an item when there is no store instance. A
    // store that answers with an empty price is covered below by the item's own price and unit, so
    // a price of 5 with the unit "USD" gives the number, a space and "USD".
    std::string price = "2.99$";
    if (_shopItem) {
        const ShopItemData data = _shopItem->data.value_or(ShopItemData{});
        if (Purchaser* store = Purchaser::getInstance())
            price = store->GetProductPrice(data.iap_id.value_or(""));
        if (price.empty()) price = ShopTexts::Number(data.price) + " " + data.price_unit.value_or("");
    }
    PopupBuilder::SetText(m_TxtPrice, price);
    // Has to come after the points and the current reward are set, because bankParams reads those
    // members.
    if (home_click) TkGameLog::FirebaseLogEvent("piggy_click_home", bankParams());
    PopupBuilder::SetText(m_TxtStartPoint, std::to_string(m_Startpoint));
    PopupBuilder::SetText(m_TxtGoalPoint, std::to_string(m_GoalPoint));
    TweenProgressbar(goalPoints, reload);
    // Saved for the next show, whose bar starts from here. Opening the popup again with the same
    // points therefore plays no bar movement.
    GamePlayerPrefs::SetInt(PIGGYBANK_POINT, m_PiggybankPoint);
    if (engine::GameObject* tools = testerTools.get()) tools->setActive(GameUtils::IsTester());
    // A check from an earlier show may still be waiting. It is dropped so that at most one
    // countdown runs, and a bank that is no longer full has none.
    cancelDelayed(kKeepTimeCall);
    if (full) CheckKeepTime();
}

// Counts down how long a full bank is kept, one tick per real second. When the time is over the
// bank moves up a level and the popup is rebuilt for it.
void PopupPiggyBank::CheckKeepTime() {
    // Returning without a new call ends the countdown; the next Show starts it again if the bank
    // is full.
    if (!IS_FULL || !gameObject().activeInHierarchy()) return;
    // With a limit of 3600 seconds and 3000 passed since the bank filled, 600 remain. A rest of 0
    // already counts as over.
    const int64_t remaining = DBHelper::GetPiggyBankMaxTimeKeepFull() - DBHelper::GetPiggyBankFullDuration();
    if (remaining < 1) {
        // The last level cannot move on: its bank stays full and buyable, the timer at 0.
        if (DBHelper::IsLastPiggyBankLevel()) {
            PopupBuilder::SetText(m_LbTimer, MyUtils::FormatTimeSeconds(0));
            return;
        }
        DBHelper::UpgradePiggyBank();
        // Show reads the new level and starts its own countdown if that bank is full as well, so
        // this tick must return without scheduling another. `reload` is true because the bar has
        // to be redrawn for the new goal even if the points are equal.
        Show(false, true);
        return;
    }
    PopupBuilder::SetText(m_LbTimer, MyUtils::FormatTimeSeconds(static_cast<int>(remaining)));
    // Scheduled under a key, which is how Show finds and cancels the waiting tick.
    callDelayed(
        1.0, engine::TimeKind::Real, [this] { CheckKeepTime(); }, kKeepTimeCall);
}

AnalyticsParams PopupPiggyBank::bankParams() const {
    const auto gameData = DBHelper::GetGameData();
    // Without game data the event carries level 0. The level is the stored one, so it is one less
    // than the number in the title.
    const int32_t level = gameData && gameData->data ? gameData->data->piggy_bank_level : 0;
    return AnalyticsParams{{"level", std::to_string(level)},
                           {"progress", std::to_string(m_CurrentPoint)},
                           {"min", std::to_string(m_Startpoint)},
                           {"max", std::to_string(m_GoalPoint)}};
}

// Moves the bar from the last shown points to the present ones and the counter from the old rubies
// to the new, both within one second. Show has to set all four values beforehand.
void PopupPiggyBank::TweenProgressbar(int32_t max_point, bool reload) {
    engine::ui::Slider* slider = progressBar.get();
    const auto share = [max_point](int32_t points) {
        // A goal of 0 or less would divide by zero. The bar is drawn full instead, matching the
        // rule by which Show treats such a bank as full. Otherwise 6 points of 10 give 0.6.
        if (max_point <= 0) return 1.0f;
        return static_cast<float>(points) / static_cast<float>(max_point);
    };
    if (slider != nullptr) slider->setValue(share(m_OldPiggybankPoint));
    // Show can be called while an earlier movement is still running; that tween is stopped so it
    // can't keep pulling the bar toward its old target.
    progressBarTween.kill();
    // Comes after the slider got its starting value, because ShowCurrentPoint chooses between
    // number and full label from that value.
    ShowCurrentPoint(true);
    if (CountingLabel* counter = m_TxtCurrentPoint.get()) counter->CountTo(m_CurrentPoint, 1.0f);
    // With equal points the bar stays at the value set above, and neither the tween nor the
    // delayed save is started.
    if (!reload && m_PiggybankPoint == m_OldPiggybankPoint) return;
    ShowCurrentPoint(true);
    if (slider != nullptr) progressBarTween = engine::ui::DOValue(*slider, share(m_PiggybankPoint), 1.0f);
    // The delayed call saves the amount this show counted to, even if m_CurrentPoint changes
    // within the second.
    const int32_t shown = m_CurrentPoint;
    // Timed to the length of the tween: the bubble is chosen again once the bar has moved, so a
    // bank that filled up changes from number to label at the end. The ruby amount is saved only
    // now, so a popup removed before that counts from the old amount next time.
    callDelayed(1.0, engine::TimeKind::Real, [this, shown] {
        ShowCurrentPoint(true);
        GamePlayerPrefs::SetInt(PIGGYBANK_OLD_VALUE, shown);
    });
}

// Chooses what the bubble shows from where the slider stands at this moment, not from IS_FULL.
// That is why TweenProgressbar calls it both before and after the movement.
void PopupPiggyBank::ShowCurrentPoint(bool is_show) {
    engine::GameObject* bubble = m_BubbleCurrentPoint.get();
    if (bubble == nullptr) return;
    bubble->setActive(is_show);
    if (!is_show) return;
    CountingLabel* counter = m_TxtCurrentPoint.get();
    engine::ui::Text* complete = m_LbComplete.get();
    // Goes back to the number first, since an earlier call may have left the full label on. A
    // missing slider then also leaves the number.
    if (counter != nullptr) counter->gameObject().setActive(true);
    if (complete != nullptr) complete->gameObject().setActive(false);
    const engine::ui::Slider* slider = progressBar.get();
    // From 95 percent of the bar the label takes the number's place: a slider at 0.8 keeps the
    // number, one at 1.0 shows the label.
    if (slider != nullptr && slider->value() >= 0.95f) {
        if (counter != nullptr) counter->gameObject().setActive(false);
        if (complete != nullptr) complete->gameObject().setActive(true);
    }
}

void PopupPiggyBank::ClickBuy() {
    // A bank that isn't full can't be bought. The click gets a short notice and the popup stays
    // open.
    if (!IS_FULL) {
        if (Toast* toast = Toast::getInstance())
            toast->showToast(LanguageUtils::GetLocalizeString("piggy_bank_msg_click_not_full",
                                                              "Piggy Bank must be full to purchase.",
                                                              LanguageCategory::Default),
                             2, ToastType::Info);
        return;
    }
    TkGameLog::FirebaseLogEvent("piggy_click_buy", bankParams());
    // Held in a local so the item lives on through the removal below; after RemovePopup the code
    // uses only this copy and no member.
    const std::shared_ptr<DBShopItem> item = _shopItem;
    // The flow outlives the popup: it keeps only a handle of the helper.
    if (item) ScreenOpens::ShopHelperBuys.callIfAny(shopHelper, *item);
    RemovePopup();
    if (item) runHomeCheck();
}

void PopupPiggyBank::ClickClose() {
    // The popup is removed before the home screen's check, so that check runs with this popup
    // already closed.
    RemovePopup();
    runHomeCheck();
}

void PopupPiggyBank::Test_AddPiggyBankPoint() {
    if (!GameUtils::IsTester()) return;
    DBHelper::AddPiggybankPoint();
    // Shown again to draw the new points. The first argument is false so that no home click is
    // logged, and the bar moves by itself because the points differ from the saved ones.
    Show(false, false);
}

void PopupPiggyBank::Test_ResetPiggyBankPoint() {
    if (!GameUtils::IsTester()) return;
    // The level and points are read afresh by the Show that follows, so the reset must come before
    // it.
    DBHelper::ResetPiggyBank();
    Show(false, false);
}
