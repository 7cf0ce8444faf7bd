// One scheduled event of a node: its shared timing record and the callback run when it fires.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "game/debug/scheduler/Condition.h"

namespace ActionSystem {

class Node;

using NodeCallback = std::function<void(Node&)>;

// Copies share the condition and the callback: a list holding a copy finds it again by both.
struct NodeEvent {
    NodeEvent() = default;
    NodeEvent(std::shared_ptr<Condition> cond, NodeCallback callback)
        : condition(std::move(cond)), func(std::make_shared<const NodeCallback>(std::move(callback))) {}
    NodeEvent(std::shared_ptr<Condition> cond, std::shared_ptr<const NodeCallback> callback)
        : condition(std::move(cond)), func(std::move(callback)) {}

    std::shared_ptr<Condition> condition;
    std::shared_ptr<const NodeCallback> func;

    // Has a condition and a callable callback.
    bool valid() const { return condition && func && *func; }
    // The same event: the same condition object and the same callback.
    bool sameAs(const NodeEvent& other) const { return condition == other.condition && func == other.func; }
};

}  // namespace ActionSystem
