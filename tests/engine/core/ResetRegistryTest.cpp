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

std::vector<std::string> ranOfThisTest() {
    std::vector<std::string> ours;
    for (const std::string& name : ran())
        if (name.rfind("test:", 0) == 0) ours.push_back(name);
    return ours;
}

TEST(ResetRegistryTest, ResetsRunByStageThenInTheOrderAdded) {
    ran().clear();
    engine::addReset("test: settings", engine::ResetStage::Settings,
                     [] { ran().push_back("test: settings"); });
    engine::addReset("test: instance", engine::ResetStage::Instances,
                     [] { ran().push_back("test: instance"); });
    engine::addReset("test: service", engine::ResetStage::Services, [] { ran().push_back("test: service"); });
    engine::addReset("test: cache", engine::ResetStage::Caches, [] { ran().push_back("test: cache"); });
    engine::addReset("test: second instance", engine::ResetStage::Instances,
                     [] { ran().push_back("test: second instance"); });
    EXPECT_TRUE(engine::resetProcessState());
    EXPECT_EQ(ranOfThisTest(), (std::vector<std::string>{"test: instance", "test: second instance",
                                                         "test: cache", "test: service", "test: settings"}));

    // The same name again replaces the reset (an owner may add itself on each first use).
    engine::addReset("test: cache", engine::ResetStage::Caches, [] { ran().push_back("test: cache again"); });
    ran().clear();
    engine::resetProcessState();
    EXPECT_EQ(ranOfThisTest().size(), 5u);
    EXPECT_EQ(ranOfThisTest()[2], "test: cache again");
}

TEST(ResetRegistryTest, AThrowingResetIsReportedAndTheOthersStillRun) {
    engine::addReset("test: throws", engine::ResetStage::Instances,
                     [] { throw std::runtime_error("cannot reset"); });
    engine::addReset("test: after", engine::ResetStage::Settings, [] { ran().push_back("test: after"); });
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
    const std::vector<std::string> ours = ranOfThisTest();
    EXPECT_NE(std::find(ours.begin(), ours.end(), "test: after"), ours.end());
}

}  // namespace
