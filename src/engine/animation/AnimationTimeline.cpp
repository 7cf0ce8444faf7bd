// Float settings taken at the decimal value they were written as.
#include "engine/animation/AnimationTimeline.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine::detail {
namespace {

double shortestDigits(float value) {
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, value);  // the shortest digits that read back
    double result = static_cast<double>(value);
    std::from_chars(text, written.ptr, result);
    return result;
}

// The few settings a frame reads (time scales, durations, rates) recur every frame: their conversions are
// kept by bit pattern. Bits 0 never reach the table (0 is whole), so a zeroed entry matches nothing.
struct ConversionCache {
    struct Entry {
        uint32_t bits = 0;
        double seconds = 0.0;
    };
    std::array<Entry, 256> entries{};

    static size_t slotOf(uint32_t bits) { return (bits * 2654435761u) >> 24; }
};

}  // namespace

double floatToSeconds(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    // Whole numbers below 2^24 are their own shortest digits (their neighbours are a whole step away).
    if (std::fabs(value) < 16777216.0f && std::trunc(value) == value) return static_cast<double>(value);
    thread_local ConversionCache cache;
    const auto bits = std::bit_cast<uint32_t>(value);
    ConversionCache::Entry& entry = cache.entries[ConversionCache::slotOf(bits)];
    if (entry.bits != bits) entry = {bits, shortestDigits(value)};
    return entry.seconds;
}

}  // namespace engine::detail
