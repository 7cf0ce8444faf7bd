// Covers the typed events of battle rooms and runs: the run perk data built from the held perks' track ids,
// the hero's health fields, the run's game mode, and the last-perks property after the room and death
// events.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/GameRulesFixture.h"
#include "game/services/SentAnalytics.h"
#include "game/services/TkGameLog.h"
#include "platform/analytics/Analytics.h"

namespace {

using platform::AnalyticsParameter;
using Params = std::vector<AnalyticsParameter>;
using sentanalytics::Event;

// Comes last in each expected event of these tests, and matches the guest that SetUp creates.
const AnalyticsParameter kChapter{"world_level_chapter", std::string("1_1_1")};

// The tests log with a null first argument and pass the perk ids and health figures directly, so
// the expected values depend on nothing but the arguments, the game mode and the guest's chapter.
class TkGameLogRunsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        makeGuest();
    }

    // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. When
    // nothing was sent it returns a blank event, so the caller's comparisons fail instead of
    // reading past the end.
    static Event only() {
        const std::vector<Event> sent = sentanalytics::Events();
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? Event{} : sent[0];
    }

    engine::Engine engine;
    // In order these become hp_start, hp_change, hp_end and dmg_receive. They are distinct, so
    // swapped fields show, and each is exact in binary, so they can be compared with plain
    // equality.
    const TkGameLog::RoomHealth hero{500, 120.5, 379.5, 140.25};
};

// "p00", "p01", ... in a shuffled order, with empty ids between them.
TkGameLog::PerkTrackIds shuffledIds(int count) {
    TkGameLog::PerkTrackIds ids;
    for (int i = count - 1; i >= 0; --i) {
        // Multiplying by 37 visits each index once as long as the count is not a multiple of 37; a
        // count of 37 would yield "p00" throughout. With 30 perks, i = 29 gives 1073 % 30 = 23, so
        // "p23" comes first. Two digits make text order match number order below 100.
        ids.push_back(fmt::format("p{:02}", (i * 37) % count));
        // A count of 30 gains three empty ids, after i = 20, 10 and 0. They must not use up places
        // in the groups of thirty.
        if (i % 10 == 0) ids.emplace_back();
    }
    return ids;
}

// The upper end is excluded: joinedRange(30, 31) is "p30", and neighbouring ranges such as 0 to 30
// and 30 to 60 share no id.
std::string joinedRange(int from, int to) {
    std::string text;
    for (int i = from; i < to; ++i) {
        if (i != from) text += ',';
        text += fmt::format("p{:02}", i);
    }
    return text;
}

// The counts sit on the edges of the groups: 30 fills perk1 exactly, 31 opens perk2 with a single
// id, and 65 leaves five for perk3. A group without ids has no key at all, so zero perks give an
// empty result.
TEST_F(TkGameLogRunsTest, PerkDataSplitsTheSortedIdsThirtyThirtyAndTheRest) {
    struct Case {
        int perks;
        std::vector<std::pair<std::string, std::string>> expected;
    } cases[] = {
        {0, {}},
        {1, {{"perk1", "p00"}}},
        {30, {{"perk1", joinedRange(0, 30)}}},
        {31, {{"perk1", joinedRange(0, 30)}, {"perk2", "p30"}}},
        {60, {{"perk1", joinedRange(0, 30)}, {"perk2", joinedRange(30, 60)}}},
        {65, {{"perk1", joinedRange(0, 30)}, {"perk2", joinedRange(30, 60)}, {"perk3", joinedRange(60, 65)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perks);
        const AnalyticsValues data = TkGameLog::GetMissionData(nullptr, shuffledIds(c.perks));
        // Copied into a vector of pairs so that the comparison covers the order of the keys as
        // well as their texts.
        std::vector<std::pair<std::string, std::string>> texts;
        for (const auto& [key, value] : data)
            texts.emplace_back(key, value.Text());
        EXPECT_EQ(texts, c.expected);
    }
    // Byte order puts the capital B before the small letters, and "a10" before "a9" because '1'
    // sorts before '9'. The empty id is dropped.
    EXPECT_EQ(TkGameLog::GetListPerksId({"b", "", "B", "a10", "a9"}),
              (std::vector<std::string>{"B", "a10", "a9", "b"}))
        << "ordinal text order";
}

// Two empty ids count as no perks, so no perk1 key appears. The win flag is sent as the integer 1
// or 0, and the mode as its name.
TEST_F(TkGameLogRunsTest, ARunWithoutTrackIdsCompletesWithWinModeAndChapterOnly) {
    // LogRunComplete is not given the mode; it takes it from this shared manager, so it has to be
    // set before the call.
    GameDataManager::getInstance()->m_GameMode = GameMode::BossRaid;
    struct Case {
        bool win;
        int64_t sent;
    } cases[] = {{true, 1}, {false, 0}};
    for (const Case& c : cases) {
        sentanalytics::Clear();
        TkGameLog::LogRunComplete(nullptr, c.win, {"", ""});
        const Event event = only();
        EXPECT_EQ(event.name, "run_complete");
        EXPECT_EQ(event.parameters,
                  (Params{{"win", c.sent}, {"game_mode", std::string("BossRaid")}, kChapter}));
    }
}

// One id list feeds two places: sorted and joined without the empty id, it is both the perk1
// parameter and the last_perks property.
TEST_F(TkGameLogRunsTest, RoomAndDeathEventsCarryTheHealthFieldsAndSetTheLastPerks) {
    const TkGameLog::PerkTrackIds perks = {"shield", "", "arrow"};
    const AnalyticsParameter perk1{"perk1", std::string("arrow,shield")};
    const Params health = {
        {"hp_start", 500.0}, {"hp_change", 120.5}, {"hp_end", 379.5}, {"dmg_receive", 140.25}};
    // Takes the head by value, so each case extends its own copy. The chapter goes in after the
    // tail, which keeps it last; room_start passes an empty tail because it carries hp_start
    // alone.
    const auto with = [&](Params head, const Params& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        head.push_back(kChapter);
        return head;
    };
    struct Case {
        const char* event;
        std::function<void()> log;
        Params params;
    } cases[] = {
        {"room_start", [&] { TkGameLog::LogRoomStart(nullptr, hero, perks); },
         with({perk1, {"hp_start", 500.0}}, {})},
        {"room_clear", [&] { TkGameLog::LogRoomClear(nullptr, hero, 35.5f, perks); },
         with({perk1, {"run_time", 35.5}}, health)},
        {"room_end", [&] { TkGameLog::LogRoomEnd(nullptr, hero, 12.25f, perks); },
         with({perk1, {"run_time", 12.25}}, health)},
        {"hero_die", [&] { TkGameLog::LogHeroDie(nullptr, hero, perks); }, with({perk1}, health)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        sentanalytics::Clear();
        c.log();
        const Event event = only();
        EXPECT_EQ(event.name, c.event);
        EXPECT_EQ(event.parameters, c.params);
        EXPECT_EQ(sentanalytics::Property("last_perks"), "arrow,shield");
    }
    // With no perks the property is still written, and the empty text replaces the "arrow,shield"
    // left by the cases above. Skipping the write would keep the perks of an earlier room.
    sentanalytics::Clear();
    TkGameLog::LogHeroDie(nullptr, hero, {});
    EXPECT_EQ(sentanalytics::Property("last_perks"), "") << "no track id: the empty text";
}

// These events also receive perk ids but must leave last_perks alone, which is what the "<unset>"
// check shows. In the best-room case the arguments come as world, time, room, while the event
// lists time first.
TEST_F(TkGameLogRunsTest, RunEventsWithoutHealth) {
    const TkGameLog::PerkTrackIds perks = {"zap"};
    const AnalyticsParameter perk1{"perk1", std::string("zap")};
    struct Case {
        const char* event;
        std::function<void()> log;
        Params params;
    } cases[] = {
        {"run_start", [] { TkGameLog::LogRunStart(4); }, {{"world", int64_t{4}}, kChapter}},
        {"run_quit", [&] { TkGameLog::LogRunQuit(nullptr, perks); }, {perk1, kChapter}},
        {"show_treasure", [&] { TkGameLog::LogShowTreasure(nullptr, perks); }, {perk1, kChapter}},
        {"treasure", [&] { TkGameLog::LogSpinTreasure(nullptr, perks); }, {perk1, kChapter}},
        {"change_best_room",
         [] { TkGameLog::LogChangeBestRoom(2, 95, "2_14"); },
         {{"time", int64_t{95}}, {"world", int64_t{2}}, {"best_room", std::string("2_14")}, kChapter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        sentanalytics::Clear();
        c.log();
        const Event event = only();
        EXPECT_EQ(event.name, c.event);
        EXPECT_EQ(event.parameters, c.params);
        EXPECT_EQ(sentanalytics::Property("last_perks"), "<unset>");
    }
}

}  // namespace
