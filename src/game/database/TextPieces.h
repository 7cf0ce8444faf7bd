// Splitting configuration texts into pieces and reading the pieces as numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pieces between separators, empty pieces included ("a,,b" gives three); none for an empty text.
std::vector<std::string> SplitPieces(std::string_view text, char separator);

// An integer written in the lenient style of configuration texts: blanks around it, a sign, "," group
// separators and a fraction of zeros ("1,000", " -12 ", "3.00"); none for anything else or a value outside
// the int range.
std::optional<int32_t> ParseLenientInt(std::string_view text);

// Every piece as an integer in piece order, a piece that does not read giving 0; none for an absent or
// empty text.
std::vector<int32_t> ParseIntegerPieces(const std::optional<std::string>& text, char separator);

// A decimal number with "." as the point and blanks around it; none for anything else.
std::optional<double> ParseDecimal(std::string_view text);
