// Covers the room records: the JSON text both ways, bad texts, copies and counts, and the per-mode apply
// steps over real chapter and dungeon level rows with the enemy substitution drawn from the gameplay stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/core/Constants.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/SideModeTables.h"
#include "game/modes/RoomModel.h"

namespace {

// The mode steps of a room; the dungeon ones substitute their enemies from the fight's stream.
bool applyDataGoldRush(RoomModel& room, int32_t level) {
    return room.ApplyDataGoldRush(level);
}
// These wrappers give the five steps one signature, so the case tables below can hold them as
// plain function pointers.
bool applyDataTyrantDragon(RoomModel& room, int32_t level) {
    return room.ApplyDataTyrantDragon(level);
}
bool applyDataBossRaid(RoomModel& room, int32_t level) {
    // The gameplay stream is shared by the whole process and each draw moves it on, so results
    // depend on the seed set in SetUp and on how many draws came before.
    return room.ApplyDataBossRaid(level, engine::random().gameplay());
}
bool applyDataFallenWarrior(RoomModel& room, int32_t level) {
    return room.ApplyDataFallenWarrior(level, engine::random().gameplay());
}
bool applyDataChallengeBalrog(RoomModel& room, int32_t level) {
    return room.ApplyDataChallengeBalrog(level, engine::random().gameplay());
}

// The keys stand in the order the writer uses, without spaces and with a fraction on whole
// decimals such as 3.0, because the text is also compared character by character with the written
// form. The scales differ from the defaults 1/1/5/5/1, so a key that was skipped in reading would
// show.
const char* const kFullRoom =
    R"({"m_GameMode":2,"m_RoomId":"goldrush","m_MapId":"map_7","m_EnemyHPScale":2.5,)"
    R"("m_EnemyATKScale":3.0,"m_BossHPScale":4.0,"m_BossATKScale":6.0,"m_DropGoldScale":1.5,)"
    R"("m_DropGold":false,"m_ListWaveData":[{"m_WaveIndex":3,"m_WaveName":"first",)"
    R"("m_WaveType":1,"m_ListSubwaveData":[{"m_SubWaveNumber":2,"m_DelayTime":0.5,)"
    R"("m_DeltaTime":0.25,"m_DeltaPos":0.75,"m_ListGroupData":[{"m_EnemyNamecode":5,)"
    R"("m_DelayTime":1.5,"m_NumberEnemy":4,"m_DeltaTime":2.0,"m_DeltaPos":0.5,)"
    R"("m_PositionSpawn":{"x":1.0,"y":2.5,"z":-3.0}}]}]}]})";

// Restores the log switch a test turns on.
struct LogSwitches {
    // The value is taken when the object is created, so create it before changing the switch. The
    // destructor puts it back even when a failed ASSERT leaves the test early.
    bool showLog = Constants::SHOW_LOG;
    ~LogSwitches() { Constants::SHOW_LOG = showLog; }
};

std::shared_ptr<EnemyGroupModel> group(EnemyNameCode enemy, int32_t count) {
    auto g = std::make_shared<EnemyGroupModel>();
    g->m_EnemyNamecode = enemy;
    g->m_NumberEnemy = count;
    return g;
}

// A room of `waves` waves, each with two sub-waves of two `slime1` groups.
RoomModel roomWithWaves(size_t waves) {
    // The authored enemy slime1 is not in kBossList, so a boss substitution is always visible, and
    // the unequal counts 2 and 3 show whether a step kept the counts or swapped the groups.
    RoomModel room;
    room.m_RoomId = "dungeon";
    for (size_t w = 0; w < waves; ++w) {
        auto wave = std::make_shared<EnemyWaveModel>();
        for (int s = 0; s < 2; ++s) {
            auto sub = std::make_shared<EnemySubwaveModel>();
            sub->m_ListGroupData->push_back(group(EnemyNameCode::slime1, 2));
            sub->m_ListGroupData->push_back(group(EnemyNameCode::slime1, 3));
            wave->m_ListSubwaveData->push_back(sub);
        }
        room.m_ListWaveData->push_back(wave);
    }
    return room;
}

// The enemies of every group of sub-wave `sub` of wave `w`.
std::vector<EnemyNameCode> enemiesOf(const RoomModel& room, size_t w, size_t sub) {
    // The result follows the group order, so entries 0 and 1 are the two groups that roomWithWaves
    // put there. The at() calls throw on an index that does not exist instead of reading past the
    // list.
    std::vector<EnemyNameCode> out;
    for (const auto& g : *room.m_ListWaveData->at(w)->m_ListSubwaveData->at(sub)->m_ListGroupData)
        out.push_back(g->m_EnemyNamecode);
    return out;
}

std::vector<int32_t> countsOf(const RoomModel& room, size_t w, size_t sub) {
    std::vector<int32_t> out;
    for (const auto& g : *room.m_ListWaveData->at(w)->m_ListSubwaveData->at(sub)->m_ListGroupData)
        out.push_back(g->m_NumberEnemy);
    return out;
}

// Bundles the five scales so that one comparison covers them and a step that touches a scale it
// should leave alone is caught. The case tables fill it by position: enemy HP, enemy attack, boss
// HP, boss attack, gold. The comparison is exact, without tolerance.
struct Scales {
    double hp, atk, bossHp, bossAtk, gold;
    bool operator==(const Scales&) const = default;
};
// Lets a failed comparison print readable values, such as 3/4/2000/6/7, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Scales& s) {
    return out << s.hp << "/" << s.atk << "/" << s.bossHp << "/" << s.bossAtk << "/" << s.gold;
}
Scales scalesOf(const RoomModel& room) {
    return {room.m_EnemyHPScale, room.m_EnemyATKScale, room.m_BossHPScale, room.m_BossATKScale,
            room.m_DropGoldScale};
}

// The order matters as well as the content: the replay of the boss draws picks by index from a
// copy of this list, so moving an entry changes the expected sequence.
const std::vector<EnemyNameCode> kBossList = {
    EnemyNameCode::orc2,      EnemyNameCode::orc3,      EnemyNameCode::orc4,      EnemyNameCode::orc5,
    EnemyNameCode::eyebat3,   EnemyNameCode::skeleton1, EnemyNameCode::skeleton3, EnemyNameCode::skeleton4,
    EnemyNameCode::skeleton5, EnemyNameCode::skeleton6,
};

// ---- records and text ---------------------------------------------------------------------------------

TEST(RoomModelTextTest, ReadsEveryKeyAndWritesTheSameTextBack) {
    const auto room = RoomModel::ParseData(kFullRoom);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->m_GameMode, GameMode::GoldRush);
    EXPECT_EQ(room->m_RoomId, "goldrush");
    EXPECT_EQ(room->m_MapId, "map_7");
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(scalesOf(*room), (Scales{2.5, 3, 4, 6, 1.5}));
    EXPECT_FALSE(room->m_DropGold);
    ASSERT_EQ(room->m_ListWaveData->size(), 1u);
    const auto& wave = *room->m_ListWaveData->front();
    EXPECT_EQ(wave.m_WaveIndex, 3);
    EXPECT_EQ(wave.m_WaveName, "first");
    EXPECT_EQ(wave.m_WaveType, WaveType::Boss);
    const auto& sub = *wave.m_ListSubwaveData->front();
    EXPECT_EQ(sub.m_SubWaveNumber, 2);
    EXPECT_FLOAT_EQ(sub.m_DelayTime, 0.5f);
    EXPECT_FLOAT_EQ(sub.m_DeltaTime, 0.25f);
    EXPECT_FLOAT_EQ(sub.m_DeltaPos, 0.75f);
    const auto& g = *sub.m_ListGroupData->front();
    EXPECT_EQ(g.m_EnemyNamecode, EnemyNameCode::orc2);
    EXPECT_FLOAT_EQ(g.m_DelayTime, 1.5f);
    EXPECT_EQ(g.m_NumberEnemy, 4);
    EXPECT_FLOAT_EQ(g.m_DeltaTime, 2);
    EXPECT_FLOAT_EQ(g.m_DeltaPos, 0.5f);
    EXPECT_EQ(g.m_PositionSpawn, (engine::Vec3{1, 2.5f, -3}));

    // Compares the whole text, which fixes the key order, the missing spaces and the number format
    // as well as the values.
    EXPECT_EQ(room->ConvertToJSON(), kFullRoom);
}

// Field by field, child lists deep; empty entries must be empty on both sides.
void expectSameRoom(const RoomModel& a, const RoomModel& b) {
    // Scales are compared exactly, as are the times and positions further down, because a written
    // room must come back without rounding. A failed ASSERT in here ends this helper alone; the
    // calling test goes on.
    EXPECT_EQ(a.m_GameMode, b.m_GameMode);
    EXPECT_EQ(a.m_RoomId, b.m_RoomId);
    EXPECT_EQ(a.m_MapId, b.m_MapId);
    EXPECT_EQ(scalesOf(a), scalesOf(b));
    EXPECT_EQ(a.m_DropGold, b.m_DropGold);
    // The sizes have to agree before the loop, since the indexes of one list are used on the
    // other.
    ASSERT_EQ(a.m_ListWaveData->size(), b.m_ListWaveData->size());
    for (size_t w = 0; w < a.m_ListWaveData->size(); ++w) {
        const auto& wa = a.m_ListWaveData->at(w);
        const auto& wb = b.m_ListWaveData->at(w);
        // Compares emptiness first: two empty entries count as equal and are skipped, while one
        // empty entry against a filled one stops before it is dereferenced.
        ASSERT_EQ(!wa, !wb) << "wave " << w;
        if (!wa) continue;
        EXPECT_EQ(wa->m_WaveIndex, wb->m_WaveIndex);
        EXPECT_EQ(wa->m_WaveName, wb->m_WaveName);
        EXPECT_EQ(wa->m_WaveType, wb->m_WaveType);
        ASSERT_EQ(wa->m_ListSubwaveData->size(), wb->m_ListSubwaveData->size());
        for (size_t s = 0; s < wa->m_ListSubwaveData->size(); ++s) {
            const auto& sa = wa->m_ListSubwaveData->at(s);
            const auto& sb = wb->m_ListSubwaveData->at(s);
            ASSERT_EQ(!sa, !sb) << "wave " << w << " sub-wave " << s;
            if (!sa) continue;
            EXPECT_EQ(sa->m_SubWaveNumber, sb->m_SubWaveNumber);
            EXPECT_EQ(sa->m_DelayTime, sb->m_DelayTime);
            EXPECT_EQ(sa->m_DeltaTime, sb->m_DeltaTime);
            EXPECT_EQ(sa->m_DeltaPos, sb->m_DeltaPos);
            ASSERT_EQ(sa->m_ListGroupData->size(), sb->m_ListGroupData->size());
            for (size_t g = 0; g < sa->m_ListGroupData->size(); ++g) {
                const auto& ga = sa->m_ListGroupData->at(g);
                const auto& gb = sb->m_ListGroupData->at(g);
                ASSERT_EQ(!ga, !gb) << "group " << g;
                if (!ga) continue;
                EXPECT_EQ(ga->m_EnemyNamecode, gb->m_EnemyNamecode);
                EXPECT_EQ(ga->m_DelayTime, gb->m_DelayTime);
                EXPECT_EQ(ga->m_NumberEnemy, gb->m_NumberEnemy);
                EXPECT_EQ(ga->m_DeltaTime, gb->m_DeltaTime);
                EXPECT_EQ(ga->m_DeltaPos, gb->m_DeltaPos);
                EXPECT_EQ(ga->m_PositionSpawn, gb->m_PositionSpawn);
            }
        }
    }
}

TEST(RoomModelTextTest, TheWrittenTextReadsBackAsAnEqualRoom) {
    RoomModel room = roomWithWaves(3);
    room.m_GameMode = GameMode::DungeonChallengeBalrog;
    room.m_MapId = "map_3";
    // These scales strain the number format: 0.1 and 1/3 have no exact binary form, and 1e21 and
    // 2.5e-7 are of a size often written with an exponent. Too few digits would break the exact
    // comparison.
    room.m_EnemyHPScale = 0.1;
    room.m_EnemyATKScale = 1e21;
    room.m_BossHPScale = 2.5e-7;
    room.m_DropGoldScale = 1.0 / 3.0;
    room.m_DropGold = false;
    auto& wave = *room.m_ListWaveData->at(1);
    // Quotes need escaping and the accented letter lies outside ASCII, so both must survive the
    // writing and the reading.
    wave.m_WaveName = "with \"quotes\" and \u00e9";
    wave.m_WaveType = WaveType::Boss;
    wave.m_WaveIndex = -4;
    auto& sub = *wave.m_ListSubwaveData->at(0);
    sub.m_DelayTime = 0.3f;
    sub.m_DeltaTime = 1.0f / 3.0f;
    sub.m_DeltaPos = -0.7f;
    auto& g = *sub.m_ListGroupData->at(1);
    g.m_EnemyNamecode = EnemyNameCode::witch2;
    g.m_NumberEnemy = 0;
    g.m_PositionSpawn = {0.1f, -2.75f, 1e-3f};
    // This is the largest finite float. It must still be accepted on the way back, whereas 1e300
    // is refused as out of range in the bad-text cases.
    g.m_DeltaTime = 3.4028235e38f;
    // Empty entries go at the end of a sub-wave list and of the wave list; dropping them in either
    // direction would change the list sizes.
    room.m_ListWaveData->at(2)->m_ListSubwaveData->push_back(nullptr);
    room.m_ListWaveData->push_back(nullptr);

    const std::string text = room.ConvertToJSON();
    EXPECT_EQ(text.find('\n'), std::string::npos) << "compact";
    const auto back = RoomModel::ParseData(text);
    ASSERT_TRUE(back);
    expectSameRoom(room, *back);
    // Writing the parsed room again must give the same text, so repeated saving and loading does
    // not drift.
    EXPECT_EQ(back->ConvertToJSON(), text);
}

TEST(RoomModelTextTest, AbsentKeysKeepTheDefaultsAndUnknownKeysAreIgnored) {
    // The nested empty objects create one record on each level with nothing set, so the checks
    // below see the defaults of the wave, the sub-wave and the group.
    const auto room = RoomModel::ParseData(
        R"({"extra":{"deep":[1,2]},"m_ListWaveData":[{"m_ListSubwaveData":[{"m_ListGroupData":[{}]}]}]})");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->m_GameMode, GameMode::StoryMode);
    // An absent id reads as no value at all, which is different from an id holding an empty text.
    EXPECT_FALSE(room->m_RoomId);
    EXPECT_FALSE(room->m_MapId);
    // The boss scales start at 5, unlike the other three, which start at 1.
    EXPECT_EQ(scalesOf(*room), (Scales{1, 1, 5, 5, 1}));
    EXPECT_TRUE(room->m_DropGold);
    const auto& wave = *room->m_ListWaveData->front();
    EXPECT_EQ(wave.m_WaveType, WaveType::Normal);
    const auto& sub = *wave.m_ListSubwaveData->front();
    EXPECT_EQ(sub.m_SubWaveNumber, 1);
    EXPECT_FLOAT_EQ(sub.m_DeltaTime, 0.1f);
    EXPECT_FLOAT_EQ(sub.m_DeltaPos, 0.1f);
    const auto& g = *sub.m_ListGroupData->front();
    EXPECT_EQ(g.m_EnemyNamecode, EnemyNameCode::None);
    EXPECT_EQ(g.m_NumberEnemy, 1);
    EXPECT_FLOAT_EQ(g.m_DeltaTime, 1);
    EXPECT_FLOAT_EQ(g.m_DeltaPos, 0.3f);
    EXPECT_EQ(g.m_PositionSpawn, engine::Vec3{});

    // A null list reads as an empty one; null entries stay as empty entries.
    const auto sparse = RoomModel::ParseData(R"({"m_ListWaveData":[null,{"m_ListSubwaveData":null}]})");
    ASSERT_TRUE(sparse);
    ASSERT_EQ(sparse->m_ListWaveData->size(), 2u);
    EXPECT_FALSE(sparse->m_ListWaveData->at(0));
    // The list object must exist even though the text said null, so code can walk it without
    // asking first.
    ASSERT_TRUE(sparse->m_ListWaveData->at(1)->m_ListSubwaveData);
    EXPECT_TRUE(sparse->m_ListWaveData->at(1)->m_ListSubwaveData->empty());
}

TEST(RoomModelTextTest, BadTextsGiveNoRoomLeaveTheRoomUnchangedAndLogTheReason) {
    // The texts fail in different ways: broken JSON, valid JSON that is no object, a wrong type
    // for a field, and numbers that do not fit, such as 1e300 for a float or 9999999999 for a
    // 32-bit count. One bad value in the innermost group is enough to refuse the whole room.
    const char* const cases[] = {
        "",
        "not json",
        "{\"m_RoomId\":",
        "[]",
        "null",
        "7",
        R"({"m_GameMode":"Nowhere"})",
        R"({"m_EnemyHPScale":"lots"})",
        R"({"m_DropGold":"yes"})",
        R"({"m_ListWaveData":{}})",
        R"({"m_ListWaveData":[5]})",
        R"({"m_ListWaveData":[{"m_WaveType":[1]}]})",
        R"({"m_ListWaveData":[{"m_ListSubwaveData":[{"m_DelayTime":1e300}]}]})",
        R"({"m_ListWaveData":[{"m_ListSubwaveData":[{"m_ListGroupData":[{"m_NumberEnemy":9999999999}]}]}]})",
        R"({"m_ListWaveData":[{"m_ListSubwaveData":[{"m_ListGroupData":[{"m_PositionSpawn":[1,2]}]}]}]})",
    };
    for (const char* text : cases) {
        // A new capture for each text keeps the count at the one line that ParseData writes; the
        // line is checked before ApplyData runs, which may log as well.
        engine::log::Capture capture;
        EXPECT_FALSE(RoomModel::ParseData(text)) << text;
        // Asserted, not just expected, because the next checks index the first line.
        ASSERT_EQ(capture.lines().size(), 1u) << text;
        EXPECT_NE(capture.lines()[0].find("Parse Error "), std::string::npos) << capture.lines()[0];
        // The offending text follows the marker unshortened, so the log alone is enough to find
        // the bad data.
        EXPECT_NE(capture.lines()[0].find(std::string(": \n Data: ") + text), std::string::npos)
            << capture.lines()[0];

        RoomModel room = roomWithWaves(2);
        room.m_RoomId = "kept";
        room.m_EnemyHPScale = 3;
        // Keeps a second pointer to the list. Comparing pointers afterwards proves that the room
        // still holds the same object and not a rebuilt list of the same size.
        const auto waves = room.m_ListWaveData;
        EXPECT_FALSE(room.ApplyData(text)) << text;
        EXPECT_EQ(room.m_RoomId, "kept");
        EXPECT_EQ(room.m_EnemyHPScale, 3);
        EXPECT_EQ(room.m_ListWaveData, waves);
        EXPECT_EQ(room.m_ListWaveData->size(), 2u);
    }
}

TEST(RoomModelTextTest, ChildRecordsReadAndApplyTheirOwnFields) {
    EnemyGroupModel g;
    // Set in advance so that the x of 9 in the text would show if the position were applied.
    g.m_PositionSpawn = {4, 5, 6};
    EXPECT_TRUE(g.ApplyData(
        R"({"m_EnemyNamecode":25,"m_DelayTime":1,"m_NumberEnemy":7,"m_DeltaTime":3,"m_DeltaPos":2,)"
        R"("m_PositionSpawn":{"x":9}})"));
    // Enemies are stored as numbers, and 25 is the value of skeleton1.
    EXPECT_EQ(g.m_EnemyNamecode, EnemyNameCode::skeleton1);
    EXPECT_EQ(g.m_NumberEnemy, 7);
    EXPECT_FLOAT_EQ(g.m_DeltaPos, 2);
    EXPECT_EQ(g.m_PositionSpawn, (engine::Vec3{4, 5, 6}));  // the spawn position is not applied

    EnemySubwaveModel sub;
    // Starts away from both the default 0.1 and the 7 in the text, so the check below tells a kept
    // value from a reset one.
    sub.m_DeltaPos = 0.9f;
    EXPECT_TRUE(sub.ApplyData(R"({"m_SubWaveNumber":4,"m_DelayTime":2,"m_DeltaTime":3,"m_DeltaPos":7,)"
                              R"("m_ListGroupData":[{"m_NumberEnemy":2}]})"));
    EXPECT_EQ(sub.m_SubWaveNumber, 4);
    EXPECT_FLOAT_EQ(sub.m_DelayTime, 2);
    EXPECT_FLOAT_EQ(sub.m_DeltaTime, 3);
    EXPECT_FLOAT_EQ(sub.m_DeltaPos, 0.9f);  // not applied
    ASSERT_EQ(sub.m_ListGroupData->size(), 1u);

    EnemyWaveModel wave;
    EXPECT_TRUE(
        wave.ApplyData(R"({"m_WaveIndex":2,"m_WaveName":"w","m_WaveType":1,"m_ListSubwaveData":[{}]})"));
    EXPECT_EQ(wave.m_WaveIndex, 2);
    EXPECT_EQ(wave.m_WaveName, "w");
    EXPECT_EQ(wave.m_WaveType, WaveType::Boss);
    EXPECT_EQ(wave.m_ListSubwaveData->size(), 1u);
    // The empty sub-wave is written out in full with its defaults, and the float 0.1 appears as
    // 0.1 without the extra digits of its binary value.
    EXPECT_EQ(wave.ConvertToJSON(),
              R"({"m_WaveIndex":2,"m_WaveName":"w","m_WaveType":1,"m_ListSubwaveData":[{"m_SubWaveNumber":1,)"
              R"("m_DelayTime":0.0,"m_DeltaTime":0.1,"m_DeltaPos":0.1,"m_ListGroupData":[]}]})");

    // Bad texts: the group and sub-wave warn in the engine log; the wave only through the gated log.
    {
        engine::log::Capture capture;
        EXPECT_FALSE(g.ApplyData("[1]"));
        EXPECT_FALSE(sub.ApplyData("{"));
        // The failed call must leave the 7 read earlier in place.
        EXPECT_EQ(g.m_NumberEnemy, 7);
        EXPECT_EQ(capture.lines().size(), 2u);
    }
    LogSwitches switches;
    const engine::log::TestModeLog testModeLog;
    // The parse fails both times; the switch decides only whether the reason is logged, so the
    // expected result of the search is the switch itself.
    for (bool showLog : {false, true}) {
        Constants::SHOW_LOG = showLog;
        engine::log::Capture capture;
        EXPECT_FALSE(EnemyWaveModel::ParseData("{\"m_WaveType\":{}}"));
        EXPECT_EQ(capture.contains("Parse Error "), showLog) << showLog;
    }
}

TEST(RoomModelTextTest, ApplyDataTakesTheWaveStructureAndKeepsTheScales) {
    RoomModel room;
    room.m_EnemyHPScale = 3;
    room.m_BossATKScale = 9;
    room.m_DropGold = false;
    // This copy refers to the same wave list as the room. It shows later whether ApplyData filled
    // that object or put a new one in its place.
    const RoomModel before = room;
    ASSERT_TRUE(room.ApplyData(R"({"m_GameMode":1,"m_RoomId":"bossraid1","m_MapId":"m","m_EnemyHPScale":7,)"
                               R"("m_DropGold":true,"m_ListWaveData":[{},{}]})"));
    EXPECT_EQ(room.m_GameMode, GameMode::BossRaid);
    EXPECT_EQ(room.m_RoomId, "bossraid1");
    EXPECT_EQ(room.m_MapId, "m");
    EXPECT_EQ(room.m_ListWaveData->size(), 2u);
    // The preset 3 and 9 survive although the text carried an enemy HP scale of 7. Scales and the
    // gold switch are read while parsing but not taken over.
    EXPECT_EQ(scalesOf(room), (Scales{3, 1, 5, 9, 1}));
    EXPECT_FALSE(room.m_DropGold);
    // The old list object, which a clone may share, is not touched.
    EXPECT_TRUE(before.m_ListWaveData->empty());

    // Absent mode and ids are copied as the defaults they read as.
    ASSERT_TRUE(room.ApplyData("{}"));
    // An empty object is valid input and not a no-op: the mode falls back to the default, the ids
    // become absent and the waves are emptied.
    EXPECT_EQ(room.m_GameMode, GameMode::StoryMode);
    EXPECT_FALSE(room.m_RoomId);
    EXPECT_TRUE(room.m_ListWaveData->empty());
}

TEST(RoomModelRecordsTest, ClonesAreShallowAndGroupClonesNormalised) {
    RoomModel room = roomWithWaves(1);
    const auto copy = room.Clone();
    // The pointers are equal, so a list changed through a clone changes in the original too. The
    // same holds one level down for waves and sub-waves.
    EXPECT_EQ(copy->m_ListWaveData, room.m_ListWaveData);
    const auto wave = room.m_ListWaveData->front()->Clone();
    EXPECT_EQ(wave->m_ListSubwaveData, room.m_ListWaveData->front()->m_ListSubwaveData);
    const auto sub = wave->m_ListSubwaveData->front()->Clone();
    EXPECT_EQ(sub->m_ListGroupData, wave->m_ListSubwaveData->front()->m_ListGroupData);

    // Breaks both rules of a group at once. Its clone gets at least one enemy and orc1 in place of
    // None, while the source keeps its values.
    const EnemyGroupModel source = *group(EnemyNameCode::None, 0);
    const auto normalised = source.Clone();
    EXPECT_EQ(normalised->m_NumberEnemy, 1);
    EXPECT_EQ(normalised->m_EnemyNamecode, EnemyNameCode::orc1);
    EXPECT_EQ(source.m_NumberEnemy, 0);
    EXPECT_EQ(source.m_EnemyNamecode, EnemyNameCode::None);
    // A bad count alone does not change the enemy; None is what gets replaced.
    EXPECT_EQ(group(EnemyNameCode::bat1, -4)->Clone()->m_EnemyNamecode, EnemyNameCode::bat1);

    RoomModel plain;
    // Normalising a room that has another mode and no id makes it the first story room, "1_1_1".
    plain.m_GameMode = GameMode::TyrantDragon;
    plain.Normalize();
    EXPECT_EQ(plain.m_GameMode, GameMode::StoryMode);
    EXPECT_EQ(plain.m_RoomId, "1_1_1");
}

TEST(RoomModelRecordsTest, MainChapterModelRaisesTheWorldAndNormalisesItsClones) {
    // World 0 is raised to 1 by the constructor and the level is taken as given, so the log id
    // reads "1_4".
    const MainChapterModel chapter(0, 4);
    EXPECT_EQ(chapter.m_WorldID, 1);
    EXPECT_EQ(chapter.m_Level, 4);
    EXPECT_EQ(chapter.m_GameMode, GameMode::StoryMode);
    EXPECT_FALSE(chapter.m_RoomId);
    EXPECT_EQ(chapter.GetMissionLogId(), "1_4");
    EXPECT_EQ(MainChapterModel(3, 12).GetMissionLogId(), "3_12");

    MainChapterModel edited(2, 1);
    // Written straight into the field, because the constructor would already have corrected it.
    // Cloning is what has to repair it here.
    edited.m_WorldID = -5;
    edited.m_GameMode = GameMode::BossRaid;
    const std::shared_ptr<RoomModel> copy = edited.Clone();
    // The clone comes back through a base pointer. The cast shows that it kept its derived type
    // and with it the world and level.
    const auto* typed = dynamic_cast<const MainChapterModel*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->m_WorldID, 1);
    EXPECT_EQ(typed->m_GameMode, GameMode::BossRaid);  // only the world is normalised
    EXPECT_EQ(edited.m_WorldID, -5);

    // The room is handed over as a derived object and must not be cut down to its base when the
    // info stores it.
    const RoomInfo info(edited, "file", "path");
    EXPECT_NE(dynamic_cast<const MainChapterModel*>(info._RoomModel.get()), nullptr);
    EXPECT_EQ(info._FileName, "file");
    EXPECT_TRUE(JsonRoomModel{}._RoomModels.empty());
}

TEST(RoomModelRecordsTest, EnemyCountOfASubWave) {
    // The counts of 3 and 5 add up to 8 with the empty entry skipped. In the last case 2147483647
    // + 9 would overflow a 32-bit sum, so the result stops at the largest value instead of turning
    // negative.
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<EnemyGroupModel>> groups;
        int32_t count;
    } cases[] = {
        {"3, 5 and an empty entry",
         {group(EnemyNameCode::orc1, 3), group(EnemyNameCode::orc2, 5), nullptr},
         8},
        {"no groups", {}, 0},
        {"beyond the 32-bit range",
         {group(EnemyNameCode::orc1, 2147483647), group(EnemyNameCode::orc1, 9)},
         2147483647},
    };
    for (const auto& c : cases) {
        auto sub = std::make_shared<EnemySubwaveModel>();
        *sub->m_ListGroupData = c.groups;
        EXPECT_EQ(RoomModel::GetEnemyCountInSubWave(sub), c.count) << c.name;
    }
    // A missing sub-wave and a sub-wave without a list both count as no enemies, so callers need
    // no check of their own.
    EXPECT_EQ(RoomModel::GetEnemyCountInSubWave(nullptr), 0);
    auto listless = std::make_shared<EnemySubwaveModel>();
    listless->m_ListGroupData = nullptr;
    EXPECT_EQ(RoomModel::GetEnemyCountInSubWave(listless), 0);
}

TEST(RoomModelRecordsTest, EnemyNameCodesReadTheirTextInAnyLetterCase) {
    // Rooms store enemies by number, so these values are part of the data format. Inserting a name
    // in the middle would shift the later ones and change what existing texts mean.
    EXPECT_EQ(static_cast<int32_t>(EnemyNameCode::golden_dragon), 69);
    EXPECT_EQ(static_cast<int32_t>(EnemyNameCode::tyrant_dragon), 103);
    EXPECT_EQ(static_cast<int32_t>(EnemyNameCode::witch2), 110);
    // The numbers run from 0 to 110, which makes 111 names; a new enemy needs an entry here too.
    EXPECT_EQ(std::size(EnumNames<EnemyNameCode>::entries), 111u);
    EXPECT_EQ(EnemyNameCodeToString(EnemyNameCode::ice_merriman2), "ice_merriman2");
    // A number without a name is written as its digits, but digits are not accepted when reading a
    // name, so such a text does not lead back.
    EXPECT_EQ(EnemyNameCodeToString(static_cast<EnemyNameCode>(500)), "500");
    EXPECT_EQ(EnemyNameCodeFromString("Orc1"), EnemyNameCode::orc1);
    EXPECT_EQ(EnemyNameCodeFromString("FALLEN_KNIGHT_GREEN"), EnemyNameCode::fallen_knight_green);
    EXPECT_EQ(EnemyNameCodeFromString("4"), std::nullopt);
    // The whole name has to match; the beginning of a known name is not enough.
    EXPECT_EQ(EnemyNameCodeFromString("orc"), std::nullopt);
    EXPECT_TRUE(IsEnemyNameCode(EnemyNameCode::None));
    // The first number past the end and the one below zero are the two edges just outside the
    // valid range.
    EXPECT_FALSE(IsEnemyNameCode(static_cast<EnemyNameCode>(111)));
    EXPECT_FALSE(IsEnemyNameCode(static_cast<EnemyNameCode>(-1)));
}

// ---- apply steps --------------------------------------------------------------------------------------

class RoomModelApplyTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        // A fixed seed makes the drawn enemies repeatable. The boss raid test builds its replay
        // from the same number, so the two must change together.
        engine::random().reseed(20261227);
    }

    template <class T>
    static std::shared_ptr<T> row(const std::string& json) {
        auto record = std::make_shared<T>();
        // Fills the record from JSON, so a row needs to name just the columns its test cares about
        // and the others keep their defaults.
        JsonForm::ReadTextInto(json, *record);
        return record;
    }
};

TEST_F(RoomModelApplyTest, StoryScalesComeFromThePositiveNumbersOfTheChapterRow) {
    DBHelper::SaveConfigs(RecordList<DBChapter>{
        row<DBChapter>(R"({"id":1,"name_code":"1_1_1","hp_scale":"0","atk_scale":"","hp_boss_scale":"1.5A",)"
                       R"("atk_boss_scale":"-2","gold_scale":"2.5"})"),
        row<DBChapter>(R"({"id":2,"name_code":"1_1_2","hp_scale":"2","atk_scale":"3","hp_boss_scale":"4",)"
                       R"("atk_boss_scale":"5","gold_scale":"6"})"),
        row<DBChapter>(R"({"id":3,"name_code":"1_1_2","hp_scale":"8"})"),
        row<DBChapter>(R"({"id":4,"name_code":"1_1_3","hp_scale":"x9","gold_scale":"3b"})"),
    });
    // The rooms start at 3/4/5/6/7. For "1_1_1" the texts "0" and "" leave 3 and 4, "1.5A" reads
    // as 1500, "-2" leaves 6, and "2.5" replaces 7. The suffix is case-sensitive: "3b" in the
    // third room is not a number and changes nothing.
    struct Case {
        const char* roomId;
        bool found;
        Scales scales;
    } cases[] = {
        {"1_1_1", true, {3, 4, 1500, 6, 2.5}},  // "0", "" and a negative text keep the scale
        {"1_1_2", true, {2, 3, 4, 5, 6}},       // the first row of the name code
        {"1_1_3", true, {3, 4, 5, 6, 7}},       // unreadable texts keep the scales
        {"9_9_9", false, {3, 4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        RoomModel room;
        room.m_RoomId = c.roomId;
        // The boss HP scale is not set here, so the 5 in the expected values is the default.
        room.m_EnemyHPScale = 3;
        room.m_EnemyATKScale = 4;
        room.m_BossATKScale = 6;
        room.m_DropGoldScale = 7;
        // The answer tells whether a row was found, not whether a scale changed: "1_1_3" gives
        // true with its scales untouched.
        EXPECT_EQ(room.ApplyDataFromDB(), c.found) << c.roomId;
        EXPECT_EQ(scalesOf(room), c.scales) << c.roomId;
    }
}

TEST_F(RoomModelApplyTest, DungeonStepsSetTheirScalesFromTheLevelRow) {
    // The levels are 3 and 4 while the ids are 1 and 2, so a lookup by id instead of level would
    // miss level 3.
    DBHelper::SaveConfigs(RecordList<DBGoldRush>{row<DBGoldRush>(R"({"id":1,"level":3,"hp":"2A"})"),
                                                 row<DBGoldRush>(R"({"id":2,"level":4,"hp":"0"})")});
    DBHelper::SaveConfigs(
        RecordList<DBTyrantDragon>{row<DBTyrantDragon>(R"({"id":1,"level":3,"hp":"7","atk":"8"})"),
                                   row<DBTyrantDragon>(R"({"id":2,"level":4,"hp":"","atk":"9"})")});
    DBHelper::SaveConfigs(
        RecordList<DBBossRaid>{row<DBBossRaid>(R"({"id":1,"level":3,"hp_scale":"11","atk_scale":"12"})"),
                               row<DBBossRaid>(R"({"id":2,"level":4,"hp_scale":"0","atk_scale":"1.5"})")});
    DBHelper::SaveConfigs(RecordList<DBFallenWarrior>{
        row<DBFallenWarrior>(R"({"id":1,"level":3,"hp_scale":"4","atk_scale":"5"})"),
        row<DBFallenWarrior>(R"({"id":2,"level":4,"hp_scale":"0","atk_scale":"2"})")});
    DBHelper::SaveConfigs(RecordList<DBChallengeBalrog>{
        row<DBChallengeBalrog>(R"({"id":1,"level":3,"hp_scale":"2","atk_scale":"3"})"),
        row<DBChallengeBalrog>(R"({"id":2,"level":4,"hp_scale":"0","atk_scale":"1"})")});

    using Step = bool (*)(RoomModel&, int32_t);
    // Gold rush, tyrant dragon and boss raid set boss scales. Fallen warrior also sets the enemy
    // scales and doubles them for bosses: 4 and 5 give 8 and 10. The challenge multiplies by ten:
    // 2 and 3 give 20 and 30. With an HP of 0 those two pass the 0 on to the enemies but keep the
    // boss HP at 5.
    struct Case {
        const char* name;
        Step step;
        int32_t level;
        bool found;
        Scales scales;  // from a room at 3/4/5/6/7
    } cases[] = {
        {"gold rush", applyDataGoldRush, 3, true, {3, 4, 2000, 6, 7}},
        {"gold rush hp 0", applyDataGoldRush, 4, true, {3, 4, 5, 6, 7}},
        {"tyrant dragon", applyDataTyrantDragon, 3, true, {3, 4, 7, 8, 7}},
        {"tyrant dragon no hp", applyDataTyrantDragon, 4, true, {3, 4, 5, 9, 7}},
        {"boss raid", applyDataBossRaid, 3, true, {3, 4, 11, 12, 7}},
        {"boss raid hp 0", applyDataBossRaid, 4, true, {3, 4, 5, 1.5, 7}},
        {"fallen warrior", applyDataFallenWarrior, 3, true, {4, 5, 8, 10, 7}},
        {"fallen warrior hp 0", applyDataFallenWarrior, 4, true, {0, 2, 5, 4, 7}},
        {"challenge", applyDataChallengeBalrog, 3, true, {2, 3, 20, 30, 7}},
        {"challenge hp 0", applyDataChallengeBalrog, 4, true, {0, 1, 5, 10, 7}},
        {"gold rush missing", applyDataGoldRush, 9, false, {3, 4, 5, 6, 7}},
        {"tyrant dragon missing", applyDataTyrantDragon, 9, false, {3, 4, 5, 6, 7}},
        {"boss raid missing", applyDataBossRaid, 9, false, {3, 4, 5, 6, 7}},
        {"fallen warrior missing", applyDataFallenWarrior, 9, false, {3, 4, 5, 6, 7}},
        {"challenge missing", applyDataChallengeBalrog, 9, false, {3, 4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        RoomModel room = roomWithWaves(3);
        // Five different starting values make it clear which scale a step wrote and which it left.
        room.m_EnemyHPScale = 3;
        room.m_EnemyATKScale = 4;
        room.m_BossHPScale = 5;
        room.m_BossATKScale = 6;
        room.m_DropGoldScale = 7;
        engine::log::Capture capture;
        EXPECT_EQ(c.step(room, c.level), c.found) << c.name;
        EXPECT_EQ(scalesOf(room), c.scales) << c.name;
        // A missing level must change nothing and name the level in the log. The first sub-waves
        // are checked because those are what the substitution rewrites.
        if (!c.found) {
            EXPECT_TRUE(capture.contains("level 9")) << c.name;
            for (size_t w = 0; w < 3; ++w)
                EXPECT_EQ(enemiesOf(room, w, 0), std::vector<EnemyNameCode>(2, EnemyNameCode::slime1))
                    << c.name;
        }
    }
}

TEST_F(RoomModelApplyTest, BossRaidGivesTenDifferentBossesThenTheFirstDrawnAgain) {
    DBHelper::SaveConfigs(RecordList<DBBossRaid>{row<DBBossRaid>(R"({"id":1,"level":1,"hp_scale":"2"})")});
    // Twelve waves are two more than there are bosses, which shows what happens once the list is
    // used up.
    RoomModel room = roomWithWaves(12);
    ASSERT_TRUE(room.ApplyDataBossRaid(1, engine::random().gameplay()));

    std::vector<EnemyNameCode> drawn;
    for (size_t w = 0; w < 12; ++w) {
        const auto first = enemiesOf(room, w, 0);
        // The boss is drawn once for a wave, and both groups of its first sub-wave get it.
        EXPECT_EQ(first[0], first[1]) << "wave " << w;
        drawn.push_back(first[0]);
        // Later sub-waves keep their authored enemies and counts.
        EXPECT_EQ(enemiesOf(room, w, 1), std::vector<EnemyNameCode>(2, EnemyNameCode::slime1));
        EXPECT_EQ(countsOf(room, w, 0), (std::vector<int32_t>{2, 3}));
    }
    std::vector<EnemyNameCode> firstTen(drawn.begin(), drawn.begin() + 10);
    // Sorted as a copy, because the drawn order itself is compared again further down. Equal
    // sorted lists prove that each boss appears exactly once.
    std::vector<EnemyNameCode> sorted = firstTen;
    std::ranges::sort(sorted);
    std::vector<EnemyNameCode> bosses = kBossList;
    std::ranges::sort(bosses);
    EXPECT_EQ(sorted, bosses);
    EXPECT_EQ(drawn[10], drawn[0]);
    EXPECT_EQ(drawn[11], drawn[0]);

    // The order is drawn without replacement from the gameplay stream: one draw in [0, remaining) each.
    engine::Random replay(engine::RandomService::streamSeed(20261227, engine::RandomService::Gameplay));
    std::vector<EnemyNameCode> left = kBossList, expected;
    while (!left.empty()) {
        // The upper bound is exclusive, so the first draw covers indexes 0 to 9, the next 0 to 8,
        // and the last can only give 0.
        const int i = replay.Range(0, static_cast<int>(left.size()));
        expected.push_back(left[static_cast<size_t>(i)]);
        // Closes the gap, so later indexes refer to the shortened list.
        left.erase(left.begin() + i);
    }
    EXPECT_EQ(firstTen, expected);

    // A fresh shuffle on every call.
    std::set<std::vector<EnemyNameCode>> orders{firstTen};
    for (int call = 0; call < 5; ++call) {
        // Ten waves are just enough to show one complete order. The stream is not reseeded between
        // the calls, so each shuffle continues from the last.
        RoomModel again = roomWithWaves(10);
        ASSERT_TRUE(again.ApplyDataBossRaid(1, engine::random().gameplay()));
        std::vector<EnemyNameCode> order;
        for (size_t w = 0; w < 10; ++w)
            order.push_back(enemiesOf(again, w, 0)[0]);
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(RoomModelApplyTest, FallenWarriorAndChallengeNeverChangeTheLastWave) {
    DBHelper::SaveConfigs(
        RecordList<DBFallenWarrior>{row<DBFallenWarrior>(R"({"id":1,"level":1,"hp_scale":"1"})")});
    DBHelper::SaveConfigs(
        RecordList<DBChallengeBalrog>{row<DBChallengeBalrog>(R"({"id":1,"level":1,"hp_scale":"1"})")});
    // The list contains slime1, the enemy the rooms start with. A substituted challenge wave may
    // therefore look unchanged, which is why the test asks for membership and not for a different
    // enemy.
    const std::vector<EnemyNameCode> normalList = {
        EnemyNameCode::slime1,    EnemyNameCode::slime2,    EnemyNameCode::orc1,
        EnemyNameCode::orc2,      EnemyNameCode::orc3,      EnemyNameCode::orc4,
        EnemyNameCode::orc5,      EnemyNameCode::goblin1,   EnemyNameCode::bug1,
        EnemyNameCode::bug2,      EnemyNameCode::bug3,      EnemyNameCode::flower1,
        EnemyNameCode::flower2,   EnemyNameCode::flower3,   EnemyNameCode::eyebat1,
        EnemyNameCode::eyebat2,   EnemyNameCode::eyebat3,   EnemyNameCode::skeleton1,
        EnemyNameCode::skeleton3, EnemyNameCode::skeleton4, EnemyNameCode::skeleton5,
        EnemyNameCode::skeleton6,
    };
    // The counts are what a substituted first sub-wave holds afterwards: fallen warrior keeps the
    // authored 2 and 3, while the challenge puts 10 into each group.
    struct Case {
        const char* name;
        bool (*step)(RoomModel&, int32_t);
        const std::vector<EnemyNameCode>* candidates;
        std::vector<int32_t> substitutedCounts;
    } cases[] = {
        {"fallen warrior", applyDataFallenWarrior, &kBossList, {2, 3}},
        {"challenge", applyDataChallengeBalrog, &normalList, {10, 10}},
    };
    for (const auto& c : cases) {
        // With one wave, the first is also the last, so nothing may be substituted and the inner
        // loop does not run. With four, waves 0 to 2 change and wave 3 stays.
        for (size_t waves : {1u, 4u}) {
            RoomModel room = roomWithWaves(waves);
            ASSERT_TRUE(c.step(room, 1)) << c.name;
            const size_t last = waves - 1;
            EXPECT_EQ(enemiesOf(room, last, 0), std::vector<EnemyNameCode>(2, EnemyNameCode::slime1))
                << c.name;
            EXPECT_EQ(countsOf(room, last, 0), (std::vector<int32_t>{2, 3})) << c.name;
            std::set<EnemyNameCode> seen;
            for (size_t w = 0; w < last; ++w) {
                const auto enemies = enemiesOf(room, w, 0);
                EXPECT_EQ(enemies[0], enemies[1]) << c.name;
                EXPECT_NE(std::ranges::find(*c.candidates, enemies[0]), c.candidates->end()) << c.name;
                seen.insert(enemies[0]);
                EXPECT_EQ(countsOf(room, w, 0), c.substitutedCounts) << c.name;
                EXPECT_EQ(countsOf(room, w, 1), (std::vector<int32_t>{2, 3})) << c.name;
            }
            // As many different enemies as substituted waves means that no enemy was drawn twice
            // within the room.
            EXPECT_EQ(seen.size(), last) << c.name;
        }
    }
}

TEST_F(RoomModelApplyTest, SubstitutionSkipsAWaveWithoutSubWavesAndLogsIt) {
    DBHelper::SaveConfigs(RecordList<DBBossRaid>{row<DBBossRaid>(R"({"id":1,"level":1})")});
    RoomModel room = roomWithWaves(3);
    // Wave 1 loses its sub-waves and an empty entry becomes wave 3, the two ways in which a wave
    // can lack a first sub-wave.
    room.m_ListWaveData->at(1)->m_ListSubwaveData->clear();
    room.m_ListWaveData->push_back(nullptr);
    engine::log::Capture capture;
    // The step still succeeds: a skipped wave is logged and does not stop the ones after it.
    ASSERT_TRUE(room.ApplyDataBossRaid(1, engine::random().gameplay()));
    EXPECT_TRUE(capture.contains("wave 1 has no first sub-wave"));
    EXPECT_TRUE(capture.contains("wave 3 has no first sub-wave"));
    EXPECT_NE(enemiesOf(room, 0, 0)[0], EnemyNameCode::slime1);
    // Wave 2 comes after the skipped wave 1 and must still get its boss; slime1 is not among the
    // bosses, so a different enemy proves it.
    EXPECT_NE(enemiesOf(room, 2, 0)[0], EnemyNameCode::slime1);
    // The row names no scales, so the room keeps its defaults although the level was found.
    EXPECT_EQ(scalesOf(room), (Scales{1, 1, 5, 5, 1}));
}

}  // namespace
