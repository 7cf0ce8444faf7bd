// Cost of drawing a screen canvas of 2,000 labels whose alpha changes every frame (damage numbers fading
// out), and of the same labels held steady.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace {

using namespace engine;
using namespace engine::ui;

constexpr int kLabels = 2000;

struct Labels {
    Engine engine;
    Canvas* canvas = nullptr;
    std::vector<Text*> texts;

    Labels() {
        Screen::setSize(640, 1280);
        canvas = createCanvas("Canvas");
        for (int i = 0; i < kLabels; ++i) {
            // Gives 2,000 different strings, from 1000 up to 14993 (i = 1999), so labels have four
            // or five digits.
            std::string value = std::to_string(1000 + i * 7);
            texts.push_back(createText("Label", &canvas->gameObject(), value,
                                       ElementOptions::at({0.5f, 0.5f}, {}, {120, 40})));
        }
    }

    void draw(DrawList& list, int frame, bool fading) {
        // The alpha runs from 1/101 to 100/101 and repeats every 100 frames: frame 1 gives 2/101,
        // frame 99 gives 100/101, frame 100 gives 1/101. It never reaches 0 or 1, and two frames
        // in a row always differ.
        if (fading)
            for (Text* text : texts)
                text->setAlpha(static_cast<float>(frame % 100 + 1) / 101.0f);
        // The caller reuses one list, so without this each frame's commands would pile onto the
        // last.
        list.clear();
        canvas->draw(list, {640, 1280});
    }
};

// Labels are built before the timed loop, and the engine is never stepped, so only Labels::draw is
// measured.
void drawFrames(benchmark::State& state, bool fading) {
    Labels labels;
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        labels.draw(list, ++frame, fading);
        benchmark::DoNotOptimize(list.size());
    }
}

void BM_DrawFadingLabels(benchmark::State& state) {
    drawFrames(state, true);
}
BENCHMARK(BM_DrawFadingLabels)->Unit(benchmark::kMicrosecond);

void BM_DrawSteadyLabels(benchmark::State& state) {
    // The setAlpha calls are skipped too, so the gap between the two benches includes the cost of
    // those calls.
    drawFrames(state, false);
}
BENCHMARK(BM_DrawSteadyLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
