// Tutorial triggers.
#include "game/tutorial/TutorialTrigger.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ResetRegistry.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/skills/PopupDefeated.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/EnumNames.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperLookups.h"
#include "game/modes/RoomModel.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialScreenCalls.h"

namespace {

// Game events become trigger strings here, and a matching tutorial is started through TutorialMgr.
// The event methods only build a key; Trigger lowercases it, looks up the tutorial row, stops if
// that tutorial was already seen, stores its callbacks and then starts it. Feature events unlock
// their feature before that lookup, so the unlock stands even when no tutorial follows. Two shared
// strings can hold a trigger for a later moment, and firing one empties it first.
const UpCallInstall firstEnemyDied(FightCalls::FirstEnemyDied,
                                   [] { TutorialTrigger::TriggerFirstEnemyDie(); });
// The lambda drops the bool result, so the battle side is not told whether a tutorial started.
const UpCallInstall firstDefeat(FightCalls::FirstDefeat, [] { TutorialTrigger::TriggerTutDefeat(); });

// The pending strings are static and outlive an engine reset, so they are emptied here; otherwise
// a trigger left from before the reset could fire after it.
const engine::ResetEntry pendingReset("pending tutorial triggers", engine::ResetStage::Instances, [] {
    TutorialTrigger::pending_home_trigger.clear();
    TutorialTrigger::pending_mission_scene_trigger.clear();
});

// Research gives "unlock_feature_Research", which Trigger lowercases to "unlock_feature_research"
// for the lookup.
std::string featureTrigger(GameFeature feature) {
    return "unlock_feature_" + EnumToString(feature);
}

// The result speaks for the tutorial only: after false the feature is unlocked all the same.
bool unlockAndTrigger(GameFeature feature) {
    GameFeaturesUtils::SetUnlockFeature(feature);
    GameFeaturesUtils::OnFinishUnlockFeature(feature);
    return TutorialTrigger::Trigger(featureTrigger(feature));
}

// Changes only A to Z, so digits, underscores and the bytes of non-ASCII letters pass through
// untouched, whatever the locale.
std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Takes the pending string (cleared before it fires) and fires it.
bool firePending(std::string& pending, const char* logLine) {
    SimpleLog::Log(logLine, pending);
    if (pending.empty()) return false;
    const std::string trigger = std::move(pending);
    // A moved-from string is valid but its content is unspecified, so the clear is what guarantees
    // it is empty. Clearing before Trigger also keeps a new value that is stored while the
    // tutorial starts.
    pending.clear();
    return TutorialTrigger::Trigger(trigger);
}

}  // namespace

bool TutorialTrigger::Trigger(const std::string& trigger) {
    SimpleLog::Log("Trigger tut", trigger);
    const std::shared_ptr<DBTutorial> tutorial = DBHelper::GetTutorialByTrigger(lowerAscii(trigger));
    if (!tutorial) return false;
    // A row without a name code goes on with an empty one, in both the seen check and the start.
    const std::string name_code = tutorial->name_code.value_or("");
    if (TutorialMgr::IsTutorialOpened(name_code)) {
        SimpleLog::Log("Tutorial:", name_code);
        return false;
    }
    // Must come before ShowTutorial, which takes up the callbacks stored at that moment.
    SetupTutorialCallback(name_code);
    return TutorialMgr::ShowTutorial(name_code);
}

bool TutorialTrigger::TriggerGameFeatureTut(GameFeature feature) {
    return unlockAndTrigger(feature);
}

bool TutorialTrigger::TriggerFirstEnemyDie() {
    return unlockAndTrigger(GameFeature::MainUpgrade);
}

bool TutorialTrigger::TriggerTutResearch() {
    return unlockAndTrigger(GameFeature::Research);
}

bool TutorialTrigger::TriggerTutDefeat() {
    // Read before the unlock on the next line, which would otherwise make every defeat look like a
    // later one.
    const bool seenBefore = GameFeaturesUtils::IsUnlockedFeature(GameFeature::Defeat);
    if (unlockAndTrigger(GameFeature::Defeat)) return true;
    // The defeat tutorial's own step opens the defeat popup; without that tutorial it opens here, once, so
    // the first defeat is seen and the next fight waits for it like every later one.
    if (!seenBefore)
        if (PopupDefeated* popup = PopupDefeated::getInstance()) popup->Show();
    return false;
}

bool TutorialTrigger::TriggerHome() {
    return firePending(pending_home_trigger, "Tutorial");
}

bool TutorialTrigger::TriggerMissionScene() {
    return firePending(pending_mission_scene_trigger, "Pending mission trigger");
}

bool TutorialTrigger::TriggerSceneToHome(const std::string& sceneName, int32_t playerLevel) {
    SimpleLog::Log("Trigger home " + sceneName, playerLevel);
    if (sceneName.empty()) return false;
    // Scene "Battle" at level 5 gives "Battle_to_home_5", matched as "battle_to_home_5".
    const std::string trigger = sceneName + "_to_home_" + std::to_string(playerLevel);
    SimpleLog::Log("Check trigger tutorial:>", trigger);
    return Trigger(trigger);
}

// Action "start_mission" in world 3 asks for "start_mission_3". The null check comes first because
// the key needs the mission's world id.
bool TutorialTrigger::TriggerActionOnMission(const std::string& action, const MainChapterModel* mission) {
    if (mission == nullptr) return false;
    return Trigger(action + "_" + std::to_string(mission->m_WorldID));
}

bool TutorialTrigger::TriggerStartMission(const MainChapterModel* mission) {
    return TriggerActionOnMission("start_mission", mission);
}

bool TutorialTrigger::TriggerEndMission(const MainChapterModel* mission) {
    return TriggerActionOnMission("end_mission", mission);
}

bool TutorialTrigger::TriggerGetReward(const MainChapterModel* mission) {
    return TriggerActionOnMission("get_reward", mission);
}

bool TutorialTrigger::TriggerToxicCloud(const MainChapterModel* mission) {
    return TriggerActionOnMission("toxic_cloud", mission);
}

bool TutorialTrigger::TriggerFirstWave(const MainChapterModel* mission) {
    return TriggerActionOnMission("first_wave", mission);
}

// The boss name sits between prefix and world id: "Golem" in world 2 is matched as
// "meet_boss_golem_2".
bool TutorialTrigger::TriggerMeetBoss(const std::string& boss, const MainChapterModel* mission) {
    return TriggerActionOnMission("meet_boss_" + boss, mission);
}

// The prefix is "kill_" alone, without "boss", so the matching row's trigger reads like
// "kill_golem_2".
bool TutorialTrigger::TriggerKillBoss(const std::string& boss, const MainChapterModel* mission) {
    return TriggerActionOnMission("kill_" + boss, mission);
}

bool TutorialTrigger::TriggerZone(const std::string& zone, const MainChapterModel* mission) {
    return TriggerActionOnMission("zone_" + zone, mission);
}

// An unknown trigger answers false just as an unseen tutorial does, so false does not prove there
// is one to start.
bool TutorialTrigger::IsTutorialOpened(const std::string& trigger) {
    const std::shared_ptr<DBTutorial> tutorial = DBHelper::GetTutorialByTrigger(lowerAscii(trigger));
    return tutorial && TutorialMgr::IsTutorialOpened(tutorial->name_code.value_or(""));
}

void TutorialTrigger::SetupTutorialCallback(const std::string& name_code) {
    // Compared in exact letter case, unlike the triggers. For other name codes the return leaves
    // the stored callbacks untouched.
    if (name_code != EnumToString(GameFeature::Graveyard)) return;
    TutorialMgr::SetupCallback(nullptr, [] {
        // The popup that shows at the close; a popup rebuilt meanwhile is another one and gets no guide.
        const engine::Handle<engine::GameObject> graveyard =
            TutorialScreenCalls::GraveyardPopupObject.callOr(engine::Handle<engine::GameObject>());
        CallFuncDelay::CallFunc(kGraveyardGuideDelay, false, [graveyard] {
            // The handle is resolved again after the delay and gives null if the popup was
            // destroyed meanwhile; the active check covers one that was merely hidden.
            const engine::GameObject* popup = graveyard.get();
            if (popup != nullptr && popup->activeInHierarchy())
                TutorialScreenCalls::GraveyardGuideShows.callIfAny();
        });
    });
}
