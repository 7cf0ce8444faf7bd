// The season-event quest counters.
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

// Numbers six quest counters explicitly from 0 to 5 and pairs each with a text name, the
// specialization below holding the pairs.
enum class SeasonEventQuestType : int32_t {
    Login = 0,
    PlayMainChapter = 1,
    OpenChest = 2,
    QuickPatrol = 3,
    KillEnemy = 4,
    PlayDailyEvent = 5,
};

template <>
struct EnumNames<SeasonEventQuestType> {
    // A new enumerator needs its own entry here; the compiler does not flag a missing one.
    static constexpr EnumName<SeasonEventQuestType> entries[] = {
        {SeasonEventQuestType::Login, "Login"},
        {SeasonEventQuestType::PlayMainChapter, "PlayMainChapter"},
        {SeasonEventQuestType::OpenChest, "OpenChest"},
        {SeasonEventQuestType::QuickPatrol, "QuickPatrol"},
        {SeasonEventQuestType::KillEnemy, "KillEnemy"},
        {SeasonEventQuestType::PlayDailyEvent, "PlayDailyEvent"},
    };
};
