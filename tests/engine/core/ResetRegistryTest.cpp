// The reset registry: resets run by stage and then in the order added, a name added again replaces its
// reset, and a reset that throws does not keep the others from running.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"

namespace {

std::vector<std::string>& ran() {
    static std::vector<std::string> names;
    return names;
}

// Each test names its resets with a prefix of its own: the registry keeps what earlier tests added.
std::vector<std::string> ranOfThisTest(const std::string& prefix) {
    std::vector<std::string> ours;
    for (const std::string& name : ran())
        if (name.rfind(prefix, 0) == 0) ours.push_back(name);
    return ours;
}

TEST(ResetRegistryTest, ResetsRunByStageThenInTheOrderAdded) {
    ran().clear();
    engine::addReset("order: settings", engine::ResetStage::Settings,
                     [] { ran().push_back("order: settings"); });
    engine::addReset("order: instance", engine::ResetStage::Instances,
                     [] { ran().push_back("order: instance"); });
    engine::addReset("order: service", engine::ResetStage::Services,
                     [] { ran().push_back("order: service"); });
    engine::addReset("order: cache", engine::ResetStage::Caches, [] { ran().push_back("order: cache"); });
    engine::addReset("order: second instance", engine::ResetStage::Instances,
                     [] { ran().push_back("order: second instance"); });
    EXPECT_TRUE(engine::resetProcessState());
    EXPECT_EQ(ranOfThisTest("order:"),
              (std::vector<std::string>{"order: instance", "order: second instance", "order: cache",
                                        "order: service", "order: settings"}));

    // The same name again replaces the reset (an owner may add itself on each first use).
    engine::addReset("order: cache", engine::ResetStage::Caches,
                     [] { ran().push_back("order: cache again"); });
    ran().clear();
    engine::resetProcessState();
    ASSERT_EQ(ranOfThisTest("order:").size(), 5u);
    EXPECT_EQ(ranOfThisTest("order:")[2], "order: cache again");
}

TEST(ResetRegistryTest, AThrowingResetIsReportedAndTheOthersStillRun) {
    engine::addReset("test: throws", engine::ResetStage::Instances,
                     [] { throw std::runtime_error("cannot reset"); });
    engine::addReset("throwing: after", engine::ResetStage::Settings,
                     [] { ran().push_back("throwing: after"); });
    ran().clear();
    engine::log::setStderrEnabled(false);
    bool ok = true;
    std::vector<std::string> lines;
    {
        engine::log::Capture capture;
        ok = engine::resetProcessState();
        lines = capture.lines();
    }
    // The resets above left the log as it starts; the throwing one stays out of later tests.
    engine::addReset("test: throws", engine::ResetStage::Instances, [] {});
    EXPECT_FALSE(ok);
    bool reported = false;
    for (const std::string& line : lines)
        reported = reported || line.find("test: throws") != std::string::npos;
    EXPECT_TRUE(reported);
    const std::vector<std::string> ours = ranOfThisTest("throwing:");
    EXPECT_NE(std::find(ours.begin(), ours.end(), "throwing: after"), ours.end());
}

}  // namespace
