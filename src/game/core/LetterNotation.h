// The letter groups shared by the number displays: group k (1 to 52) stands for 1000^k and is written
// "A" ... "Z" for k = 1 to 26, then "AA" ... "AZ" for k = 27 to 52.
#pragma once

#include <string>

namespace LetterNotation {

constexpr int kGroupCount = 52;

// The suffix of group k, 1 <= k <= kGroupCount.
const std::string& Suffix(int k);

// The double nearest to 10^exponent, 0 <= exponent <= 308 (exactly what the literal 1eN gives, unlike a
// pow() call, whose last bit may differ between libraries).
double PowerOfTen(int exponent);
// The float nearest to 10^exponent for 0 <= exponent <= 38; infinity above.
float PowerOfTenFloat(int exponent);

}  // namespace LetterNotation
