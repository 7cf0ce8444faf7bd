// Cost of one tween update with 3,600 short sequences of engine objects in flight, each a move of an
// object followed by the fade of two images, on real time, kept once complete and bound to a component's
// life; every step replaces the 1/48 of them that have played out, as a stream of hit numbers does.
#include <benchmark/benchmark.h>

#include <vector>

#include "PlainTrackFloor.h"
#include "engine/core/Component.h"
#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace {

using namespace engine;

constexpr int kSequences = 3600;
constexpr int kStepsToPlayOut = 48;  // 0.8 s at 60 steps a second
constexpr double kStep = 1.0 / 60.0;

struct Owner : Component {};

struct Number {
    GameObject* object = nullptr;
    Owner* owner = nullptr;
    ui::Image* label = nullptr;
    ui::Image* badge = nullptr;
    TweenHandle sequence;
};

void play(Number& number) {
    number.sequence.kill();
    number.object->transform().setPosition({});
    number.label->setAlpha(1.0f);
    number.badge->setAlpha(1.0f);
    TweenHandle sequence = TweenManager::current().sequence();
    sequence.append(DOMove(*number.object, Vec3(0.0f, 1.0f), 0.3f));
    sequence.append(ui::DOFade(*number.label, 0.0f, 0.5f));
    sequence.join(ui::DOFade(*number.badge, 0.0f, 0.5f));
    number.sequence = sequence.setAutoKill(false).setIgnoreTimeScale(true).setTarget(
        number.owner, number.owner->aliveCheck());
}

void BM_TweenStepOfObjectSequences(benchmark::State& state) {
    Engine engine;
    std::vector<Number> numbers(kSequences);
    for (Number& number : numbers) {
        number.object = GameObject::create("Number");
        number.owner = number.object->addComponent<Owner>();
        number.label = GameObject::create("Label", &number.object->transform())->addComponent<ui::Image>();
        number.badge = GameObject::create("Badge", &number.object->transform())->addComponent<ui::Image>();
    }
    size_t next = 0;
    auto step = [&] {
        for (int i = 0; i < kSequences / kStepsToPlayOut; ++i) {
            play(numbers[next]);
            next = (next + 1) % numbers.size();
        }
        engine.tweens().update(0.0, kStep);
    };
    for (int i = 0; i < kStepsToPlayOut; ++i)
        step();
    for (auto _ : state)
        step();
    state.counters["sequences"] = engine.tweens().activeCount();
}
BENCHMARK(BM_TweenStepOfObjectSequences)->Unit(benchmark::kMicrosecond);

// The floor beneath it: the same 3,600 numbers' rise and fades as bare arithmetic over plain arrays.
void BM_TweenStepOfObjectSequencesFloor(benchmark::State& state) {
    PlainTrackFloor floor(kSequences);
    for (auto _ : state) {
        floor.step(static_cast<float>(kStep));
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(floor.checksum());
    state.counters["sequences"] = static_cast<double>(floor.numbers());
    state.counters["tracks"] = static_cast<double>(floor.tracks());
}
BENCHMARK(BM_TweenStepOfObjectSequencesFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
