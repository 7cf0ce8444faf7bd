// Frame wiring of the interface.
#include "engine/ui/UiSystem.h"

#include <cstdint>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {
namespace {

UiSystem* currentUi = nullptr;
int64_t preparedFrame = -1;
const Engine* preparedEngine = nullptr;

}  // namespace

UiSystem::UiSystem(Engine& engine, InputSystem& input)
    : engine_(engine), input_(input), previous_(currentUi) {
    currentUi = this;
    frameListener_ = input_.addFrameListener([this](const std::vector<InputEvent>& events) {
        prepare();
        events_.process(events, engine_.clock().realTime);
    });
    layoutHook_ = engine_.addHook(FrameHook::Tweens, [] { prepare(); });
}

UiSystem::~UiSystem() {
    input_.removeListener(frameListener_);
    engine_.removeHook(layoutHook_);
    if (currentUi == this) currentUi = previous_;
}

UiSystem* UiSystem::current() {
    return currentUi;
}

void UiSystem::prepare() {
    // A copy: fitting a canvas never enables another, but a layout callback might; and a refresh may settle
    // its canvas, which leaves the list.
    const std::vector<Canvas*> canvases = Canvas::toRefresh();
    for (Canvas* canvas : canvases)
        canvas->refresh();
    updateLayouts();
}

void UiSystem::prepareOncePerFrame() {
    const Engine* engine = Engine::current();
    const int64_t frame = engine ? engine->clock().frameCount : -1;
    if (engine != nullptr && engine == preparedEngine && frame == preparedFrame) return;
    preparedEngine = engine;
    preparedFrame = frame;
    prepare();
}

}  // namespace engine::ui
