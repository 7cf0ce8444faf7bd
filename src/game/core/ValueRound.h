// Rounded values for display (halves to the even neighbour) and percentage texts.
#pragma once

#include <string>

class FloatValueRound {
public:
    // `f` rounded to `num` decimals (clamped to [0, 100]), halves to the even neighbour, on the exact
    // value: roundValue(0.125f, 2) == 0.12, roundValue(0.375f, 2) == 0.38, and 2.675 (really
    // 2.67499999...) gives 2.67. The float is widened first.
    static double roundValue(float f, int num);
    // f x 100 (in single precision) in the general format of floats, then "%": 0.125f -> "12.5%".
    static std::string percentValue(float f);
};

class DoubleValueRound {
public:
    // As FloatValueRound::roundValue; NaN and infinities come back unchanged.
    static double roundValue(double f, int num);
    // f x 100 in the general format of doubles, then "%".
    static std::string percentValue(double f);
};
