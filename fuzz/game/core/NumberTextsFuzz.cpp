// Fuzzes the readers of number and duration texts: the invariant number parser, the letter notation of
// configuration texts (AbbrevationUtils::StringToNumber) and the duration texts of offers
// (MyUtils::ParseTime).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/text/NumberFormat.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/MyUtilsTime.h"

namespace {

// Hands the same whole text to three independent checks, one for each family of readers. Where a
// reader accepts the text, its value is written out and read back, or compared with what a wider
// type reads. Where the duration reader must refuse, 0 is the expected answer.
void checkInvariantParser(std::string_view text) {
    if (const std::optional<double> value = engine::parseDouble(text)) {
        FUZZ_CHECK(std::isfinite(*value), "a real text never reads as NaN or infinity");
        // The parser returns an optional, so a shortest text that fails to read at all breaks this
        // check too.
        FUZZ_CHECK(engine::parseDouble(engine::formatShortest(*value)) == *value,
                   "the shortest text of a real reads back to the same real");
    }
    if (const std::optional<float> value = engine::parseFloat(text)) {
        FUZZ_CHECK(std::isfinite(*value), "a float text never reads as NaN or infinity");
        FUZZ_CHECK(engine::parseFloat(engine::formatShortest(*value)) == *value,
                   "the shortest text of a float reads back to the same float");
    }
    if (const std::optional<int32_t> value = engine::parseInt32(text)) {
        FUZZ_CHECK(engine::parseInt64(text) == *value, "a 32-bit integer text reads the same in 64 bits");
        FUZZ_CHECK(engine::parseDouble(text) == static_cast<double>(*value), "an integer text is a real too");
    }
}

void checkLetterNotation(std::string_view text) {
    const double value = AbbrevationUtils::StringToNumber(text);
    FUZZ_CHECK(std::isfinite(value), "a letter-notation text never reads as NaN or infinity");
    // What the display writes, the configuration reader reads back: below 10^4 as a whole number, above in
    // three significant digits.
    const double magnitude = std::fabs(value);
    // Larger magnitudes are only checked for being finite; the round trip through the display is
    // skipped for them.
    if (magnitude < 1e150) {
        const std::string shown = AbbrevationUtils::AbbreviateNumber(value, 2, 4, 3);
        const double back = AbbrevationUtils::StringToNumber(shown);
        // The 0.5 covers rounding to a whole number and rules up to a magnitude of 50; above that
        // the 1% covers the loss of digits, so 12345 may come back up to 123.45 away.
        FUZZ_CHECK(std::fabs(back - value) <= std::max(0.5, magnitude * 0.01),
                   "a shown number reads back within its digits");
    }
}

void checkDuration(std::string_view text) {
    const int minutes = MyUtils::ParseTime(text);
    // Returns here because back() and the size() - 1 below need at least one character.
    if (text.empty()) {
        FUZZ_CHECK(minutes == 0, "an empty duration is 0");
        return;
    }
    const char unit = text.back();
    if (unit != 'd' && unit != 'h' && unit != 'm') FUZZ_CHECK(minutes == 0, "a duration without a unit is 0");
    // Drops the last character and tests the rest as a number. The minutes of a well-formed text
    // such as "5h" are left open.
    if (engine::parseFloat(text.substr(0, text.size() - 1)) == std::nullopt)
        FUZZ_CHECK(minutes == 0, "a duration whose number does not read is 0");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpProcess();
    const std::string_view text = fuzz::text(data, size);
    checkInvariantParser(text);
    checkLetterNotation(text);
    checkDuration(text);
    return 0;
}
