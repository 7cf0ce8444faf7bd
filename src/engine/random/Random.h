// The engine's random source: seedable streams with results fixed across machines and library versions.
#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

struct CirclePoint {
    float x = 0.0f;
    float y = 0.0f;
};

// One stream of numbers: xoshiro256** whose state is filled from the seed by splitmix64. Every draw is
// computed here (no std distributions, whose output differs between library versions), so one seed gives
// the same numbers everywhere. Not thread-safe: a stream belongs to one thread, normally the main one.
class Random {
public:
    explicit Random(uint64_t seed = 0) { reseed(seed); }

    void reseed(uint64_t seed);

    // The raw generator output.
    uint64_t NextU64();
    uint32_t NextU32() { return static_cast<uint32_t>(NextU64() >> 32); }

    // A whole number in [min, max), unbiased; min (and nothing drawn) when max <= min.
    int Range(int min, int max);
    // A real number in [min, max], both ends included; with min > max it lies in [max, min]. Draws exactly
    // one number. Non-finite bounds give min.
    float Range(float min, float max);
    double Range(double min, double max);
    // A real number in [0, 1], both ends included, on a grid of 2^24 steps.
    float Value();
    // A point inside or on the unit circle, uniform over its area.
    CirclePoint InsideUnitCircle();
    // A whole number in [0, bound), unbiased; 0 when bound is 0.
    uint64_t Below(uint64_t bound);

    // Fisher-Yates: every order equally likely.
    template <std::ranges::random_access_range R>
    void Shuffle(R&& range) {
        auto first = std::ranges::begin(range);
        const auto count = static_cast<uint64_t>(std::ranges::distance(range));
        for (uint64_t i = count; i > 1; --i) {
            const uint64_t j = Below(i);
            using std::swap;
            swap(first[static_cast<std::iter_difference_t<decltype(first)>>(i - 1)],
                 first[static_cast<std::iter_difference_t<decltype(first)>>(j)]);
        }
    }

    bool operator==(const Random&) const = default;

private:
    uint64_t state_[4] = {};
};

// The master seed and the named streams derived from it. A stream's seed depends only on the master seed
// and its name, so drawing from one stream never changes another: gameplay draws stay the same whatever
// the cosmetic effects draw.
class RandomService {
public:
    static constexpr std::string_view Gameplay = "gameplay";
    static constexpr std::string_view Cosmetic = "cosmetic";

    // Seeded from the operating system's secure source.
    RandomService();
    explicit RandomService(uint64_t seed);
    RandomService(const RandomService&) = delete;
    RandomService& operator=(const RandomService&) = delete;

    uint64_t seed() const;
    // Every stream, including those handed out before, restarts from its seed derived from `seed`.
    void reseed(uint64_t seed);

    // The stream of this name, created on first use; the reference stays valid for the service's life.
    Random& stream(std::string_view name);
    Random& gameplay() { return stream(Gameplay); }
    Random& cosmetic() { return stream(Cosmetic); }

    // splitmix64 finaliser of (master ^ finaliser(FNV-1a-64(name) + golden gamma)); fixed for good, since
    // saved runs and tests pin the numbers it gives.
    static uint64_t streamSeed(uint64_t master, std::string_view name);
    // 64 bits from getrandom(2).
    static uint64_t secureSeed();

private:
    mutable std::mutex mutex_;
    uint64_t seed_;
    std::map<std::string, std::unique_ptr<Random>, std::less<>> streams_;
};

// The process-wide random service game code draws from. It starts from a secure seed; the app reseeds
// it with its --seed option, tests with their own seed.
RandomService& random();

}  // namespace engine
