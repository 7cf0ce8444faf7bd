// Stored preferences: defaults, every setter on disk when it returns (also across a process), the double,
// date and comma-list encodings, elapsed time with an injected clock, and the mail flags.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "game/account/OfflineMgr.h"
#include "game/database/GameDataStore.h"
#include "game/database/SavedStateFixture.h"
#include "game/player/MigrationMgr.h"
#include "game/server/APIHelper.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Shares the fixture's folder, clock and database helpers with the other saved-state tests. The
// two readers below build a second store on the same file, so they see what has been written to
// disk and nothing that the process's own store still holds in memory.
class GamePlayerPrefsTest : public savedstate::SavedStateTest {
protected:
    std::filesystem::path prefsFile() const { return folder / "data" / "prefs.json"; }
    // What a later start of the game would read: a store of its own on the same file.
    std::string storedText(const std::string& key) const {
        // A store is built per call, so a value written between two calls is seen by the second
        // one. The odd default tells a missing key from a stored empty text.
        engine::Preferences next(prefsFile());
        return next.GetString(key, "<absent>");
    }
    // The default must be a number that no case expects. With 0 as the default, the row that
    // stores 0 through SetReloadPlayerData would pass even if nothing had been written.
    int32_t storedInt(const std::string& key) const {
        engine::Preferences next(prefsFile());
        return next.GetInt(key, -999);
    }
};

TEST_F(GamePlayerPrefsTest, AFreshInstallationReadsTheDefaults) {
    EXPECT_EQ(GamePlayerPrefs::GetLocalize(), "en");
    EXPECT_EQ(GamePlayerPrefs::GetConfigFPS(), 60);
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "");
    EXPECT_EQ(GamePlayerPrefs::GetCurMissionID(), 1);
    EXPECT_EQ(GamePlayerPrefs::GetOpenGameCount(), 0);
    EXPECT_FALSE(GamePlayerPrefs::IsWatchedIntro());
    EXPECT_FALSE(GamePlayerPrefs::IsSaveOneSignalID());
    EXPECT_TRUE(GamePlayerPrefs::IsShouldReloadPlayerData()) << "an absent key counts as a reload";
    // Since an absent key reads as true, switching the reload off needs a stored 0; deleting the
    // key would switch it on again.
    GamePlayerPrefs::SetReloadPlayerData(0);
    EXPECT_FALSE(GamePlayerPrefs::IsShouldReloadPlayerData());

    GamePlayerPrefs::SaveLocalize("vn");
    GamePlayerPrefs::IncreaseOpenGameCount();
    GamePlayerPrefs::IncreaseOpenGameCount();
    EXPECT_EQ(GamePlayerPrefs::GetOpenGameCount(), 2);
    GamePlayerPrefs::ClearAll();
    EXPECT_EQ(GamePlayerPrefs::GetLocalize(), "en");
    EXPECT_EQ(GamePlayerPrefs::GetOpenGameCount(), 0);
    // The getters above would give the defaults even if just the memory had been cleared, so the
    // file is read separately.
    EXPECT_EQ(storedText(GamePlayerPrefs::PREF_MY_LOCALIZE), "<absent>") << "the clearing reached the file";
}

TEST_F(GamePlayerPrefsTest, EverySetterIsOnDiskWhenItReturns) {
    // One setter call and what it must leave in the file. The key is spelled out as text for most
    // rows, so renaming a stored key, which would lose the values players already have, fails
    // here.
    struct Case {
        const char* name;
        std::function<void()> write;
        std::string key;
        // An empty text selects the integer comparison, so a setter that stores an empty text
        // cannot be checked by a row of this table.
        std::string text;  // for text keys; empty for int keys
        int32_t number;
    } cases[] = {
        {"SetString", [] { GamePlayerPrefs::SetString("k_text", "v"); }, "k_text", "v", 0},
        {"SetInt", [] { GamePlayerPrefs::SetInt("k_int", 41); }, "k_int", "", 41},
        {"SetDouble", [] { GamePlayerPrefs::SetDouble("k_double", 2.25); }, "k_double", "2.25", 0},
        {"SetList", [] { GamePlayerPrefs::SetList("k_list", "9"); }, "k_list", ",9", 0},
        {"SaveCurHeroID", [] { GamePlayerPrefs::SaveCurHeroID("h-1"); }, "cur_hero", "h-1", 0},
        {"SaveCurMissionStats", [] { GamePlayerPrefs::SaveCurMissionStats("{}"); }, "pref_cur_mission_stats",
         "{}", 0},
        {"SaveCurMissionID", [] { GamePlayerPrefs::SaveCurMissionID(3); }, "cur_mission", "", 3},
        {"SetConfigFPS", [] { GamePlayerPrefs::SetConfigFPS(30); }, "config_fps", "", 30},
        {"SaveOneSignalUserID", [] { GamePlayerPrefs::SaveOneSignalUserID("os"); }, "one_signal_user_id",
         "os", 0},
        {"SetIsSaveOneSignalID", [] { GamePlayerPrefs::SetIsSaveOneSignalID(true); },
         "is_save_one_signal_user_id", "", 1},
        {"SaveAdsConfig", [] { GamePlayerPrefs::SaveAdsConfig("a"); }, "ads_config", "a", 0},
        {"SaveLocalize", [] { GamePlayerPrefs::SaveLocalize("pt"); }, "my_localize", "pt", 0},
        {"SetWatchedIntro", [] { GamePlayerPrefs::SetWatchedIntro(); }, "pref_watched_intro", "", 1},
        {"IncreaseOpenGameCount", [] { GamePlayerPrefs::IncreaseOpenGameCount(); }, "pref_open_game_count",
         "", 1},
        {"SetReloadPlayerData", [] { GamePlayerPrefs::SetReloadPlayerData(0); },
         "pref_should_reload_player_data", "", 0},
        {"IncreasePlayCountLevel", [] { GamePlayerPrefs::IncreasePlayCountLevel(4); },
         "pref_click_play_count_4", "", 1},
        {"SetGearImageCacheOk", [] { GamePlayerPrefs::SetGearImageCacheOk(12); }, "pref_load_cache_gear",
         ",12", 0},
        {"SetMailRead", [] { GamePlayerPrefs::SetMailRead(5); }, "pref_mail_read", ",5", 0},
        {"the token",
         [] { GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, "p1|secret"); },
         "game_token", "p1|secret", 0},
        {"SetPlayerToken", [] { APIHelper::SetPlayerToken("p2|secret"); }, "game_token", "p2|secret", 0},
        {"RunMigration", [] { MigrationMgr::RunMigration(); }, "pref_client_last_version", "", 10},
    };
    // The rows share one store and run in order. The two token rows write the same key, and the
    // checks after the loop rely on "p2|secret" being the later one; the open-game count of 1
    // relies on no earlier row having raised it.
    for (const auto& c : cases) {
        c.write();
        // Asked straight after the write, before the next row's setter could save this one's value
        // along with its own.
        ASSERT_FALSE(engine::preferences().hasUnsavedChanges()) << c.name;
        if (c.text.empty()) {
            EXPECT_EQ(storedInt(c.key), c.number) << c.name;
        } else {
            EXPECT_EQ(storedText(c.key), c.text) << c.name;
        }
    }

    // Setting "p2|secret" also stored the part before the bar as the player id. Clearing removes
    // the token's key and leaves that id, so the file must still hold "p2".
    APIHelper::ClearPlayerToken();
    EXPECT_EQ(storedText("game_token"), "<absent>");
    EXPECT_EQ(storedText("game_player_id"), "p2") << "the player id stays";
}

// The child writes and ends at once, without saving or destroying anything; the parent starts over.
TEST_F(GamePlayerPrefsTest, ValuesWrittenByOneProcessAreReadByTheNext) {
    ASSERT_TRUE(GamePlayerPrefs::Save())
        << "this process has nothing pending that could overwrite the child's";
    // Fork copies any unflushed output buffer, and a flush in the child would then print the
    // parent's text a second time.
    fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // No expectations in this branch: a failure would be recorded in the child's copy of the test
    // state and be lost. The exit status is what the parent gets to see.
    if (child == 0) {
        GamePlayerPrefs::SaveLocalize("fr");
        APIHelper::SetPlayerToken("p7|tok");
        GamePlayerPrefs::SetDate("k_date", DateTime(2024, 3, 5, 12, 0, 0, 0, DateTimeKind::Utc));
        GamePlayerPrefs::SetList("k_list", "3");
        // A normal exit would run static destructors, and a store that saves itself there would
        // hide a setter that had left its value in memory. Returning instead would let the child
        // go on with the parent's remaining tests.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code has a meaning only after a normal exit, so that is asked first; a child killed
    // by a signal fails here too.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // The child changed the file but not this process's memory, so the store is opened again to
    // take up the new content.
    engine::preferences().open(prefsFile());
    EXPECT_EQ(GamePlayerPrefs::GetLocalize(), "fr");
    // The token is also cached in a static that reopening the store does not refill. Emptying it
    // forces the next GetPlayerToken to take the value from the preferences, and that read is what
    // turns IsLoggedIn to true.
    APIHelper::PLAYER_TOKEN.clear();
    EXPECT_FALSE(APIHelper::IsLoggedIn()) << "the cache is empty until the first read";
    EXPECT_EQ(APIHelper::GetPlayerToken(), "p7|tok");
    EXPECT_TRUE(APIHelper::IsLoggedIn());
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID), "p7");
    EXPECT_EQ(GamePlayerPrefs::GetDate("k_date"), DateTime(2024, 3, 5, 12, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(GamePlayerPrefs::IsInList("k_list", "3"));
    // The static token outlives this test, so it is cleared for the tests that follow in the same
    // process.
    APIHelper::ClearPlayerToken();
}

TEST_F(GamePlayerPrefsTest, DoublesAreStoredAsTheirGeneralText) {
    // The text keeps 15 significant digits and drops trailing zeros, so precision can be lost on
    // the way to disk: 0.1 + 0.2 is 0.30000000000000004 as a double but is stored as "0.3", and a
    // third keeps fifteen 3s.
    struct Case {
        double value;
        const char* text;
    } writes[] = {
        {1.5, "1.5"}, {0.1 + 0.2, "0.3"}, {1e-5, "1E-05"}, {-250.0, "-250"}, {1.0 / 3, "0.333333333333333"}};
    for (const auto& c : writes) {
        GamePlayerPrefs::SetDouble("d", c.value);
        EXPECT_EQ(GamePlayerPrefs::GetString("d"), c.text);
    }

    // Surrounding spaces, a sign, an exponent and thousands commas are accepted. Text that is
    // present but is no number reads as 0, which is a different outcome from a missing key.
    struct Read {
        const char* text;
        double value;
    } reads[] = {{"1.5", 1.5},     {" -2.5e1 ", -25.0}, {"1,234.5", 1234.5}, {"+7", 7.0},
                 {"letters", 0.0}, {"", 0.0},           {"1.5.2", 0.0},      {"0x10", 0.0}};
    for (const auto& c : reads) {
        GamePlayerPrefs::SetString("d", c.text);
        // The caller's default of 9 is passed on purpose: "letters" must give 0 and not 9. Exact
        // comparison works because the expected values, such as 1234.5, have exact binary forms.
        EXPECT_EQ(GamePlayerPrefs::GetDouble("d", 9.0), c.value) << c.text;
    }
    GamePlayerPrefs::SetDouble("d", std::numeric_limits<double>::infinity());
    EXPECT_EQ(GamePlayerPrefs::GetDouble("d", 9.0), std::numeric_limits<double>::infinity());
    // The default is used when the key is absent; compare the 0 for an empty text above.
    EXPECT_EQ(GamePlayerPrefs::GetDouble("absent", 9.0), 9.0);
}

// The stored number holds the ticks in its low 62 bits and the kind in the top two. The first
// three rows share the ticks 638452368000000000: UTC adds 2^62, giving 5250138386427387904, and
// local sets the sign bit, giving a negative number. A local date is stored as its UTC ticks, so
// reading it back depends on the device's zone.
TEST_F(GamePlayerPrefsTest, DatesAreStoredInTheirBinaryForm) {
    // The fixture's zone is UTC+2: 14:00 local is 12:00 UTC.
    struct Case {
        DateTime date;
        // Null means that the text is not pinned and only the round trip counts. That row is 01:00
        // local on the first day of year 1, which at UTC+2 lies an hour before the smallest date,
        // so its UTC ticks would be negative and need special handling.
        const char* text;
    } cases[] = {
        {DateTime(2024, 3, 5, 12, 0, 0, 0, DateTimeKind::Utc), "5250138386427387904"},
        {DateTime(2024, 3, 5, 14, 0, 0, 0, DateTimeKind::Local), "-8584919668854775808"},
        {DateTime(2024, 3, 5, 12, 0, 0, 0, DateTimeKind::Unspecified), "638452368000000000"},
        {DateTime(1, 1, 1, 1, 0, 0, 0, DateTimeKind::Local), nullptr},
    };
    for (const auto& c : cases) {
        GamePlayerPrefs::SetDate("date", c.date);
        if (c.text) {
            EXPECT_EQ(GamePlayerPrefs::GetString("date"), c.text);
        }
        auto read = GamePlayerPrefs::GetDate("date");
        ASSERT_TRUE(read.has_value()) << c.date.ToIsoText();
        // Ticks and kind are checked apart, so a date that returns with the right ticks but as
        // another kind fails as well.
        EXPECT_EQ(read->Ticks(), c.date.Ticks()) << c.date.ToIsoText();
        EXPECT_EQ(read->Kind(), c.date.Kind()) << c.date.ToIsoText();
    }

    // The last two texts differ in how they fail: twenty nines do not fit 64 bits, while
    // 4611686018427387903 does, but its 62 tick bits are all set, which lies past the largest
    // date. Both read as no date, and the elapsed time is then -1, as if never set.
    for (const char* text : {"", "soon", "12.5", "99999999999999999999", "4611686018427387903"}) {
        GamePlayerPrefs::SetString("date", text);
        EXPECT_FALSE(GamePlayerPrefs::GetDate("date").has_value()) << text;
        EXPECT_EQ(GamePlayerPrefs::CheckLastTime("date"), -1) << text;
    }
}

TEST_F(GamePlayerPrefsTest, CheckLastTimeCountsWholeSecondsOnTheInjectedClock) {
    EXPECT_EQ(GamePlayerPrefs::CheckLastTime("last"), -1) << "never set";
    GamePlayerPrefs::SetString("last", "0");
    EXPECT_EQ(GamePlayerPrefs::CheckLastTime("last"), -1) << "the text 0 counts as never set";

    // Kept so that the clock can later be placed relative to the stored moment, whatever has been
    // added to it in between.
    const DateTime setAt = clock->utcNow();
    GamePlayerPrefs::SetLastTimeNow("last");
    EXPECT_EQ(GamePlayerPrefs::CheckLastTime("last"), 0);
    clock->advanceSeconds(90.7);
    // 90.7 seconds are cut to 90, not rounded to 91. The next step adds a full day, and the total
    // of 86490.7 shows that days are counted into the seconds.
    EXPECT_EQ(GamePlayerPrefs::CheckLastTime("last"), 90);
    clock->advanceSeconds(86400.0);
    EXPECT_EQ(GamePlayerPrefs::CheckLastTime("last"), 86490);
    // The player turned the device clock back: the span is negative, cut toward zero.
    clock->setUtcNow(setAt.AddSeconds(-10.5));
    // -10.5 becomes -10; rounding down would give -11. Callers therefore have to expect negative
    // results other than the -1 for "never set".
    EXPECT_EQ(GamePlayerPrefs::CheckLastTime("last"), -10);
}

// An item is appended as a comma plus its text, so the first add to an empty list gives ",5" and
// the second ",5,7". The repeated 5 is already a member and changes nothing.
TEST_F(GamePlayerPrefsTest, CommaListsKeepTheirEmptyFirstItem) {
    GamePlayerPrefs::SetList("list", "5");
    GamePlayerPrefs::SetList("list", "7");
    GamePlayerPrefs::SetList("list", "5");
    EXPECT_EQ(GamePlayerPrefs::GetString("list"), ",5,7");
    // Membership compares whole items after splitting at the commas. ",5,7" splits into "", "5"
    // and "7", so the empty text is a member, while "5,7" is not, although it occurs in the stored
    // text.
    struct Case {
        const char* item;
        bool member;
    } cases[] = {{"5", true}, {"7", true}, {"", true}, {"57", false}, {"5,7", false}, {" 5", false}};
    for (const auto& c : cases)
        EXPECT_EQ(GamePlayerPrefs::IsInList("list", c.item), c.member) << '"' << c.item << '"';

    GamePlayerPrefs::SetGearImageCacheOk(12);
    EXPECT_TRUE(GamePlayerPrefs::IsGearImageCache(12));
    // Stored is ",12", which contains the character 1 but no item "1". The mail check below is the
    // same with 34 and 3.
    EXPECT_FALSE(GamePlayerPrefs::IsGearImageCache(1));
    GamePlayerPrefs::SetMailRead(34);
    EXPECT_TRUE(GamePlayerPrefs::IsMailRead(34));
    EXPECT_FALSE(GamePlayerPrefs::IsMailRead(3));
}

TEST_F(GamePlayerPrefsTest, ClaimedAndDeletedMailsLiveInTheProgressRecord) {
    EXPECT_FALSE(GamePlayerPrefs::IsMailRewardReceive(1)) << "no game data";
    // Without a game data record the two setters must return without effect. Id 1 shows this again
    // below, where it is not claimed once a record exists.
    GamePlayerPrefs::SetMailRewardReceive(1);
    GamePlayerPrefs::SetMailDelete(1);

    auto gameData = OfflineMgr::InitData("p1");
    gameData->data->mail_rewards = "12,34";
    // 3 and 4 occur inside the stored "12,34" but are not items of it, so a plain text search
    // would wrongly report them as claimed.
    struct Case {
        int32_t id;
        bool claimed;
    } cases[] = {{1, false}, {3, false}, {12, true}, {34, true}, {4, false}};
    for (const auto& c : cases)
        EXPECT_EQ(GamePlayerPrefs::IsMailRewardReceive(c.id), c.claimed) << c.id;

    // 34 is already there and is not added twice; 5 is new and goes to the end. Unlike the
    // preference lists, these have no leading comma.
    GamePlayerPrefs::SetMailRewardReceive(34);
    GamePlayerPrefs::SetMailRewardReceive(5);
    EXPECT_EQ(gameData->data->mail_rewards, "12,34,5");
    EXPECT_FALSE(GamePlayerPrefs::IsMailDelete(5));
    GamePlayerPrefs::SetMailDelete(5);
    GamePlayerPrefs::SetMailDelete(5);
    EXPECT_EQ(gameData->data->mail_delete, "5") << "an empty list takes the id alone";
    EXPECT_TRUE(GamePlayerPrefs::IsMailDelete(5));
    EXPECT_EQ(storedText("pref_mail_read"), "<absent>") << "claims and deletions stay out of the preferences";

    // They reach the file with the game data.
    ASSERT_TRUE(DBHelper::PersitGameData());
    // Opening the database again makes the checks below depend on the file rather than on the
    // record that gameData still holds in memory.
    openDatabase();
    EXPECT_TRUE(GamePlayerPrefs::IsMailRewardReceive(5));
    EXPECT_TRUE(GamePlayerPrefs::IsMailDelete(5));
}

TEST_F(GamePlayerPrefsTest, TheTokenIsNeverLogged) {
    const engine::log::Level before = engine::log::level();
    // At the lowest level no message is filtered out before the capture sees it. The level is
    // shared by the whole process, so the earlier one is put back before the checks.
    engine::log::setLevel(engine::log::Level::Trace);
    engine::log::Capture capture;
    APIHelper::SetPlayerToken("p9|very-secret");
    // The second way a token gets into the store: straight through the general setter, which has
    // no reason of its own to treat this key differently from another.
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, "p9|very-secret");
    EXPECT_EQ(APIHelper::GetPlayerToken(), "p9|very-secret");
    APIHelper::ClearPlayerToken();
    engine::log::setLevel(before);
    for (const auto& line : capture.lines())
        EXPECT_EQ(line.find("very-secret"), std::string::npos) << line;
    EXPECT_EQ(APIHelper::GetPlayerToken(), "");
    EXPECT_FALSE(APIHelper::IsLoggedIn());
}

}  // namespace
