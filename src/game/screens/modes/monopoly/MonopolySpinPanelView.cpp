// The dice board's presentation: its layout, the refresh of labels and button, the die and the hero's walk
// played step by step from the stack, the reward displays and the skip.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constants.h"
#include "game/core/GameEvent.h"
#include "game/core/NoticeType.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroRoster.h"
#include "game/player/GameUtils.h"
#include "game/screens/modes/minievents/MiniEventRewardProgressBar.h"
#include "game/screens/modes/minievents/MiniEventWidgets.h"
#include "game/screens/modes/monopoly/MonopolySlot.h"
#include "game/screens/modes/monopoly/MonopolySpinPanel.h"
#include "game/screens/modes/monopoly/MonopolyTexts.h"
#include "game/ui/ChestAnimation.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"
#include "game/ui/Toast.h"

namespace {

using engine::ui::ElementOptions;
using Direction = MonopolySpinPanel::SpinMoveDirection;

constexpr int32_t kSlots = MonopolySpinPanel::MONOPOLY_SLOT_COUNT;
// One slot's square. Six cells a side give a board of 576 points, and slot centres lie up to 240
// points (2.5 cells) from the board's centre on either axis.
constexpr float kCell = 96.0f;
constexpr float kBoardSide = kCell * 6.0f;
// A walking step counts as arrived within this many points of the slot's centre; moveTowards then
// puts the hero exactly on it, so the rest does not add up over a walk.
constexpr float kArrivalDistance = 0.1f;
// The interface figure is 300 x 400 points standing on its bottom edge: at this scale it stands on the slot.
constexpr float kFigureScale = 0.25f;
constexpr engine::Vec3 kFigureOffset{0.0f, 30.0f, 0.0f};
// The die's pictures are 128 pixels at 100 a skeleton unit.
constexpr float kDiceSize = 112.0f;
constexpr const char* kTokenIcon = "Images/UI/Monopoly/icon_token";
constexpr const char* kAdIcon = "Images/UI/Icon/advertise";
constexpr const char* kSkipCallName = "monopoly_skip";

// Brings any slot number into 0 to 19. The remainder of a negative number is negative in C++,
// hence the second addition: -1 gives -1, then 19, and stays 19, while 20 gives 0.
int32_t wrappedSlot(int32_t slot) {
    return ((slot % kSlots) + kSlots) % kSlots;
}

// The stored token record of this event, or null when any part of the game data is absent; callers
// read null as no tokens. The pointer is borrowed from the game data, so fetch it anew for each
// refresh and do not keep it across a suspension.
const MiniEventData* tokenState() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->mini_event_data) return nullptr;
    const auto* entry = gameData->data->mini_event_data->get(MiniEventNameCode(MiniEventType::Monopoly));
    return entry != nullptr ? entry->get() : nullptr;
}

// The slot the saved data says the hero is on, 0 without data. It is already the end of the roll
// while the steps still play, whereas _currentSlot is the slot the figure has reached on screen;
// SkipMovement uses this one to bring the two together.
int32_t storedSlot() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->mini_event_monopoly_data) return 0;
    return wrappedSlot(gameData->data->mini_event_monopoly_data->current_slot);
}

using engine::ui::setShown;

engine::ui::Text* boardLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(engine::Color::white());
    text->setOutline(engine::Color::fromRgba8(20, 20, 30), 2.0f);
    // The labels over the roll button must not take the press meant for it.
    text->setRaycastTarget(false);
    return text;
}

engine::GameObject* icon(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                         float size, const std::string& sprite) {
    engine::ui::Image* image = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 0.5f}, position, {size, size}), sprite);
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return &image->gameObject();
}

// A coroutine of its own so that the shower lives in its frame until the display has closed. Both
// ShowRewards overloads await it before they touch the pending list.
engine::Task<void> showGrant(std::shared_ptr<BaseRewardData> grant) {
    const RewardShower shower(std::move(grant), true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
}

}  // namespace

// Columns and rows run from 0 to 5 and are centred by taking off 2.5. Slot 0 is (-240, -240), slot
// 5 (240, -240), slot 10 (240, 240) and slot 15 (-240, 240). The number is wrapped first, so 20
// gives the place of slot 0.
engine::Vec2 MonopolySpinPanel::SlotPosition(int32_t slotNumber) {
    // Slot 0 at the bottom left; the ring runs right along the bottom, up the right side, left along the
    // top and down the left side.
    const int32_t slot = wrappedSlot(slotNumber);
    int32_t column = 0;
    int32_t row = 0;
    if (slot <= 5) {
        column = slot;
    } else if (slot <= 9) {
        // Right side between the corners: slot 7 is row 2. Slot 10, the top right corner, belongs
        // to the next branch, where 15 - 10 gives column 5 again.
        column = 5;
        row = slot - 5;
    } else if (slot <= 15) {
        column = 15 - slot;
        row = 5;
    } else {
        // Left side, going down: slot 16 is row 4 and slot 19 is row 1, one cell above slot 0,
        // which closes the ring.
        row = 20 - slot;
    }
    return {(static_cast<float>(column) - 2.5f) * kCell, (static_cast<float>(row) - 2.5f) * kCell};
}

// Makes the whole tree in code and hands the parts to the panel's handles. Sibling order matters:
// the hero's holder is added to the board after the slots, the labels, the die and the button. No
// game data is read here; the labels get their numbers from UpdateUI.
MonopolySpinPanel* MonopolySpinPanel::Build(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement(
        "MonopolySpinPanel", parent, ElementOptions::at({0.5f, 0.5f}, {}, {kBoardSide + 40.0f, 900.0f}));
    auto* panel = root->addComponent<MonopolySpinPanel>();

    engine::GameObject* bar = MiniEventRewardProgressBar::BuildTemplate();
    bar->transform().setParent(&root->transform(), false);
    if (auto* rect = bar->getComponent<engine::ui::RectTransform>())
        rect->setAnchoredPosition({0.0f, 350.0f});
    bar->transform().setLocalScale({0.95f, 0.95f, 1.0f});
    panel->miniEventRewardProgressBar = bar->getComponent<MiniEventRewardProgressBar>();

    engine::ui::Image* frame = PopupBuilder::Box("Board", root, {kBoardSide + 16.0f, kBoardSide + 16.0f},
                                                 engine::Color::fromRgba8(44, 60, 92));
    frame->rectTransform().setAnchoredPosition({0.0f, -80.0f});
    frame->setRaycastTarget(false);
    engine::GameObject* board = &frame->gameObject();
    for (int32_t k = 0; k < kSlots; ++k) {
        engine::GameObject* made = MonopolySlot::BuildTemplate();
        made->transform().setParent(&board->transform(), false);
        made->setName("MonopolySlot_" + std::to_string(k));
        if (auto* rect = made->getComponent<engine::ui::RectTransform>())
            rect->setAnchoredPosition(SlotPosition(k));
        auto* slot = made->getComponent<MonopolySlot>();
        // The slot's number, its index in monopolySlots and its place on the ring are all k; keep
        // the three in step.
        slot->_slotNumber = k;
        panel->monopolySlots.emplace_back(slot);
    }

    // The middle of the ring: points and tokens, the die, the roll button.
    panel->txtTotalDicePoint =
        boardLabel("txtTotalDicePoint", board, {100.0f, 150.0f}, {170.0f, 44.0f}, 30.0f);
    boardLabel("txtPointsCaption", board, {100.0f, 112.0f}, {170.0f, 30.0f}, 20.0f)
        ->setText(MonopolyTexts::Points());
    icon("iconTokenCount", board, {-150.0f, 150.0f}, 44.0f, kTokenIcon);
    panel->txtTokenCount = boardLabel("txtTokenCount", board, {-90.0f, 150.0f}, {80.0f, 44.0f}, 30.0f);
    panel->txtTokenCount->setAlignment(engine::ui::Alignment::MiddleLeft);

    engine::GameObject* dice = engine::ui::createElement(
        "DiceAnim", board, ElementOptions::at({0.5f, 0.5f}, {0.0f, 30.0f}, {kDiceSize, kDiceSize}));
    auto* diceFigure = dice->addComponent<engine::SkeletonGraphic>(kDiceSkeleton);
    diceFigure->setFigureSize({kDiceSize, kDiceSize});
    // The die keeps rolling when game time is slowed or stopped.
    diceFigure->setUseUnscaledTime(true);
    diceFigure->setStartingAnimation("idle", true);
    ChestAnimation::FollowPictures(*diceFigure, "dice");
    // A picture of 128 pixels is 1.28 skeleton units wide, so a scale of 112 / 1.28 = 87.5 draws
    // it 112 points wide.
    dice->transform().setLocalScale({kDiceSize / 1.28f, kDiceSize / 1.28f, 1.0f});
    panel->diceAnim = diceFigure;

    engine::ui::Button* roll = engine::ui::createButton(
        "btnRoll", board, ElementOptions::at({0.5f, 0.5f}, {0.0f, -110.0f}, {230.0f, 96.0f}));
    panel->btnRoll = &roll->gameObject();
    if (auto* face = roll->gameObject().getComponent<engine::ui::Image>()) {
        face->setType(engine::ui::Image::Type::Sliced);
        face->setSprite(kBtnGreenSprite);
        panel->imgBtnRoll = face;
    }
    PopupBuilder::OnClick(roll, panel, &MonopolySpinPanel::OnClickRollDice);
    panel->txtSpin = boardLabel("txtSpin", &roll->gameObject(), {0.0f, 16.0f}, {210.0f, 44.0f}, 32.0f);
    panel->txtSpin->setText(MonopolyTexts::Roll());
    panel->txtSkip = boardLabel("txtSkip", &roll->gameObject(), {0.0f, 0.0f}, {210.0f, 50.0f}, 34.0f);
    panel->txtSkip->setText(MonopolyTexts::Skip());
    // Starts hidden: txtSpin and txtSkip share the button, and SetPlayAnimationState shows one of
    // them at a time.
    panel->txtSkip->gameObject().setActive(false);
    engine::GameObject* price =
        engine::ui::createElement("rollPriceHolder", &roll->gameObject(),
                                  ElementOptions::at({0.5f, 0.5f}, {0.0f, -22.0f}, {120.0f, 36.0f}));
    auto* row = price->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    panel->rollPriceHolder = price;
    engine::ui::Image* notice = engine::ui::createImage(
        MyUtils::kNoticeIconName, &roll->gameObject(),
        ElementOptions::at({1.0f, 1.0f}, {-8.0f, -8.0f}, {28.0f, 28.0f}), MyUtils::kNoticeClaimablePath);
    notice->setRaycastTarget(false);
    notice->gameObject().setActive(false);
    panel->iconToken = icon("iconToken", price, {}, 34.0f, kTokenIcon);
    panel->iconWatchAd = icon("iconWatchAd", price, {}, 34.0f, kAdIcon);

    // The hero walks over the slots: drawn above them.
    engine::GameObject* player = engine::ui::createElement(
        "playerGO", board, ElementOptions::at({0.5f, 0.5f}, SlotPosition(0), {kCell, kCell}));
    panel->playerGO = player;
    return panel;
}

// Every show begins by ending what was still playing and then lets SkipMovement bring the board to
// the stored state, so a roll cut short by closing the panel still shows its pending grants. When
// the first load fails, neither the skip, the hero nor the observer is set up.
void MonopolySpinPanel::onEnable() {
    stopAllRoutines();
    if (_firstLoad && !LoadConfig()) return;
    // The delayed call and the observer outlive this method, so they hold a handle and check it
    // instead of capturing `this`.
    const engine::Handle<MonopolySpinPanel> self(this);
    // The named call is cancelled before it is made again, so hiding and showing the panel quickly
    // leaves one skip waiting, not two.
    cancelDelayed(kSkipCallName);
    callDelayed(
        kSkipDelay, engine::TimeKind::Game,
        [self] {
            if (MonopolySpinPanel* live = self.get()) live->SkipMovement();
        },
        kSkipCallName);
    ReloadPlayer();
    // The flag pairs each registration with one removal in onDisable. Without it a second enable
    // would overwrite refillObserver_, and the first observer could no longer be removed.
    if (!observing_) {
        refillObserver_ = IngameNotificationCenter::DefaultCenter().AddObserver(
            GameConstants::GameEvent::EVENT_UPDATE_MINI_EVENT_REFILL_TOKEN, [self](const auto*) {
                if (MonopolySpinPanel* live = self.get()) live->OnRefillMiniEventToken();
            });
        observing_ = true;
    }
}

void MonopolySpinPanel::onDisable() {
    if (observing_) {
        IngameNotificationCenter::DefaultCenter().RemoveObserver(
            GameConstants::GameEvent::EVENT_UPDATE_MINI_EVENT_REFILL_TOKEN, refillObserver_);
        observing_ = false;
    }
}

void MonopolySpinPanel::start() {
    UpdateUI();
}

void MonopolySpinPanel::OnRefillMiniEventToken() {
    if (Toast* toast = Toast::getInstance())
        toast->showToast(MonopolyTexts::FreeDailyToken(), kToastSeconds, ToastType::Info);
    UpdateUI();
}

// Redraws everything from the stored data, with 0 for points or tokens that are absent. Since a
// roll is stored before its steps play, the labels show its result as soon as this runs.
void MonopolySpinPanel::UpdateUI() {
    const auto gameData = DBHelper::GetGameData();
    const int32_t points = gameData && gameData->data && gameData->data->mini_event_monopoly_data
                               ? gameData->data->mini_event_monopoly_data->total_dice_point
                               : 0;
    const MiniEventData* tokens = tokenState();
    PopupBuilder::SetText(txtTotalDicePoint, std::to_string(points));
    PopupBuilder::SetText(txtTokenCount, std::to_string(tokens != nullptr ? tokens->mini_event_token : 0));
    // Both price icons go off here; UpdateButton, called below, turns the right one on.
    setShown(iconWatchAd, false);
    setShown(iconToken, false);
    if (MiniEventRewardProgressBar* bar = miniEventRewardProgressBar.get()) bar->UpdateUI();
    for (const auto& handle : monopolySlots)
        if (MonopolySlot* slot = handle.get()) slot->UpdateUI();
    UpdateButton();
    UpdateFaceDirection();
}

// Shows how the next roll is paid. While the steps play the button means skip, so the price and
// the notice are hidden and the sprite is green even if the next roll is by ad. It reads
// isPlayingAnimation, so call it after that flag has changed.
void MonopolySpinPanel::UpdateButton() {
    const bool byAd = IsNextRollByAd();
    const MiniEventData* tokens = tokenState();
    setShown(rollPriceHolder, !isPlayingAnimation);
    setShown(txtSpin, !isPlayingAnimation);
    setShown(iconWatchAd, byAd);
    setShown(iconToken, !byAd);
    if (engine::ui::Image* button = imgBtnRoll.get())
        button->setSprite(byAd && !isPlayingAnimation ? sprBtnEmerald : sprBtnGreen);
    // One of the two icons may just have been swapped for the other, so the row is laid out at
    // once to centre the one now shown.
    if (engine::GameObject* price = rollPriceHolder.get())
        if (auto* rect = price->getComponent<engine::ui::RectTransform>())
            engine::ui::rebuildLayoutNow(*rect);
    MyUtils::ShowNoticeOnObject(btnRoll.get(),
                                tokens != nullptr && tokens->mini_event_token >= 1 && !isPlayingAnimation,
                                NoticeType::Notice);
}

// The side of the ring alone decides: 0 to 9 are the bottom and right sides, 10 to 19 the top and
// left. The walking direction plays no part, so a backward step does not turn the figure round.
// _currentSlot changes on arrival, so the turn from 9 to 10 comes when slot 10 is reached.
void MonopolySpinPanel::UpdateFaceDirection() {
    if (engine::GameObject* player = playerGO.get())
        player->transform().setLocalRotationY(_currentSlot >= 0 && _currentSlot <= 9 ? 180.0f : 0.0f);
}

// Sets the flag and swaps the two labels only. The price, sprite and notice follow in
// UpdateButton, which the callers that start or end a roll run afterwards, directly or through
// UpdateUI.
void MonopolySpinPanel::SetPlayAnimationState(bool isPlaying) {
    isPlayingAnimation = isPlaying;
    setShown(txtSpin, !isPlaying);
    setShown(txtSkip, isPlaying);
}

// Expects the roll to be decided and stored and its steps to be on the stack already.
void MonopolySpinPanel::startSteps(int32_t face) {
    UpdateUI();
    if (!gameObject().activeInHierarchy()) {
        // Closed while the ad showed: the next show's skip puts the hero there and shows the grants.
        actionStack.clear();
        return;
    }
    PlayRollAnimation(face);
    UpdateButton();
}

void MonopolySpinPanel::PlayRollAnimation(int32_t face) {
    SetPlayAnimationState(true);
    startRoutine(rollAnimation(face));
}

engine::Task<void> MonopolySpinPanel::rollAnimation(int32_t face) {
    engine::SkeletonAnimation* dice = diceAnim.get();
    if (dice != nullptr) {
        const engine::TrackEntry entry = dice->state().setAnimation(0, "roll_" + std::to_string(face), false);
        dice->advance(0.0);
        // An entry that is no longer valid counts as finished; otherwise the roll could wait for
        // good on a track that will not report its end.
        const auto over = [entry] { return !entry.valid() || entry.isComplete(); };
        co_await engine::waitUntil(over);
    }
    // The run loops through all the steps, toasts included, until the empty stack or a skip sets
    // idle again.
    if (engine::SkeletonAnimation* player = playerAnim.get()) player->state().setAnimation(0, "run", true);
    PlayNextAnimationIfPossible();
}

// The engine of the sequence: each step must call this once when it is done, or the rest never
// plays and the button stays on skip. An empty stack ends the roll: idle poses, flag off, then
// UpdateUI, in that order because the button is drawn from the flag.
void MonopolySpinPanel::PlayNextAnimationIfPossible() {
    if (actionStack.empty()) {
        if (engine::SkeletonAnimation* dice = diceAnim.get()) dice->state().setAnimation(0, "idle", true);
        if (engine::SkeletonAnimation* player = playerAnim.get())
            player->state().setAnimation(0, "idle", true);
        SetPlayAnimationState(false);
        UpdateUI();
        return;
    }
    // The step is taken off before it runs, because it may come straight back here: a toast step
    // with an empty text calls this method at once, and would otherwise find itself on top again
    // without end.
    std::function<void()> step = std::move(actionStack.back());
    actionStack.pop_back();
    if (step) step();
}

void MonopolySpinPanel::ShowToastAndWaitForSecond(const std::string& toastText, double time) {
    if (toastText.empty()) {
        PlayNextAnimationIfPossible();
        return;
    }
    startRoutine(toastRoutine(toastText, time));
}

// The text is taken by value so that the coroutine's frame owns it; a reference could dangle once
// the step that passed it is gone.
engine::Task<void> MonopolySpinPanel::toastRoutine(std::string toastText, double time) {
    if (Toast* toast = Toast::getInstance()) toast->showToast(toastText, kStepToastSeconds, ToastType::Info);
    co_await engine::delay(time, engine::TimeKind::Game);
    PlayNextAnimationIfPossible();
}

void MonopolySpinPanel::MoveToSlot(int32_t slotNumber, SpinMoveDirection direction,
                                   std::function<void()> onDone) {
    SetPlayAnimationState(true);
    startRoutine(moveRoutine(slotNumber, direction, std::move(onDone)));
}

// Walks slot by slot, one frame at a time, until _currentSlot equals the target. The direction
// picks the way round: forward from 18 to 1 passes 19 and 0. With the hero already on the target
// there is no walk, and onDone still runs after the pause.
engine::Task<void> MonopolySpinPanel::moveRoutine(int32_t slotNumber, SpinMoveDirection direction,
                                                  std::function<void()> onDone) {
    float elapsed = 0.0f;
    // Read once, so a changed moveToNextSlotDuration takes effect from the next move.
    const float duration = moveToNextSlotDuration;
    const int32_t target = wrappedSlot(slotNumber);
    while (_currentSlot != target) {
        if (direction == SpinMoveDirection::Forward)
            MoveToNextSlot(elapsed, duration);
        else
            MoveToPreviousSlot(elapsed, duration);
        UpdateFaceDirection();
        co_await engine::nextFrame();
    }
    // These pauses run on real time, like the walk's unscaled clock, so the move does not depend
    // on the game's time scale.
    co_await engine::delay(showRewardDelay, engine::TimeKind::Real);
    if (onDone) onDone();
    co_await engine::delay(showRewardDelay, engine::TimeKind::Real);
    // The roll stays "animating" until its last step has played (the flag goes off with the empty stack).
    PlayNextAnimationIfPossible();
}

void MonopolySpinPanel::MoveToNextSlot(float& timeElapsed, float duration) {
    moveTowards(wrappedSlot(_currentSlot + 1), timeElapsed, duration);
}

void MonopolySpinPanel::MoveToPreviousSlot(float& timeElapsed, float duration) {
    moveTowards(wrappedSlot(_currentSlot - 1), timeElapsed, duration);
}

// One frame of the walk. timeElapsed belongs to the caller, grows across frames and returns to 0
// on arrival, ready for the next slot.
void MonopolySpinPanel::moveTowards(int32_t neighbour, float& timeElapsed, float duration) {
    engine::GameObject* player = playerGO.get();
    auto* rect = player != nullptr ? player->getComponent<engine::ui::RectTransform>() : nullptr;
    if (rect == nullptr) {
        // Without a figure to move, the slot still advances by one each frame; if it did not,
        // moveRoutine's loop would never end.
        _currentSlot = neighbour;
        return;
    }
    const engine::Vec2 to = SlotPosition(neighbour);
    const engine::Vec2 from = rect->anchoredPosition();
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    if (std::sqrt(dx * dx + dy * dy) <= kArrivalDistance) {
        timeElapsed = 0.0f;
        _currentSlot = neighbour;
        rect->setAnchoredPosition(to);
        return;
    }
    // The share is taken of the distance still left, not of the whole step, since `from` is read
    // anew each frame. The hero starts slowly and speeds up: at 0.15 of 0.3 seconds it covers half
    // of what remains. Once the share is 1 it lands on the slot, and the next frame records the
    // arrival. A duration of 0 or less jumps at once.
    const float share = duration > 0.0f ? std::clamp(timeElapsed / duration, 0.0f, 1.0f) : 1.0f;
    rect->setAnchoredPosition({from.x + dx * share, from.y + dy * share});
    timeElapsed += engine::Time::unscaledDeltaTime();
}

// Moves the figure only; the caller sets _currentSlot.
void MonopolySpinPanel::PlaceHero(int32_t slotNumber) {
    if (engine::GameObject* player = playerGO.get())
        if (auto* rect = player->getComponent<engine::ui::RectTransform>())
            rect->setAnchoredPosition(SlotPosition(slotNumber));
}

void MonopolySpinPanel::ShowRewards(const std::shared_ptr<BaseRewardData>& data) {
    if (!data) return;
    const engine::Handle<MonopolySpinPanel> self(this);
    // The lambda captures nothing and takes what it needs as parameters. Those are kept in the
    // coroutine's frame, while captures would be gone with the lambda when this method returns.
    auto shown = [](engine::Handle<MonopolySpinPanel> board,
                    std::shared_ptr<BaseRewardData> grant) -> engine::Task<void> {
        engine::Task<void> display = showGrant(grant);
        co_await std::move(display);
        // The board may have been destroyed while the display was open, hence the handle. Grants
        // are compared by pointer, so another grant with the same contents stays pending.
        if (MonopolySpinPanel* live = board.get()) std::erase(live->_listSlotRewardData, grant);
    };
    engine::Task<void> task = shown(self, data);
    // Spawned rather than started as a routine of the panel, so that stopAllRoutines in a skip or
    // a new show does not cut off an open display.
    engine::spawn(std::move(task));
}

// The list is a copy: SkipMovement passes _listSlotRewardData itself, which is erased from below,
// and grants that join it while the display is open must stay pending.
void MonopolySpinPanel::ShowRewards(std::vector<std::shared_ptr<BaseRewardData>> listData) {
    if (listData.empty()) return;
    auto combined = std::make_shared<BaseRewardData>();
    for (const auto& grant : listData)
        combined->AddReward(grant);
    const engine::Handle<MonopolySpinPanel> self(this);
    auto shown = [](engine::Handle<MonopolySpinPanel> board, std::shared_ptr<BaseRewardData> all,
                    std::vector<std::shared_ptr<BaseRewardData>> parts) -> engine::Task<void> {
        engine::Task<void> display = showGrant(std::move(all));
        co_await std::move(display);
        if (MonopolySpinPanel* live = board.get())
            for (const auto& grant : parts)
                std::erase(live->_listSlotRewardData, grant);
    };
    engine::Task<void> task = shown(self, std::move(combined), std::move(listData));
    engine::spawn(std::move(task));
}

// Safe to run with nothing playing, as onEnable does: the hero goes to the stored slot and an
// empty pending list shows nothing. Dropping the steps loses no reward, because the landing and
// the grants were stored before they began.
void MonopolySpinPanel::SkipMovement() {
    // First of all, so that no suspended walk or toast can wake later and move the hero or call
    // for the next step.
    stopAllRoutines();
    SetPlayAnimationState(false);
    actionStack.clear();
    _currentSlot = storedSlot();
    PlaceHero(_currentSlot);
    if (engine::SkeletonAnimation* dice = diceAnim.get()) dice->state().setAnimation(0, "idle", true);
    if (engine::SkeletonAnimation* player = playerAnim.get()) player->state().setAnimation(0, "idle", true);
    ShowRewards(_listSlotRewardData);
    UpdateButton();
    UpdateFaceDirection();
}

void MonopolySpinPanel::ReloadPlayer() {
    const std::shared_ptr<HeroModel> hero = DBHelper::GetCurrentHero();
    if (!hero) return;
    // The live playerAnim is part of the test: if the figure has been destroyed, it is built again
    // even for the same hero.
    if (_currentHeroModel && _currentHeroModel->m_NameCode == hero->m_NameCode && playerAnim) return;
    const PrefabTemplate figure = GameUtils::LoadUIAnimHero(hero->m_NameCode);
    engine::GameObject* holder = playerGO.get();
    if (!figure || holder == nullptr) {
        if (Constants::SHOW_LOG) SimpleLog::Log("Unable to load hero skeleton data asset!");
        return;
    }
    // The children are gathered before any is destroyed, since destroying one changes the list
    // being walked.
    std::vector<engine::GameObject*> children;
    for (engine::Transform* child : holder->transform().children())
        children.push_back(&child->gameObject());
    for (engine::GameObject* child : children)
        engine::destroyImmediate(child);
    engine::GameObject* made = figure->instantiate(&holder->transform());
    if (made == nullptr) return;
    made->transform().setLocalScale({kFigureScale, kFigureScale, 1.0f});
    made->transform().setLocalPosition(kFigureOffset);
    engine::SkeletonAnimation* skeleton = made->getComponentInChildren<engine::SkeletonAnimation>();
    playerAnim = skeleton;
    if (skeleton != nullptr) {
        skeleton->initialize(false);
        // A figure swapped in during a roll joins it running; the end of the steps or a skip sets
        // it to idle.
        skeleton->state().setAnimation(0, isPlayingAnimation ? "run" : "idle", true);
    }
    // Recorded only once the new figure exists, so after a failed load the next call tries again.
    _currentHeroModel = hero;
}
