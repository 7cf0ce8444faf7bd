// Cost of drawing a 500-widget canvas (panels, placeholder sprites and labels) with the software backend at
// 720x1280, with steady texts and with labels that change every frame; and of composing such a frame.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

#include "engine/loop/Engine.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SoftwareRenderer.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// Widget-like items on a 10-column grid: every third a panel, a sprite or a label; a clip every 50.
void fillCanvas(engine::DrawList& list, int items, int frame, bool changingTexts) {
    engine::TextStyle style;
    style.fontSize = 18.0f;
    style.alignment = engine::TextAlign::MiddleCenter;
    for (int i = 0; i < items; ++i) {
        const float x = static_cast<float>(i % 10) * 72.0f;
        const float y = static_cast<float>((i / 10) % 25) * 51.0f;
        const engine::RectF cell{x + 2.0f, y + 2.0f, 68.0f, 47.0f};
        if (i % 50 == 0) list.pushClip({0.0f, y, static_cast<float>(kWidth), 51.0f * 5.0f});
        switch (i % 3) {
            case 0:
                list.fillRect(cell, engine::Color::fromRgba8(20, 30, 50, 220));
                break;
            case 1:
                list.sprite(cell, fmt::format("UI/Icons/item_{}", i % 40));
                break;
            default:
                list.text(cell,
                          changingTexts ? fmt::format("{}", frame * 1000 + i) : fmt::format("x{}", i % 60),
                          style);
                break;
        }
        if (i % 50 == 49) list.popClip();
    }
}

void drawCanvas(benchmark::State& state, bool changingTexts) {
    std::string error;
    auto renderer = engine::SoftwareRenderer::create(kWidth, kHeight, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::DrawList list;
    int frame = 0;
    fillCanvas(list, 500, frame, changingTexts);
    renderer->draw(list);  // fonts opened, steady texts cached
    for (auto _ : state) {
        if (changingTexts) {
            list.clear();
            fillCanvas(list, 500, ++frame, true);
        }
        renderer->clear(engine::Color::black());
        renderer->draw(list);
    }
    state.SetItemsProcessed(state.iterations() * 500);
}

void BM_RenderCanvas500(benchmark::State& state) {
    drawCanvas(state, false);
}
BENCHMARK(BM_RenderCanvas500)->Unit(benchmark::kMillisecond);

// Every label is new each frame: text textures are rendered again.
void BM_RenderCanvas500ChangingTexts(benchmark::State& state) {
    drawCanvas(state, true);
}
BENCHMARK(BM_RenderCanvas500ChangingTexts)->Unit(benchmark::kMillisecond);

// The whole frame: the canvas pass composed by the frame renderer into its list, then drawn.
void BM_FrameRender500(benchmark::State& state) {
    engine::Engine engine;
    engine::FrameRenderer frames;
    engine::PassToken canvas = frames.registerPass(
        0, [](engine::DrawList& list, engine::ScreenInfo) { fillCanvas(list, 500, 0, false); });
    std::string error;
    auto renderer = engine::SoftwareRenderer::create(kWidth, kHeight, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    frames.render(engine.world(), *renderer);
    for (auto _ : state)
        frames.render(engine.world(), *renderer);
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_FrameRender500)->Unit(benchmark::kMillisecond);

}  // namespace
