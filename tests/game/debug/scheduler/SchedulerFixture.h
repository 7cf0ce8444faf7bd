// A headless engine stepped by 1/60 s frames (fixed step 1/60 s too), process state reset around each test,
// and nodes made operating on fresh objects.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/loop/Engine.h"
#include "game/battle/session/InGameManager.h"
#include "game/debug/scheduler/Node.h"

namespace schedulertest {

inline constexpr double kFrame = 1.0 / 60.0;
// 1/60 as the nodes see it.
inline constexpr float kStep = static_cast<float>(1.0 / 60.0);

inline engine::EngineOptions fixedSixty() {
    engine::EngineOptions options;
    options.fixedDeltaTime = 1.0 / 60.0;
    return options;
}

// Resets before the engine is made and after it is gone.
struct ProcessReset {
    ProcessReset() { engine::resetProcessState(); }
    ~ProcessReset() { engine::resetProcessState(); }
    ProcessReset(const ProcessReset&) = delete;
    ProcessReset& operator=(const ProcessReset&) = delete;
};

class SchedulerTest : public ::testing::Test {
protected:
    // An operating node whose clock runs, on a new object.
    ActionSystem::Node& makeNode(const std::string& name = "Bullet") {
        engine::GameObject* object = engine::GameObject::create(name);
        ActionSystem::Node* node = object->addComponent<ActionSystem::Node>();
        node->setAwake(true);
        return *node;
    }

    // One frame: every operating node takes one step (one visit of each of its events).
    void visit() {
        ++visits;
        engine.step(kFrame);
    }
    void visitUntil(int32_t last) {
        while (visits < last)
            visit();
    }

    ProcessReset reset;
    engine::Engine engine{fixedSixty()};
    int32_t visits = 0;  // frames stepped so far; a callback reads the visit it runs in
};

}  // namespace schedulertest
