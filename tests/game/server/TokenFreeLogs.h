// A guard over a whole test run: every log line of every test is checked for a player token, and the run
// fails at its end when one held any.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace tokenguard {

// True when `line` holds what a token issued by the game server looks like: "<player id>|" and 32 hexadecimal
// digits of random text, with the "|" raw or form-encoded as %7C.
inline bool HoldsToken(std::string_view line) {
    auto hexRunAt = [&](size_t at) {
        size_t length = 0;
        while (at + length < line.size() && std::isxdigit(static_cast<unsigned char>(line[at + length])))
            ++length;
        return length;
    };
    for (size_t i = 0; i < line.size(); ++i) {
        size_t after = 0;
        if (line[i] == '|') {
            after = i + 1;
        } else if (line[i] == '%' && i + 2 < line.size() && line[i + 1] == '7' &&
                   (line[i + 2] == 'C' || line[i + 2] == 'c')) {
            after = i + 3;
        } else {
            continue;
        }
        if (hexRunAt(after) == 32) return true;
    }
    return false;
}

// Registered once per test executable; sees every line from the first test to the last.
class TokenFreeLogs : public ::testing::Environment {
public:
    void SetUp() override {
        sinkId_ = engine::log::addSink([this](engine::log::Level, std::string_view line) {
            if (!HoldsToken(line)) return;
            std::lock_guard lock(mutex_);
            offending_.emplace_back(line);
        });
    }

    void TearDown() override {
        engine::log::removeSink(sinkId_);
        std::lock_guard lock(mutex_);
        for (const std::string& line : offending_)
            ADD_FAILURE() << "a log line of this run holds a token: " << line;
    }

private:
    int sinkId_ = -1;
    std::mutex mutex_;
    std::vector<std::string> offending_;
};

inline bool Register() {
    ::testing::AddGlobalTestEnvironment(new TokenFreeLogs);
    return true;
}

}  // namespace tokenguard
