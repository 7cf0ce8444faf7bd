// xoshiro256** streams, their range reductions, and the named-stream service.
#include "engine/random/Random.h"

#include <sys/random.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <random>

namespace engine {
namespace {

// The constant is odd, so adding it over and over passes through all 2^64 values before one
// repeats.
constexpr uint64_t GoldenGamma = 0x9e3779b97f4a7c15ULL;

// Each step can be undone (an xor with a right shift, a multiplication by an odd number), so
// different inputs always give different outputs. Zero maps to zero.
uint64_t mix64(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Advances the caller's `x` as well as returning a word, so repeated calls on one variable give a
// sequence; Random::reseed() relies on that.
uint64_t splitmix64(uint64_t& x) {
    x += GoldenGamma;
    return mix64(x);
}

uint64_t fnv1a64(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    // Bytes are taken as unsigned: where char is signed, a byte of 0x80 or above would sign-extend
    // and change the hash, and with it the stream's seed.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Lemire's multiply-and-reject: unbiased, and rarely draws twice.
uint32_t below32(Random& random, uint32_t bound) {
    uint64_t product = static_cast<uint64_t>(random.NextU32()) * bound;
    auto low = static_cast<uint32_t>(product);
    // Only a low half below `bound` can belong to the uneven remainder, so the costly modulo is
    // skipped otherwise. The threshold is 2^32 mod bound, as 0u - bound wraps to 2^32 - bound: for
    // bound 6 it is 4, and low halves 0 to 3 are drawn again.
    if (low < bound) {
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(random.NextU32()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

// Real in [0, 1], both ends included: 53 random bits over 2^53 - 1.
double unitDouble(Random& random) {
    return static_cast<double>(random.NextU64() >> 11) / 9007199254740991.0;
}

template <typename T>
T lerpInclusive(T min, T max, double t) {
    // The caller has already drawn `t`, so the stream advances by one number here too.
    if (!std::isfinite(min) || !std::isfinite(max)) return min;
    // Float bounds are widened to double so max - min cannot overflow; doubles use the two-term form.
    double value = 0.0;
    if constexpr (sizeof(T) < sizeof(double))
        value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
    else
        value = min * (1.0 - t) + max * t;
    const T result = static_cast<T>(value);
    // Rounding may carry the result just past a bound. The bounds are sorted first because min may
    // be above max, and std::clamp needs them in order.
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

}  // namespace

void Random::reseed(uint64_t seed) {
    // `seed` is a local copy that each call moves on. The four mixed inputs differ, so the four
    // words differ too and the state cannot be all zeros, a state xoshiro never leaves.
    for (uint64_t& word : state_)
        word = splitmix64(seed);
}

uint64_t Random::NextU64() {
    const uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    // Taken before the xors below change state_[1]. The order of these updates is part of the
    // algorithm: swapping any changes every later number.
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits because the int difference can overflow: from INT_MIN to INT_MAX the
    // span is 4294967295, which still fits uint32_t.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int>(static_cast<int64_t>(min) + below32(*this, span));
}

float Random::Range(float min, float max) {
    return lerpInclusive(min, max, unitDouble(*this));
}

double Random::Range(double min, double max) {
    return lerpInclusive(min, max, unitDouble(*this));
}

float Random::Value() {
    // A float holds every 24-bit integer exactly, so the largest draw, 16777215, gives exactly 1.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

CirclePoint Random::InsideUnitCircle() {
    // Points in the square's corners are thrown away and about 79% of tries pass, so the count of
    // numbers drawn varies, two for each try.
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return CirclePoint{x, y};
    }
}

uint64_t Random::Below(uint64_t bound) {
    if (bound <= 1) return 0;
    if (bound <= UINT32_MAX) return below32(*this, static_cast<uint32_t>(bound));
    // Wide bounds (only huge shuffles): mask to the next power of two and reject.
    const uint64_t mask = std::bit_ceil(bound) - 1;
    uint64_t value = NextU64() & mask;
    // The mask is less than twice the bound, so at least about half of the tries pass. Folding
    // large values back with a modulo would favour small results.
    while (value >= bound)
        value = NextU64() & mask;
    return value;
}

RandomService::RandomService() : RandomService(secureSeed()) {}

RandomService::RandomService(uint64_t seed) : seed_(seed) {}

uint64_t RandomService::seed() const {
    std::lock_guard lock(mutex_);
    return seed_;
}

void RandomService::reseed(uint64_t seed) {
    std::lock_guard lock(mutex_);
    seed_ = seed;
    // Streams are reseeded in place, not replaced, so references given out by stream() stay valid.
    // The lock covers the map, not draws made meanwhile through such a reference.
    for (auto& [name, stream] : streams_)
        stream->reseed(streamSeed(seed, name));
}

Random& RandomService::stream(std::string_view name) {
    std::lock_guard lock(mutex_);
    auto it = streams_.find(name);
    if (it == streams_.end())
        it = streams_.emplace(std::string(name), std::make_unique<Random>(streamSeed(seed_, name))).first;
    return *it->second;
}

// Uses its arguments alone and takes no lock: reseed() and stream() call it while holding mutex_,
// which is not recursive.
uint64_t RandomService::streamSeed(uint64_t master, std::string_view name) {
    return mix64(master ^ mix64(fnv1a64(name) + GoldenGamma));
}

uint64_t RandomService::secureSeed() {
    uint64_t seed = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&seed);
    size_t filled = 0;
    while (filled < sizeof(seed)) {
        // The call may deliver fewer bytes than asked for or be interrupted by a signal, so the
        // loop goes on from `filled` until all eight are in.
        const ssize_t got = ::getrandom(bytes + filled, sizeof(seed) - filled, 0);
        if (got > 0) {
            filled += static_cast<size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            // No getrandom (very old kernels): the library's device source is the next best.
            std::random_device device;
            return (static_cast<uint64_t>(device()) << 32) ^ device();
        }
    }
    return seed;
}

RandomService& random() {
    static RandomService instance;
    return instance;
}

}  // namespace engine
