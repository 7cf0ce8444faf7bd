// A guard over the whole run of the game tests: no log line may hold the user-acquisition access token or
// an attribution secret the tests handed out, in its raw or its form-encoded spelling (the same here).
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "game/services/ServiceSecrets.h"

namespace {

class SecretFreeLogs : public ::testing::Environment {
public:
    void SetUp() override {
        sinkId_ = engine::log::addSink([this](engine::log::Level, std::string_view line) {
            if (!holdsSecret(line)) return;
            std::lock_guard lock(mutex_);
            offending_.emplace_back(line);
        });
    }

    void TearDown() override {
        engine::log::removeSink(sinkId_);
        std::lock_guard lock(mutex_);
        for (const std::string& line : offending_)
            ADD_FAILURE() << "a log line of this run holds a secret: " << line;
    }

private:
    static bool holdsSecret(std::string_view line) {
        if (line.find(servicesecrets::kUAToken) != std::string_view::npos) return true;
        for (const char* secret : servicesecrets::kAttributionSecrets)
            if (line.find(secret) != std::string_view::npos) return true;
        return false;
    }

    int sinkId_ = -1;
    std::mutex mutex_;
    std::vector<std::string> offending_;
};

[[maybe_unused]] const bool registered = [] {
    ::testing::AddGlobalTestEnvironment(new SecretFreeLogs);
    return true;
}();

}  // namespace
