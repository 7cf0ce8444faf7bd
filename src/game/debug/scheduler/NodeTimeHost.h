// Keeps the nodes' shared step and the cached hero position current: while active it refreshes them once
// per frame, at the start of the frame, before any node takes its step.
#pragma once

#include "engine/core/Component.h"

namespace ActionSystem {

class NodeTimeHost : public engine::Component {
protected:
    void onEnable() override;
    void onDisable() override;

private:
    int hook_ = 0;
};

}  // namespace ActionSystem
