// Cost of one audio frame: update() over 64 playing sources, half looping music and half effects that keep
// firing one-shots, on the silent backend.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace {

engine::AudioClipRef benchClip(double length) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "bench";
    clip->path = "Sound/bench";
    clip->length = length;
    return clip;
}

void BM_AudioUpdate64Sources(benchmark::State& state) {
    engine::AudioSystem audio;
    const auto loop = benchClip(2.0);
    const auto hit = benchClip(0.05);
    std::vector<engine::AudioSource> sources;
    for (int i = 0; i < 64; ++i) {
        engine::AudioSource source = audio.createSource();
        source.setClip(loop);
        source.setLoop(i % 2 == 0);
        source.play();
        sources.push_back(std::move(source));
    }
    size_t frame = 0;
    for (auto _ : state) {
        // Each frame one effect source fires, so one-shots start and end all the time.
        sources[1 + 2 * (frame % 32)].playOneShot(hit);
        if (!sources[2 * (frame % 32) + 1].isPlaying()) sources[2 * (frame % 32) + 1].play();
        audio.update(1.0 / 60.0);
        ++frame;
    }
    benchmark::DoNotOptimize(audio.playingSourceCount());
}
BENCHMARK(BM_AudioUpdate64Sources);

}  // namespace
