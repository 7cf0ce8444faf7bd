// Read access to a room's waves, sub-waves and groups for the fight: absent lists and entries read as
// none, indexes outside a list as none.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/modes/RoomModel.h"

namespace battleroom {

using Waves = std::vector<std::shared_ptr<EnemyWaveModel>>;
using Subwaves = std::vector<std::shared_ptr<EnemySubwaveModel>>;
using Groups = std::vector<std::shared_ptr<EnemyGroupModel>>;

inline const Waves* wavesOf(const RoomModel& room) {
    return room.m_ListWaveData ? &*room.m_ListWaveData : nullptr;
}
inline const Subwaves* subwavesOf(const EnemyWaveModel& wave) {
    return wave.m_ListSubwaveData ? &*wave.m_ListSubwaveData : nullptr;
}
inline const Groups* groupsOf(const EnemySubwaveModel& subwave) {
    return subwave.m_ListGroupData ? &*subwave.m_ListGroupData : nullptr;
}

inline std::shared_ptr<EnemyWaveModel> waveAt(const RoomModel& room, int32_t index) {
    const Waves* waves = wavesOf(room);
    if (waves == nullptr || index < 0 || static_cast<size_t>(index) >= waves->size()) return nullptr;
    return (*waves)[static_cast<size_t>(index)];
}

// The enemy of the first group of the wave's first sub-wave; None when there is none.
inline EnemyNameCode firstEnemyOf(const RoomModel& room, int32_t waveIndex) {
    const auto wave = waveAt(room, waveIndex);
    const Subwaves* subwaves = wave ? subwavesOf(*wave) : nullptr;
    if (subwaves == nullptr || subwaves->empty() || !subwaves->front()) return EnemyNameCode::None;
    const Groups* groups = groupsOf(*subwaves->front());
    if (groups == nullptr || groups->empty() || !groups->front()) return EnemyNameCode::None;
    return groups->front()->m_EnemyNamecode;
}

}  // namespace battleroom
