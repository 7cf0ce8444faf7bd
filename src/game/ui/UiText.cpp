// Interface text helpers.
#include "game/ui/UiText.h"

#include "game/core/StringCase.h"

namespace UiText {

namespace {

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string ToUpper(std::string_view text) {
    std::string upper;
    upper.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            upper +=
                (lead >= 'a' && lead <= 'z') ? static_cast<char>(lead - 'a' + 'A') : static_cast<char>(lead);
            ++i;
            continue;
        }
        size_t length = sequenceLength(lead);
        if (i + length > text.size()) length = text.size() - i;
        upper += StringCase::FirstCharToUpper(text.substr(i, length));
        i += length;
    }
    return upper;
}

}  // namespace UiText
