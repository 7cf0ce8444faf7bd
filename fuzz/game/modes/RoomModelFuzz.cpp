// Fuzzes the room text reader: the room and its wave, sub-wave and group records. A text either gives no
// record and leaves an applied room unchanged, or gives one that writes back to a text that reads to the
// same record; applying it never touches the scales, and counting and copying its sub-waves is safe.
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "game/modes/RoomModel.h"

namespace {

template <class R>
void checkRoundTrip(std::string_view text) {
    const auto record = R::ParseData(text);
    if (!record) return;
    const std::string written = record->ConvertToJSON();
    const auto again = R::ParseData(written);
    FUZZ_CHECK(again != nullptr, "a written record reads back");
    FUZZ_CHECK(again->ConvertToJSON() == written, "a written record reads back to the same record");
}

void checkApply(std::string_view text) {
    RoomModel room;
    room.m_RoomId = "before";
    room.m_EnemyHPScale = 3;
    room.m_BossATKScale = 9;
    room.m_DropGold = false;
    const std::string before = room.ConvertToJSON();
    if (!room.ApplyData(text)) {
        FUZZ_CHECK(room.ConvertToJSON() == before, "a refused text leaves the room unchanged");
        return;
    }
    FUZZ_CHECK(room.m_EnemyHPScale == 3 && room.m_EnemyATKScale == 1 && room.m_BossHPScale == 5 &&
                   room.m_BossATKScale == 9 && room.m_DropGoldScale == 1 && !room.m_DropGold,
               "applying a text keeps the scales");
    FUZZ_CHECK(room.m_ListWaveData != nullptr, "an applied room has a wave list");
    for (const auto& wave : *room.m_ListWaveData) {
        if (!wave) continue;
        FUZZ_CHECK(wave->m_ListSubwaveData != nullptr, "a read wave has a sub-wave list");
        for (const auto& sub : *wave->m_ListSubwaveData) {
            (void)RoomModel::GetEnemyCountInSubWave(sub);
            if (!sub) continue;
            FUZZ_CHECK(sub->m_ListGroupData != nullptr, "a read sub-wave has a group list");
            for (const auto& group : *sub->m_ListGroupData) {
                if (!group) continue;
                const auto copy = group->Clone();
                FUZZ_CHECK(copy->m_NumberEnemy >= 1 && copy->m_EnemyNamecode != EnemyNameCode::None,
                           "a group copy is normalised");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpProcess();
    const std::string_view text = fuzz::text(data, size);
    checkRoundTrip<RoomModel>(text);
    checkRoundTrip<EnemyWaveModel>(text);
    checkRoundTrip<EnemySubwaveModel>(text);
    checkRoundTrip<EnemyGroupModel>(text);
    checkApply(text);
    return 0;
}
