// Tutorial triggers of game moments: each builds a trigger string from its event and starts the tutorial
// whose trigger matches it (letter case ignored), once. The feature triggers unlock their feature first,
// whatever follows. Every operation answers whether a tutorial started. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/GameFeature.h"

class MainChapterModel;

class TutorialTrigger {
public:
    // Trigger strings waiting for the home screen and for the battle scene; nothing sets them yet.
    static inline std::string pending_home_trigger;
    static inline std::string pending_mission_scene_trigger;

    // The common path: the tutorial of that trigger, unless it was seen, with its callbacks set up.
    static bool Trigger(const std::string& trigger);

    // The feature is unlocked, its first-unlock effects run, then "unlock_feature_" + its member name.
    static bool TriggerGameFeatureTut(GameFeature feature);
    // The same for MainUpgrade (the first enemy killed), Research and Defeat (the first defeat). The first
    // defeat opens the defeat popup itself when no tutorial starts, so it is seen once.
    static bool TriggerFirstEnemyDie();
    static bool TriggerTutResearch();
    static bool TriggerTutDefeat();

    // The pending string, cleared before it fires; false when empty.
    static bool TriggerHome();
    static bool TriggerMissionScene();
    // sceneName + "_to_home_" + playerLevel; false for an empty scene name.
    static bool TriggerSceneToHome(const std::string& sceneName, int32_t playerLevel);

    // action + "_" + the mission's world id; false, with no lookup, without a mission.
    static bool TriggerActionOnMission(const std::string& action, const MainChapterModel* mission);
    static bool TriggerStartMission(const MainChapterModel* mission);
    static bool TriggerEndMission(const MainChapterModel* mission);
    static bool TriggerGetReward(const MainChapterModel* mission);
    static bool TriggerToxicCloud(const MainChapterModel* mission);
    static bool TriggerFirstWave(const MainChapterModel* mission);
    static bool TriggerMeetBoss(const std::string& boss, const MainChapterModel* mission);
    static bool TriggerKillBoss(const std::string& boss, const MainChapterModel* mission);
    static bool TriggerZone(const std::string& zone, const MainChapterModel* mission);

    // Whether a tutorial of that trigger exists and was seen.
    static bool IsTutorialOpened(const std::string& trigger);
    // The graveyard tutorial's close opens the graveyard guide 2 s of game time later, while the graveyard
    // popup still shows; other tutorials keep the callbacks stored for them.
    static void SetupTutorialCallback(const std::string& name_code);

    // Seconds of game time between the graveyard tutorial's close and its guide.
    static constexpr float kGraveyardGuideDelay = 2.0f;
};
