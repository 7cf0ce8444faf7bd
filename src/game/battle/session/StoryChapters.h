// The story-chapter and room family of the facade: room texts of every mode, the order of story chapters,
// the player's tried and best positions, the rooms of event worlds and the story boss weakening.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/database/TableMapper.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/GameMode.h"
#include "game/database/records/ProgressRecords.h"
#include "game/database/records/SideModeTables.h"

class RoomModel;

namespace DBHelper {

// The room text "Data/RoomModel/{mode}/{room id}" of the package (".json", else ".txt"); empty when there
// is none or the room id is not a plain name.
std::string LoadRoomModelData(const std::string& roomId, GameMode mode);
// Test builds only: writes the text atomically to "RoomModel/{mode}/{name}.txt" under the data folder.
// Refused (false, logged) outside test builds and for a name with a path separator or "..".
bool SaveRoomModelDataToLocal(const std::string& name, const std::string& text, GameMode mode);

// The first story room that has a text of (w, l, c + 1), (w, l + 1, 1), (w + 1, 1, 1); else (w, l, c).
std::shared_ptr<StoryModeChapterData> GetNextStoryChapter(int32_t world, int32_t level, int32_t chapter);
// The first of (w, l, c - 1), (w, l - 1, 10), (w - 1, 10, 10) that has a text; else (w, l, c).
std::shared_ptr<StoryModeChapterData> GetPrevStoryChapter(int32_t world, int32_t level, int32_t chapter);
// The chapter a story mission of `world` plays: the player's current story chapter when it lies in that
// world, else the world's first chapter; none when that chapter has no room text with waves.
std::shared_ptr<StoryModeChapterData> GetStoryMissionChapter(int32_t world);
// Move the tried / best story position forward, never back; the game data is written.
void SetTryNormal(int32_t world, int32_t level, int32_t chapter);
void SetBestNormal(int32_t world, int32_t level, int32_t chapter);
// (world, level, chapter) of the row's name code; (1, 1, 1) for no row.
std::array<int32_t, 3> GetChapterIndexByDB(const std::shared_ptr<DBChapter>& row);

// The rooms of the event's world with the event's increments of difficulty `difficulty` on the cached rows
// (applied once however often asked), room_number ascending. A difficulty outside the event's lists
// changes nothing and is logged.
RecordList<DBRoom> GetListRoomForEventWorld(const std::shared_ptr<DBEvent>& event, int32_t difficulty);
// Takes the event increase off the cached rows of the event's world again.
RecordList<DBRoom> ResetListRoomForEventWorld(const std::shared_ptr<DBEvent>& event, int32_t difficulty);
// A new room model with its defaults; the row is not read.
std::shared_ptr<RoomModel> CreateFromDBRoom(const std::shared_ptr<DBRoom>& room);

// After a story loss: the weakening rises by the rate, up to the maximum; written at once.
void NerfBossStoryMode();
// After a story win: no weakening; written at once.
void ResetNerfBossStoryMode();
// The configured step and maximum ("story_mode_boss_nerf_rate" 0.05, "story_mode_boss_nerf_max_rate" 0.2),
// cached once read; a configured value of 0 or less is read again on every call.
float GetConfigNerfRate();
float GetConfigMaxNerfRate();

}  // namespace DBHelper
