// The set-up of the server-time tests: the loopback API fixture with a manual device clock in a fixed +2 h
// zone and a game server whose clock runs one day ahead of the device, and a recorder for time callbacks.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/time/Clock.h"
#include "game/server/APIServiceFixture.h"

namespace servertime {

constexpr int64_t kDayMillis = 24LL * 60 * 60 * 1000;

// What a server-time callback reported, and how often.
struct Reported {
    int calls = 0;
    bool ok = false;
    engine::DateTime time;

    std::function<void(bool, engine::DateTime)> callback() {
        return [this](bool isOk, engine::DateTime at) {
            ++calls;
            ok = isOk;
            time = at;
        };
    }
};

class ServerClockTest : public apitest::APIServiceTest {
protected:
    void SetUp() override {
        APIServiceTest::SetUp();
        engine::TimeZone::SetFixedOffset(engine::TimeSpan(2, 0, 0));
        serverNow = clock->utcNow().ToUnixMilliseconds() + kDayMillis;
        serverClock = [this] { return serverNow.load(); };
    }
    void TearDown() override {
        APIServiceTest::TearDown();
        engine::TimeZone::UseSystem();
    }

    engine::DateTime deviceLocal() const { return clock->utcNow().ToLocalTime(); }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
        engine::DateTime(2024, 3, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    engine::ScopedClockSource clockScope{clock};
    std::atomic<int64_t> serverNow{0};
};

}  // namespace servertime
