// The player's key/value progress values over the progress record's user-property map.
#include "game/player/UserData.h"

#include <exception>

#include "engine/text/NumberFormat.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperCurrency.h"
#include "game/player/DBHelperWorlds.h"
#include "game/player/GameUtils.h"
#include "game/services/TkGameLog.h"
#include "game/services/UserProperty.h"

namespace {

// Null stands for an item without a tutorial, and a value outside the enum ends there too. Both
// callers test for it before they use the key.
const char* tutorialKey(TutorialItem item) {
    switch (item) {
        case TutorialItem::Bomb:
            return UserData::KEY_TUT_BOMB;
        case TutorialItem::Magnet:
            return UserData::KEY_TUT_MAGNET;
        case TutorialItem::HealingPotion:
            return UserData::KEY_TUT_POTION;
        case TutorialItem::EXP:
            break;
    }
    return nullptr;
}

// World 7 gives "World7.Times". The event-room key of the same world has a difficulty in between,
// "World7.2.Times", so the two counters never share a key.
std::string worldLevelKey(int32_t world) {
    return "World" + std::to_string(world) + ".Times";
}

// A mode level reads as at least 1, and an unset one is stored as 1.
int32_t modeLevel(const char* key) {
    // Zero stands for unset here. A negative number or a text that is no integer is also replaced
    // by 1. When the write is dropped for lack of game data, the caller still gets 1.
    const int32_t level = UserData::GetDataInt(key, 0);
    if (level > 0) return level;
    UserData::SetDataInt(key, 1);
    return 1;
}

// A stored number above 0 is a set flag. A standard exception from the read ends here, so a
// tutorial check cannot break its caller; the flag then reads as unset.
bool flagOf(const char* key) {
    try {
        return DBHelper::GetUserPropertyInt(key, 0) > 0;
    } catch (const std::exception& e) {
        SimpleLog::LogError(std::string("Reading ") + key + " failed: " + e.what());
        return false;
    }
}

// The comparison is exact. A world of any other type can be chosen without replacing the one
// GetCurWorldID reads.
bool isCurrentWorldType(const DBWorldConfig& world) {
    return world.type == "story" || world.type == "endless";
}

}  // namespace

// ---- generic accessors ----

int32_t UserData::GetDataInt(const std::string& key, int32_t defaultValue) {
    // The empty text doubles as the sign for absent, so a key stored as "" also yields the
    // default. With a default of 999, an absent key gives 999 but a stored "abc" gives 0.
    const std::string text = DBHelper::GetUserProperty(key, "");
    if (text.empty()) return defaultValue;
    return engine::parseInt32(text).value_or(0);
}

void UserData::SetDataInt(const std::string& key, int32_t value) {
    DBHelper::SetUserProperty(key, std::to_string(value));
}

std::string UserData::GetDataString(const std::string& key, const std::string& defaultValue) {
    return DBHelper::GetUserProperty(key, defaultValue);
}

void UserData::SetDataString(const std::string& key, const std::string& value) {
    DBHelper::SetUserProperty(key, value);
}

void UserData::ClearKey(const std::string& key) {
    DBHelper::ClearUserProperty(key);
}

// ---- worlds ----

int32_t UserData::GetBestWorld() {
    return DBHelper::GetUserPropertyInt(BEST_WORLD, 1);
}

bool UserData::IsWorldComplete(int32_t worldId) {
    // The best world itself is not complete yet: with best world 4, worlds 1 to 3 are complete and
    // 4 is not. With nothing stored the best world is 1, so no world from 1 up is complete.
    return worldId < GetBestWorld();
}

int32_t UserData::GetWorldLevelComplete(int32_t world) {
    return GetDataInt(worldLevelKey(world), 0);
}

bool UserData::CanPlayWorld(int32_t worldIndex) {
    // The match is on the row's own index, not on its place in the list; an empty list makes no
    // world playable.
    for (const auto& world : DBHelper::GetListWorldStorys())
        if (world->index == worldIndex) return true;
    return false;
}

int32_t UserData::GetCurWorldID() {
    // This reads KEY_WORLD_STORY, not KEY_CUR_WORLD, so the last choice shows only if
    // SaveCurWorldID accepted it as a story or endless world. Suppose 20 is the highest available
    // world: a stored 5 is returned as it is, while a stored 1000 fails the test and gives the
    // endless world if that can be played, otherwise the best world.
    const int32_t stored = DBHelper::GetUserPropertyInt(KEY_WORLD_STORY, 1);
    if (stored <= GameUtils::GetMaxWorldAvail()) return stored;
    if (DBHelper::CanPlayEndless()) return ENDLESS_WORLD;
    return GetBestWorld();
}

void UserData::SaveCurWorldID(int32_t actID) {
    // The raw choice is stored before the lookup, so KEY_CUR_WORLD keeps even an index that has no
    // world row.
    SetDataInt(KEY_CUR_WORLD, actID);
    int32_t index = actID;
    auto world = DBHelper::GetWorldByIndex(index);
    if (!world) {
        // If world 1 has no row either, KEY_WORLD_STORY keeps its earlier value.
        index = 1;
        world = DBHelper::GetWorldByIndex(index);
        if (!world) return;
    }
    // It stores the resolved index, not actID. Choosing 77 without such a row leaves 77 under
    // KEY_CUR_WORLD and, if world 1 is a story world, 1 under KEY_WORLD_STORY.
    if (isCurrentWorldType(*world)) SetDataInt(KEY_WORLD_STORY, index);
}

void UserData::SaveStoryID(int32_t actID) {
    // Unlike SaveCurWorldID this neither looks the world up nor checks its type; GetCurWorldID
    // later falls back only for a value above the highest available world.
    SetDataInt(KEY_WORLD_STORY, actID);
}

void UserData::SetBestWorldRoom(int32_t world, int32_t level, int32_t chapter) {
    // World 3, level 12, chapter 2 gives "3_12_2". The text replaces the earlier one without a
    // comparison, so the caller decides whether the run was a best.
    const std::string text =
        std::to_string(world) + "_" + std::to_string(level) + "_" + std::to_string(chapter);
    SetDataString(BEST_WORLD_TIME, text);
    TkGameLog::SetFirebaseUserProperty(UserProperty::BEST_WORLD_TIME, text);
}

int32_t UserData::GetBestTimeCurrentWorld() {
    return 0;
}

// ---- counters ----

int32_t UserData::GetPlayStoryModeCount() {
    return GetDataInt(PLAY_STORY_MODE_COUNT, 0);
}

int32_t UserData::GetPlayChallengeModeCount() {
    return GetDataInt(PLAY_CHALLENGE_MODE_COUNT, 0);
}

void UserData::SetPlayStoryModeCount() {
    SetDataInt(PLAY_STORY_MODE_COUNT, GetPlayStoryModeCount() + 1);
}

void UserData::SetPlayChallengeModeCount() {
    SetDataInt(PLAY_CHALLENGE_MODE_COUNT, GetPlayChallengeModeCount() + 1);
}

// ---- tutorials ----

bool UserData::GetIsFinishTut() {
    return flagOf(KEY_FINISH_TUT);
}

void UserData::SaveIsFinishTut(bool isFinish) {
    SetDataString(KEY_FINISH_TUT, isFinish ? "1" : "0");
}

bool UserData::GetIsFinishTutItem(TutorialItem tutorialItem) {
    const char* key = tutorialKey(tutorialItem);
    // The null test must come first, because flagOf builds a property key from the pointer. An
    // item without a tutorial therefore reads as not finished.
    return key != nullptr && flagOf(key);
}

void UserData::SaveIsFinishTutItem(TutorialItem tutorialItem, bool isFinish) {
    if (const char* key = tutorialKey(tutorialItem)) SetDataString(key, isFinish ? "1" : "0");
}

// ---- mode levels ----

int32_t UserData::GetEndlessLevel() {
    return modeLevel(KEY_ENDLESS_LEVEL);
}

int32_t UserData::GetEventEndlessLevel() {
    return modeLevel(KEY_EVENT_ENDLESS_LEVEL);
}

int32_t UserData::GetEventStoryLevel() {
    return modeLevel(KEY_EVENT_STORY_LEVEL);
}

// ---- talent upgrades ----

void UserData::SetUpgradeNumber(int32_t value) {
    SetDataInt(UPGRADE_NUMBER, value);
}

int32_t UserData::GetUpgradeNumber() {
    // The default of -1 keeps "never stored" apart from a stored 0.
    return DBHelper::GetUserPropertyInt(UPGRADE_NUMBER, -1);
}

// ---- event rooms ----

std::string UserData::EventRoomKey(int32_t worldId, int32_t eventDifficult) {
    return "World" + std::to_string(worldId) + "." + std::to_string(eventDifficult) + ".Times";
}

void UserData::SetEventRoomComplete(int32_t worldId, int32_t eventDifficult, int32_t level) {
    const std::string key = EventRoomKey(worldId, eventDifficult);
    // With 5 stored, a level of 3 changes nothing and 6 replaces it. An unset room counts as 0, so
    // a level of 0 or less is not stored at all.
    if (level > GetDataInt(key, 0)) SetDataInt(key, level);
}

int32_t UserData::GetEventRoomComplete(int32_t worldId, int32_t eventDifficult) {
    return GetDataInt(EventRoomKey(worldId, eventDifficult), 0);
}

void UserData::ClearEventRoomsOfWorld(int32_t worldId) {
    // The bounds are the whole set of difficulties that gets cleared: a room stored with
    // difficulty 4 would survive this loop.
    for (int32_t difficulty = 0; difficulty <= 3; ++difficulty)
        ClearKey(EventRoomKey(worldId, difficulty));
}
