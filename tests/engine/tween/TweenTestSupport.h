// Shared pieces of the tween tests: a probed float target and a manager made current for each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine::testing {

// A float property that counts reads and writes.
struct Probe {
    float value = 0.0f;
    int32_t reads = 0;
    int32_t writes = 0;

    TweenHandle to(TweenManager& tweens, float end, float duration) {
        return tweens
            .to(
                [this] {
                    ++reads;
                    return value;
                },
                [this](float v) {
                    ++writes;
                    value = v;
                },
                end, duration)
            .setEase(Ease::Linear);
    }
};

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() { log::setStderrEnabled(false); }
    ~TweenFixture() override { log::setStderrEnabled(true); }

    // Game and real time advance together unless a test says otherwise.
    void step(double seconds) { tweens.update(seconds, seconds); }

    TweenManager tweens;
    TweenManager::Scope scope{tweens};
};

}  // namespace engine::testing
