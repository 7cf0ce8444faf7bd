// The test-mode log: silence outside test builds, value texts, event lines and colour tags.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/SimpleLog.h"
#include "game/database/RecordFields.h"

namespace {

// Log calls run while a capture collects the lines, which are then compared as exact text. Whether
// a line is written depends on shared state, the Constants flags or a living TestModeLog, so each
// fixture case sets that up before it logs. The value cases cover null pointers, empty optionals,
// records and event entries, each with its own text form.
class SimpleLogTest : public ::testing::Test {
protected:
    // The captures still receive the lines; only the output to stderr is turned off.
    void SetUp() override { engine::log::setStderrEnabled(false); }
    void TearDown() override {
        // The flag is shared by the whole program, so a case that turns it on would otherwise
        // affect the tests after it.
        Constants::SHOW_LOG = false;
        engine::log::setStderrEnabled(true);
    }
};

struct Sample {
    int32_t id = 3;
    std::optional<std::string> name;
    static const RecordFields<Sample>& fields() {
        // Built on the first call and kept, so the returned reference stays valid.
        static const auto list =
            RecordFields<Sample>::plain().field("id", &Sample::id).field("name", &Sample::name);
        return list;
    }
};

TEST_F(SimpleLogTest, WritesNothingOutsideTestMode) {
    Constants::TEST_MODE = false;
    // SHOW_LOG is on here, so the silence must come from TEST_MODE alone.
    Constants::SHOW_LOG = true;
    engine::log::Capture capture;
    SimpleLog::Log("a");
    SimpleLog::Log("a", 1);
    SimpleLog::LogError("e");
    SimpleLog::LogWarning("w");
    SimpleLog::LogObject(Sample{});
    SimpleLog::LogEvent("x", std::map<std::string, std::string>{{"k", "v"}});
    EXPECT_TRUE(capture.lines().empty());
}

// A test's switch writes the lines in every build type, while any holder lives.
TEST_F(SimpleLogTest, ATestModeLogWritesTheLinesWhileItLives) {
    engine::log::Capture capture;
    {
        const engine::log::TestModeLog outer;
        {
            const engine::log::TestModeLog inner;
            SimpleLog::Log("both");
        }
        // The inner holder has ended by now, but the outer one must still keep the log on.
        SimpleLog::LogWarning("outer");
    }
    SimpleLog::Log("none");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"both", "outer "}));
}

TEST_F(SimpleLogTest, JoinsValuesWithATrailingBlank) {
    const engine::log::TestModeLog testModeLog;
    const char* absent = nullptr;
    std::optional<std::string> none;
    struct Case {
        // Argument types differ from row to row, so each call is wrapped in a function without
        // parameters.
        std::function<void()> log;
        std::string line;
    } cases[] = {
        {[] { SimpleLog::Log("a", nullptr, 3); }, "a null 3 "},
        {[] { SimpleLog::Log(std::string("one")); }, "one"},
        {[&] { SimpleLog::Log(absent); }, "null"},
        {[&] { SimpleLog::Log("v", none, true, 0.5); }, "v null True 0.5 "},
        {[] { SimpleLog::LogError("bad", 2); }, "bad 2 "},
        {[] { SimpleLog::LogWarning("careful"); }, "careful "},
        {[] { SimpleLog::LogObject(Sample{}); }, R"({"id":3,"name":null})"},
        {[] { SimpleLog::LogObject(std::shared_ptr<Sample>()); }, "null"},
    };
    // Log with a single value writes it bare, as in "one", while several values are each followed
    // by a blank, as in "a null 3 ". LogWarning adds the blank even after one value.
    for (const auto& c : cases) {
        // A new capture for each row, so that one line means this call wrote exactly one.
        engine::log::Capture capture;
        c.log();
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0], c.line);
    }
}

TEST_F(SimpleLogTest, EventLinesListEntriesInTheMapsOrder) {
    const engine::log::TestModeLog testModeLog;
    engine::log::Capture capture;
    // A vector keeps k ahead of a; a std::map would sort a first.
    SimpleLog::LogEvent("x", std::vector<std::pair<std::string, std::string>>{{"k", "v"}, {"a", "b"}});
    // The cast gives the null pointer a map type. A null map still writes the head of the line,
    // with no entries.
    SimpleLog::LogEvent("x", static_cast<const std::map<std::string, std::string>*>(nullptr));
    SimpleLog::LogEvent("y",
                        std::vector<std::pair<std::string, std::optional<std::string>>>{{"k", std::nullopt}});
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"TRACKING: Log event:x ----> k:v|a:b|",
                                                         "TRACKING: Log event:x ----> ",
                                                         "TRACKING: Log event:y ----> k:null|"}));
}

TEST(StringLoggingExtensions, ColouredTextCarriesTheColoursName) {
    EXPECT_EQ(StringLoggingExtensions::Colored("hi", Colors::red), "<color=red>hi</color>");
    // Empty text keeps both tags.
    EXPECT_EQ(StringLoggingExtensions::Colored("", Colors::darkblue), "<color=darkblue></color>");
    EXPECT_EQ(StringLoggingExtensions::Colored("x", Colors::yellow), "<color=yellow>x</color>");
}

}  // namespace
