// The player's small named progress values (best world, chosen world, tutorial flags, mode levels, event
// rooms, counters), kept as texts in the user-property map of the cached progress record, so they travel
// with it. Writes change the cached record only; it reaches the file at its next save.
#pragma once

#include <cstdint>
#include <string>

// The in-battle items that have a tutorial (EXP has none).
enum class TutorialItem : int32_t { EXP = 0, Bomb = 1, Magnet = 2, HealingPotion = 3 };

class UserData {
public:
    static constexpr const char* WORLD_LEVEL = "World{0}.Times";  // {0}: the world index
    static constexpr const char* BEST_WORLD = "best_world";
    static constexpr const char* PLAY_STORY_MODE_COUNT = "play_story_mode_count";
    static constexpr const char* PLAY_CHALLENGE_MODE_COUNT = "play_challenge_mode_count";
    static constexpr const char* BEST_WORLD_TIME = "best_world_time";
    static constexpr const char* KEY_FINISH_TUT = "is_finish_tut";
    static constexpr const char* KEY_CUR_WORLD = "cur_world";
    static constexpr const char* KEY_ENDLESS_LEVEL = "endless_level";
    static constexpr const char* KEY_WORLD_STORY = "world_type";
    static constexpr const char* KEY_TUT_BOMB = "is_finish_tut_bomb";
    static constexpr const char* KEY_TUT_MAGNET = "is_finish_tut_magnet";
    static constexpr const char* KEY_TUT_POTION = "is_finish_tut_potion";
    static constexpr const char* KEY_EVENT_ENDLESS_LEVEL = "event_endless_level";
    static constexpr const char* KEY_EVENT_STORY_LEVEL = "event_endless_story";
    static constexpr const char* UPGRADE_NUMBER = "upgrade_number";
    static constexpr const char* FIRST_DROP_FINISH = "first_drop_finish";
    // The index of the endless world.
    static constexpr int32_t ENDLESS_WORLD = 1000;

    // ---- generic accessors: without game data reads give their defaults and writes are dropped ----
    // An absent or empty value gives `defaultValue`; a value that is no decimal integer gives 0.
    static int32_t GetDataInt(const std::string& key, int32_t defaultValue);
    static void SetDataInt(const std::string& key, int32_t value);
    static std::string GetDataString(const std::string& key, const std::string& defaultValue);
    static void SetDataString(const std::string& key, const std::string& value);
    static void ClearKey(const std::string& key);

    // ---- worlds ----
    // 1 when unset or not a number.
    static int32_t GetBestWorld();
    static bool IsWorldComplete(int32_t worldId);
    static int32_t GetWorldLevelComplete(int32_t world);
    static bool CanPlayWorld(int32_t worldIndex);
    // The world shown as current: the stored one while it is a story world available, else the endless
    // world once every story world is cleared, else the best world.
    static int32_t GetCurWorldID();
    // Records the choice; a story or endless world (world 1 for an unknown index) becomes the current one.
    static void SaveCurWorldID(int32_t actID);
    static void SaveStoryID(int32_t actID);
    // "world_level_chapter", also set as the analytics user property "best_time".
    static void SetBestWorldRoom(int32_t world, int32_t level, int32_t chapter);
    static int32_t GetBestTimeCurrentWorld();

    // ---- counters ----
    static int32_t GetPlayStoryModeCount();
    static int32_t GetPlayChallengeModeCount();
    // Each adds 1.
    static void SetPlayStoryModeCount();
    static void SetPlayChallengeModeCount();

    // ---- tutorials: a failure while reading is logged and reads as not finished ----
    static bool GetIsFinishTut();
    static void SaveIsFinishTut(bool isFinish);
    static bool GetIsFinishTutItem(TutorialItem tutorialItem);
    // Items without a tutorial store nothing.
    static void SaveIsFinishTutItem(TutorialItem tutorialItem, bool isFinish);

    // ---- mode levels: at least 1; an unset level is stored as 1 when read ----
    static int32_t GetEndlessLevel();
    static int32_t GetEventEndlessLevel();
    static int32_t GetEventStoryLevel();

    // ---- talent upgrades: -1 when unset or not a number ----
    static void SetUpgradeNumber(int32_t value);
    static int32_t GetUpgradeNumber();

    // ---- event rooms: the best level per event world and difficulty (0 to 3) ----
    // Raises the stored level to `level`; never lowers it.
    static void SetEventRoomComplete(int32_t worldId, int32_t eventDifficult, int32_t level);
    static int32_t GetEventRoomComplete(int32_t worldId, int32_t eventDifficult);
    // Removes the four difficulty keys of the event's world (any event row with a `worldId`).
    template <class Event>
    requires requires(const Event& e) { static_cast<int32_t>(e.worldId); }
    static void ClearEventRoomComplete(const Event& dbEvent) {
        ClearEventRoomsOfWorld(static_cast<int32_t>(dbEvent.worldId));
    }
    static void ClearEventRoomsOfWorld(int32_t worldId);

    // The key of an event world at one difficulty: "World7.2.Times".
    static std::string EventRoomKey(int32_t worldId, int32_t eventDifficult);
};
