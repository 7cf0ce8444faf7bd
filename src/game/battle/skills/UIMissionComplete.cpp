// The mission-complete screen: its template, the two showings, the appear figure and the result sequence
// in real time, the skip, the reward list, collecting, the double-gold ad and the way home.
#include "game/battle/skills/UIMissionComplete.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/PopupPerkKinds.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsTime.h"
#include "game/core/SceneNames.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/RoomModel.h"
#include "game/resources/LanguageUtils.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/shop/OfferMgr.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupTooltip.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Runs the result screen from the end of a run to the return home. Show or ShowBossRaid resets the
// screen through BeginShow, fills the labels and starts the appear figure; when that ends,
// PlayResultTween grows the parts one by one, or a tap jumps to the same end state through
// ShowAll. Both paths finish in ShowReward and ShowBtnReceive. Delayed answers carry the value of
// m_ShowId they started with, so one that belongs to an earlier showing is dropped. Collecting
// closes the popup and GoHome clears the run.
constexpr int32_t kRewardColumns = 4;

std::string ingame(const char* key) {
    return LanguageUtils::GetLocalizeShort(key, LanguageCategory::Ingame);
}

// Works byte by byte. The unsigned char parameter is required, as std::toupper is undefined for
// negative values, which bytes above 127 can be where char is signed. In the C locale only a to z
// change, so multi-byte letters stay as they are.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string goldText(double value) {
    return AbbrevationUtils::AbbreviateNumber(value, 0, 4, 3);
}

void forcePerkPopupsHidden() {
    PopupPerkStart::ForceHide();
    PopupPerkLevelUp::ForceHide();
    PopupPerkInstant::ForceHide();
}

// Gives null for a text that is gone, so the part lists below can be built without checking each
// label first.
engine::GameObject* objectOf(const engine::Handle<engine::ui::Text>& text) {
    engine::ui::Text* live = text.get();
    return live != nullptr ? &live->gameObject() : nullptr;
}

using engine::ui::setShown;

void setScale(engine::GameObject* object, float scale) {
    if (object != nullptr) object->transform().setLocalScale({scale, scale, 1.0f});
}

engine::ui::Text* missionLabel(const char* name, engine::GameObject* parent, const char* text,
                               engine::Vec2 position, engine::Vec2 size, float fontSize) {
    engine::ui::Text* shown =
        engine::ui::createText(name, parent, text, ElementOptions::at({0.5f, 0.5f}, position, size));
    shown->setFontSize(fontSize);
    shown->setAlignment(engine::ui::Alignment::MiddleCenter);
    shown->setOutline(Color::black(), 2.0f);
    shown->setRaycastTarget(false);
    return shown;
}

engine::SkeletonGraphic* resultFigure(const char* name, const char* skeleton, const char* caption,
                                      Color colour, engine::GameObject* parent) {
    engine::GameObject* panel = engine::ui::createElement(
        name, parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, 400.0f}, {420.0f, 220.0f}));
    auto* figure = panel->addComponent<engine::SkeletonGraphic>(skeleton);
    figure->setFigureSize({420.0f, 220.0f});
    // The figure moves in unscaled time, so it still plays when the game's time scale is zero.
    figure->setUseUnscaledTime(true);
    engine::ui::Text* title = missionLabel("Caption", panel, caption, {0.0f, -70.0f}, {420.0f, 90.0f}, 64.0f);
    title->setColor(colour);
    panel->setActive(false);
    return figure;
}

// An icon and a number.
engine::GameObject* figureCount(const char* name, engine::GameObject* parent, float x, const char* icon,
                                const char* textName, engine::Handle<engine::ui::Text>& text) {
    engine::GameObject* box =
        engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, {x, 0.0f}, {220.0f, 60.0f}));
    engine::ui::createImage("Icon", box, ElementOptions::at({0.0f, 0.5f}, {30.0f, 0.0f}, {48.0f, 48.0f}),
                            icon);
    engine::ui::Text* count = engine::ui::createText(
        textName, box, "0", ElementOptions::at({0.0f, 0.5f}, {140.0f, 0.0f}, {150.0f, 60.0f}));
    count->setFontSize(34.0f);
    count->setAlignment(engine::ui::Alignment::MiddleLeft);
    // Hands the number's label back through the reference parameter; the returned box is what gets
    // shown and hidden.
    text = count;
    box->setActive(false);
    return box;
}

}  // namespace

UIMissionComplete* UIMissionComplete::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "UIMissionComplete", &BuildTemplate);
}

// No back-key binding: the result screen has no close; collecting (plain or doubled) is the player's
// choice.
engine::GameObject* UIMissionComplete::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("UIMissionComplete", PopupOrder::Transparent);
    auto* screen = root->addComponent<UIMissionComplete>();
    engine::ui::Image* background = PopupBuilder::Dimmer(root);
    background->setColor({0.05f, 0.06f, 0.12f, 0.94f});
    // The whole background is a button, so a tap on it can skip the sequence. Labels and the
    // reward block turn their raycast target off so they do not swallow that tap.
    auto* tap = background->gameObject().addComponent<engine::ui::Button>();
    PopupBuilder::OnClick(tap, screen, &UIMissionComplete::OnClickContinue);

    screen->m_WinPanel =
        resultFigure("m_WinPanel", kWinSkeleton, "VICTORY", Color::fromRgba8(255, 214, 72), root);
    screen->m_LosePanel =
        resultFigure("m_LosePanel", kLoseSkeleton, "DEFEAT", Color::fromRgba8(210, 90, 80), root);

    screen->txtChapter = missionLabel("txtChapter", root, "CHAPTER", {0.0f, 250.0f}, {600.0f, 50.0f}, 34.0f);
    screen->txtResult = missionLabel("txtResult", root, "", {0.0f, 185.0f}, {600.0f, 64.0f}, 48.0f);
    engine::GameObject* best = engine::ui::createElement(
        "m_BestTime", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 120.0f}, {600.0f, 50.0f}));
    screen->txtBestTime = missionLabel("txtBestTime", best, "", {0.0f, 0.0f}, {600.0f, 50.0f}, 30.0f);
    screen->m_BestTime = best;

    engine::GameObject* figures = engine::ui::createElement(
        "m_BattleResult", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 45.0f}, {560.0f, 70.0f}));
    screen->m_BattleResult = figures;
    screen->m_KillCountContainer = figureCount("m_KillCountContainer", figures, -130.0f,
                                               "Images/UI/icon_kill", "txtKillCount", screen->txtKillCount);
    screen->m_GoldCountContainer = figureCount("m_GoldCountContainer", figures, 130.0f, "Images/UI/gold",
                                               "txtGoldCount", screen->txtGoldCount);

    engine::ui::Image* block = engine::ui::createImage(
        "rewardHolder", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, -170.0f}, {600.0f, 340.0f}));
    block->setColor(Color::fromRgba8(58, 64, 92));
    block->setRaycastTarget(false);
    missionLabel("Caption", &block->gameObject(), "REWARDS", {0.0f, 140.0f}, {600.0f, 40.0f}, 28.0f);
    engine::GameObject* list =
        engine::ui::createElement("listRewardHolder", &block->gameObject(),
                                  ElementOptions::at({0.5f, 0.5f}, {0.0f, -20.0f}, {580.0f, 270.0f}));
    auto* grid = list->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({ItemReward::kSize * 0.85f, ItemReward::kSize * 0.85f});
    grid->setSpacing({8.0f, 8.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // The column count is fixed, so a fifth reward starts a second row.
    grid->setConstraintCount(kRewardColumns);
    grid->setChildAlignment(engine::ui::Alignment::UpperCenter);
    screen->listRewardHolder = list;
    screen->rewardHolder = &block->gameObject();

    engine::ui::Button* collect = PopupBuilder::CaptionButton("btnContinue", root, {-150.0f, -430.0f},
                                                              {260.0f, 90.0f}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(collect)->setText("COLLECT");
    PopupBuilder::OnClick(collect, screen, &UIMissionComplete::OnClickReceiveReward);
    screen->btnContinue = collect;
    engine::ui::Button* doubleGold = PopupBuilder::CaptionButton(
        "btnDoubleGold", root, {150.0f, -430.0f}, {260.0f, 90.0f}, Color::fromRgba8(214, 128, 48));
    PopupBuilder::CaptionOf(doubleGold)->setText("x2 GOLD (AD)");
    PopupBuilder::OnClick(doubleGold, screen, &UIMissionComplete::OnClickDoubleGold);
    screen->btnDoubleGold = doubleGold;

    // Needs the handles assigned above: it hides the parts and sets the growing ones to scale
    // zero.
    screen->ResetUI();
    root->setActive(false);
    return root;
}

// The reset shared by both showings. It must run before they set texts or start the figure,
// because it stores _isWin, which later picks the panel, and moves m_ShowId on, which the figure's
// delayed callback remembers.
void UIMissionComplete::BeginShow(bool isWin, float survived, int32_t round,
                                  std::shared_ptr<RoomModel> roomModel,
                                  std::shared_ptr<BaseRewardResponse> rewardResponse) {
    SingletonPopup::Show();
    forcePerkPopupsHidden();
    FightCalls::TutorialCallbackClears.callIfAny();
    // Taps do nothing until OnAppearComplete installs the skip.
    OnClick = nullptr;
    // Makes callbacks of earlier showings stale: an ad answer started under 3 no longer matches
    // once this is 4.
    ++m_ShowId;
    // Stopped before ResetUI, otherwise a sequence left from the last showing could scale and show
    // parts that have just been hidden.
    animationSequence.kill();
    ResetUI();
    m_DoubleGoldPending = false;
    m_DoubleGoldTaken = false;
    _isWin = isWin;
    m_RewardResponse = std::move(rewardResponse);
    _mission = std::move(roomModel);
    currentRound = round;
    timeSurvived = survived;
}

void UIMissionComplete::Show(bool isWin, float survived, int32_t killCount, int32_t goldCount, int32_t round,
                             std::shared_ptr<RoomModel> roomModel,
                             std::shared_ptr<BaseRewardResponse> rewardResponse,
                             std::shared_ptr<OfferData> offer) {
    m_IsBossRaid = false;
    BeginShow(isWin, survived, round, std::move(roomModel), std::move(rewardResponse));
    // Drops the handle to the last showing's gold item; ShowReward finds the new one once the list
    // is built.
    goldItem.reset();
    const GameDataManager* run = GameDataManager::GetRunning();
    if (run != nullptr && run->m_GameMode == GameMode::GoldRush)
        PopupBuilder::SetText(txtChapter, ingame("gold_rush"));
    if (isWin) {
        PopupBuilder::SetText(txtResult, upper(ingame("time_victory")));
        // The labels can still be filled after the figure starts, since ResetUI has hidden them
        // and they are revealed only from OnAppearComplete on.
        ShowAnimWin();
    } else {
        PopupBuilder::SetText(txtResult, MyUtils::ConvertSecondsToTime(survived));
        ShowAnimLose();
    }
    PopupBuilder::SetText(txtKillCount, std::to_string(killCount));
    goldEarned = goldCount;
    // Read before offer is moved into reward below, which leaves offer null. No offer counts as
    // zero gold, and that keeps the double-gold button hidden.
    goldReward = offer ? offer->gold : 0.0;
    PopupBuilder::SetText(txtGoldCount, goldText(goldCount));
    reward = std::move(offer);
    // Arms the collect button for one use; DoReceiveReward clears it.
    canClickReward = true;
    LogRunEnd();
}

void UIMissionComplete::ShowBossRaid(bool isWin, float survived, int32_t killCount, int32_t round,
                                     std::shared_ptr<RoomModel> roomModel,
                                     std::shared_ptr<BaseRewardResponse> rewardResponse,
                                     std::shared_ptr<OfferData> offer) {
    // Chooses the variant of the later steps: gold figures and the double-gold offer are left out
    // and the best-time row is shown, here carrying the boss count.
    m_IsBossRaid = true;
    BeginShow(isWin, survived, round, std::move(roomModel), std::move(rewardResponse));
    SimpleLog::Log("Complete boss raid");
    PopupBuilder::SetText(txtChapter, ingame("boss_raid"));
    if (isWin) {
        ShowAnimWin();
    } else {
        ShowAnimLose();
    }
    PopupBuilder::SetText(txtResult, MyUtils::ConvertSecondsToTime(survived));
    const GameDataManager* run = GameDataManager::GetRunning();
    std::string killed = ingame("text_boss_killed");
    const std::string count = std::to_string(run != nullptr ? run->m_KilledBossTotal : 0);
    // Replaces each placeholder, 7 characters long, and resumes the search behind the inserted
    // number. With "{value} / {value}" and a count of 12, the first is replaced at 0, the search
    // goes on from 2 and finds the second at 5.
    for (size_t at = killed.find("{value}"); at != std::string::npos;
         at = killed.find("{value}", at + count.size()))
        killed.replace(at, 7, count);
    PopupBuilder::SetText(txtBestTime, killed);
    PopupBuilder::SetText(txtKillCount, std::to_string(killCount));
    reward = std::move(offer);
    canClickReward = true;
    LogRunEnd();
}

// Logs before clearing the tracked mission. The mission comes from the running game data, not from
// the stored _mission; the local shared pointer keeps it alive while the log call uses the raw
// pointer. Without a run, a null mission and an empty perk list are logged.
void UIMissionComplete::LogRunEnd() {
    const GameDataManager* run = GameDataManager::GetRunning();
    const std::shared_ptr<RoomModel> mission = run != nullptr ? run->GetCurMission() : nullptr;
    TkGameLog::LogRunComplete(mission.get(), _isWin,
                              run != nullptr ? run->HeldPerkTrackIds() : TkGameLog::PerkTrackIds{});
    GameTracking::ClearCurrentMission();
}

void UIMissionComplete::ResetUI() {
    setShown(m_WinPanel ? &m_WinPanel->gameObject() : nullptr, false);
    setShown(m_LosePanel ? &m_LosePanel->gameObject() : nullptr, false);
    for (engine::GameObject* part : {objectOf(txtChapter), objectOf(txtResult), m_BestTime.get(),
                                     m_BattleResult.get(), rewardHolder.get()}) {
        setShown(part, false);
        // Scale zero is the starting point for PlayResultTween, which grows these parts to 1. The
        // two count boxes further down are only hidden, as they grow with the m_BattleResult row
        // that holds them.
        setScale(part, 0.0f);
    }
    PopupBuilder::SetShown(btnContinue, false);
    PopupBuilder::SetShown(btnDoubleGold, false);
    setShown(m_KillCountContainer.get(), false);
    setShown(m_GoldCountContainer.get(), false);
}

// Plays the figure once and schedules the next stage by time, not by the animation's own
// completion, so kAppearSeconds has to fit the length of "appear". Without a figure nothing is
// scheduled and the result sequence does not start.
void UIMissionComplete::PlayAppear(engine::SkeletonGraphic* panel) {
    if (panel == nullptr) return;
    panel->gameObject().setActive(true);
    // Clearing the track and returning to the setup pose keeps the looping "idle" of an earlier
    // showing from leaking into the new "appear".
    panel->state().clearTrack(0);
    panel->skeleton().setToSetupPose();
    panel->state().setAnimation(0, "appear", false);
    const engine::Handle<UIMissionComplete> self(this);
    const int32_t showing = m_ShowId;
    CallFuncDelay::CallFunc(kAppearSeconds, true, [self, showing] {
        UIMissionComplete* live = self.get();
        if (live != nullptr && live->m_ShowId == showing) live->OnAppearComplete();
    });
}

void UIMissionComplete::ShowAnimWin() {
    PlayAppear(m_WinPanel.get());
}

void UIMissionComplete::ShowAnimLose() {
    PlayAppear(m_LosePanel.get());
}

void UIMissionComplete::OnAppearComplete() {
    const engine::Handle<UIMissionComplete> self(this);
    // From here until the sequence ends, a tap shows everything at once.
    OnClick = [self] {
        if (UIMissionComplete* live = self.get()) live->ShowAll();
    };
    PlayResultTween();
}

engine::SkeletonGraphic* UIMissionComplete::ShownPanel() const {
    return _isWin ? m_WinPanel.get() : m_LosePanel.get();
}

bool UIMissionComplete::ShowsGoldFigures() const {
    return !m_IsBossRaid;
}

// Builds the staged reveal: a callback turns the parts on at scale zero, then each grows for
// kStepSeconds after the one before it. With the parts all present, a story win has four growth
// steps and a boss raid five, the extra one being the best-time row. The last callbacks fill the
// reward list and show the buttons.
void UIMissionComplete::PlayResultTween() {
    if (engine::SkeletonGraphic* panel = ShownPanel()) {
        engine::TrackEntry idle = panel->state().setAnimation(0, "idle", true);
        // Blends from the last pose of "appear" into the loop over one step instead of jumping.
        idle.setMixDuration(kStepSeconds);
    }
    animationSequence.kill();
    const engine::Handle<UIMissionComplete> self(this);
    engine::TweenHandle sequence = engine::TweenManager::current().sequence();
    sequence.appendCallback([self] {
        UIMissionComplete* live = self.get();
        if (live == nullptr) return;
        for (engine::GameObject* part :
             {objectOf(live->txtChapter), objectOf(live->txtResult), live->m_BattleResult.get(),
              live->m_KillCountContainer.get(), live->rewardHolder.get()})
            setShown(part, true);
        setShown(live->m_GoldCountContainer.get(), live->ShowsGoldFigures());
        setShown(live->m_BestTime.get(), live->m_IsBossRaid);
    });
    // A missing part adds no step, so the following parts simply come earlier.
    const auto grow = [&sequence](engine::GameObject* part) {
        if (part != nullptr) sequence.append(engine::DOScale(*part, 1.0f, kStepSeconds));
    };
    grow(objectOf(txtChapter));
    grow(objectOf(txtResult));
    if (!_isWin || m_IsBossRaid) grow(m_BestTime.get());
    grow(m_BattleResult.get());
    grow(rewardHolder.get());
    sequence.appendCallback([self] {
        if (UIMissionComplete* live = self.get()) live->ShowReward();
    });
    sequence.appendCallback([self] {
        UIMissionComplete* live = self.get();
        if (live == nullptr) return;
        // The skip is removed once everything is visible; a later tap would otherwise build the
        // reward list again through ShowAll.
        live->OnClick = nullptr;
        live->ShowBtnReceive();
    });
    // Ignoring the time scale lets the reveal run while game time is stopped.
    sequence.setIgnoreTimeScale().setTarget(this, aliveCheck());
    animationSequence = sequence;
}

// Jumps to the sequence's end state. The sequence is killed first, so its remaining callbacks
// cannot fill the rewards a second time.
void UIMissionComplete::ShowAll() {
    animationSequence.kill();
    for (engine::GameObject* part : {objectOf(txtChapter), objectOf(txtResult), m_BattleResult.get(),
                                     rewardHolder.get(), m_BestTime.get()}) {
        setScale(part, 1.0f);
        setShown(part, true);
    }
    // The loop above has shown the best-time row along with the rest, so it is set again here:
    // visible for a boss raid only.
    setShown(m_BestTime.get(), m_IsBossRaid);
    setShown(m_KillCountContainer.get(), true);
    setShown(m_GoldCountContainer.get(), ShowsGoldFigures());
    ShowReward();
    ShowBtnReceive();
    OnClick = nullptr;
}

void UIMissionComplete::ShowReward() {
    const engine::Handle<UIMissionComplete> self(this);
    const std::vector<ItemReward*> items =
        OfferMgr::ShowReturnList(reward, listRewardHolder.get(), false, [self](ItemReward* item) {
            if (UIMissionComplete* live = self.get()) live->ClickItemAction(item);
        });
    // Cleared before the search, so a list without gold leaves no handle to an older item. The
    // first gold item found is the one whose count is doubled after the ad.
    goldItem.reset();
    for (ItemReward* item : items) {
        if (item->data.type == RewardType::gold) {
            goldItem = item;
            break;
        }
    }
}

void UIMissionComplete::ShowBtnReceive() {
    PopupBuilder::SetShown(btnContinue, true);
    // With no running game the mode counts as story mode. The offer needs story mode or gold rush,
    // no boss raid, gold in the reward and no doubling yet: a gold rush with 120 gold gets the
    // button, one with 0 does not.
    const GameDataManager* run = GameDataManager::GetRunning();
    const GameMode mode = run != nullptr ? run->m_GameMode : GameMode::StoryMode;
    const bool offered = (mode == GameMode::StoryMode || mode == GameMode::GoldRush) && !m_IsBossRaid &&
                         goldReward > 0 && !m_DoubleGoldTaken;
    PopupBuilder::SetShown(btnDoubleGold, offered);
    setShown(listRewardHolder.get(), true);
}

// An item with no info text opens no tooltip.
void UIMissionComplete::ClickItemAction(ItemReward* item) {
    if (item == nullptr) return;
    const std::string info = item->GetInfo();
    if (info.empty()) return;
    if (UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::getInstance())
        tooltip->ShowInfo(info, &item->gameObject());
}

void UIMissionComplete::OnClickContinue() {
    if (OnClick) {
        // Calls a copy because ShowAll sets OnClick to null while it runs; that would destroy the
        // function being executed together with the handle it captured.
        const std::function<void()> action = OnClick;
        action();
    }
}

void UIMissionComplete::OnClickReceiveReward() {
    engine::spawn(DoReceiveReward());
}

engine::Task<void> UIMissionComplete::DoReceiveReward() {
    // The flag is cleared before anything else, so a second press on collect neither repeats the
    // effect nor goes home twice.
    if (!canClickReward) co_return;
    canClickReward = false;
    // Runs before RemovePopup because the effect is given this screen's object. An empty or
    // missing reward skips it.
    if (reward && reward->CountItems() > 0) CountFXManager::ShowFXCountRewards(&gameObject());
    RemovePopup();
    GoHome();
}

// Reads no field of this screen, so it can follow RemovePopup. The run's routines are stopped
// before its mission data is cleared, so that they do not carry on with cleared data.
void UIMissionComplete::GoHome() {
    SimpleLog::Log("Uimission complete to home");
    if (GameDataManager* run = GameDataManager::GetRunning()) {
        run->stopAllRoutines();
        run->ClearMissionData();
    }
    forcePerkPopupsHidden();
    // Restores normal speed, as a time scale changed during the run would otherwise carry over to
    // the home screens.
    engine::Time::setTimeScale(1.0f);
    FightCalls::HomeOpens.callIfAny(SceneNames::SCENE_STORY_MODE, "");
}

void UIMissionComplete::OnClickDoubleGold() {
    // One request at a time and one doubling per showing. The boss raid test is needed here too,
    // since ShowBossRaid leaves goldReward as an earlier Show set it.
    if (m_IsBossRaid || m_DoubleGoldPending || m_DoubleGoldTaken) return;
    m_DoubleGoldPending = true;
    TkGameLog::LogEvent(TkGameLogCode::gold_mission_x2,
                        AnalyticsValues{{"bonus_gold", goldText(goldReward)}});
    PopupLoading::Show("Loading");
    const engine::Handle<UIMissionComplete> self(this);
    const int32_t showing = m_ShowId;
    TkAdUtils::ShowAds(kDoubleGoldPlacement, [self, showing](bool watched) {
        UIMissionComplete* live = self.get();
        // An answer for a closed or newer showing only removes the loading popup and grants
        // nothing.
        if (live == nullptr || live->m_ShowId != showing) {
            PopupLoading::Hide();
            return;
        }
        live->OnDoubleGoldAnswer(watched);
    });
}

void UIMissionComplete::OnDoubleGoldAnswer(bool watched) {
    PopupLoading::Hide();
    if (!m_DoubleGoldPending) return;  // a later answer of the same request
    m_DoubleGoldPending = false;
    // An unwatched ad leaves the button visible and the pending flag cleared, so the player can
    // ask again.
    if (!watched) return;
    // Set before the gold is added; OnClickDoubleGold and ShowBtnReceive both refuse a further
    // doubling from now on.
    m_DoubleGoldTaken = true;
    PopupBuilder::SetShown(btnDoubleGold, false);
    // The label doubles the gold earned in the run, the item doubles the offer's gold, and the
    // store gets the offer's gold once more, not twice. With 300 earned and 250 offered, the label
    // shows 600, the item 500, and 250 is added.
    PopupBuilder::SetText(txtGoldCount, goldText(static_cast<double>(goldEarned) * 2.0));
    if (ItemReward* item = goldItem.get()) {
        std::string count = "x";
        count += goldText(goldReward * 2.0);
        PopupBuilder::SetText(item->txtCount, count);
    }
    if (goldReward > 0)
        DBHelper::IncreaseGold(DBHelper::GetGameData(), goldReward, "x2_gold_clear_map", nullptr, false);
}

// Shows the ad only when TkAdUtils allows it and the player data is loaded with a purchase count
// of zero; missing data counts as having bought. When no ad is tried, the callback gets false at
// once, and it may be empty.
void UIMissionComplete::CheckShowInter(std::function<void(bool)> onFinish) {
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    const bool neverBought = gameData && gameData->data && gameData->data->purchase_count == 0;
    if (TkAdUtils::CheckShowAdEndGameWin() && neverBought) {
        TkAdUtils::ShowInterstitial("storymode_complete", std::move(onFinish));
    } else if (onFinish) {
        onFinish(false);
    }
}

// Ignores its argument: each choice leads home, and the ad check comes after the scene request
// with nobody waiting for its result.
void UIMissionComplete::FinishAction(OpenNextAction) {
    GoHome();
    CheckShowInter(nullptr);
}
