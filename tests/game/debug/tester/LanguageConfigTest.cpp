// The language data reader: texts by the device language, one shared read of the data file with the
// localised-text table, and missing or broken files that read as holding no texts, logged once and never
// rewritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "game/database/SavedStateFixture.h"
#include "game/debug/tester/LanguageConfig.h"
#include "game/resources/LocalizationTable.h"
#include "platform/device/DeviceInfo.h"

namespace {

// Three kinds of entry: one with both languages, one with English only, and one whose value is a
// string where an object of texts is expected.
constexpr const char* kFixture = R"({
  "Default/floor": {"en": "Floor", "de": "Etage"},
  "Default/gate": {"en": "Gate"},
  "Default/odd": "not an object"
})";

// The localisation table is a singleton that keeps what it has read, so it is reset on both sides
// of a test. Each test then reads its own file and not the texts of the one before.
class LanguageConfigTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        LocalizationTable::getInstance().Reset();
        file = folder / "package" / LocalizationTable::kDataPath;
        // Only the folder is made. The file appears when a test calls write(), which lets the
        // missing-file test simply leave that out.
        std::filesystem::create_directories(file.parent_path());
    }
    void TearDown() override {
        // The device information is process-wide, so a language chosen by a test would otherwise
        // carry over.
        platform::deviceInfo() = platform::DeviceInfo{};
        LocalizationTable::getInstance().Reset();
        SavedStateTest::TearDown();
    }
    // Binary mode keeps the bytes exactly as given, so read() can be compared with them. The
    // stream closes on return, so the text is on disk before a reader opens the file.
    void write(const std::string& text) {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    std::string read() const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    // Built before SetUp and destroyed after TearDown, so it is alive for the whole life of the
    // test's objects.
    engine::Engine engine;
    std::filesystem::path file;
};

// The language changes between lookups on one instance with no reload, so it has to be looked up
// on each call. A missing translation gives an empty text and does not fall back to English.
TEST_F(LanguageConfigTest, TextsAnswerInTheDeviceLanguage) {
    write(kFixture);
    LanguageConfig* config = LanguageConfig::getInstance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->gameObject().name(), "LanguageConfig");
    EXPECT_EQ(LanguageConfig::getInstance(), config);
    struct Case {
        platform::SystemLanguage language;
        const char* key;
        const char* expected;
    } cases[] = {
        {platform::SystemLanguage::German, "Default/floor", "Etage"},
        {platform::SystemLanguage::English, "Default/floor", "Floor"},
        {platform::SystemLanguage::German, "Default/gate", ""},  // no German text
        {platform::SystemLanguage::English, "Default/none", ""},
        {platform::SystemLanguage::English, "Default/odd", ""},  // an entry of another shape
    };
    for (const Case& c : cases) {
        platform::deviceInfo().language = c.language;
        EXPECT_EQ(config->FindTextByLanguage(c.key), c.expected) << c.key;
    }
}

TEST_F(LanguageConfigTest, TheFileIsReadOnceForBothReaders) {
    write(kFixture);
    platform::deviceInfo().language = platform::SystemLanguage::English;
    LanguageConfig* config = LanguageConfig::getInstance();
    ASSERT_NE(config, nullptr);
    // Stepped before any lookup, so the loaded flags checked next cannot be owed to a lookup made
    // by the test.
    engine.step(1.0 / 60.0);
    EXPECT_TRUE(config->IsLoaded());
    EXPECT_TRUE(LocalizationTable::getInstance().IsLoaded());
    // Gone from disk: both still answer from the one read.
    std::filesystem::remove(file);
    // With the file gone, a second read would fail and give an empty text.
    EXPECT_EQ(config->FindTextByLanguage("Default/floor"), "Floor");
    EXPECT_EQ(LocalizationTable::getInstance().FindText("Default/gate", "en") != nullptr, true);
}

TEST_F(LanguageConfigTest, ATruncatedFileAnswersNothingLogsOnceAndStaysAsItWas) {
    // Forty characters end inside the "de" key, just after the complete pair "en": "Floor". That
    // finished pair must not be answered either: a broken file counts as empty as a whole.
    const std::string truncated = std::string(kFixture).substr(0, 40);
    write(truncated);
    platform::deviceInfo().language = platform::SystemLanguage::English;
    // Capturing starts before getInstance, so a message logged while the instance is being made is
    // counted too.
    engine::log::Capture capture;
    LanguageConfig* config = LanguageConfig::getInstance();
    ASSERT_NE(config, nullptr);
    for (const char* key : {"Default/floor", "Default/gate", "Default/none"})
        EXPECT_EQ(config->FindTextByLanguage(key), "") << key;
    // An explicit load after the failed one; neither it nor the table's own lookup below may log
    // the problem again.
    config->LoadLanguage();
    EXPECT_FALSE(LocalizationTable::getInstance().GetTranslation("Default/floor").has_value());
    EXPECT_EQ(capture.count("language data"), 1u);
    // Byte for byte the same, so a broken file is left as it was for someone to inspect or repair.
    EXPECT_EQ(read(), truncated);
}

// write() is not called, so the folder exists without the file. Two lookups give one message, and
// neither creates the file.
TEST_F(LanguageConfigTest, AMissingFileAnswersNothingAndIsReportedOnce) {
    platform::deviceInfo().language = platform::SystemLanguage::English;
    engine::log::Capture capture;
    LanguageConfig* config = LanguageConfig::getInstance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->FindTextByLanguage("Default/floor"), "");
    EXPECT_EQ(config->FindTextByLanguage("Default/gate"), "");
    EXPECT_EQ(capture.count("File not found: quillmere_language"), 1u);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
