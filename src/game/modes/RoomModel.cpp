// Room records: their JSON text, copies, counts and the per-mode apply steps over the chapter and dungeon
// level tables.
#include "game/modes/RoomModel.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <utility>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"
#include "game/database/DataUtils.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/SideModeTables.h"
#include "game/modes/dungeons/DungeonHelper.h"

namespace {

std::string parseErrorText(std::string_view what, std::string_view text) {
    std::string line = "Parse Error ";
    line += what;
    line += ": \n Data: ";
    line += text;
    return line;
}

// A record read from a JSON object text; none, with the reader's error in `error`, otherwise.
template <class R>
std::shared_ptr<R> readRecord(std::string_view text, std::string& error) {
    // The last argument turns exceptions off: a syntax error comes back as a discarded value,
    // tested next, and not as a throw.
    OrderedJson json = OrderedJson::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not a JSON text";
        return nullptr;
    }
    // Arrays, plain values and a bare null are valid JSON but fail here, because a record is
    // filled from named members.
    if (!json.is_object()) {
        error = std::string("expected an object, found ") + json.type_name();
        return nullptr;
    }
    // A member of the wrong form, however deep, gives up the whole record. The half-filled object
    // is local to the try block, so callers get either a complete read or null.
    try {
        auto record = std::make_shared<R>();
        codec::readRecordJson(json, *record);
        return record;
    } catch (const JsonFormError& e) {
        error = e.what();
        return nullptr;
    }
}

// Used by the group, sub-wave and room parsers. The waves have their own version, since their
// warning goes to SimpleLog and depends on Constants::SHOW_LOG.
template <class R>
std::shared_ptr<R> parseLoggingToEngine(std::string_view text) {
    std::string error;
    auto record = readRecord<R>(text, error);
    if (!record) engine::log::warn("{}", parseErrorText(error, text));
    return record;
}

template <class R>
std::string compactJson(const R& record) {
    return JsonForm::ToText(record);
}

}  // namespace

namespace codec {

// JSON has no spelling for NaN or infinity, so each component passes finiteForJson first.
// Appending in turn fixes the order x, y, z in the text.
void JsonCodec<engine::Vec3>::write(const engine::Vec3& v, OrderedJson& out) {
    out = OrderedJson::object();
    auto& members = out.get_ref<OrderedJson::object_t&>();
    members.emplace_back("x", shortestDouble(finiteForJson(v.x)));
    members.emplace_back("y", shortestDouble(finiteForJson(v.y)));
    members.emplace_back("z", shortestDouble(finiteForJson(v.z)));
}

// Members that are absent keep what the vector already holds, and null leaves all of it alone:
// reading {"x":2} into (0, 1, 0) gives (2, 1, 0). Any other non-object is reported as a mismatch.
void JsonCodec<engine::Vec3>::read(const OrderedJson& in, engine::Vec3& v) {
    if (in.is_null()) return;
    if (!in.is_object()) jsonMismatch(in, "an object");
    if (const OrderedJson* x = findMember(in, "x")) v.x = readReal<float>(*x);
    if (const OrderedJson* y = findMember(in, "y")) v.y = readReal<float>(*y);
    if (const OrderedJson* z = findMember(in, "z")) v.z = readReal<float>(*z);
}

}  // namespace codec

// ---- EnemyGroupModel ------------------------------------------------------------------------------------

const RecordFields<EnemyGroupModel>& EnemyGroupModel::fields() {
    // Ties each JSON member name to its field. The names are part of the stored texts, so a field
    // can be renamed in the code freely only while its string here stays the same.
    static const auto list = RecordFields<EnemyGroupModel>::plain()
                                 .field("m_EnemyNamecode", &EnemyGroupModel::m_EnemyNamecode)
                                 .field("m_DelayTime", &EnemyGroupModel::m_DelayTime)
                                 .field("m_NumberEnemy", &EnemyGroupModel::m_NumberEnemy)
                                 .field("m_DeltaTime", &EnemyGroupModel::m_DeltaTime)
                                 .field("m_DeltaPos", &EnemyGroupModel::m_DeltaPos)
                                 .field("m_PositionSpawn", &EnemyGroupModel::m_PositionSpawn);
    return list;
}

std::shared_ptr<EnemyGroupModel> EnemyGroupModel::ParseData(std::string_view text) {
    return parseLoggingToEngine<EnemyGroupModel>(text);
}

// Parses into a separate record first, so a bad text returns false with this group unchanged.
// m_PositionSpawn is not among the copied fields and keeps its present value.
bool EnemyGroupModel::ApplyData(std::string_view text) {
    const auto parsed = ParseData(text);
    if (!parsed) return false;
    m_EnemyNamecode = parsed->m_EnemyNamecode;
    m_DelayTime = parsed->m_DelayTime;
    m_NumberEnemy = parsed->m_NumberEnemy;
    m_DeltaTime = parsed->m_DeltaTime;
    m_DeltaPos = parsed->m_DeltaPos;
    return true;
}

std::string EnemyGroupModel::ConvertToJSON() const {
    return compactJson(*this);
}

// Raises a count of 0 or below to 1 and replaces None by orc1, so the group names an enemy and has
// at least one. ParseData doesn't call this: a parsed group shows the values as written until it
// is cloned.
void EnemyGroupModel::Normalize() {
    if (m_NumberEnemy < 1) m_NumberEnemy = 1;
    if (m_EnemyNamecode == EnemyNameCode::None) m_EnemyNamecode = EnemyNameCode::orc1;
}

std::shared_ptr<EnemyGroupModel> EnemyGroupModel::Clone() const {
    // The correction is made on the copy, so cloning a group with count 0 yields 1 while the
    // source still says 0.
    auto copy = std::make_shared<EnemyGroupModel>(*this);
    copy->Normalize();
    return copy;
}

// ---- EnemySubwaveModel ----------------------------------------------------------------------------------

const RecordFields<EnemySubwaveModel>& EnemySubwaveModel::fields() {
    static const auto list = RecordFields<EnemySubwaveModel>::plain()
                                 .field("m_SubWaveNumber", &EnemySubwaveModel::m_SubWaveNumber)
                                 .field("m_DelayTime", &EnemySubwaveModel::m_DelayTime)
                                 .field("m_DeltaTime", &EnemySubwaveModel::m_DeltaTime)
                                 .field("m_DeltaPos", &EnemySubwaveModel::m_DeltaPos)
                                 .field("m_ListGroupData", &EnemySubwaveModel::m_ListGroupData);
    return list;
}

std::shared_ptr<EnemySubwaveModel> EnemySubwaveModel::ParseData(std::string_view text) {
    return parseLoggingToEngine<EnemySubwaveModel>(text);
}

// Same pattern as the group's ApplyData: all fields are taken after a successful parse, or none
// are touched.
bool EnemySubwaveModel::ApplyData(std::string_view text) {
    const auto parsed = ParseData(text);
    if (!parsed) return false;
    m_SubWaveNumber = parsed->m_SubWaveNumber;
    m_DelayTime = parsed->m_DelayTime;
    m_DeltaTime = parsed->m_DeltaTime;
    m_ListGroupData = parsed->m_ListGroupData;
    return true;
}

std::string EnemySubwaveModel::ConvertToJSON() const {
    return compactJson(*this);
}

// Unlike the group's Clone, no value is corrected after the copy.
std::shared_ptr<EnemySubwaveModel> EnemySubwaveModel::Clone() const {
    return std::make_shared<EnemySubwaveModel>(*this);
}

// ---- EnemyWaveModel -------------------------------------------------------------------------------------

const RecordFields<EnemyWaveModel>& EnemyWaveModel::fields() {
    static const auto list = RecordFields<EnemyWaveModel>::plain()
                                 .field("m_WaveIndex", &EnemyWaveModel::m_WaveIndex)
                                 .field("m_WaveName", &EnemyWaveModel::m_WaveName)
                                 .field("m_WaveType", &EnemyWaveModel::m_WaveType)
                                 .field("m_ListSubwaveData", &EnemyWaveModel::m_ListSubwaveData);
    return list;
}

// The failure is always visible in the null result, but its text is logged only when SHOW_LOG is
// on.
std::shared_ptr<EnemyWaveModel> EnemyWaveModel::ParseData(std::string_view text) {
    std::string error;
    auto record = readRecord<EnemyWaveModel>(text, error);
    if (!record && Constants::SHOW_LOG) SimpleLog::LogWarning(parseErrorText(error, text));
    return record;
}

// Replaces the whole sub-wave list and does not merge it: sub-waves held before the call are no
// longer in this wave afterwards.
bool EnemyWaveModel::ApplyData(std::string_view text) {
    const auto parsed = ParseData(text);
    if (!parsed) return false;
    m_WaveIndex = parsed->m_WaveIndex;
    m_WaveName = parsed->m_WaveName;
    m_WaveType = parsed->m_WaveType;
    m_ListSubwaveData = parsed->m_ListSubwaveData;
    return true;
}

std::string EnemyWaveModel::ConvertToJSON() const {
    return compactJson(*this);
}

std::shared_ptr<EnemyWaveModel> EnemyWaveModel::Clone() const {
    return std::make_shared<EnemyWaveModel>(*this);
}

// ---- RoomModel ------------------------------------------------------------------------------------------

const RecordFields<RoomModel>& RoomModel::fields() {
    static const auto list = RecordFields<RoomModel>::plain()
                                 .field("m_GameMode", &RoomModel::m_GameMode)
                                 .field("m_RoomId", &RoomModel::m_RoomId)
                                 .field("m_MapId", &RoomModel::m_MapId)
                                 .field("m_EnemyHPScale", &RoomModel::m_EnemyHPScale)
                                 .field("m_EnemyATKScale", &RoomModel::m_EnemyATKScale)
                                 .field("m_BossHPScale", &RoomModel::m_BossHPScale)
                                 .field("m_BossATKScale", &RoomModel::m_BossATKScale)
                                 .field("m_DropGoldScale", &RoomModel::m_DropGoldScale)
                                 .field("m_DropGold", &RoomModel::m_DropGold)
                                 .field("m_ListWaveData", &RoomModel::m_ListWaveData);
    return list;
}

// Overwrites mode and id whatever they were; it is a reset to the first story room, not a repair
// of bad values. Calling it on a loaded room loses its identity, and Clone below leaves it out.
void RoomModel::Normalize() {
    m_GameMode = GameMode::StoryMode;
    m_RoomId = "1_1_1";
}

std::shared_ptr<RoomModel> RoomModel::Clone() const {
    return std::make_shared<RoomModel>(*this);
}

std::shared_ptr<RoomModel> RoomModel::ParseData(std::string_view text) {
    return parseLoggingToEngine<RoomModel>(text);
}

// Takes over identity, map and waves only. The scales and the drop gold stay as they are in this
// room, even when the text carries them; a scale can then be set by one of the apply steps further
// down.
bool RoomModel::ApplyData(std::string_view text) {
    const auto parsed = ParseData(text);
    if (!parsed) return false;
    m_GameMode = parsed->m_GameMode;
    m_RoomId = parsed->m_RoomId;
    m_MapId = parsed->m_MapId;
    m_ListWaveData = parsed->m_ListWaveData;
    return true;
}

std::string RoomModel::ConvertToJSON() const {
    return compactJson(*this);
}

// A missing sub-wave, a missing list and an empty list all count 0, and null groups are passed
// over: counts of 3, null and 5 give 8.
int32_t RoomModel::GetEnemyCountInSubWave(const std::shared_ptr<EnemySubwaveModel>& subwave) {
    if (!subwave || !subwave->m_ListGroupData) return 0;
    // Summed wide: authored counts near the limit must not overflow.
    int64_t sum = 0;
    for (const auto& group : *subwave->m_ListGroupData)
        if (group) sum += group->m_NumberEnemy;
    // Clamped before narrowing, so a sum of 3000000000 comes back as 2147483647 and does not wrap
    // to a negative count.
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// ---- apply steps ----------------------------------------------------------------------------------------

namespace {

using Scale = double RoomModel::*;

// A number text read with letter suffixes; set only when above 0.
void setWhenPositive(RoomModel& room, Scale scale, double value) {
    // Zero, negative values and NaN all fail this test, so the room keeps the scale it had.
    if (value > 0) room.*scale = value;
}

// The view borrows the characters of the text, which the caller keeps alive through the call.
// Absent text is handed on as no value, not as an empty string.
double numberOf(const std::optional<std::string>& text) {
    return AbbrevationUtils::StringToNumber(text ? std::optional<std::string_view>(*text) : std::nullopt);
}

// The table name is only a label for the log. Callers use this before writing any field and return
// false right after, which is what makes the message true.
void logMissingLevel(const char* table, int32_t level, const std::optional<std::string>& roomId) {
    engine::log::error("Room {}: no {} row for level {}; the room keeps its scales and enemies",
                       roomId.value_or("(none)"), table, level);
}

// The order of the entries matters: draws pick by position, so moving, adding or removing one
// changes which enemies a given random stream produces.
constexpr std::array kBossSubstitutes = {
    EnemyNameCode::orc2,      EnemyNameCode::orc3,      EnemyNameCode::orc4,      EnemyNameCode::orc5,
    EnemyNameCode::eyebat3,   EnemyNameCode::skeleton1, EnemyNameCode::skeleton3, EnemyNameCode::skeleton4,
    EnemyNameCode::skeleton5, EnemyNameCode::skeleton6,
};

// Holds 22 entries, among them all ten of the boss list. As there, their order is part of the
// outcome of a given stream.
constexpr std::array kNormalSubstitutes = {
    EnemyNameCode::slime1,    EnemyNameCode::slime2,    EnemyNameCode::orc1,      EnemyNameCode::orc2,
    EnemyNameCode::orc3,      EnemyNameCode::orc4,      EnemyNameCode::orc5,      EnemyNameCode::goblin1,
    EnemyNameCode::bug1,      EnemyNameCode::bug2,      EnemyNameCode::bug3,      EnemyNameCode::flower1,
    EnemyNameCode::flower2,   EnemyNameCode::flower3,   EnemyNameCode::eyebat1,   EnemyNameCode::eyebat2,
    EnemyNameCode::eyebat3,   EnemyNameCode::skeleton1, EnemyNameCode::skeleton3, EnemyNameCode::skeleton4,
    EnemyNameCode::skeleton5, EnemyNameCode::skeleton6,
};

// Drawing without replacement from the given stream: one draw in [0, remaining) per entry.
std::vector<EnemyNameCode> shuffled(std::span<const EnemyNameCode> candidates, engine::Random& random) {
    std::vector<EnemyNameCode> left(candidates.begin(), candidates.end());
    std::vector<EnemyNameCode> result;
    result.reserve(left.size());
    while (!left.empty()) {
        // The upper bound is exclusive, so the index is valid while anything is left. From A, B, C
        // with draws 1, 1, 0 the picks are B, then C out of A and C, then A.
        const int index = random.Range(0, static_cast<int>(left.size()));
        result.push_back(left[static_cast<size_t>(index)]);
        // Erasing keeps the rest in order. Filling the gap with the last entry would be quicker
        // but would change the result for the same stream.
        left.erase(left.begin() + index);
    }
    return result;
}

// Writes a shuffled enemy into every group of the first sub-wave of each wave (all waves, or all but the
// last); with `count`, sets the groups' enemy count too. A wave without a first sub-wave is skipped.
void substituteEnemies(RoomModel& room, std::span<const EnemyNameCode> candidates, bool keepLastWave,
                       std::optional<int32_t> count, engine::Random& draws) {
    if (!room.m_ListWaveData) return;
    const auto& waves = *room.m_ListWaveData;
    // Shuffles the full list however few waves there are, so the stream moves by one draw per
    // candidate: 10 or 22 with the lists above. A room without a wave list has already returned
    // and draws nothing.
    const std::vector<EnemyNameCode> order = shuffled(candidates, draws);
    size_t end = waves.size();
    // With five waves, indexes 0 to 3 are changed; with a single wave none is. The size test keeps
    // an empty list from wrapping the unsigned end.
    if (keepLastWave && end > 0) --end;
    for (size_t i = 0; i < end; ++i) {
        // Enemies don't repeat until the shuffled list runs out; after that each further wave gets
        // the first one. With 10 candidates, waves 10 and 11 both take order[0]. Calling front()
        // needs a non-empty candidate list.
        const EnemyNameCode enemy = i < order.size() ? order[i] : order.front();
        const auto& wave = waves[i];
        // The tests run from the outside in, each guarding the next access. A skipped wave still
        // uses up its index, so the waves after it get the same enemies as if it were complete.
        if (!wave || !wave->m_ListSubwaveData || wave->m_ListSubwaveData->empty() ||
            !wave->m_ListSubwaveData->front()) {
            engine::log::error("Room {}: wave {} has no first sub-wave; its enemies stay as authored",
                               room.m_RoomId.value_or("(none)"), i);
            continue;
        }
        const auto& groups = wave->m_ListSubwaveData->front()->m_ListGroupData;
        if (!groups) continue;
        for (const auto& group : *groups) {
            if (!group) continue;
            // One enemy serves every group of the wave. The write goes through the pointer, so
            // whoever else holds this group sees the change.
            group->m_EnemyNamecode = enemy;
            if (count) group->m_NumberEnemy = *count;
        }
    }
}

}  // namespace

// Finds its row by the room's own id, where the other steps take a level, so m_RoomId must be set
// first.
bool RoomModel::ApplyDataFromDB() {
    const auto row =
        DBHelper::firstOf<DBChapter>([&](const DBChapter& r) { return r.name_code == m_RoomId; });
    if (!row) {
        SimpleLog::Log("No chapter row for room", m_RoomId);
        return false;
    }
    // Each column is judged alone: one that doesn't read above 0 leaves its own scale as it was
    // and does not hold back the others.
    setWhenPositive(*this, &RoomModel::m_EnemyHPScale, numberOf(row->hp_scale));
    setWhenPositive(*this, &RoomModel::m_EnemyATKScale, numberOf(row->atk_scale));
    setWhenPositive(*this, &RoomModel::m_BossHPScale, numberOf(row->hp_boss_scale));
    setWhenPositive(*this, &RoomModel::m_BossATKScale, numberOf(row->atk_boss_scale));
    setWhenPositive(*this, &RoomModel::m_DropGoldScale, numberOf(row->gold_scale));
    return true;
}

bool RoomModel::ApplyDataGoldRush(int32_t level) {
    const auto row = DBHelper::GetDBGoldRushByLevel(level);
    if (!row) {
        logMissingLevel("gold-rush", level, m_RoomId);
        return false;
    }
    // Only the boss's HP scale comes from this table; the attack scale and the enemies stay as
    // authored.
    setWhenPositive(*this, &RoomModel::m_BossHPScale, numberOf(row->hp));
    return true;
}

bool RoomModel::ApplyDataTyrantDragon(int32_t level) {
    const auto row = DBHelper::GetDBTyrantDragonByLevel(level);
    if (!row) {
        logMissingLevel("tyrant-dragon", level, m_RoomId);
        return false;
    }
    setWhenPositive(*this, &RoomModel::m_BossHPScale, numberOf(row->hp));
    setWhenPositive(*this, &RoomModel::m_BossATKScale, numberOf(row->atk));
    return true;
}

// The stream is taken by reference and moves on with the call, so the same starting state gives
// the same enemies. Every wave is substituted, the last included, and the group counts stay.
bool RoomModel::ApplyDataBossRaid(int32_t level, engine::Random& draws) {
    const auto model = DBHelper::GetBossRaidModelBylevel(level);
    if (!model) {
        logMissingLevel("boss-raid", level, m_RoomId);
        return false;
    }
    setWhenPositive(*this, &RoomModel::m_BossHPScale, model->hp);
    setWhenPositive(*this, &RoomModel::m_BossATKScale, model->atk);
    substituteEnemies(*this, kBossSubstitutes, false, std::nullopt, draws);
    return true;
}

bool RoomModel::ApplyDataFallenWarrior(int32_t level, engine::Random& draws) {
    const auto model = DBHelper::GetFallenWarriorModelBylevel(level);
    if (!model) {
        logMissingLevel("fallen-warrior", level, m_RoomId);
        return false;
    }
    // Assigned without the positive test, so a 0 in the model does reach the enemy scales, while
    // the boss scales below would keep their old values. A model hp of 1.5 gives enemies 1.5 and
    // the boss 3.
    m_EnemyHPScale = model->hp;
    m_EnemyATKScale = model->atk;
    setWhenPositive(*this, &RoomModel::m_BossHPScale, model->hp * 2);
    setWhenPositive(*this, &RoomModel::m_BossATKScale, model->atk * 2);
    // The last wave keeps its authored enemies, and all groups keep their counts.
    substituteEnemies(*this, kBossSubstitutes, true, std::nullopt, draws);
    return true;
}

bool RoomModel::ApplyDataChallengeBalrog(int32_t level, engine::Random& draws) {
    const auto model = DBHelper::GetChallengeBalrogModel(level);
    if (!model) {
        logMissingLevel("challenge", level, m_RoomId);
        return false;
    }
    m_EnemyHPScale = model->hp;
    m_EnemyATKScale = model->atk;
    // The boss gets ten times the enemies' scale: a model hp of 2 sets 2 for enemies and 20 for
    // the boss.
    setWhenPositive(*this, &RoomModel::m_BossHPScale, model->hp * 10);
    setWhenPositive(*this, &RoomModel::m_BossATKScale, model->atk * 10);
    // Here 10 is the enemy count written into each group, so a first sub-wave with three groups
    // ends up with 30 enemies. The last wave keeps both its enemies and its counts.
    substituteEnemies(*this, kNormalSubstitutes, true, 10, draws);
    return true;
}

// ---- MainChapterModel -----------------------------------------------------------------------------------

MainChapterModel::MainChapterModel(int32_t worldId, int32_t level) : m_WorldID(worldId), m_Level(level) {
    // The qualified name settles which version runs: the one below, not RoomModel's, which would
    // overwrite mode and room id.
    MainChapterModel::Normalize();
}

// Only the world is corrected; the level is taken as given. World 0 with level 5 becomes world 1,
// level 5.
void MainChapterModel::Normalize() {
    if (m_WorldID < 1) m_WorldID = 1;
}

// Returned as a RoomModel pointer, but the object is a MainChapterModel, so world and level
// survive the copy.
std::shared_ptr<RoomModel> MainChapterModel::Clone() const {
    auto copy = std::make_shared<MainChapterModel>(*this);
    copy->Normalize();
    return copy;
}

// Built from world and level, not from m_RoomId: world 2 and level 7 give "2_7".
std::string MainChapterModel::GetMissionLogId() const {
    return std::to_string(m_WorldID) + "_" + std::to_string(m_Level);
}

// ---- RoomInfo -------------------------------------------------------------------------------------------

RoomInfo::RoomInfo(const RoomModel& room, std::optional<std::string> fileName,
                   std::optional<std::string> filePath)
    : _RoomModel(room.Clone()), _FileName(std::move(fileName)), _FilePath(std::move(filePath)) {}
