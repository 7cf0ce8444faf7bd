// The in-battle lesson controller and its template.
#include "game/tutorial/InGameTutorialController.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/combatants/HeroControlEventHandler.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroReviveFX.h"
#include "game/battle/session/InGameManager.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperLookups.h"
#include "game/services/TkGameLog.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/GuideText.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Installed during static initialisation, so battle code can raise a trigger without including
// this controller. With no controller instance the trigger is dropped.
const UpCallInstall triggerReached(LevelTutorialCalls::TriggerReached, [](HeroController* hero, TutCode code,
                                                                          TriggerPhase phase, float delayTime,
                                                                          bool lockControl) {
    if (InGameTutorialController* controller = InGameTutorialController::getInstance())
        controller->OnTriggerTut(hero, code, phase, delayTime, lockControl);
});
const UpCallInstall hintText(LevelTutorialCalls::HintText, &InGameTutorialController::GetTutString);

// GetTutString gives an empty string for a missing tutorial, a tutorial without steps or an empty
// message, so one test covers them all and the player still gets a text.
std::string textOr(const std::string& name_code, const char* otherwise) {
    std::string text = InGameTutorialController::GetTutString(name_code);
    return text.empty() ? std::string(otherwise) : text;
}

void hideGuideText() {
    if (GuideText* guide = GuideText::getInstance()) guide->ForceHideGuideText();
}

void showGuideText(const std::string& text) {
    if (GuideText* guide = GuideText::getInstance()) guide->ShowGuide(text, -1);
}

// Folds "no hero" and "hero without a relay" into one null, so callers need a single check.
HeroControlEventHandler* relayOf(HeroController* hero) {
    return hero != nullptr ? hero->m_HeroControlEventHandler.get() : nullptr;
}

using engine::ui::setShown;

}  // namespace

// No back-key binding: the lesson has no close; the hold-the-device panel goes on with a tap once its
// label shows.
engine::GameObject* InGameTutorialController::BuildTemplate() {
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("InGameTutorialController", PopupOrder::Transparent);
    auto* controller = root->addComponent<InGameTutorialController>();
    controller->isPopupCount = false;

    engine::GameObject* figure = engine::ui::createElement(
        "AnimTut", root, ElementOptions::at({0.5f, 0.0f}, {-200.0f, 260.0f}, {200.0f, 200.0f}));
    auto* skeleton = figure->addComponent<engine::SkeletonGraphic>(kSkeleton);
    // The figure runs on unscaled time, in step with figureHide, which waits in real time. On game
    // time it would freeze whenever the battle is paused.
    skeleton->setUseUnscaledTime(true);
    controller->m_AnimTut = skeleton;
    figure->setActive(false);

    engine::GameObject* panel = engine::ui::createElement("Tut_HoldDevice", root, ElementOptions::stretch());
    engine::ui::Image* dim = engine::ui::createImage("BG", panel, ElementOptions::stretch());
    dim->setColor(PopupDimColor());
    auto* tap = panel->addComponent<engine::ui::Button>();
    tap->setTargetGraphic(dim);
    PopupBuilder::Label("LbHoldDevice", panel, {0.0f, 60.0f}, {560.0f, 120.0f}, 34.0f)
        ->setText("Hold the device with both hands");
    engine::ui::Text* label =
        PopupBuilder::Label("LbTapToContinue", panel, {0.0f, -420.0f}, {560.0f, 60.0f}, 28.0f);
    label->setText("Tap to continue");
    label->gameObject().setActive(false);
    controller->m_Tut_HoldDevice = panel;
    controller->m_LbTapToContinue = label;
    const engine::Handle<InGameTutorialController> self(controller);
    // The whole panel takes taps from the moment it shows, so the label's visibility is the gate:
    // a tap during the 1.5 s before tapLabelLater shows it is ignored.
    tap->onClick().addListener([self] {
        InGameTutorialController* live = self.get();
        const engine::ui::Text* shown = live != nullptr ? live->m_LbTapToContinue.get() : nullptr;
        if (shown != nullptr && shown->gameObject().activeInHierarchy()) live->HideTut_HoldDevice();
    });
    panel->setActive(false);
    root->setActive(false);
    return root;
}

void InGameTutorialController::RegisterTemplate(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, &BuildTemplate);
}

void InGameTutorialController::awake() {
    SingletonPopup::awake();
    // Set after the base awake, so the flag holds here whatever the base does to it.
    isPopupCount = false;
}

// Picks the step by lowest id instead of trusting the list's order: ids 7, 3, 5 give step 3. Null
// steps are skipped.
std::string InGameTutorialController::GetTutString(const std::string& name_code) {
    const std::shared_ptr<DBTutorial> tutorial = DBHelper::GetTutorialByNameCode(name_code);
    if (!tutorial) return {};
    const RecordList<DBTutorialAction> steps = DBHelper::GetTutorialActions(tutorial->tutorialId);
    std::shared_ptr<DBTutorialAction> first;
    for (const auto& step : steps)
        if (step && (!first || step->id < first->id)) first = step;
    return first ? TutorialMgr::GetMessage(first) : std::string();
}

void InGameTutorialController::activate() {
    gameObject().setActive(true);
}

// Zero stands for "no routine". Clearing the id after the stop makes a second call harmless and
// keeps a stale id from being stopped later.
void InGameTutorialController::stopRecorded(engine::RoutineId& id) {
    if (id != 0) stopRoutine(id);
    id = 0;
}

// The first live hero is kept, so a later trigger's hero is used only when none is held. Phases
// other than EndTut count as a start.
bool InGameTutorialController::OnTriggerTut(HeroController* hero, TutCode tutCode, TriggerPhase phase,
                                            float delayTime, bool lockControl) {
    if (!m_Hero) m_Hero = hero;
    if (phase == TriggerPhase::EndTut) {
        OnEndTut(tutCode);
        return true;
    }
    HeroController* kept = m_Hero.get();
    // The lock takes effect now, not when the lesson starts, so the hero stands still through the
    // whole delay.
    if (lockControl && kept != nullptr) {
        if (HeroControlEventHandler* relay = relayOf(kept)) relay->ShowAllControlBtn(false);
        kept->StopControl();
    }
    OnStartTut(kept, tutCode, delayTime);
    return true;
}

// Opens the controller over a paused battle without starting a lesson; the code is not used.
// `onClose` replaces any callback stored earlier.
bool InGameTutorialController::OnTriggerTut(HeroController* hero, TutCode /*tutCode*/,
                                            std::function<void()> onClose) {
    if (!m_Hero) m_Hero = hero;
    InGameManager::PauseGame();
    activate();
    OnCloseTut = std::move(onClose);
    return true;
}

// Unlike OnTriggerTut, this replaces the held hero without a check. The controller is activated
// before the routine that runs on it is started. The routine's id is not kept, so a pending start
// is cancelled through stopAllRoutines in OnEndTut.
bool InGameTutorialController::OnStartTut(HeroController* hero, TutCode tutCode, float delayTime) {
    m_Hero = hero;
    activate();
    startRoutine(delayedStart(engine::Handle<HeroController>(hero), tutCode, delayTime));
    return true;
}

// The hero travels as a handle, so one destroyed during the wait comes out as null instead of a
// dangling pointer. The wait is in game time, so it does not run on while the battle is paused.
engine::Task<void> InGameTutorialController::delayedStart(engine::Handle<HeroController> hero,
                                                          TutCode tutCode, float delayTime) {
    if (engine::SkeletonGraphic* figure = m_AnimTut.get()) figure->gameObject().setActive(false);
    const double wait = delayTime;
    co_await engine::delay(wait, engine::TimeKind::Game);
    StartTut(hero.get(), tutCode);
}

// SetHero has side effects beyond the hero: it resets m_CurTut and hides the control buttons.
// Callers must set their own lesson state after this call, as StartTut does.
void InGameTutorialController::Show() {
    SingletonPopup::Show();
    if (!m_Hero)
        if (InGameManager* manager = InGameManager::Instance()) SetHero(manager->m_Hero.get());
}

// The order matters. Show may reach SetHero, which clears m_CurTut and hides every control, so the
// code is recorded and the joystick shown only afterwards. The hero argument is unused; the lesson
// works on m_Hero.
void InGameTutorialController::StartTut(HeroController* /*hero*/, TutCode tutCode) {
    Show();
    m_CurTut = tutCode;
    if (tutCode == TutCode::Move) DoTut_Move();
    FINISH_TUT = false;
    const std::string name = EnumToString(tutCode);
    TkGameLog::LogTutorialStart(name, 0);
    if (Constants::SHOW_LOG) SimpleLog::Log("Tutorial: " + name);
    stopRecorded(showRoutine_);
    showRoutine_ = startRoutine(figureShow());
    // Stops a leaving animation left from the lesson before, so its late end cannot act on the
    // figure during this one.
    stopRecorded(hideRoutine_);
}

// The relay's object is activated first, then all buttons go off and the move control alone comes
// back; the reverse order would hide it too. Without a relay the guide text still shows and the
// time is still recorded.
void InGameTutorialController::DoTut_Move() {
    if (HeroControlEventHandler* relay = relayOf(m_Hero.get())) {
        relay->gameObject().setActive(true);
        relay->ShowAllControlBtn(false);
        relay->ShowBtnMove(true);
    }
    showGuideText(textOr(kMoveTut, kMoveText));
    m_MoveTutTime = engine::Clock::Now();
}

void InGameTutorialController::OnEndTut(TutCode tutCode) {
    m_CurTut = TutCode::None;
    if (tutCode == TutCode::Move) {
        hideGuideText();
        showGuideText(textOr(kRunNextRoomTut, kRunNextRoomText));
    }
    FINISH_TUT = true;
    // Must come before figureHide is started, or it would stop that routine as well. It also ends
    // a tapLabelLater still waiting, and both ids are cleared because they now name stopped
    // routines.
    stopAllRoutines();
    showRoutine_ = 0;
    hideRoutine_ = 0;
    const engine::SkeletonGraphic* figure = m_AnimTut.get();
    // figureHide switches the figure on to play its exit, so starting it for a hidden figure would
    // make it flash up.
    if (figure != nullptr && figure->gameObject().activeInHierarchy())
        hideRoutine_ = startRoutine(figureHide());
}

engine::Task<void> InGameTutorialController::figureShow() {
    if (engine::SkeletonGraphic* figure = m_AnimTut.get()) figure->gameObject().setActive(false);
    co_return;
}

// Clears the tracks so that nothing blends into the exit, then advances by zero to pose the figure
// at the start of the clip at once. The figure is switched off after a fixed 0.5 s, not on the
// animation's end, so a longer clip would be cut. The handle is read again after the wait because
// the figure may be gone.
engine::Task<void> InGameTutorialController::figureHide() {
    engine::SkeletonGraphic* figure = m_AnimTut.get();
    if (figure == nullptr) co_return;
    figure->gameObject().setActive(true);
    figure->state().clearTracks();
    figure->state().setAnimation(0, kAnimGoOut, false);
    figure->advance(0);
    const double wait = kGoOutSeconds;
    co_await engine::delay(wait, engine::TimeKind::Real);
    if (engine::SkeletonGraphic* live = m_AnimTut.get()) live->gameObject().setActive(false);
}

void InGameTutorialController::SetHero(HeroController* hero) {
    m_Hero = hero;
    m_CurTut = TutCode::None;
    // The controller outlives scene loads, so triggers of an earlier level are dropped before the
    // current ones are collected.
    m_ListTutTriggers.clear();
    for (TutTrigger* trigger : engine::findAll<TutTrigger>(true)) {
        m_ListTutTriggers.emplace_back(trigger);
        trigger->SetArmed(true);
    }
    if (HeroControlEventHandler* relay = relayOf(hero)) relay->ShowAllControlBtn(false);
}

// Hiding the label closes the tap gate again on a repeated showing. The controller is activated
// before tapLabelLater is started on it.
void InGameTutorialController::ShowTut_HoldDevice() {
    activate();
    if (engine::SkeletonGraphic* figure = m_AnimTut.get()) figure->gameObject().setActive(false);
    setShown(m_Tut_HoldDevice, true);
    if (engine::ui::Text* label = m_LbTapToContinue.get()) label->gameObject().setActive(false);
    hideGuideText();
    InGameManager::PauseGame();
    startRoutine(tapLabelLater());
}

// The wait is in real time because ShowTut_HoldDevice has paused the game; a game-time wait would
// not end.
engine::Task<void> InGameTutorialController::tapLabelLater() {
    const double wait = kTapLabelDelay;
    co_await engine::delay(wait, engine::TimeKind::Real);
    engine::ui::Text* label = m_LbTapToContinue.get();
    if (label == nullptr) co_return;
    label->gameObject().setActive(true);
    // Its blink starts again from full.
    engine::TweenManager::current().killByTarget(label);
    // The old blink is killed first, otherwise two tweens would write the same alpha. The new one
    // runs from 1.0 to 0.3 in 0.6 s and back, so a full blink takes 1.2 s. It ignores the time
    // scale because the game is paused, and naming the label as target lets the next killByTarget
    // find it.
    label->setAlpha(1.0f);
    engine::ui::DOFade(*label, 0.3f, 0.6f)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setIgnoreTimeScale()
        .setTarget(label, label->aliveCheck());
}

// Resumes the battle, clears the panel and the revive effect, then starts the movement lesson at
// once, with no delay. A missing hero skips only the revive step.
void InGameTutorialController::HideTut_HoldDevice() {
    InGameManager::ResumeGame(0);
    if (engine::SkeletonGraphic* figure = m_AnimTut.get()) figure->gameObject().setActive(false);
    setShown(m_Tut_HoldDevice, false);
    HeroController* hero = m_Hero.get();
    if (hero != nullptr)
        if (HeroReviveFX* revive = hero->m_HeroReviveFX.get()) revive->HideReviveFX();
    StartTut(hero, TutCode::Move);
}

// OnCloseTut runs before the base hide, so the callback still finds the controller shown.
void InGameTutorialController::Hide() {
    hideGuideText();
    if (OnCloseTut) OnCloseTut();
    SingletonPopup::Hide();
}
