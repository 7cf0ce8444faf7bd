// Hit testing over 1,000 widgets: a screen of 40 panels of 25 buttons with labels, tested at points spread
// over the screen (most land on a button), and at a point that misses every widget (the whole tree is
// walked). Also the cost of a whole tap dispatched through the event system.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;
using namespace engine::ui;

constexpr int kPanels = 40;
constexpr int kButtonsPerPanel = 25;

struct Screenful {
    Screenful() {
        Screen::setSize(640, 1280);
        Canvas* canvas = createCanvas("Canvas");
        GameObject* column = createElement("Column", &canvas->gameObject(), ElementOptions::stretch());
        auto* grid = column->addComponent<GridLayoutGroup>();
        grid->setCellSize({640.0f / 5.0f, 1280.0f / 8.0f});
        grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->setConstraintCount(5);
        for (int p = 0; p < kPanels; ++p) {
            GameObject* panel = createElement("Panel", column);
            auto* cells = panel->addComponent<GridLayoutGroup>();
            cells->setCellSize({24.0f, 30.0f});
            cells->setSpacing({1.0f, 2.0f});
            cells->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
            cells->setConstraintCount(5);
            for (int b = 0; b < kButtonsPerPanel; ++b)
                createButton("Button", panel, {}, "x");
        }
        engine.step(1.0 / 60.0);
        for (int i = 0; i < 64; ++i)
            points.push_back({static_cast<float>((i * 37) % 640), static_cast<float>((i * 149) % 1280)});
    }
    ~Screenful() { Screen::reset(); }

    Engine engine;
    InputSystem input{engine};
    UiSystem ui{engine, input};
    std::vector<Vec2> points;
};

void BM_HitTest1000Widgets(benchmark::State& state) {
    Screenful screen;
    size_t i = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += Canvas::raycastAll(screen.points[i++ % screen.points.size()], hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HitTest1000Widgets)->Unit(benchmark::kMicrosecond);

void BM_HitTest1000WidgetsMiss(benchmark::State& state) {
    Screenful screen;
    for (auto _ : state) {
        RaycastHit hit;
        benchmark::DoNotOptimize(Canvas::raycastAll({639.0f, 1.0f}, hit));
    }
}
BENCHMARK(BM_HitTest1000WidgetsMiss)->Unit(benchmark::kMicrosecond);

// Press and release in one frame: two hit tests, the handlers, and the frame around them.
void BM_TapDispatch1000Widgets(benchmark::State& state) {
    Screenful screen;
    size_t i = 0;
    for (auto _ : state) {
        const Vec2 at = screen.points[i++ % screen.points.size()];
        screen.input.push(InputEvent::pointerDown(at));
        screen.input.push(InputEvent::pointerUp(at));
        screen.engine.step(1.0 / 60.0);
    }
}
BENCHMARK(BM_TapDispatch1000Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A frame with no input over the same screen: the interface's share of every frame.
void BM_IdleFrame1000Widgets(benchmark::State& state) {
    Screenful screen;
    for (auto _ : state)
        screen.engine.step(1.0 / 60.0);
}
BENCHMARK(BM_IdleFrame1000Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
