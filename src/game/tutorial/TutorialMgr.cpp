// The tutorial runner.
#include "game/tutorial/TutorialMgr.h"

#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/combatants/UIBattleStatus.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/skills/PopupDefeated.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/EnumNames.h"
#include "game/core/GameFeature.h"
#include "game/core/LanguageCategory.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperLookups.h"
#include "game/player/UserData.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/services/TkGameLog.h"
#include "game/services/TrackingCalls.h"
#include "game/shop/CatalogueCalls.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/tutorial/TutorialScreenCalls.h"
#include "game/ui/TabController.h"

namespace {

// These file-level objects hand the runner's functions to the tracking, fight and catalogue calls,
// so that code can reach the runner without naming it.
const UpCallInstall seesScene(TrackingCalls::TutorialSeesScene, TutorialMgr::UpdateScene);
const UpCallInstall callbackClears(FightCalls::TutorialCallbackClears, &TutorialMgr::ClearCallback);
const UpCallInstall shopTutorialSeen(CatalogueCalls::TutorialOpened, &TutorialMgr::IsTutorialOpened);

// A fresh engine starts with no tutorial running.
const engine::ResetEntry runnerReset("tutorial runner", engine::ResetStage::Instances, &TutorialMgr::Reset);

std::string tutorialTextOr(const std::optional<std::string>& text, const char* otherwise = "") {
    return text.value_or(otherwise);
}

// "level-chapter" of the battle behind the home screen ("1-1" without one).
std::string chapterText() {
    const InGameBase* root = InGameBase::instance.get();
    const BattleController* battle = root != nullptr ? root->GetBattleController() : nullptr;
    if (battle == nullptr) return "1-1";
    return std::to_string(battle->m_Level) + "-" + std::to_string(battle->m_Chapter);
}

void logWithChapter(const char* event) {
    TkGameLog::LogEvent(event, AnalyticsValues{{"chapter", chapterText()}});
}

// With nothing installed to answer, the dungeon counts as closed and the steps that depend on it
// are not skipped.
bool dungeonOpen() {
    return ScreenOpens::HomeShowsDungeon.callOr(false);
}

// The first tab of the loadout panel, when the panel has a tab strip.
void showLoadoutFirstTab() {
    engine::GameObject* panel = ScreenOpens::HomeLoadoutPanel.callOr(nullptr);
    if (panel == nullptr) return;
    if (TabController* tabs = panel->getComponentInChildren<TabController>(true)) tabs->ShowTab(0);
}

// Writes the cell's name into the step itself, so it has to happen before the mask is given the
// step. An empty answer keeps the target from the tutorial table.
void pointAtBestGear(DBTutorialAction& step, const char* type, int32_t rarity) {
    const std::string cell = TutorialScreenCalls::BestGearCell.callOr(std::string(), type, rarity);
    if (!cell.empty()) step.target_name = cell;
}

constexpr int32_t kRarityCommon = 0;
constexpr int32_t kRarityRare = 2;

}  // namespace

// Returns false when a tutorial is already running, the name is unknown or the tutorial has no
// steps. The whole run state is set before ShowAction, because showing a step reads current_,
// listAction_ and actionIndex_.
bool TutorialMgr::ShowTutorial(const std::string& name_code) {
    if (current_) {
        SimpleLog::Log("Tutorial already running, refused", name_code);
        return false;
    }
    SimpleLog::Log("ShowSettings tutorial", name_code);
    std::shared_ptr<DBTutorial> tutorial = DBHelper::GetTutorialByNameCode(name_code);
    if (!tutorial) return false;
    RecordList<DBTutorialAction> steps = DBHelper::GetTutorialActions(tutorial->tutorialId);
    if (steps.empty()) {
        clearCallbacks();
        current_.reset();
        return false;
    }
    current_ = std::move(tutorial);
    listAction_ = std::move(steps);
    // Saved before the first step shows, so a tutorial cut off midway can be found by
    // ResumeInterrupted. CloseTutorial removes it.
    UserData::SetDataString(kInterruptedKey, current_->name_code.value_or(name_code));
    actionIndex_ = 0;
    pendingScene_.clear();
    // A new run number makes tickets from earlier runs stale before this run hands out its own.
    ++run_;
    ShowAction(listAction_[0]);
    if (Callback start = std::move(onTutorialStart_)) start();
    // A moved-from callback is not sure to be empty, so it is cleared explicitly.
    onTutorialStart_ = nullptr;
    // current_ can already be empty here: if the first steps are skipped through to the end, or
    // the start callback closes the tutorial, the id comes from the step list, which CloseTutorial
    // leaves in place.
    const std::string id = std::to_string(current_ ? current_->tutorialId : listAction_[0]->tutorialId);
    TkGameLog::LogTutorialStart(id, 0);
    if (name_code == "StoryMode")
        TkGameLog::LogEvent(
            "tutorial_10",
            AnalyticsValues{{"loading", static_cast<int64_t>(engine::Time::realtimeSinceStartup())}});
    return true;
}

bool TutorialMgr::ShowTutorial(const std::string& name_code, Callback onStart, Callback onFinish) {
    // The one-argument overload makes this check too, but by then SetupCallback would have
    // replaced the callbacks of the tutorial that is running.
    if (current_) {
        SimpleLog::Log("Tutorial already running, refused", name_code);
        return false;
    }
    SetupCallback(std::move(onStart), std::move(onFinish));
    if (ShowTutorial(name_code)) return true;
    // Callbacks of a tutorial that did not start must not fire for a later one.
    clearCallbacks();
    return false;
}

void TutorialMgr::SetupCallback(Callback onStart, Callback onFinish) {
    SimpleLog::Log("Set up callback");
    onTutorialStart_ = std::move(onStart);
    onTutorialFinish_ = std::move(onFinish);
}

// Drops only the finish callback; the tutorial goes on and later closes without calling back.
void TutorialMgr::ClearCallback() {
    onTutorialFinish_ = nullptr;
}

void TutorialMgr::clearCallbacks() {
    onTutorialStart_ = nullptr;
    onTutorialFinish_ = nullptr;
}

// Notes the scenes of this step and the one before for TargetNull, applies the fixes, then hands
// the step to the mask. The first step counts its own scene as the previous one. A step of a kind
// not listed here shows nothing and leaves the index where it is.
void TutorialMgr::ShowAction(const std::shared_ptr<DBTutorialAction>& step) {
    if (!step) return;
    currentScene_ = tutorialTextOr(step->scene);
    prevScene_ = actionIndex_ > 0 && actionIndex_ - 1 < static_cast<int32_t>(listAction_.size())
                     ? tutorialTextOr(listAction_[actionIndex_ - 1]->scene)
                     : currentScene_;
    bool skip = false;
    applyFixes(*step, skip);
    if (skip) {
        // Each skip moves one index on and comes back here through NextAction, so a chain of
        // skipped steps ends at the latest at the end of the list.
        NextAction();
        return;
    }
    const std::string kind = tutorialTextOr(step->action);
    if (kind == "speak" || kind == "click" || kind == "wait" || kind == "show") ShowMask(step);
}

// Adjustments for single steps, keyed by tutorial id and zero-based step index: is(1, 11) is the
// twelfth step of tutorial 1. Adding, removing or reordering steps in the tutorial table shifts
// these indices, so both must change together. Setting skip returns at once and passes over the
// checks below.
void TutorialMgr::applyFixes(DBTutorialAction& step, bool& skip) {
    const int32_t tutorial = step.tutorialId;
    const int32_t index = actionIndex_;
    const auto is = [&](int32_t t, int32_t i) { return tutorial == t && index == i; };
    UIBattleStatus* status = ScreenOpens::HomeBattleStatus.callOr(nullptr);

    if (is(1, 11)) pointAtBestGear(step, "weapon", kRarityCommon);
    if (is(1, 19)) pointAtBestGear(step, "armor", kRarityCommon);
    if (is(26, 3)) {
        if (PopupDefeated* defeated = PopupDefeated::getInstance()) defeated->Show();
        if (status != nullptr) status->UpdateUI();
    }
    if (is(26, 7) && status != nullptr) status->CheckNotiAttackBoss();
    // Runs ahead of the skip test, so tutorial 18 scrolls the dungeon list even when its first
    // step is then skipped.
    if (is(17, 0) || is(18, 0)) TutorialScreenCalls::DungeonScrollToStart.callIfAny();
    // With the dungeon already open, the step is passed over.
    if ((is(18, 0) || is(29, 3)) && dungeonOpen()) {
        skip = true;
        return;
    }
    if (is(29, 4)) TutorialScreenCalls::DungeonScrollVertical.callIfAny(0.5f);
    if (is(24, 2)) {
        // The graveyard is hidden before the loadout opens, and the tab is chosen only once the
        // loadout has been asked to open.
        if (TutorialScreenCalls::GraveyardShowing.callOr(false))
            TutorialScreenCalls::GraveyardHide.callIfAny();
        ScreenOpens::HomeOpensLoadout.callIfAny();
        showLoadoutFirstTab();
    }
    if (is(1, 2)) logWithChapter("tutorial_gear");
    if (is(4, 3)) logWithChapter("tutorial_skill");
    if (is(11, 3)) logWithChapter("tutorial_pet");
    if (is(32, 8)) pointAtBestGear(step, "weapon", kRarityRare);
    if (is(34, 1) && dungeonOpen()) {
        skip = true;
        return;
    }
    if (is(34, 3)) TutorialScreenCalls::DungeonScrollToEnd.callIfAny();
    if (is(35, 3)) showLoadoutFirstTab();
}

// Only hands the step over and returns; the mask shows it shortly afterwards if it is still
// current. Without step data or a running tutorial nothing is shown.
void TutorialMgr::ShowMask(const std::shared_ptr<DBTutorialAction>& step) {
    if (!step || !step->data || !current_) return;
    SimpleLog::Log("tutorial show mask", tutorialTextOr(step->target_name));
    if (PopupTutorialMask* mask = PopupTutorialMask::getInstance()) mask->ShowDelay(step, false);
}

// With three steps the index goes 0, 1, 2, and the next call finishes the tutorial. Moving on also
// drops any wait for a scene, since that wait belonged to the step being left.
void TutorialMgr::NextAction() {
    SimpleLog::Log("tutorial next action", actionIndex_ + 1);
    pendingScene_.clear();
    if (actionIndex_ + 1 < static_cast<int32_t>(listAction_.size())) {
        ++actionIndex_;
        // A copy of the pointer keeps the step alive even if the list is replaced while it is
        // being shown.
        const std::shared_ptr<DBTutorialAction> step = listAction_[actionIndex_];
        SimpleLog::Log("tutorial next action", tutorialTextOr(step->action, "null"),
                       tutorialTextOr(step->target_name, "null"));
        if (current_) TkGameLog::LogTutorialStep(std::to_string(current_->tutorialId), actionIndex_);
        ShowAction(step);
        return;
    }
    SimpleLog::Log("Tutorial finish");
    // Completion is logged here because CloseTutorial empties current_. A skipped tutorial does
    // not pass this point, so it is not logged as complete.
    if (current_) {
        TkGameLog::LogTutorialComplete(std::to_string(current_->tutorialId), 0);
        if (current_->name_code == EnumToString(GameFeature::Graveyard))
            TutorialScreenCalls::GraveyardUpdateUI.callIfAny();
    }
    CloseTutorial();
    // Comes after the close, because ShowTutorial refuses a new tutorial while current_ is set.
    FightCalls::NewFeaturesCheck.callIfAny();
}

// Shared ending for finished and skipped tutorials. The seen mark is saved while the name is still
// known, then the state is cleared, and only then does the finish callback run, so that callback
// may start another tutorial.
void TutorialMgr::CloseTutorial() {
    if (InGameBase* root = InGameBase::instance.get()) root->DoPause(false);
    SimpleLog::Log("Close tutorial");
    if (current_) {
        SetTutorialOpened(tutorialTextOr(current_->name_code));
        UserData::ClearKey(kInterruptedKey);
    }
    current_.reset();
    actionIndex_ = 0;
    pendingScene_.clear();
    // Also makes the closed run's tickets stale. If this is run 8 and the finish callback starts a
    // tutorial, run_ becomes 9 and the mask is left to the new one.
    const uint64_t closed = ++run_;
    // Moved out before the callbacks are cleared. Clearing after the call instead would wipe the
    // callbacks of a tutorial started by it.
    Callback finish = std::move(onTutorialFinish_);
    clearCallbacks();
    if (finish) finish();
    // A tutorial the finish callback started keeps the mask.
    if (run_ == closed) {
        if (PopupTutorialMask* mask = PopupTutorialMask::Instance()) mask->Hide();
        PopupTutorialMask::m_IsShowing = false;
    }
    ScreenOpens::HomeChecksFeatureStatus.callIfAny();
}

// Ends the whole tutorial: it is marked seen and its finish callback still runs. Nothing happens
// when none is running.
void TutorialMgr::Skip() {
    if (current_) CloseTutorial();
}

// When the step shares its scene with the one before, no scene change is expected to bring the
// target, so the tutorial closes. Going from scene A to scene B, it waits for B instead. A first
// step has equal scenes, so its missing target closes the tutorial.
void TutorialMgr::TargetNull() {
    SimpleLog::Log("Tutorial target null", prevScene_, currentScene_);
    if (prevScene_ == currentScene_) {
        Skip();
        return;
    }
    // The target lives in a scene still to load: the step shows again once it has.
    if (current_) pendingScene_ = currentScene_;
}

void TutorialMgr::UpdateScene() {
    SimpleLog::Log("Tutorial update new scene", current_ ? "running" : "idle");
    if (!current_) return;
    if (listAction_.empty() || actionIndex_ >= static_cast<int32_t>(listAction_.size())) {
        CloseTutorial();
        return;
    }
    // Acts only for a step that TargetNull put on hold; loading some other scene keeps it waiting.
    if (pendingScene_.empty()) return;
    const engine::SceneManager* scenes = engine::SceneManager::current();
    if (scenes == nullptr || scenes->activeSceneName() != pendingScene_) return;
    pendingScene_.clear();
    // Calls ShowMask and not ShowAction, so the step's fixes are not applied a second time.
    ShowMask(listAction_[actionIndex_]);
}

// Calls no callback and saves nothing, so the interrupted key survives and the tutorial can be
// resumed. run_ counts on instead of returning to zero, which keeps old tickets from matching a
// later run.
void TutorialMgr::Reset() {
    current_.reset();
    listAction_.clear();
    actionIndex_ = 0;
    clearCallbacks();
    prevScene_.clear();
    currentScene_.clear();
    pendingScene_.clear();
    ++run_;
}

std::string TutorialMgr::InterruptedTutorial() {
    return UserData::GetDataString(kInterruptedKey, "");
}

// Starts the saved tutorial again from its first step, without callbacks. The key is dropped when
// the tutorial is gone, has no steps or was already seen, but kept when its first step belongs to
// another scene, so a later call can try again.
bool TutorialMgr::ResumeInterrupted() {
    if (current_) return false;
    const std::string name_code = InterruptedTutorial();
    if (name_code.empty()) return false;
    const std::shared_ptr<DBTutorial> tutorial = DBHelper::GetTutorialByNameCode(name_code);
    const RecordList<DBTutorialAction> steps =
        tutorial ? DBHelper::GetTutorialActions(tutorial->tutorialId) : RecordList<DBTutorialAction>{};
    if (steps.empty() || IsTutorialOpened(tutorialTextOr(tutorial->name_code))) {
        UserData::ClearKey(kInterruptedKey);
        return false;
    }
    // A lesson of another scene (the fight's) waits for that scene.
    const engine::SceneManager* scenes = engine::SceneManager::current();
    if (scenes == nullptr || scenes->activeSceneName() != tutorialTextOr(steps.front()->scene)) return false;
    SimpleLog::Log("Resume interrupted tutorial", name_code);
    return ShowTutorial(name_code);
}

// A missing key reads as 0, meaning not seen.
bool TutorialMgr::IsTutorialOpened(const std::string& name_code) {
    return UserData::GetDataInt(kSeenPrefix + name_code, 0) > 0;
}

void TutorialMgr::SetTutorialOpened(const std::string& name_code) {
    UserData::SetDataInt(kSeenPrefix + name_code, 1);
}

// The text key joins the tutorial id and show_text: tutorial 4 with show_text 2 gives "tut_4_2". A
// step without data uses 0 as its text number.
std::string TutorialMgr::GetMessage(const std::shared_ptr<DBTutorialAction>& step) {
    if (!step) return {};
    const int32_t showText = step->data ? step->data->show_text : 0;
    const std::string key = "tut_" + std::to_string(step->tutorialId) + "_" + std::to_string(showText);
    return LanguageUtils::GetLocalizeShort(key, LanguageCategory::Tutorial);
}

// The ticket is taken when the wait begins, so a timer that ends after the player has moved on or
// skipped does not advance a later step. Missing data means a wait of 0 seconds.
void TutorialMgr::DoWait(const std::shared_ptr<DBTutorialAction>& step, bool shouldNext) {
    if (!step) return;
    const float seconds = step->data ? step->data->time_wait : 0.0f;
    const Ticket ticket = CurrentTicket();
    CallFuncDelay::CallFunc(seconds, true, [ticket, shouldNext] {
        if (shouldNext && IsCurrent(ticket)) NextAction();
    });
}

// The check on current_ matters because the step list outlives a closed tutorial.
std::shared_ptr<DBTutorialAction> TutorialMgr::CurrentAction() {
    if (!current_ || actionIndex_ < 0 || actionIndex_ >= static_cast<int32_t>(listAction_.size())) return {};
    return listAction_[actionIndex_];
}

// Step -1 marks a ticket taken while idle; IsCurrent does not accept it, as the index of a running
// tutorial starts at 0.
TutorialMgr::Ticket TutorialMgr::CurrentTicket() {
    return {run_, current_ ? actionIndex_ : -1};
}

// Both numbers are needed. A ticket for run 7, step 2 fails once step 3 shows, and also when a
// later run reaches its own step 2.
bool TutorialMgr::IsCurrent(const Ticket& ticket) {
    return current_ && ticket.run == run_ && ticket.step == actionIndex_;
}
