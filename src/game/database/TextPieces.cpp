// Piece splitting and the lenient number readers of configuration texts.
#include "game/database/TextPieces.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Narrows the view without copying, so the result lives only as long as the caller's text. A text
// of blanks alone comes back empty, which both number readers then turn into none.
std::string_view trimBlanks(std::string_view text) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<std::string> SplitPieces(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Without this return the loop would give one empty piece for an empty text. A separator at
    // the end still counts: "a," gives "a" and "".
    if (text.empty()) return pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        pieces.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

// Works from left to right: sign, digits with group commas, then a fraction of zeros. "-1,000.00"
// drops the sign, gathers 1000, passes over the zeros and gives -1000.
std::optional<int32_t> ParseLenientInt(std::string_view text) {
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int64_t value = 0;
    bool digits = false;
    size_t i = 0;
    for (; i < text.size() && text[i] != '.'; ++i) {
        char c = text[i];
        // A comma counts only after a digit, and group sizes are not checked: ",5" gives none,
        // while "1,0" reads as 10.
        if (c == ',' && digits) continue;
        if (c < '0' || c > '9') return std::nullopt;
        digits = true;
        value = value * 10 + (c - '0');
        // The limit is one above the int maximum because the sign is applied later: 2147483648
        // must get through for "-2147483648" to read, and without a minus the last range check
        // refuses it. Stopping here also keeps a long run of digits from overflowing the 64-bit
        // value.
        if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return std::nullopt;
    }
    if (i < text.size()) {  // a fraction is accepted only when it is zero
        for (++i; i < text.size(); ++i)
            if (text[i] != '0') return std::nullopt;
    }
    // Catches texts without a whole part, such as "", "-" and ".0"; "3." has its digit and reads
    // as 3.
    if (!digits) return std::nullopt;
    if (negative) value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::vector<int32_t> ParseIntegerPieces(const std::optional<std::string>& text, char separator) {
    std::vector<int32_t> values;
    if (!text) return values;
    // An unreadable piece still takes its place, so positions stay aligned: "4,x,6" split at
    // commas gives 4, 0, 6. With a comma as separator, "1,000" is two pieces, 1 and 0.
    for (const auto& piece : SplitPieces(*text, separator))
        values.push_back(ParseLenientInt(piece).value_or(0));
    return values;
}

std::optional<double> ParseDecimal(std::string_view text) {
    text = trimBlanks(text);
    // std::from_chars accepts a leading minus but no plus, so the plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check refuses "1.5x"; it
    // also reads "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}
