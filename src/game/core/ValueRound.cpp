// Banker's rounding to a number of decimals, and percentage texts.
#include "game/core/ValueRound.h"

#include <cmath>

#include "engine/text/NumberFormat.h"

double DoubleValueRound::roundValue(double f, int num) {
    if (!std::isfinite(f)) return f;
    // Rounding the exact decimal value (not f scaled by 10^num, whose product can land on a half that f is
    // not: 2.675 x 100 == 267.5) and reading the text back gives the double nearest the rounded decimal.
    return engine::parseDouble(engine::formatFixed(f, num, engine::Rounding::HalfEven)).value_or(f);
}

double FloatValueRound::roundValue(float f, int num) {
    return DoubleValueRound::roundValue(static_cast<double>(f), num);
}

std::string FloatValueRound::percentValue(float f) {
    return engine::formatGeneral(f * 100.0f) + "%";
}

std::string DoubleValueRound::percentValue(double f) {
    return engine::formatGeneral(f * 100.0) + "%";
}
