// Time-span texts and member lookup of the added JSON forms.
#include "game/database/JsonCodecs.h"

#include <fmt/format.h>

#include <limits>

#include "game/database/RecordFields.h"

namespace codec {

namespace {

using engine::TimeSpan;

// Advances pos past the digits it takes, even when it then fails. It stops at maxDigits without an
// error, so a surplus digit stays in the text for the caller's next separator or end check to
// reject. The callers' caps of at most 8 digits keep value far from overflowing.
bool readDigits(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, uint64_t& value,
                size_t& count) {
    value = 0;
    count = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && count < maxDigits) {
        value = value * 10 + static_cast<uint64_t>(text[pos] - '0');
        ++pos;
        ++count;
    }
    return count >= minDigits;
}

// One digit is enough, so "7" passes as well as "07"; with a limit of 59, "60" fails.
bool readTwo(std::string_view text, size_t& pos, uint64_t limit, uint64_t& value) {
    size_t count = 0;
    return readDigits(text, pos, 1, 2, value, count) && value <= limit;
}

}  // namespace

std::string timeSpanText(engine::TimeSpan span) {
    const int64_t ticks = span.Ticks();
    const bool negative = ticks < 0;
    // In unsigned arithmetic the most negative span has a magnitude too.
    const uint64_t magnitude =
        negative ? uint64_t(0) - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    // Days take no remainder, since no larger unit exists to carry into. A span of 93784 seconds
    // gives 1, 2, 3 and 4, written "1.02:03:04".
    const uint64_t days = magnitude / TimeSpan::TicksPerDay;
    const uint64_t hours = magnitude / TimeSpan::TicksPerHour % 24;
    const uint64_t minutes = magnitude / TimeSpan::TicksPerMinute % 60;
    const uint64_t seconds = magnitude / TimeSpan::TicksPerSecond % 60;
    const uint64_t fraction = magnitude % TimeSpan::TicksPerSecond;
    std::string text = negative ? "-" : "";
    if (days != 0) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (fraction != 0) text += fmt::format(".{:07}", fraction);
    return text;
}

std::optional<engine::TimeSpan> parseTimeSpan(std::string_view text) {
    size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++pos;
    uint64_t first = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    size_t count = 0;
    // What the first number means depends on what follows it: "5" is five days, "5.06:07" is five
    // days and some hours, "05:06" is five hours.
    if (!readDigits(text, pos, 1, 8, first, count)) return std::nullopt;
    uint64_t days = 0;
    if (pos == text.size()) {
        days = first;
    } else {
        if (text[pos] == '.') {
            days = first;
            ++pos;
            if (!readTwo(text, pos, 23, hours)) return std::nullopt;
        } else if (first <= 23) {
            hours = first;
        } else {
            return std::nullopt;
        }
        if (pos >= text.size() || text[pos] != ':') return std::nullopt;
        ++pos;
        if (!readTwo(text, pos, 59, minutes)) return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!readTwo(text, pos, 59, seconds)) return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                if (!readDigits(text, pos, 1, 7, fraction, count)) return std::nullopt;
                // Scales a short fraction to ticks: ".5" has one digit, so six multiplications
                // make it 5000000.
                for (size_t i = count; i < 7; ++i)
                    fraction *= 10;
            }
        }
        if (pos != text.size()) return std::nullopt;
    }
    // Bounding days before the multiplication keeps the unsigned sum from wrapping; the other
    // parts add less than one more day, which the check on the sum covers.
    if (days > static_cast<uint64_t>(std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerDay))
        return std::nullopt;
    const uint64_t magnitude = days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                               minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond +
                               fraction;
    // Both signs share the positive limit, so the negation below cannot overflow.
    if (magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    const auto ticks = static_cast<int64_t>(magnitude);
    return TimeSpan(negative ? -ticks : ticks);
}

// The result points into object and lasts only as long as that member does. Among names differing
// only in case, the first in insertion order wins.
const OrderedJson* findMember(const OrderedJson& object, std::string_view name) {
    auto exact = object.find(std::string(name));
    if (exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (equalsIgnoringCase(it.key(), name)) return &*it;
    return nullptr;
}

}  // namespace codec
