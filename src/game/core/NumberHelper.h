// Low-allocation number texts for values redrawn every frame or hit: the currency header, damage numbers,
// stat panels, timers, the enemy counter and the frame-rate counter. Main thread only: every call reuses
// one shared text builder.
#pragma once

#include <string>

class NumberHelper {
public:
    // The number with halves rounded to even when `roundNumber`, else floored. Below 1000 the whole
    // number without sign ("999"; with `decimals` not 0 also "." and the first decimal digit, cut, of the
    // unrounded value: 12.34 -> "12.3"). From 1000 on: the whole part in its thousand group, two cut
    // decimals, a blank and the group's letters, "-" in front when negative: 1234567 -> "1.23 B",
    // 5500 -> "5.50 A". Values of 10^159 and more stay in the largest group; NaN and infinities print as
    // "NaN", "Infinity", "-Infinity". The float form computes in single precision.
    static std::string ToStringScientific(double number, int decimals, bool roundNumber);
    static std::string ToStringScientific(float number, int decimals, bool roundNumber);

    // "mm:ss" of at most 3600 seconds ("60:00"); negative and NaN seconds show "00:00".
    static std::string NumberToStringScientific(float seconds);
    // "Enemies: " and the count, or "990+" above 989.
    static std::string EnemiesNumberToStringScientific(int number);
    // "current/target", e.g. "57/60".
    static std::string FPSToStringScientific(int current, int target);

    // The cached text of 0 to 999, or the empty text for any other value. Never allocates.
    static const std::string& GetNumberOptimized(int number);

    // Fills the cached texts; every entry calls it first, so calling it early only moves the cost.
    static void InitializeToString();

    static constexpr const char* twoDotsString = ":";
    static constexpr const char* periodString = ".";
    static constexpr const char* whiteSpaceString = " ";
    static constexpr const char* dashString = "-";
    static constexpr const char* zeroString = "0";
    static constexpr const char* slashString = "/";
    static constexpr const char* crossString = "+";
    static constexpr const char* enemiesString = "Enemies";

private:
    template <typename T>
    static std::string FormatNumber(T number, int decimals, bool roundNumber);
    // Appends a whole number; cached below 1000.
    static void AppendWhole(std::string& out, double whole);
};
