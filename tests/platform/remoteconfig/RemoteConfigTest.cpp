// Covers the scripted stand-in form (queued values, errors, never, delays, the desktop default, the call
// record) and the remote-configuration stand-in's values and local values file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/ResetRegistry.h"
#include "engine/tasks/ManualFrames.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/scripted/ScriptedOperation.h"

namespace {

using platform::DependencyStatus;
using platform::RemoteConfigStandIn;

// What a spawned call answered.
template <typename T>
struct Answer {
    // Set last, after a return or an exception alike; while it is false the call is still waiting.
    bool done = false;
    std::optional<T> value;
    std::string error;
    std::thread::id thread;
};

// An exception becomes text instead of leaving the task, so a test can tell three results apart: a
// value, an error, or done still false for a call that waits.
template <typename T>
engine::Task<void> collect(engine::Task<T> call, std::shared_ptr<Answer<T>> answer) {
    try {
        answer->value = co_await std::move(call);
    } catch (const std::exception& e) {
        answer->error = e.what();
    }
    answer->thread = std::this_thread::get_id();
    answer->done = true;
}

// The scheduler and step() come from ManualFrames, so time passes only when a test steps it.
class RemoteConfigTest : public ::testing::Test, protected enginetest::ManualFrames {
protected:
    void SetUp() override { engine::resetProcessState(); }
    void TearDown() override { engine::resetProcessState(); }

    // Outcomes without a delay are complete when this returns. For the others the task and the
    // test share the answer, which can be read again after a step.
    template <typename T>
    std::shared_ptr<Answer<T>> start(engine::Task<T> call) {
        auto answer = std::make_shared<Answer<T>>();
        scheduler.spawn(collect(std::move(call), answer));
        return answer;
    }

    RemoteConfigStandIn standIn;
};

TEST_F(RemoteConfigTest, QueuedOutcomesAnswerInOrderThenTheDesktopDefault) {
    platform::ScriptedOperation<int> op("op");
    op.answer(7);
    op.fail("no network");
    op.answer(9, 0.5);
    // The default gives 1, unlike the queued 7 and 9, so each value shows where it came from.
    auto first = start(op.run("a", [] { return 1; }));
    auto second = start(op.run("b", [] { return 1; }));
    auto third = start(op.run("c", [] { return 1; }));
    auto fourth = start(op.run("d", [] { return 1; }));
    EXPECT_TRUE(first->done);
    EXPECT_EQ(first->value, 7);
    EXPECT_TRUE(second->done);
    EXPECT_FALSE(second->value.has_value());
    EXPECT_EQ(second->error, "no network");
    EXPECT_FALSE(third->done) << "a delayed outcome waits for its delay";
    // The fourth call finishes while the third still waits, so a delay holds up only its own call.
    EXPECT_EQ(fourth->value, 1) << "nothing queued: the desktop default";
    // 0.3 is short of the 0.5 delay; the second step brings the total to 0.6 and lets the answer
    // through.
    step(0.3);
    EXPECT_FALSE(third->done);
    step(0.3);
    ASSERT_TRUE(third->done);
    EXPECT_EQ(third->value, 9);
    EXPECT_EQ(third->thread, std::this_thread::get_id());
    EXPECT_EQ(op.calls(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(op.queued(), 0u);
}

TEST_F(RemoteConfigTest, NeverLeavesTheCallWaitingUntilReset) {
    platform::ScriptedOperation<int> op("op");
    op.never();
    auto answer = start(op.run("a", [] { return 1; }));
    for (int i = 0; i < 10; ++i)
        step(1.0);
    EXPECT_FALSE(answer->done);
    EXPECT_EQ(op.waitingForever(), 1u);
    // Dropping the waiting call resumes the task with an error instead of leaving it dangling.
    op.reset();
    // Gives the task a frame to finish in. Done without a value then means that collect caught an
    // exception.
    step(0.1);
    EXPECT_TRUE(answer->done);
    EXPECT_FALSE(answer->value.has_value());
    EXPECT_TRUE(op.calls().empty());
}

TEST_F(RemoteConfigTest, DesktopDefaultsAndValueReads) {
    auto status = start(standIn.checkDependencies());
    EXPECT_EQ(status->value, DependencyStatus::Available);
    auto fetch = start(standIn.fetchAndActivate());
    EXPECT_TRUE(fetch->done);
    EXPECT_FALSE(fetch->value.has_value()) << "no values file: the fetch fails at once";
    EXPECT_FALSE(fetch->error.empty());

    // The texts are chosen for the numeric reads below: a fraction, digits followed by letters,
    // and 2^40, which does not fit in 32 bits.
    auto defaults =
        start(standIn.setDefaults({{"a", "1"}, {"b", "0.3"}, {"c", "12abc"}, {"d", "1099511627776"}}));
    EXPECT_EQ(defaults->value, true);
    // Activated values go over the defaults key by key: "a" now reads 5 from Remote, while "b"
    // keeps its default.
    standIn.activate({{"a", "5"}});
    EXPECT_EQ(standIn.getValue("a").stringValue(), "5");
    EXPECT_EQ(standIn.getValue("a").source(), platform::RemoteValueSource::Remote);
    EXPECT_EQ(standIn.getValue("b").source(), platform::RemoteValueSource::Default);
    EXPECT_DOUBLE_EQ(standIn.getValue("b").doubleValue(), 0.3);
    EXPECT_EQ(standIn.getValue("d").longValue(), int64_t{1} << 40);
    // Reading a number is strict: "12abc" does not become 12, and "0.3" is not cut down to 0.
    EXPECT_THROW(standIn.getValue("c").longValue(), platform::RemoteValueError);
    EXPECT_THROW(standIn.getValue("b").longValue(), platform::RemoteValueError);
    // An unknown key gives empty text with its own source, and the numeric reads throw instead of
    // yielding 0.
    const platform::RemoteConfigValue unknown = standIn.getValue("nope");
    EXPECT_EQ(unknown.stringValue(), "");
    EXPECT_EQ(unknown.source(), platform::RemoteValueSource::Static);
    EXPECT_THROW(unknown.longValue(), platform::RemoteValueError);
    EXPECT_THROW(unknown.doubleValue(), platform::RemoteValueError);

    EXPECT_EQ(standIn.fetchCall.calls().size(), 1u);
    EXPECT_EQ(standIn.dependencyCheck.calls().size(), 1u);
}

TEST_F(RemoteConfigTest, TheFetchActivatesTheLocalValuesFile) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("rc-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto good = dir / "values.json";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the fetch reads it.
    std::ofstream(good) << R"({"request_time_out": 30, "irs_rv_wait": 0.25, "name": "x", "flag": true})";
    standIn.setLocalValuesFile(good);
    auto fetch = start(standIn.fetchAndActivate());
    EXPECT_EQ(fetch->value, true);
    // Every value is kept as text whatever its JSON type: the number 30 becomes "30" and the flag
    // becomes "true".
    EXPECT_EQ(standIn.activated(),
              (platform::RemoteValues{
                  {"request_time_out", "30"}, {"irs_rv_wait", "0.25"}, {"name", "x"}, {"flag", "true"}}));

    // A file that does not read fails the fetch and keeps what was active.
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {{"not-json", "{oops"}, {"array", "[1,2]"}, {"nested", R"({"a": {"b": 1}})"}};
    // The rows fail for different reasons: text that is not JSON, JSON that is not an object, and
    // an object with a value that is itself an object.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bad = dir / (std::string(c.name) + ".json");
        std::ofstream(bad) << c.text;
        standIn.setLocalValuesFile(bad);
        auto failed = start(standIn.fetchAndActivate());
        EXPECT_TRUE(failed->done);
        EXPECT_FALSE(failed->value.has_value());
        EXPECT_EQ(standIn.getValue("request_time_out").stringValue(), "30");
    }
    standIn.setLocalValuesFile(dir / "missing.json");
    auto missing = start(standIn.fetchAndActivate());
    EXPECT_FALSE(missing->value.has_value());
    // With an error code, a folder that cannot be removed does not throw and fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
