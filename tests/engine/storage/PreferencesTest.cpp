// Stored preferences: typed values, survival across restarts, atomic 0600 saves, damaged files set aside and
// failed reads (injected through the file-fault seam) retried, reported and never saved over.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

// Each test points a preference store at a file in its own temporary folder, changes values, and
// builds a second store on the same path to see what a restart would read. Loading happens in the
// constructor, while changes reach the disk through Save or when open switches files. The raw read
// and write helpers go round the store to plant damaged content and compare exact bytes, and the
// folder listing shows files set aside or left behind.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Earlier content is dropped, and the stream closes on return, so a store built next sees all the
// bytes.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vexbolt-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // Only the path is set; the file does not exist until a test saves or plants one.
        file = dir / "prefs.json";
        // Several tests cause log lines on purpose; captures still receive them while stderr is
        // off.
        engine::log::setStderrEnabled(false);
    }
    void TearDown() override {
        // Faults are cleared before the folder is removed, and owner rights are added so that the
        // removal can enter it.
        engine::clearFileFaults();
        engine::log::setStderrEnabled(true);
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }

    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to allow comparison with
        // literal lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
    fs::path file;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    {
        Preferences prefs(file);
        prefs.SetInt("config_fps", 30);
        prefs.SetInt("low", std::numeric_limits<int32_t>::min());
        prefs.SetInt("high", std::numeric_limits<int32_t>::max());
        prefs.SetFloat("volume", 0.1f);
        prefs.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        prefs.SetFloat("big", std::numeric_limits<float>::max());
        // Negative zero compares equal to zero, so it is checked by its sign bit; NaN is unequal
        // even to itself and needs isnan.
        prefs.SetFloat("negative_zero", -0.0f);
        prefs.SetFloat("not_a_number", std::numeric_limits<float>::quiet_NaN());
        // JSON has no number for infinity or NaN, so these values test that the store keeps them
        // in some other form.
        prefs.SetFloat("infinite", -std::numeric_limits<float>::infinity());
        prefs.SetString("my_localize", "vi");
        prefs.SetString("odd", "quote \" slash \\ newline \n tab \t Ω");
        prefs.SetString("empty", "");
        EXPECT_TRUE(prefs.hasUnsavedChanges());
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.hasUnsavedChanges());
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("config_fps", 60), 30);
    EXPECT_EQ(prefs.GetInt("low"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(prefs.GetInt("high"), std::numeric_limits<int32_t>::max());
    // Exact equality is intended: a float must come back as the same float, not merely a close
    // one.
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(prefs.GetFloat("big"), std::numeric_limits<float>::max());
    // The default of 1.0 has a clear sign bit, so a lost key would fail here too.
    EXPECT_TRUE(std::signbit(prefs.GetFloat("negative_zero", 1.0f)));
    EXPECT_TRUE(std::isnan(prefs.GetFloat("not_a_number")));
    EXPECT_EQ(prefs.GetFloat("infinite"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs.GetString("my_localize", "en"), "vi");
    EXPECT_EQ(prefs.GetString("odd"), "quote \" slash \\ newline \n tab \t Ω");
    EXPECT_TRUE(prefs.HasKey("empty"));
    // The default differs from the stored value, which shows that an empty string counts as
    // present.
    EXPECT_EQ(prefs.GetString("empty", "x"), "");
    EXPECT_FALSE(prefs.hasUnsavedChanges());
}

// Destroying a store does not save it: the token set in the inner block is lost with the store.
TEST_F(PreferencesTest, UnsavedChangesDoNotReachTheFile) {
    {
        Preferences prefs(file);
        prefs.SetString("game_token", "t-1");
    }
    EXPECT_FALSE(fs::exists(file));
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("game_token"));
    // Nothing changed: Save writes nothing.
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(fs::exists(file));
}

// Reading a key as another type gives the caller's default and converts nothing: the int 5 read as
// a float with default 2.5 yields 2.5, not 5.0. Setting another type replaces the old value, so
// the int is gone once the text is stored.
TEST_F(PreferencesTest, AKeyHoldsOneTypeAtATime) {
    Preferences prefs(file);
    prefs.SetInt("k", 5);
    EXPECT_EQ(prefs.GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("k", "d"), "d");
    EXPECT_TRUE(prefs.HasKey("k"));
    prefs.SetString("k", "text");
    EXPECT_EQ(prefs.GetInt("k", 7), 7);
    EXPECT_EQ(prefs.GetString("k"), "text");
    prefs.SetFloat("k", 1.5f);
    EXPECT_EQ(prefs.GetString("k", "d"), "d");
    EXPECT_EQ(prefs.GetFloat("k"), 1.5f);
    EXPECT_EQ(prefs.GetInt("absent", 1), 1);
    EXPECT_EQ(prefs.GetString("absent", "en"), "en");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllAreSaved) {
    {
        Preferences prefs(file);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetInt("c", 3);
        prefs.DeleteKey("b");
        // Deleting a key that was never set is allowed and does not spoil the save.
        prefs.DeleteKey("never_there");
        ASSERT_TRUE(prefs.Save());
    }
    {
        Preferences prefs(file);
        EXPECT_TRUE(prefs.HasKey("a"));
        EXPECT_FALSE(prefs.HasKey("b"));
        // The keys vanish from memory at once, but the file changes only with the Save below.
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("a"));
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("c"));
}

TEST_F(PreferencesTest, FileIsOwnerOnlyAndNoTempFilesRemain) {
    // A file left 0644 by someone else is replaced by a 0600 one, whatever the umask.
    writeBytes(file, "{\"version\":1,\"values\":{}}");
    ::chmod(file.c_str(), 0644);
    // With a zero mask the process removes no permission bits, so 0600 has to come from the store
    // itself. The mask is process-wide and is put back after the saves.
    const mode_t oldMask = ::umask(0);
    Preferences prefs(file);
    for (int i = 0; i < 3; ++i) {
        // Each round stores a new number, because Save writes nothing when no value has changed.
        // Three real writes give a leftover temporary three chances to show.
        prefs.SetInt("count", i);
        ASSERT_TRUE(prefs.Save());
    }
    ::umask(oldMask);

    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesTest, SaveCreatesAMissingFolder) {
    const fs::path nested = dir / "a" / "b" / "prefs.json";
    // A path whose folders do not exist loads as an empty store; the folders are made by Save.
    Preferences prefs(nested);
    prefs.SetInt("x", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(nested).GetInt("x"), 1);
}

TEST_F(PreferencesTest, UnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
    std::string valid;
    {
        Preferences prefs(file);
        prefs.SetString("game_token", "secret-token-123");
        prefs.SetInt("pref_open_game_count", 4);
        ASSERT_TRUE(prefs.Save());
        // The bytes of a real save supply the truncated case, which keeps their first half.
        valid = readBytes(file);
    }
    // Each case must be refused as a whole, even if a single value is bad. 2147483648 is one above
    // the largest 32-bit int, and 1e300 is far beyond the float limit of about 3.4e38. The garbage
    // string gives its length, 27, because it begins with a zero byte.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"empty", ""},
        {"garbage", std::string("\x00\xff\x13garbage secret-token-123", 27)},
        {"an array", "[1, 2, 3]"},
        {"no version", R"({"values": {}})"},
        {"a newer version", R"({"version": 2, "values": {}})"},
        {"values not an object", R"({"version": 1, "values": []})"},
        {"an int of text", R"({"version": 1, "values": {"a": {"int": "5"}}})"},
        {"an int out of range", R"({"version": 1, "values": {"a": {"int": 2147483648}}})"},
        {"an int with a fraction", R"({"version": 1, "values": {"a": {"int": 1.5}}})"},
        {"a float out of range", R"({"version": 1, "values": {"a": {"float": 1e300}}})"},
        {"a float word", R"({"version": 1, "values": {"a": {"float": "big"}}})"},
        {"an unknown type", R"({"version": 1, "values": {"a": {"long": 5}}})"},
        {"two types", R"({"version": 1, "values": {"a": {"int": 5, "text": "x"}}})"},
        {"a bare value", R"({"version": 1, "values": {"a": 5}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file, c.bytes);
        // Opened before the store is built, since the damage is found and logged during
        // construction.
        engine::log::Capture capture;
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("game_token"));
        EXPECT_EQ(prefs.GetInt("pref_open_game_count", 0), 0);
        ASSERT_EQ(capture.lines().size(), 1u);
        // Stored values may be private. The garbage case carries the token in its bytes, so a
        // message quoting the content would be caught.
        EXPECT_EQ(capture.lines()[0].find("secret-token-123"), std::string::npos);

        std::vector<std::string> aside;
        for (const auto& name : folderEntries())
            if (name != "prefs.json") aside.push_back(name);
        ASSERT_EQ(aside.size(), 1u);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(aside[0].rfind("prefs.json.corrupt-", 0), 0u) << aside[0];
        EXPECT_EQ(readBytes(dir / aside[0]), c.bytes);
        // The damaged file is moved, not copied, so nothing remains at the original path.
        EXPECT_FALSE(fs::exists(file));

        // The fresh store saves normally and leaves the aside file alone.
        prefs.SetInt("pref_open_game_count", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(file).GetInt("pref_open_game_count"), 1);
        EXPECT_EQ(readBytes(dir / aside[0]), c.bytes);
        // Removed so that the next case again finds exactly one aside file.
        fs::remove(dir / aside[0]);
    }
}

TEST_F(PreferencesTest, SetAsideNeverOverwritesAnEarlierAsideFile) {
    // The clock stands still, so all three files get the same time stamp and only the suffix can
    // keep them apart: none, then -1, then -2.
    const auto clock = std::make_shared<engine::ManualClock>(
        engine::DateTime(2024, 5, 6, 7, 8, 9, 0, engine::DateTimeKind::Utc));
    engine::ScopedClockSource scope(clock);
    for (int i = 0; i < 3; ++i) {
        writeBytes(file, "broken " + std::to_string(i));
        // Building the store is enough to set the file aside; no save is involved.
        Preferences prefs(file);
    }
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"prefs.json.corrupt-20240506T070809Z",
                                                         "prefs.json.corrupt-20240506T070809Z-1",
                                                         "prefs.json.corrupt-20240506T070809Z-2"}));
    // The plain name still holds the earliest content, so later rounds took new names instead of
    // replacing it.
    EXPECT_EQ(readBytes(dir / "prefs.json.corrupt-20240506T070809Z"), "broken 0");
    EXPECT_EQ(readBytes(dir / "prefs.json.corrupt-20240506T070809Z-2"), "broken 2");
}

TEST_F(PreferencesTest, FailedSaveIsReportedWithoutValuesAndStaysPending) {
    // A plain file stands where the folder should be, so the folder cannot be created, whatever
    // rights the test runs with.
    const fs::path blocked = dir / "not-a-folder";
    writeBytes(blocked, "a plain file");
    Preferences prefs(blocked / "prefs.json");
    prefs.SetString("game_token", "secret-token-456");
    engine::log::Capture capture;
    EXPECT_FALSE(prefs.Save());
    // The change stays pending, so a later Save can try again.
    EXPECT_TRUE(prefs.hasUnsavedChanges());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].find("secret-token-456"), std::string::npos);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"not-a-folder"});
}

TEST_F(PreferencesTest, UnmovableUnreadableFileIsNeverOverwritten) {
    writeBytes(file, "{ broken");
    {
        // With no count given the fault lasts for the whole block, so it covers the move aside
        // during construction as well as Save.
        engine::ScopedFileFault refused({engine::FileOp::Rename, "prefs.json", EACCES});
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("x"));
        prefs.SetInt("x", 1);
        // Opened after construction, so the single line counted is the one from Save.
        engine::log::Capture capture;
        EXPECT_FALSE(prefs.Save());
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    EXPECT_EQ(readBytes(file), "{ broken");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"prefs.json"});
}

// A file that cannot be read may still be intact, so unlike damaged content it must be neither set
// aside nor replaced.
TEST_F(PreferencesTest, FailedReadsAreRetriedAndNeverTakenForDamage) {
    {
        Preferences prefs(file);
        prefs.SetString("game_player_id", "player-1");
        prefs.SetString("game_token", "secret-token-789");
        ASSERT_TRUE(prefs.Save());
    }
    const std::string stored = readBytes(file);
    struct Case {
        const char* what;
        engine::FileOp op;
        int error;
    } cases[] = {
        {"an I/O error", engine::FileOp::Read, EIO},
        {"no free descriptors", engine::FileOp::Open, EMFILE},
        {"access refused", engine::FileOp::Open, EACCES},
        {"an interrupted read", engine::FileOp::Read, EINTR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Two failures, then the file reads.
            engine::ScopedFileFault fault({c.op, "prefs.json", c.error, 0, 2});
            // The retries run inside the constructor: two failures are absorbed, the third attempt
            // reads the file, and no load error remains.
            Preferences prefs(file);
            EXPECT_EQ(prefs.GetString("game_player_id"), "player-1");
            EXPECT_EQ(prefs.loadError(), "");
        }
        // A read interrupted for ever is retried inside the read itself; the others fail for good.
        if (c.error == EINTR) continue;
        {
            // Without a count every matching attempt fails, so the retries run out.
            engine::ScopedFileFault fault({c.op, "prefs.json", c.error});
            engine::log::Capture capture;
            Preferences prefs(file);
            EXPECT_FALSE(prefs.HasKey("game_player_id"));
            // The load error separates this empty store from one whose file simply does not exist
            // yet.
            EXPECT_NE(prefs.loadError(), "");
            ASSERT_EQ(capture.lines().size(), 1u);
            EXPECT_NE(capture.lines()[0].find("could not be read"), std::string::npos);
            EXPECT_EQ(capture.lines()[0].find("secret-token-789"), std::string::npos);
            // A pending change is needed here, since Save returns true when there is nothing to
            // write.
            prefs.SetString("game_player_id", "someone-else");
            EXPECT_FALSE(prefs.Save()) << "an unread file is never saved over";
        }
        EXPECT_EQ(readBytes(file), stored);
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"prefs.json"});
    }
}

TEST_F(PreferencesTest, OpenSavesPendingChangesThenSwitchesFiles) {
    const fs::path other = dir / "other.json";
    Preferences prefs(file);
    prefs.SetInt("first", 1);
    // The old file receives the pending change before the path switches. The new path has no file,
    // so the store is then empty.
    prefs.open(other);
    EXPECT_EQ(prefs.path(), other);
    EXPECT_FALSE(prefs.HasKey("first"));
    EXPECT_EQ(Preferences(file).GetInt("first"), 1);
}

TEST_F(PreferencesTest, DefaultPathIsInTheDataFolder) {
    // The folders are shared by the whole process, so the previous ones are kept and put back for
    // later tests.
    const engine::Folders saved = engine::folders();
    engine::setFolders(engine::Folders{saved.packageDir, dir});
    EXPECT_EQ(Preferences::defaultPath(), dir / "prefs.json");
    engine::setFolders(saved);
}

}  // namespace
