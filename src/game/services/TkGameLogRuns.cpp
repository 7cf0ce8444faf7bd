// Typed events of battle rooms and runs, with the run perk data built from the held perks' track ids.
#include <algorithm>
#include <cstddef>

#include "game/database/models/RunState.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/TkGameLogEvents.h"
#include "game/services/UserProperty.h"

using tkgamelog::Present;
using tkgamelog::Send;

namespace {

// Sends room and run events, the greater part with the held perks attached. GetListPerksId filters
// and sorts the track ids, and GetMissionData splits them over perk1, perk2 and perk3, with this
// many ids in each of the first two. The room and hero death events afterwards write the same
// list, unsplit, to the LAST_PERKS property; the other events leave it alone. LogRunStart and
// LogChangeBestRoom carry no perks, and LogRunComplete also reads the running RunState.
constexpr size_t kPerksPerKey = 30;

// An empty range gives an empty text; the comma goes before each id but the first, so none trails.
std::string joined(std::vector<std::string>::const_iterator first,
                   std::vector<std::string>::const_iterator last) {
    std::string text;
    for (auto it = first; it != last; ++it) {
        if (it != first) text += ',';
        text += *it;
    }
    return text;
}

void addHealth(AnalyticsValues& data, const TkGameLog::RoomHealth& health) {
    data.set("hp_start", health.start);
    data.set("hp_change", health.change);
    data.set("hp_end", health.end);
    data.set("dmg_receive", health.damageReceived);
}

void logRoomTimed(const char* eventName, const RoomModel* room, const TkGameLog::RoomHealth& health,
                  float seconds, const TkGameLog::PerkTrackIds& perks) {
    AnalyticsValues data = TkGameLog::GetMissionData(room, perks);
    data.set("run_time", seconds);
    addHealth(data, health);
    Send(eventName, data);
    TkGameLog::SetPropertyLastPerks(perks);
}

}  // namespace

// Works on a copy, so the caller's order is kept. Duplicates stay, and the sort is by characters:
// 10 comes before 9.
std::vector<std::string> TkGameLog::GetListPerksId(const PerkTrackIds& perks) {
    std::vector<std::string> ids;
    for (const std::string& id : perks)
        if (!id.empty()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The room isn't read. 65 ids give 30, 30 and 5; with no ids the set stays empty, without perk
// keys.
AnalyticsValues TkGameLog::GetMissionData(const RoomModel*, const PerkTrackIds& perks) {
    AnalyticsValues data;
    const std::vector<std::string> ids = GetListPerksId(perks);
    if (ids.empty()) return data;
    // Limits the position to the end: with 40 ids, at(60) stops at 40, so perk2 gets 10 ids.
    const auto at = [&ids](size_t n) {
        return ids.begin() + static_cast<std::ptrdiff_t>(std::min(n, ids.size()));
    };
    data.set("perk1", joined(at(0), at(kPerksPerKey)));
    if (ids.size() > kPerksPerKey) data.set("perk2", joined(at(kPerksPerKey), at(2 * kPerksPerKey)));
    // Takes the whole rest without a limit, so 100 ids put 40 in perk3.
    if (ids.size() > 2 * kPerksPerKey) data.set("perk3", joined(at(2 * kPerksPerKey), ids.end()));
    return data;
}

void TkGameLog::SetPropertyLastPerks(const PerkTrackIds& perks) {
    const std::vector<std::string> ids = GetListPerksId(perks);
    SetFirebaseUserProperty(UserProperty::LAST_PERKS, joined(ids.begin(), ids.end()));
}

void TkGameLog::LogRoomStart(const RoomModel* room, const RoomHealth& health, const PerkTrackIds& perks) {
    AnalyticsValues data = GetMissionData(room, perks);
    data.set("hp_start", health.start);
    Send(TkGameLogCode::room_start, data);
    SetPropertyLastPerks(perks);
}

void TkGameLog::LogRoomClear(const RoomModel* room, const RoomHealth& health, float seconds,
                             const PerkTrackIds& perks) {
    logRoomTimed(TkGameLogCode::room_clear, room, health, seconds, perks);
}

void TkGameLog::LogRoomEnd(const RoomModel* room, const RoomHealth& health, float seconds,
                           const PerkTrackIds& perks) {
    logRoomTimed(TkGameLogCode::room_end, room, health, seconds, perks);
}

// Unlike the overload with a HeroController, this one gets the health from the caller and reports
// perks.
void TkGameLog::LogHeroDie(const RoomModel* room, const RoomHealth& health, const PerkTrackIds& perks) {
    AnalyticsValues data = GetMissionData(room, perks);
    addHealth(data, health);
    Send(TkGameLogCode::hero_die_, data);
    SetPropertyLastPerks(perks);
}

void TkGameLog::LogRunStart(int32_t world) {
    Send(TkGameLogCode::run_start, AnalyticsValues{{"world", world}});
}

void TkGameLog::LogRunComplete(const RoomModel* room, bool win, const PerkTrackIds& perks) {
    const RunState* run = RunState::Running();
    // Without a running state the method stops here, so call it while that state still exists.
    if (!Present(run, "LogRunComplete", "battle-run state")) return;
    AnalyticsValues data = GetMissionData(room, perks);
    data.set("win", win ? 1 : 0);
    data.set("game_mode", EnumToString(run->m_GameMode));
    Send(TkGameLogCode::run_complete, data);
}

void TkGameLog::LogRunQuit(const RoomModel* room, const PerkTrackIds& perks) {
    Send(TkGameLogCode::run_quit, GetMissionData(room, perks));
}

void TkGameLog::LogShowTreasure(const RoomModel* room, const PerkTrackIds& perks) {
    Send(TkGameLogCode::show_treasure, GetMissionData(room, perks));
}

void TkGameLog::LogSpinTreasure(const RoomModel* room, const PerkTrackIds& perks) {
    Send(TkGameLogCode::treasure, GetMissionData(room, perks));
}

void TkGameLog::LogChangeBestRoom(int32_t world, int32_t time, const std::string& bestRoom) {
    LogEvent(TkGameLogCode::change_best_room,
             AnalyticsValues{{"time", time}, {"world", world}, {"best_room", bestRoom}});
}
