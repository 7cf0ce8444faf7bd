// StringUtils fold tables and the name-code comparison.
#include <gtest/gtest.h>

#include "game/core/StringUtils.h"

namespace {

// Checks the folding of single characters and the string comparison that builds on it. The table
// functions turn blanks, quotes, backslashes and control characters into a dash, while the
// IfAlphabet forms leave such characters alone. Comparing with ignoreCase goes through the
// folding, so it also equates some different punctuation; without it the bytes must match.
TEST(StringUtilsTest, FoldTables) {
    struct Case {
        char c, lower, upper;
    } cases[] = {
        {'A', 'a', 'A'},          {'z', 'z', 'Z'},  {'m', 'm', 'M'},    {'0', '0', '0'},  {'_', '_', '_'},
        {'-', '-', '-'},          {' ', '-', '-'},  {'"', '-', '-'},    {'\'', '-', '-'}, {'\\', '-', '-'},
        {'\t', '-', '-'},         {'\0', '-', '-'}, {'\x7f', '-', '-'}, {'!', '!', '!'},  {'~', '~', '~'},
        {'\xc3', '\xc3', '\xc3'},  // bytes of 128 and above are kept
    };
    // '\xc3' is negative where char is signed, so it cannot index a table without a conversion.
    for (const auto& c : cases) {
        // The code is printed as a number because a control character would be unreadable in the
        // message.
        EXPECT_EQ(StringUtils::ToLowerFastAlphabet(c.c), c.lower) << static_cast<int>(c.c);
        EXPECT_EQ(StringUtils::ToUpperFastAlphabet(c.c), c.upper) << static_cast<int>(c.c);
    }
    EXPECT_EQ(StringUtils::ToLowerFastIfAlphabet('Q'), 'q');
    EXPECT_EQ(StringUtils::ToLowerFastIfAlphabet(' '), ' ');
    EXPECT_EQ(StringUtils::ToUpperFastIfAlphabet('q'), 'Q');
    EXPECT_EQ(StringUtils::ToUpperFastIfAlphabet('"'), '"');
}

TEST(StringUtilsTest, CompareStringAlphabet) {
    struct Case {
        std::optional<std::string_view> a, b;
        bool ignoreCase, equal;
    } cases[] = {
        {"hero_archer", "hero_Archer", true, true},
        {"hero_archer", "hero_Archer", false, false},
        {"hero_archer", "hero_archer", false, true},
        {"hero", "heroes", true, false},
        {"", "", false, true},
        {"", "", true, true},
        {"", std::nullopt, true, false},
        {std::nullopt, std::nullopt, true, false},
        {"a b", "a-b", true, true},  // the fold table makes blanks and dashes alike
        {"a\"b", "a'b", true, true},
        {"a b", "a-b", false, false},
        {"caf\xc3\xa9", "CAF\xc3\xa9", true, true},
        {"caf\xc3\xa9", "CAF\xc3\x89", true, false},  // no folding beyond ASCII
    };
    // An absent text equals nothing, not even another absent one, whereas two empty texts are
    // equal. A shared beginning is not enough: hero differs from heroes.
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::CompareStringAlphabet(c.a, c.b, c.ignoreCase), c.equal)
            << c.a.value_or("<absent>") << " / " << c.b.value_or("<absent>") << " " << c.ignoreCase;
    const std::optional<std::string> stored = "Gold";
    // An optional string and a temporary string are both accepted directly.
    EXPECT_TRUE(StringUtils::CompareStringAlphabet(stored, std::string("gold"), true));
}

}  // namespace
