// The run state's saved-run record: one compact JSON object under "pref_cur_mission_stats", written
// savedRunMember by savedRunMember in a fixed order and read back only when the whole text reads.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/core/SimpleLog.h"
#include "game/database/ValueCodecs.h"
#include "game/hero/HeroModel.h"
#include "game/hero/PerkModel.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

// Turns a run into one JSON text and back again. Saving builds an ordered object from the
// manager's fields and stores its dump as the last step. Loading parses that text, checks the perk
// and popup lists into a SavedRun first, and only then assigns the manager's fields, so a record
// that fails those checks changes none of them. Single numbers, texts and flags go through small
// readers that return nothing for a wrong type or range, and the loader puts a default in their
// place. An empty stored text means that there is no saved run.
OrderedJson floatJson(float value) {
    return codec::shortestDouble(codec::finiteForJson(value));
}

// Toward zero, within the integer range (a non-finite value gives 0).
int32_t truncated(float value) {
    // NaN and the infinities leave here, because converting them to an integer is undefined
    // behaviour.
    if (!std::isfinite(value)) return 0;
    // The comparison runs in double because float cannot hold 2147483647 exactly and would round
    // it up to 2147483648. For example, 12.9 gives 12, -12.9 gives -12, and 3e9 is held at
    // 2147483647.
    const double whole = std::trunc(static_cast<double>(value));
    if (whole <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (whole >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(whole);
}

// Keeps the order of the list and writes only the name code and the stack level. The rest of each
// perk is looked up again by name on loading, so a renamed code no longer finds its perk.
OrderedJson perkList(const std::vector<std::shared_ptr<PerkModel>>& perks) {
    OrderedJson list = OrderedJson::array();
    for (const auto& perk : perks) {
        if (!perk) continue;
        OrderedJson entry = OrderedJson::object();
        entry["name"] = perk->m_NameCode;
        entry["level"] = perk->currentStacking;
        list.push_back(std::move(entry));
    }
    return list;
}

// ---- reading: a savedRunMember of the wrong type reads as absent ----

const OrderedJson* savedRunMember(const OrderedJson& object, const char* name) {
    // The returned pointer refers into the object, so it is valid only while that object lives and
    // is not changed.
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// An integer number within the range, or a whole real within it.
std::optional<int32_t> readInt(const OrderedJson* value) {
    if (value == nullptr) return std::nullopt;
    if (value->is_number_integer()) {
        const bool isUnsigned = value->is_number_unsigned();
        // The parser stores non-negative integers as unsigned, so this branch takes the ordinary
        // case. Comparing as uint64_t keeps a huge value from wrapping: 3000000000 is above
        // 2147483647 and reads as absent instead of turning negative.
        if (isUnsigned) {
            const auto v = value->get<uint64_t>();
            if (v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return static_cast<int32_t>(v);
            return std::nullopt;
        }
        const auto v = value->get<int64_t>();
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(v);
        return std::nullopt;
    }
    if (value->is_number_float()) {
        const double v = value->get<double>();
        // A real counts as an integer only without a fraction: 3.0 reads as 3, while 3.5 reads as
        // absent and is not rounded. The range test comes before the cast, which is undefined for
        // values that do not fit.
        if (std::isfinite(v) && std::trunc(v) == v && v >= std::numeric_limits<int32_t>::min() &&
            v <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(v);
    }
    return std::nullopt;
}

std::optional<float> readFloat(const OrderedJson* value) {
    if (value == nullptr || !value->is_number()) return std::nullopt;
    const double v = value->get<double>();
    // The size test comes before the narrowing: 1e39 is a finite double but lies beyond the float
    // range, so it reads as absent.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

std::optional<double> readDouble(const OrderedJson* value) {
    if (value == nullptr || !value->is_number()) return std::nullopt;
    const double v = value->get<double>();
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<bool> readBool(const OrderedJson* value) {
    if (value == nullptr || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

std::optional<std::string> readText(const OrderedJson* value) {
    if (value == nullptr || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

struct SavedPerk {
    std::string name;
    // Empty when the level is missing or unreadable; the perk then keeps the stacking that its
    // lookup gave it.
    std::optional<int32_t> level;
};

// The whole record as read, before anything is applied.
struct SavedRun {
    // Points at the parsed document of the caller and owns nothing, so the document must outlive
    // this struct.
    const OrderedJson* json = nullptr;
    std::vector<SavedPerk> activePerks;
    std::vector<SavedPerk> passivePerks;
    std::optional<std::vector<int32_t>> pendingPopups;
};

// False when a list holds an element that is not an object. Elements without a text "name" are skipped.
bool readPerks(const OrderedJson& object, const char* name, std::vector<SavedPerk>& out) {
    const OrderedJson* list = savedRunMember(object, name);
    // A missing list, or one of another type, counts as no perks and does not spoil the record.
    if (list == nullptr || !list->is_array()) return true;
    for (const OrderedJson& element : *list) {
        // Entries read before the bad one stay in the output, so the caller must drop the whole
        // result on false.
        if (!element.is_object()) return false;
        const auto perkName = readText(savedRunMember(element, "name"));
        if (!perkName) continue;
        out.push_back({*perkName, readInt(savedRunMember(element, "level"))});
    }
    return true;
}

// False for a text that is not a JSON object, a perk element that is not an object and a popup entry
// that is not an integer.
bool readSavedRun(const OrderedJson& json, SavedRun& run) {
    if (!json.is_object()) return false;
    run.json = &json;
    if (!readPerks(json, "list_ActivePerk", run.activePerks)) return false;
    if (!readPerks(json, "list_PassivePerk", run.passivePerks)) return false;
    if (const OrderedJson* pending = savedRunMember(json, "pending_popup"); pending && pending->is_array()) {
        run.pendingPopups.emplace();
        for (const OrderedJson& entry : *pending) {
            // Whole reals pass here as well: [1, 2.0] reads as 1 and 2, while [1, 2.5] or [1, "2"]
            // rejects the entire record.
            const auto value = readInt(&entry);
            if (!value) return false;
            run.pendingPopups->push_back(*value);
        }
    }
    return true;
}

}  // namespace

// Stores the current run, or wipes the record when asked to, when there is no hero, or when the
// world is 0. The loader treats world 0 as no run, so such a record would be of no use.
void GameDataManager::SaveMission(bool isClearData, int32_t timePlayed) {
    HeroController* hero = InGameManager::GetRandomHeroes();
    if (isClearData || hero == nullptr || m_CurWorld == 0) {
        GamePlayerPrefs::SaveCurMissionStats("");
        return;
    }
    try {
        OrderedJson record = OrderedJson::object();
        record["game_mode"] = static_cast<int32_t>(m_GameMode);
        // A run without an ID is written as null, which readText turns back into an empty optional
        // on loading.
        record["run_ID"] = m_RunID ? OrderedJson(*m_RunID) : OrderedJson(nullptr);
        const bool bossRaid = m_GameMode == GameMode::BossRaid;
        // The mode decides which members exist. LoadSavedMission tests the same modes before
        // reading them, so a change to one condition must be made in both methods.
        if (bossRaid || m_GameMode == GameMode::GoldRush) record["is_daily_ruby"] = m_IsDailyRubyRun;
        record["cur_act"] = m_CurWorld;
        record["world_scale"] = m_WorldScale;
        record["level"] = m_Level;
        record["perk_select_times"] = m_PerkSelectTimes;
        if (bossRaid) {
            record["instant_perk_times"] = m_InstantPerkTimes;
            record["boss_raid_list"] = m_BossRaidList.value_or("");
            record["boss_raid_map"] = static_cast<int32_t>(m_BossRaidMap);
        }
        record["ingame_exp"] = floatJson(m_InGameEXP);
        record["exp_level_up"] = floatJson(m_EXPToLevelUp);
        record["current_round"] = m_CurRound;
        // The fraction is dropped on purpose of the format: 125.9 coins are stored as 125 and come
        // back as 125.0.
        record["gold_collected"] = truncated(m_CoinCollected);
        record["event_Item"] = truncated(_EventItemCollected);
        record["event_Pieces"] = truncated(_EventPiecesCollected);
        double hpRatio = 0;
        // The test for a positive maximum prevents a division by zero; without usable hero data
        // the ratio stays 0.
        if (hero->m_HeroData && hero->m_HeroDataCurrent && hero->m_HeroData->m_HP > 0)
            hpRatio = hero->m_HeroDataCurrent->m_HP / hero->m_HeroData->m_HP;
        record["hp_ratio"] = codec::finiteForJson(hpRatio);
        record["time_played"] = timePlayed;

        OrderedJson pending = OrderedJson::array();
        // Only the first flag that is set is written, in this order of priority, and the queued
        // popups follow it. With isPerkGold and isPerkLevelUp both set and PerkChest queued, the
        // list holds PerkGoldChest and then PerkChest. The entries are enum numbers, so
        // renumbering PopupPerkType would change the meaning of stored runs.
        if (isPerkStart)
            pending.push_back(static_cast<int32_t>(PopupPerkType::PerkStart));
        else if (isPerkGold)
            pending.push_back(static_cast<int32_t>(PopupPerkType::PerkGoldChest));
        else if (isPerkChest)
            pending.push_back(static_cast<int32_t>(PopupPerkType::PerkChest));
        else if (isPerkLevelUp)
            pending.push_back(static_cast<int32_t>(PopupPerkType::PerkLevelUp));
        for (PopupPerkType popup : m_PopupPerkOrder)
            if (popup != PopupPerkType::None) pending.push_back(static_cast<int32_t>(popup));
        record["pending_popup"] = std::move(pending);

        const engine::Vec3 position = hero->transform().position();
        record["saved_pos_x"] = floatJson(position.x);
        record["saved_pos_y"] = floatJson(position.y);
        record["free_reroll"] = m_CountFreeReroll;
        record["count_resume"] = m_CountResume;
        record["count_save_me"] = m_CountSaveMe;
        record["count_save_ruby"] = m_CountSaveByRuby;
        record["count_save_ad"] = m_CountSaveByAd;
        record["count_save_ticket"] = m_CountSaveByTicket;
        record["speed_up_ad"] = m_SpeedUpAdWatched ? 1 : 0;
        record["kill_enemy"] = m_KilledEnemiesTotal;
        record["kill_mob"] = m_KilledMobTotal;
        record["kill_elite"] = m_KilledEliteTotal;
        record["kill_boss"] = m_KilledBossTotal;
        record["potion_picked"] = m_PotionPickedUp;
        record["kill_weekend_boss_20"] = m_killedWeekendBoss20;
        record["hp_50_percent"] = m_HP50P ? 1 : 0;
        record["hero_hitted_count"] = m_HeroHittedCount;
        record["hero_revive_count"] = m_ReviveCount;
        record["hero_revive_ruby"] = m_ReviveRuby;
        record["hero_revive_count_ruby"] = m_ReviveCountByRuby;
        m_TotalTimeMission += static_cast<float>(engine::Time::time()) - m_TimeStartMission;
        record["time_play_mission"] = floatJson(m_TotalTimeMission);
        record["list_ActivePerk"] = perkList(m_ListPerks);
        record["list_PassivePerk"] = perkList(m_ListPassivePerks);
        // Storing comes last, so an exception while the record is built or dumped leaves the
        // previously stored text in place. The dump itself can throw, for example on text that is
        // not valid UTF-8.
        GamePlayerPrefs::SaveCurMissionStats(record.dump());
    } catch (const std::exception& e) {
        SimpleLog::LogError("SaveMission:", e.what());
    }
}

// Patches the resume count inside the stored text and leaves the other members as they were last
// saved, so progress made since then is not written. An empty or unreadable text is left alone.
void GameDataManager::SaveMissionWithResumeTime() {
    const std::string text = GamePlayerPrefs::GetCurMissionStats();
    if (text.empty()) return;
    OrderedJson record = OrderedJson::parse(text, nullptr, false);
    if (!record.is_object()) return;
    record["count_resume"] = m_CountResume;
    GamePlayerPrefs::SaveCurMissionStats(record.dump());
}

// Returns true only after a full restore. With no text it returns false; with a record that does
// not read, or one whose world is 0, it returns the current isContinueGame unchanged.
bool GameDataManager::LoadSavedMission() {
    const std::string text = GamePlayerPrefs::GetCurMissionStats();
    if (text.empty()) return false;
    // With exceptions switched off, a syntax error gives a discarded value, which is tested below.
    const OrderedJson json = OrderedJson::parse(text, nullptr, false);
    SavedRun run;
    if (json.is_discarded() || !readSavedRun(json, run)) {
        SimpleLog::LogError("LoadSavedMission: the saved run does not read and is left as it is");
        return isContinueGame;
    }
    const OrderedJson& record = *run.json;
    const auto get = [&](const char* name) { return savedRunMember(record, name); };
    // Missing, mistyped and out-of-range members become 0, so a record that lacks some counters
    // still loads.
    const auto intOf = [&](const char* name) { return readInt(get(name)).value_or(0); };
    const auto floatOf = [&](const char* name) { return readFloat(get(name)).value_or(0.0f); };

    // The mode must be restored first, because the conditions below use it to choose which members
    // to read.
    m_GameMode = static_cast<GameMode>(intOf("game_mode"));
    m_CurWorld = intOf("cur_act");
    m_WorldScale = intOf("world_scale");
    m_RunID = readText(get("run_ID"));
    if (m_GameMode == GameMode::BossRaid) {
        m_InstantPerkTimes = intOf("instant_perk_times");
        m_BossRaidList = readText(get("boss_raid_list")).value_or("");
        m_BossRaidMap = static_cast<MapPartType>(intOf("boss_raid_map"));
    }
    if (m_GameMode == GameMode::BossRaid || m_GameMode == GameMode::GoldRush)
        m_IsDailyRubyRun = readBool(get("is_daily_ruby")).value_or(false);
    // The mode, world, scale and run ID are already assigned at this point; the counters, perks
    // and popups keep their former values.
    if (m_CurWorld == 0) return isContinueGame;

    m_HPRatio = static_cast<float>(readDouble(get("hp_ratio")).value_or(0));
    m_EventStoryRoomCount = intOf("current_event_room_clear");
    m_TotalTimeMission = floatOf("time_play_mission");
    m_Level = intOf("level");
    m_PerkSelectTimes = intOf("perk_select_times");
    m_InGameEXP = floatOf("ingame_exp");
    m_EXPToLevelUp = floatOf("exp_level_up");
    m_CoinCollected = floatOf("gold_collected");
    _EventItemCollected = floatOf("event_Item");
    _EventPiecesCollected = static_cast<float>(intOf("event_Pieces"));
    m_CountFreeReroll = intOf("free_reroll");
    m_CountResume = intOf("count_resume");
    m_CountSaveByRuby = intOf("count_save_ruby");
    m_CountSaveMe = intOf("count_save_me");
    m_CountSaveByAd = intOf("count_save_ad");
    m_CountSaveByTicket = intOf("count_save_ticket");
    // Stored as 1 or 0, and any positive number reads as true.
    m_SpeedUpAdWatched = intOf("speed_up_ad") > 0;
    m_CurRound = intOf("current_round");
    m_TimePlayed = intOf("time_played");
    m_SavedPos = {floatOf("saved_pos_x"), floatOf("saved_pos_y")};
    m_KilledEnemiesTotal = intOf("kill_enemy");
    m_KilledMobTotal = intOf("kill_mob");
    m_KilledEliteTotal = intOf("kill_elite");
    m_KilledBossTotal = intOf("kill_boss");
    m_PotionPickedUp = intOf("potion_picked");
    m_killedWeekendBoss20 = intOf("kill_weekend_boss_20");
    m_HP50P = intOf("hp_50_percent") > 0;
    m_HeroHittedCount = intOf("hero_hitted_count");
    m_ReviveCount = intOf("hero_revive_count");
    m_ReviveRuby = intOf("hero_revive_ruby");
    m_ReviveCountByRuby = intOf("hero_revive_count_ruby");

    // Restored perks are not applied to the hero again, and slot limits are not checked.
    const auto restore = [](const std::vector<SavedPerk>& saved,
                            std::vector<std::shared_ptr<PerkModel>>& into) {
        // Clearing first keeps a second load from doubling the perks.
        into.clear();
        for (const SavedPerk& entry : saved) {
            auto perk = GetPerkData(entry.name);
            // A name that the perk data does not know is dropped, and the rest of the list still
            // loads.
            if (!perk) continue;
            if (entry.level) perk->currentStacking = *entry.level;
            into.push_back(std::move(perk));
        }
    };
    restore(run.activePerks, m_ListPerks);
    restore(run.passivePerks, m_ListPassivePerks);

    // The queue is emptied even when the record has no popup list. The popup that was pending
    // through a flag at saving time returns as the first queue entry, not as a flag.
    m_PopupPerkOrder.clear();
    if (run.pendingPopups)
        for (int32_t popup : *run.pendingPopups)
            m_PopupPerkOrder.push_back(static_cast<PopupPerkType>(popup));
    isContinueGame = true;
    return true;
}

// Applies the same checks as LoadSavedMission but changes no field of the manager, so it can be
// asked before deciding to continue a run. A missing, unreadable or zero world gives an empty
// result.
std::optional<int32_t> GameDataManager::StoredMissionWorld() {
    const std::string text = GamePlayerPrefs::GetCurMissionStats();
    if (text.empty()) return std::nullopt;
    const OrderedJson json = OrderedJson::parse(text, nullptr, false);
    SavedRun run;
    if (json.is_discarded() || !readSavedRun(json, run)) return std::nullopt;
    const int32_t world = readInt(savedRunMember(json, "cur_act")).value_or(0);
    if (world == 0) return std::nullopt;
    return world;
}

// Parses the stored text on every call, so a loop should keep the result.
bool GameDataManager::IsSavedMission() {
    return StoredMissionWorld().has_value();
}
