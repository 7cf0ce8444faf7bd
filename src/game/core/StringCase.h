// Capitalisation of the first letter of a UTF-8 text, and names compared ignoring letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class StringCase {
public:
    // The empty text for an absent or empty input; otherwise the first code point upper-cased by the
    // invariant (culture-free) simple case mapping of Latin, Greek, Cyrillic and Armenian letters, and the
    // rest unchanged. A first character without an upper case, or bytes that are not valid UTF-8, are
    // kept as they are.
    static std::string FirstCharToUpper(std::optional<std::string_view> input);
};

// True when the two names are equal ignoring the case of A to Z.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
