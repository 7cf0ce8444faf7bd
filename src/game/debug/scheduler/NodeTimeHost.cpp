// The per-frame refresh of the nodes' shared time.
#include "game/debug/scheduler/NodeTimeHost.h"

#include "engine/loop/Engine.h"
#include "game/debug/scheduler/Node.h"

namespace ActionSystem {

// While enabled, hooks the shared refresh into the engine's input phase, keeping the hook's id so
// that disabling can remove it.
void NodeTimeHost::onEnable() {
    if (engine::Engine* running = engine::Engine::current())
        hook_ = running->addHook(engine::FrameHook::Input, [] { Node::UpdateNodeTime(); });
}

void NodeTimeHost::onDisable() {
    // Zero means no hook is held.
    if (hook_ == 0) return;
    if (engine::Engine* running = engine::Engine::current()) running->removeHook(hook_);
    hook_ = 0;
}

}  // namespace ActionSystem
