// The journey bot's loop: frames of the headless engine with the wall clock moving along, a decision each
// tick, and the record of unlocks, quests and stuck quests.
#include "game/debug/journey/JourneyPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/EnumNames.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/debug/journey/JourneyNeeds.h"
#include "game/home/SceneHome.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/quests/QuestQueueHelper.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/tutorial/HandTutorial.h"

namespace journey {

namespace {

// Longest wait for the splash to hand over to the home fight.
constexpr double kHomeTimeout = 300;
// Longest stretch one action may keep its sub-screen or popup open.
constexpr double kWorkingLimit = 120;

// Every feature, in member order, for the unlock scan.
std::vector<GameFeature> allFeatures() {
    // Built from the enum's name table, so a feature added there joins the unlock scan without a
    // change here. None is left out because it stands for the absence of a feature.
    std::vector<GameFeature> features;
    for (const auto& entry : EnumNames<GameFeature>::entries)
        if (entry.value != GameFeature::None) features.push_back(entry.value);
    return features;
}

}  // namespace

// Members are initialised in the order the header declares them, so `wallClock_` must stay
// declared ahead of `clockScope_`, which is built from it. The engine is held by reference and
// must outlive the player.
Player::Player(engine::Engine& engine, const JourneyOptions& options)
    : engine_(engine),
      options_(options),
      wallClock_(
          std::make_shared<engine::ManualClock>(engine::Clock::UtcNow(), engine::Clock::SteadySeconds())),
      clockScope_(wallClock_) {}

// Play time in seconds from the engine, not from `wallClock_`; the limits and timestamps in this
// class are measured on it.
double Player::now() const {
    return engine_.clock().realTime;
}

void Player::step() {
    // The frame runs before the queued events are pushed. A press from tap() is therefore seen by
    // one frame on its own, and its release by the next; pushing first would put both into the
    // same frame.
    engine_.step(options_.frameSeconds);
    if (!afterFrame_.empty()) {
        if (engine::InputSystem* input = engine::InputSystem::current())
            for (engine::InputEvent& event : afterFrame_)
                input->push(std::move(event));
        // Emptied even when there is no input system, so a release that could not be delivered is
        // dropped and not sent to a later screen.
        afterFrame_.clear();
    }
    // The device's clock moves with play time, so patrol, refills and daily resets see an hour pass.
    wallClock_->advanceSeconds(options_.frameSeconds);
}

bool Player::tap(engine::GameObject& target, std::string& covering) {
    engine::InputSystem* input = engine::InputSystem::current();
    if (input == nullptr) return false;
    engine::ui::UiSystem::prepare();
    const engine::ui::RectTransform* rect = engine::ui::rectOf(target);
    if (rect == nullptr) return false;
    // Only this point is tested: a target covered at its edges is still tapped, one covered at its
    // centre is not.
    const engine::Vec2 at = rect->screenRect().center();
    engine::ui::RaycastHit hit;
    const bool found = engine::ui::Canvas::raycastAll(at, hit);
    // The pointing hand lies over what it points at and passes its taps on.
    const bool reaches = found && hit.object != nullptr &&
                         (hit.object->transform().isChildOf(target.transform()) ||
                          hit.object->getComponent<HandTutorial>() != nullptr);
    // `covering` is written only on this path. The earlier failures, no input system or no
    // rectangle, leave it as the caller passed it.
    if (!reaches) {
        covering = found && hit.object != nullptr ? hit.object->name() : std::string("nothing");
        return false;
    }
    input->push(engine::InputEvent::pointerDown(at));
    // step() sends the release once the next frame has run.
    afterFrame_.push_back(engine::InputEvent::pointerUp(at));
    return true;
}

void Player::note(JourneyEventKind kind, std::string text) {
    result_.events.push_back({now(), kind, std::move(text)});
}

// The check comes before the step, so a home that is already up costs no frame. The controller is
// required as well as the scene, because Play() hands both to each tick.
bool Player::waitForHome() {
    while (now() < kHomeTimeout) {
        const InGameBase* root = InGameBase::instance.get();
        if (root != nullptr && root->GetBattleController() != nullptr && SceneHome::Instance() != nullptr)
            return true;
        step();
    }
    return false;
}

JourneyResult Player::Play() {
    if (!waitForHome()) {
        result_.failure = "the home scene's story fight never started";
        finish();
        return result_;
    }
    const double start = now();
    // The wait for the home scene does not use up the play time: if home appears at 40 s and 10
    // minutes are asked for, the loop ends at 640 s.
    const double end = start + options_.minutes * 60.0;
    // Features open from the start are entered silently, so recordUnlocks() reports only those
    // that open during the run.
    for (const GameFeature feature : allFeatures())
        if (GameFeaturesUtils::IsUnlockedFeature(feature)) unlocked_.insert(feature);
    nextTick_ = now();
    while (now() < end) {
        step();
        // Both are looked up again after each step, since a frame may replace or remove the scene
        // or its fight.
        SceneHome* home = SceneHome::Instance();
        const InGameBase* root = InGameBase::instance.get();
        BattleController* battle = root != nullptr ? root->GetBattleController() : nullptr;
        if (home == nullptr || battle == nullptr) {
            result_.failure = "the home scene or its fight went away";
            break;
        }
        // Runs every frame, ahead of the tick test, so a fight that ends between two decisions is
        // still counted.
        observeFight(*battle);
        if (now() < nextTick_) continue;
        // The next tick is counted from the frame that ran this one, so lateness is not caught up.
        // With 1 s ticks and 0.3 s frames, a tick at 0.3 s is followed by one at 1.5 s.
        nextTick_ = now() + options_.tickSeconds;
        tick(*home, *battle);
    }
    finish();
    return result_;
}

void Player::observeFight(BattleController& battle) {
    // A new id is taken up only while that fight is running. The starting values, id -1 and ended,
    // keep an end seen before any running fight from being counted.
    if (battle.fightId() != fightId_ && !battle.END_GAME) {
        fightId_ = battle.fightId();
        fightEnded_ = false;
        // After a lost boss wave the normal waves loop; the player goes back to the boss at once.
        if (battle.m_GameMode == GameMode::StoryMode && battle.m_LoopNormalWave)
            if (InGameBase* root = InGameBase::instance.get()) root->OnClickBossWave();
        return;
    }
    // END_GAME can stay set over many frames; `fightEnded_` lets each fight add one to the count.
    if (!fightEnded_ && battle.END_GAME) {
        fightEnded_ = true;
        ++result_.fights;
    }
}

void Player::tick(SceneHome& home, BattleController& battle) {
    // These three run on every tick, before anything that can end it, so the records stay current
    // while a tutorial or popup holds the bot. settleClaim() goes ahead of trackQuest(), which
    // uses up `nextOpenedAt_`.
    settleClaim(home);
    recordUnlocks();
    trackQuest(home);
    if (handleTutorial()) return;
    // Comes before the closing of popups and tabs, which would shut the very screen the action is
    // using. The pointer is cleared before the call, so an action continues next tick only by
    // calling keepWorking() again. When it returns false, the tick goes on to the ordinary
    // decisions.
    if (working_ != nullptr) {
        bool (Player::*action)(SceneHome&) = working_;
        working_ = nullptr;
        if (now() < workingUntil_ && (this->*action)(home)) return;
        stopWorking();
    }
    if (closePopups(home)) return;
    // No action claims the open sub-screen at this point. Closing it takes the whole tick, so the
    // choices below start from the bare home screen.
    if (home.m_CurHomeSubScreen != HomeSubScreen::None) {
        home.CloseAllTab();
        return;
    }
    if (claimQuest(home)) return;
    // The upgrade rows sit on the home screen itself: buying opens nothing, so the tick goes on.
    buyUpgrades(home);
    // The order is the priority: the first action that returns true ends the tick, and the ones
    // after it wait for a later tick.
    if (summon(home)) return;
    if (equipGear(home)) return;
    if (equipLoadout(home)) return;
    if (levelUpHero(home)) return;
    if (collectPatrol(home)) return;
    if (enterDungeon(home, battle)) return;
    if (mineGraves(home)) return;
    research(home);
}

void Player::keepWorking(bool (Player::*action)(SceneHome&)) {
    if (working_ != action) workingUntil_ = now() + kWorkingLimit;
    working_ = action;
}

void Player::stopWorking() {
    working_ = nullptr;
    workingUntil_ = 0;
}

void Player::recordUnlocks() {
    // tick() calls this before trackQuest(), so the index has not yet been refreshed from the
    // widget in this tick.
    const int32_t index = questIndex_;
    for (const GameFeature feature : allFeatures()) {
        // Entries are never taken out of `unlocked_` here, so a feature is reported at most once.
        if (unlocked_.count(feature) > 0 || !GameFeaturesUtils::IsUnlockedFeature(feature)) continue;
        unlocked_.insert(feature);
        result_.unlocks.push_back({EnumToString(feature), now(), index});
        note(JourneyEventKind::Unlock, "unlock " + EnumToString(feature));
    }
}

void Player::trackQuest(SceneHome& home) {
    const UIQuestQueue* widget = home.uiQuestQueue.get();
    const std::shared_ptr<DBQuestQueue> row = widget != nullptr ? widget->m_DBQuestQueue : nullptr;
    // Without a widget or a row the tracked quest is left as it was and no stuck check runs.
    if (!row) return;
    if (row->index != questIndex_) {
        questIndex_ = row->index;
        // A settled claim knows better than this tick when the quest became current. The value is
        // used once and reset to -1, so it cannot date a later quest.
        questOpenedAt_ = nextOpenedAt_ >= 0 ? nextOpenedAt_ : now();
        nextOpenedAt_ = -1;
        // Clearing both flags gives the new quest its own reports.
        questStuckReported_ = false;
        questForeverReported_ = false;
        JourneyQuest quest;
        quest.index = row->index;
        quest.type = row->quest_type.value_or("");
        quest.description = QuestQueueUtils::GetQuestQueueDesc(row, 0);
        quest.openedAt = questOpenedAt_;
        result_.quests.push_back(std::move(quest));
    }
    // A quest whose goal is reached is waiting for its claim, not stuck.
    if (!widget->IsGoalReached()) checkStuck(row, widget->current_progress);
}

void Player::checkStuck(const std::shared_ptr<DBQuestQueue>& row, int32_t progress) {
    const DBQuestQueue& quest = *row;
    const double waited = now() - questOpenedAt_;
    const std::string shown = QuestQueueUtils::GetQuestQueueDesc(row, progress);
    // A permanent blocker is reported at once, without waiting for the limit. It has its own flag
    // because it may show up after a timed report, in which case the quest gets a second entry.
    // Setting both flags then silences the quest.
    if (!questForeverReported_) {
        if (const std::optional<QuestBlocker> blocker = BlockerOf(quest); blocker && blocker->forever) {
            questForeverReported_ = true;
            questStuckReported_ = true;
            result_.stuck.push_back(
                {quest.index, quest.quest_type.value_or(""), blocker->need, blocker->why, now(), true});
            note(JourneyEventKind::Stuck, fmt::format("STUCK quest {} {}: needs {}; {} (can never complete)",
                                                      quest.index, shown, blocker->need, blocker->why));
            return;
        }
    }
    // The limit itself is still tolerated: with a limit of 600 s, a wait of exactly 600 is quiet
    // and 600.5 is reported.
    if (questStuckReported_ || waited <= options_.questWaitLimit) return;
    questStuckReported_ = true;
    // Passes on a blocker that is not permanent, such as a feature waiting for a chapter, before
    // it looks at rubies, keys or gold.
    const QuestBlocker waiting = WaitingFor(quest);
    result_.stuck.push_back(
        {quest.index, quest.quest_type.value_or(""), waiting.need, waiting.why, now(), false});
    note(JourneyEventKind::Stuck, fmt::format("STUCK quest {} {}: waited {} for {}; {}", quest.index, shown,
                                              JourneyRun::Duration(waited), waiting.need, waiting.why));
}

// A non-null result is a row on the widget whose kind matches and whose goal is still open, so
// callers need not test those again.
std::shared_ptr<DBQuestQueue> Player::askedFor(SceneHome& home, QuestQueueType type) const {
    const UIQuestQueue* widget = home.uiQuestQueue.get();
    if (widget == nullptr || !widget->m_DBQuestQueue || widget->IsGoalReached()) return nullptr;
    if (DBHelper::QuestQueueTypeOf(*widget->m_DBQuestQueue) != type) return nullptr;
    return widget->m_DBQuestQueue;
}

void Player::finish() {
    // Set first because the waits of unclaimed quests below are measured against it. The time
    // spent waiting for home is included.
    result_.playSeconds = now();
    // Being stable, the sort keeps events of the same moment, such as several unlocks in one tick,
    // in the order they were noted.
    std::stable_sort(result_.events.begin(), result_.events.end(),
                     [](const JourneyEvent& a, const JourneyEvent& b) { return a.at < b.at; });
    const auto gameData = DBHelper::GetGameData();
    if (gameData) {
        result_.gold = gameData->gold;
        result_.ruby = gameData->ruby;
        if (gameData->data) {
            if (const auto& queue = gameData->data->quest_queue)
                result_.questIndex = queue->current_quest_index;
            if (const auto& chapter = gameData->data->current_story_mode_chapter) {
                result_.world = chapter->world_id;
                result_.level = chapter->level;
                result_.chapter = chapter->chapter;
            }
        }
    }
    // The line is finished when the current index points past its rows, so no quest is found
    // there. An index of 0 does not count as finished.
    result_.lineFinished = result_.questIndex > 0 && !DBHelper::GetDBQuestQueueByIndex(result_.questIndex);
    for (JourneyQuest& quest : result_.quests) {
        // A negative `claimedAt` marks an unclaimed quest, whose wait runs to the end of play:
        // opened at 900 s in a run of 1500 s, it waited 600 s.
        const double waited = (quest.claimedAt >= 0 ? quest.claimedAt : result_.playSeconds) - quest.openedAt;
        // On a tie the earlier quest keeps the record.
        if (waited > result_.longestWait) {
            result_.longestWait = waited;
            result_.longestWaitIndex = quest.index;
        }
    }
}

}  // namespace journey
