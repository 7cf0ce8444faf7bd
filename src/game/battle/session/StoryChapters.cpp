// Story chapters, room texts, event-world rooms and the story boss weakening.
#include "game/battle/session/StoryChapters.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Folders.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattleRoom.h"
#include "game/core/Constants.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/RoomModel.h"
#include "game/player/GameUtils.h"
#include "game/services/TrackingCalls.h"

namespace {

// Cached configuration of the boss weakening.
float cachedNerfRate = 0;
// Zero means not read yet, for both rates; see configuredRate.
float cachedMaxNerfRate = 0;

// Clearing both values makes the next use read the configuration again.
const engine::ResetEntry kStoryChaptersReset("story boss weakening rates", engine::ResetStage::Caches, [] {
    cachedNerfRate = 0;
    cachedMaxNerfRate = 0;
});

// A single file name: not empty, no separator, not "." or "..", no "..".
bool plainName(const std::string& name) {
    // The name becomes part of a file path, so anything that could lead to another folder or cut
    // the path short is refused. The ".." test looks at the whole name, so "a..b" is refused as
    // well.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

// World 2, level 5, chapter 10 gives "2_5_10", which is both the room's file name and the form
// used for tracking.
std::string chapterRoomId(int32_t world, int32_t level, int32_t chapter) {
    return std::to_string(world) + "_" + std::to_string(level) + "_" + std::to_string(chapter);
}

// Existence means a non-empty text: the file is really read, and an empty one counts as no room.
bool storyRoomExists(int32_t world, int32_t level, int32_t chapter) {
    return !DBHelper::LoadRoomModelData(chapterRoomId(world, level, chapter), GameMode::StoryMode).empty();
}

std::shared_ptr<StoryModeChapterData> position(int32_t world, int32_t level, int32_t chapter) {
    return StoryModeChapterData::Make(world, level, chapter);
}

// Moves the stored position to (w, l, c) unless that lies before it, then writes the game data.
template <class Set>
void moveForward(std::shared_ptr<StoryModeChapterData> DBUserProperty::*stored, int32_t world, int32_t level,
                 int32_t chapter, Set set) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const auto& current = (*gameData->data).*stored;
    // Only a negative comparison stops the move. With no stored position the comparison is
    // skipped, so the first call stores whatever it is given.
    if (current && GameUtils::CompareStoryModeChapter(current->world_id, current->level, current->chapter,
                                                      world, level, chapter) < 0)
        return;
    set(*gameData->data);
    DBHelper::SaveGameData(gameData, true);
}

// The difficulty indexes both lists, so the shorter one sets the limit: with three health entries
// and two damage entries, difficulty 2 is outside.
bool difficultyInLists(const DBEvent& event, int32_t difficulty) {
    if (!event.data || difficulty < 0) return false;
    const auto index = static_cast<size_t>(difficulty);
    return index < event.data->ehpi.size() && index < event.data->edmgi.size();
}

// Fills the caller's cache variable through the reference. The fallback is cached just like a
// configured value as long as it is above zero.
float configuredRate(float& cached, const char* key, float fallback) {
    if (cached <= 0) cached = DBHelper::GetConfigFloat(key, fallback);
    return cached;
}

// Analytics events carry the current story chapter.
const UpCallInstall chapterTracking(TrackingCalls::ChapterTracking, &BattleController::GetChapterTracking);

}  // namespace

// Falls back to the very first chapter while no game data or story position is there, so tracking
// always gets a well-formed id.
std::string BattleController::GetChapterTracking() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->current_story_mode_chapter) return "1_1_1";
    const auto& current = *gameData->data->current_story_mode_chapter;
    return chapterRoomId(current.world_id, current.level, current.chapter);
}

namespace DBHelper {

std::string LoadRoomModelData(const std::string& roomId, GameMode mode) {
    if (!plainName(roomId)) return {};
    const std::filesystem::path base =
        engine::folders().packageDir / "Data" / "RoomModel" / EnumToString(mode) / roomId;
    for (const char* extension : {".json", ".txt"}) {
        std::filesystem::path file = base;
        // Appended rather than set with replace_extension, which would cut off whatever follows a
        // dot in the room id.
        file += extension;
        std::error_code ec;
        // The error_code overload does not throw; a missing file or a failed query simply leads on
        // to the next extension.
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // A ".json" that exists but cannot be read still lets the ".txt" have its turn, whereas an
        // empty ".json" that reads fine ends the search with an empty text.
        if (auto text = engine::readWholeFile(file)) return *text;
        engine::log::warn("Room text {} could not be read: {}", file.string(), engine::errnoText(errno));
    }
    return {};
}

bool SaveRoomModelDataToLocal(const std::string& name, const std::string& text, GameMode mode) {
    if (!Constants::TEST_MODE) {
        engine::log::warn("Room texts are saved in test builds only");
        return false;
    }
    if (!plainName(name)) {
        engine::log::warn("Room text name refused: {}", name);
        return false;
    }
    // The target lies under dataDir, while LoadRoomModelData reads from "Data" under packageDir.
    const std::filesystem::path file =
        engine::folders().dataDir / "RoomModel" / EnumToString(mode) / (name + ".txt");
    std::string error;
    if (!engine::writeFileAtomic(file, text, error)) {
        engine::log::error("Room text {} not saved: {}", file.string(), error);
        return false;
    }
    return true;
}

// The lengths of levels and worlds are not stored anywhere here; they are found by probing for
// room texts. From (1, 3, 10) without a "1_3_11" the answer is (1, 4, 1). At the end of the story
// the input comes back, so an unchanged result tells the caller there is no next chapter.
std::shared_ptr<StoryModeChapterData> GetNextStoryChapter(int32_t world, int32_t level, int32_t chapter) {
    if (storyRoomExists(world, level, chapter + 1)) return position(world, level, chapter + 1);
    if (storyRoomExists(world, level + 1, 1)) return position(world, level + 1, 1);
    if (storyRoomExists(world + 1, 1, 1)) return position(world + 1, 1, 1);
    return position(world, level, chapter);
}

// Going back cannot probe for the last chapter, so it relies on chapter 10 closing a level and
// level 10 closing a world. From (2, 1, 1), with no "2_1_0" or "2_0_10", the answer is (1, 10,
// 10); at the very first chapter the input comes back.
std::shared_ptr<StoryModeChapterData> GetPrevStoryChapter(int32_t world, int32_t level, int32_t chapter) {
    if (storyRoomExists(world, level, chapter - 1)) return position(world, level, chapter - 1);
    if (storyRoomExists(world, level - 1, 10)) return position(world, level - 1, 10);
    if (storyRoomExists(world - 1, 10, 10)) return position(world - 1, 10, 10);
    return position(world, level, chapter);
}

std::shared_ptr<StoryModeChapterData> GetStoryMissionChapter(int32_t world) {
    const auto gameData = GetGameData();
    const auto current = gameData && gameData->data ? gameData->data->current_story_mode_chapter
                                                    : std::shared_ptr<StoryModeChapterData>();
    // The player's level and chapter count only inside the requested world; a position in any
    // other world, earlier or later, means starting at 1, 1.
    auto chapter = current && current->world_id == world ? position(world, current->level, current->chapter)
                                                         : position(world, 1, 1);
    const std::string text =
        LoadRoomModelData(chapterRoomId(world, chapter->level, chapter->chapter), GameMode::StoryMode);
    const auto room = text.empty() ? nullptr : RoomModel::ParseData(text);
    const auto* waves = room ? battleroom::wavesOf(*room) : nullptr;
    // Missing text, text that does not parse and a room without waves all end here, so a chapter
    // that is returned had waves to play.
    if (waves == nullptr || waves->empty()) return nullptr;
    return chapter;
}

// The member pointer picks the stored position to compare with and the lambda writes the same one;
// the two must name the same field, here the tried position and in SetBestNormal the best one.
void SetTryNormal(int32_t world, int32_t level, int32_t chapter) {
    moveForward(&DBUserProperty::try_story_mode_chapter, world, level, chapter,
                [&](DBUserProperty& data) { data.SetTryNormalChapter(world, level, chapter); });
}

void SetBestNormal(int32_t world, int32_t level, int32_t chapter) {
    moveForward(&DBUserProperty::best_story_mode_chapter, world, level, chapter,
                [&](DBUserProperty& data) { data.SetBestNormalChapter(world, level, chapter); });
}

std::array<int32_t, 3> GetChapterIndexByDB(const std::shared_ptr<DBChapter>& row) {
    if (!row) return {1, 1, 1};
    return row->GetChapterIndex();
}

// Without an event the list is empty, but with a difficulty that does not fit the caller still
// gets the world's rooms, so the battle can go on without the event's increase.
RecordList<DBRoom> GetListRoomForEventWorld(const std::shared_ptr<DBEvent>& event, int32_t difficulty) {
    if (!event) {
        engine::log::error("Event rooms asked without an event");
        return {};
    }
    if (!difficultyInLists(*event, difficulty)) {
        engine::log::error("Event {}: difficulty {} is outside its lists; rooms unchanged",
                           event->name_code.value_or(""), difficulty);
        return GetListRoomForWorld(event->worldId);
    }
    const auto index = static_cast<size_t>(difficulty);
    return SetEventIncreaseForWorld(event->worldId, event->data->ehpi[index], event->data->edmgi[index]);
}

// The difficulty is only checked, not used for the reset itself, which works by world. A value
// outside the lists is turned away here just as in GetListRoomForEventWorld, which sets no
// increase for it.
RecordList<DBRoom> ResetListRoomForEventWorld(const std::shared_ptr<DBEvent>& event, int32_t difficulty) {
    if (!event) {
        engine::log::error("Event rooms reset without an event");
        return {};
    }
    if (!difficultyInLists(*event, difficulty)) {
        engine::log::error("Event {}: difficulty {} is outside its lists; rooms unchanged",
                           event->name_code.value_or(""), difficulty);
        return GetListRoomForWorld(event->worldId);
    }
    return ResetEventIncreaseForWorld(event->worldId);
}

std::shared_ptr<RoomModel> CreateFromDBRoom(const std::shared_ptr<DBRoom>&) {
    return std::make_shared<RoomModel>();
}

float GetConfigNerfRate() {
    return configuredRate(cachedNerfRate, "story_mode_boss_nerf_rate", 0.05f);
}

float GetConfigMaxNerfRate() {
    return configuredRate(cachedMaxNerfRate, "story_mode_boss_nerf_max_rate", 0.2f);
}

void NerfBossStoryMode() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    const float raised = gameData->data->story_mode_boss_nerf_scale + GetConfigNerfRate();
    // The cap is applied to the sum. With a step of 0.05 and a maximum of 0.2, the fourth loss in
    // a row reaches 0.2 and further losses stay there; a stored value above a lowered maximum is
    // pulled down to it.
    gameData->data->SetBossNerfStoryMode(std::min(raised, GetConfigMaxNerfRate()));
    SaveGameData(gameData, true);
}

void ResetNerfBossStoryMode() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    gameData->data->ResetBossNeftStoryMode();
    SaveGameData(gameData, true);
}

}  // namespace DBHelper
