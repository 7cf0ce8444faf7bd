// One fight's room: waves of sub-waves of enemy groups, the scales of enemy health and attack and the gold
// paid per kill; read from and written as the room JSON text, and scaled per game mode.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Vector.h"
#include "game/database/JsonCodecs.h"
#include "game/database/RecordFields.h"

namespace engine {
class Random;
}
#include "game/database/RecordList.h"
#include "game/database/records/GameMode.h"
#include "game/modes/EnemyNameCode.h"

// A list of child records that shallow copies share: copying the owner copies the pointer, not the list.
// Entries may be null (a JSON null in the text); readers skip them.
template <class T>
using SharedRecordList = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

template <class T>
SharedRecordList<T> NewSharedRecordList() {
    return std::make_shared<std::vector<std::shared_ptr<T>>>();
}

class EnemyWaveModel;
class EnemySubwaveModel;
class EnemyGroupModel;

namespace codec {

template <class T>
inline constexpr bool IsRoomChildRecord =
    std::is_same_v<T, EnemyWaveModel> || std::is_same_v<T, EnemySubwaveModel> ||
    std::is_same_v<T, EnemyGroupModel>;

// A child list travels as a JSON array (null entries as null). Reading builds a new list, so a list that a
// shallow copy shares is never changed by it; a JSON null reads as an empty list.
template <class T>
requires IsRoomChildRecord<T>
struct JsonCodec<SharedRecordList<T>> {
    static void write(const SharedRecordList<T>& list, OrderedJson& out) {
        out = OrderedJson::array();
        if (!list) return;
        for (const auto& item : *list) {
            OrderedJson element;
            writeJsonValue(item, element);
            out.push_back(std::move(element));
        }
    }
    static void read(const OrderedJson& in, SharedRecordList<T>& list) {
        auto fresh = NewSharedRecordList<T>();
        if (!in.is_null()) {
            if (!in.is_array()) jsonMismatch(in, "an array");
            fresh->reserve(in.size());
            for (const auto& element : in) {
                std::shared_ptr<T> item;
                readJsonValue(element, item);
                fresh->push_back(std::move(item));
            }
        }
        list = std::move(fresh);
    }
};

// A position travels as {"x": .., "y": .., "z": ..}; an absent member keeps its value.
template <>
struct JsonCodec<engine::Vec3> {
    static void write(const engine::Vec3& v, OrderedJson& out);
    static void read(const OrderedJson& in, engine::Vec3& v);
};

}  // namespace codec

enum class WaveType : int32_t { Normal = 0, Boss = 1 };

template <>
struct EnumNames<WaveType> {
    static constexpr EnumName<WaveType> entries[] = {{WaveType::Normal, "Normal"}, {WaveType::Boss, "Boss"}};
};

// One group of identical enemies.
class EnemyGroupModel {
public:
    EnemyNameCode m_EnemyNamecode = EnemyNameCode::None;
    float m_DelayTime = 0;  // seconds before the group's first enemy appears
    int32_t m_NumberEnemy = 1;
    float m_DeltaTime = 1;    // seconds between consecutive enemies
    float m_DeltaPos = 0.3f;  // horizontal step between consecutive enemies
    // Overwritten with the battle's spawn point when the sub-wave is generated.
    engine::Vec3 m_PositionSpawn;

    // A new record read from the text; null (with a warning in the engine log) when it does not read.
    static std::shared_ptr<EnemyGroupModel> ParseData(std::string_view text);
    // Takes enemy, delays, count and step from the text (not the spawn position); false, and nothing
    // changed, when it does not read.
    bool ApplyData(std::string_view text);
    std::string ConvertToJSON() const;
    // A count below 1 becomes 1, `None` becomes `orc1`.
    void Normalize();
    // A member-wise copy, normalised; the source is left as it is.
    std::shared_ptr<EnemyGroupModel> Clone() const;

    static const RecordFields<EnemyGroupModel>& fields();
};

// One sub-wave: its groups all start together.
class EnemySubwaveModel {
public:
    int32_t m_SubWaveNumber = 1;  // overwritten with the sub-wave's index before it starts
    float m_DelayTime = 0;        // seconds before the first spawn pass of a scene-built runner
    float m_DeltaTime = 0.1f;     // seconds between that runner's spawn passes
    float m_DeltaPos = 0.1f;      // extra horizontal gap between one group's block and the next
    SharedRecordList<EnemyGroupModel> m_ListGroupData = NewSharedRecordList<EnemyGroupModel>();

    static std::shared_ptr<EnemySubwaveModel> ParseData(std::string_view text);
    // Takes number, delays and the group list from the text (not `m_DeltaPos`).
    bool ApplyData(std::string_view text);
    std::string ConvertToJSON() const;
    // Shallow: the copy shares the group list.
    std::shared_ptr<EnemySubwaveModel> Clone() const;

    static const RecordFields<EnemySubwaveModel>& fields();
};

// One wave: its sub-waves are fought in list order.
class EnemyWaveModel {
public:
    int32_t m_WaveIndex = 0;                // authoring label
    std::optional<std::string> m_WaveName;  // authoring label
    WaveType m_WaveType = WaveType::Normal;
    SharedRecordList<EnemySubwaveModel> m_ListSubwaveData = NewSharedRecordList<EnemySubwaveModel>();

    // As the other records, but the warning goes through SimpleLog, and only when SHOW_LOG is on.
    static std::shared_ptr<EnemyWaveModel> ParseData(std::string_view text);
    bool ApplyData(std::string_view text);
    std::string ConvertToJSON() const;
    void Normalize() {}
    // Shallow: the copy shares the sub-wave list.
    std::shared_ptr<EnemyWaveModel> Clone() const;

    static const RecordFields<EnemyWaveModel>& fields();
};

class RoomModel {
public:
    virtual ~RoomModel() = default;

    GameMode m_GameMode = GameMode::StoryMode;
    // Story rooms: world, level and chapter as "{0}_{1}_{2}"; dungeon rooms: the template name.
    std::optional<std::string> m_RoomId;
    std::optional<std::string> m_MapId;
    double m_EnemyHPScale = 1;
    double m_EnemyATKScale = 1;
    double m_BossHPScale = 5;
    double m_BossATKScale = 5;
    double m_DropGoldScale = 1;
    bool m_DropGold = true;  // carried in the text; nothing reads it
    SharedRecordList<EnemyWaveModel> m_ListWaveData = NewSharedRecordList<EnemyWaveModel>();

    // Story mode, room "1_1_1".
    virtual void Normalize();
    // Shallow member-wise copy: the copy shares the wave list.
    virtual std::shared_ptr<RoomModel> Clone() const;

    // A new room read from the text; null, with a warning in the engine log, when the text does not read.
    static std::shared_ptr<RoomModel> ParseData(std::string_view text);
    // Takes mode, room id, map id and the parsed wave list itself from the text; the scales and
    // `m_DropGold` keep what this room held. False, and nothing changed, when the text does not read.
    bool ApplyData(std::string_view text);
    // The compact JSON text of the room.
    std::string ConvertToJSON() const;

    // The mode apply steps, one after ApplyData. Each is false, leaving the room unchanged, when the table
    // has no row for the room or level (logged).
    // Story: the positive scales of the chapter row whose name code is the room id.
    bool ApplyDataFromDB();
    // The boss raid, fallen warrior and challenge steps draw their substitute enemies from `draws`, the
    // stream of the fight the room is for.
    bool ApplyDataGoldRush(int32_t level);
    bool ApplyDataBossRaid(int32_t level, engine::Random& draws);
    bool ApplyDataFallenWarrior(int32_t level, engine::Random& draws);
    bool ApplyDataTyrantDragon(int32_t level);
    bool ApplyDataChallengeBalrog(int32_t level, engine::Random& draws);

    // The sum of the groups' enemy counts, null entries skipped; 0 for a null sub-wave.
    static int32_t GetEnemyCountInSubWave(const std::shared_ptr<EnemySubwaveModel>& subwave);

    static const RecordFields<RoomModel>& fields();
};

// A story room built from a mission row.
class MainChapterModel : public RoomModel {
public:
    MainChapterModel(int32_t worldId, int32_t level);

    int32_t m_WorldID = 0;
    int32_t m_Level = 0;

    // Raises the world id to 1 when below; nothing else.
    void Normalize() override;
    // A shallow copy, normalised.
    std::shared_ptr<RoomModel> Clone() const override;
    // "{world}_{level}", e.g. 3_12.
    std::string GetMissionLogId() const;
};

// The room buckets of the act information.
class JsonRoomModel {
public:
    RecordList<RoomModel> _RoomModels;
};

class RoomInfo {
public:
    RoomInfo(const RoomModel& room, std::optional<std::string> fileName, std::optional<std::string> filePath);

    std::shared_ptr<RoomModel> _RoomModel;  // a clone of the given room
    std::optional<std::string> _FileName;
    std::optional<std::string> _FilePath;
};

// An authoring list of rooms.
class RoomList {
public:
    std::vector<RoomInfo> _ListRoomModel;
};

class ChapterModel {
public:
    int32_t m_WorldID = 0;
    int32_t m_MissionId = 0;
    std::optional<std::string> m_Name;
    std::optional<std::string> m_Desc;
    std::optional<std::string> m_EnemyData;
};

class SimpleMapData {};
class SimpleSubWaveData {};
class SimpleWaveData {
public:
    float timeStart = 0;
};
