// Room records: copies, normalising and counts.
#include "game/battle/combatants/RoomModel.h"

#include <algorithm>
#include <limits>

// ---- EnemyGroupModel ------------------------------------------------------------------------------------

void EnemyGroupModel::Normalize() {
    // A group stands for at least one enemy: a count of 0 or -3 becomes 1.
    if (m_NumberEnemy < 1) m_NumberEnemy = 1;
    if (m_EnemyNamecode == EnemyNameCode::None) m_EnemyNamecode = EnemyNameCode::orc1;
}

// Only the copy is normalised; the source keeps its authored values, so a group with count 0
// clones to one with count 1.
std::shared_ptr<EnemyGroupModel> EnemyGroupModel::Clone() const {
    auto copy = std::make_shared<EnemyGroupModel>(*this);
    copy->Normalize();
    return copy;
}

// ---- EnemySubwaveModel, EnemyWaveModel ------------------------------------------------------------------

std::shared_ptr<EnemySubwaveModel> EnemySubwaveModel::Clone() const {
    // Unlike the clone of a group, this one does not normalise anything.
    return std::make_shared<EnemySubwaveModel>(*this);
}

std::shared_ptr<EnemyWaveModel> EnemyWaveModel::Clone() const {
    return std::make_shared<EnemyWaveModel>(*this);
}

// ---- RoomModel ------------------------------------------------------------------------------------------

void RoomModel::Normalize() {
    m_GameMode = GameMode::StoryMode;
    m_RoomId = "1_1_1";
}

// Normalize must stay out of here, as it would replace the room id with 1_1_1. The result is a
// plain RoomModel, so a derived room has to override this to keep its own type and fields.
std::shared_ptr<RoomModel> RoomModel::Clone() const {
    return std::make_shared<RoomModel>(*this);
}

// A missing subwave or group list counts as 0 enemies, and null groups are skipped. Counts are
// taken as they stand, without normalising.
int32_t RoomModel::GetEnemyCountInSubWave(const std::shared_ptr<EnemySubwaveModel>& subwave) {
    if (!subwave || !subwave->m_ListGroupData) return 0;
    // Summed wide: authored counts near the limit must not overflow.
    int64_t sum = 0;
    for (const auto& group : *subwave->m_ListGroupData)
        if (group) sum += group->m_NumberEnemy;
    // Two groups of 2,000,000,000 sum to 4,000,000,000 and are returned as 2,147,483,647.
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// ---- MainChapterModel -----------------------------------------------------------------------------------

MainChapterModel::MainChapterModel(int32_t worldId, int32_t level) : m_WorldID(worldId), m_Level(level) {
    // The qualified name fixes the call to this class, which is also what a virtual call would
    // reach during construction.
    MainChapterModel::Normalize();
}

// Does not call the base version, so mode and room id stay as they are. Only the world is raised
// to 1; the level is left alone.
void MainChapterModel::Normalize() {
    if (m_WorldID < 1) m_WorldID = 1;
}

std::shared_ptr<RoomModel> MainChapterModel::Clone() const {
    auto copy = std::make_shared<MainChapterModel>(*this);
    copy->Normalize();
    return copy;
}

std::string MainChapterModel::GetMissionLogId() const {
    // World 2, level 5 gives "2_5".
    return std::to_string(m_WorldID) + "_" + std::to_string(m_Level);
}

// ---- RoomInfo -------------------------------------------------------------------------------------------

RoomInfo::RoomInfo(const RoomModel& room, std::optional<std::string> fileName,
                   std::optional<std::string> filePath)
    : _RoomModel(room.Clone()), _FileName(std::move(fileName)), _FilePath(std::move(filePath)) {}
