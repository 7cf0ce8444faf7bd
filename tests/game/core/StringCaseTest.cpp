// First-letter capitalisation of UTF-8 texts.
#include <gtest/gtest.h>

#include "game/core/StringCase.h"

namespace {

TEST(StringCaseTest, UpperCasesTheFirstCodePointOnly) {
    struct Case {
        std::optional<std::string_view> input;
        const char* output;
    } cases[] = {
        {std::nullopt, ""},
        {"", ""},
        {"hello world", "Hello world"},
        {"Hello", "Hello"},
        {"a", "A"},
        {"1st", "1st"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\x89t\xc3\xa9"},                // été -> Été
        {"\xc3\xbf", "\xc5\xb8"},                                  // ÿ -> Ÿ
        {"\xc4\x91\xc3\xa1", "\xc4\x90\xc3\xa1"},                  // đá -> Đá
        {"\xe1\xbb\x9bi", "\xe1\xbb\x9ai"},                        // ới -> Ới
        {"\xc6\xb0u", "\xc6\xafu"},                                // ưu -> Ưu
        {"\xce\xb1\xce\xb2", "\xce\x91\xce\xb2"},                  // αβ -> Αβ
        {"\xcf\x82", "\xce\xa3"},                                  // final sigma
        {"\xd0\xbf\xd1\x80\xd0\xb8", "\xd0\x9f\xd1\x80\xd0\xb8"},  // при -> При
        {"\xd1\x91", "\xd0\x81"},                                  // ё -> Ё
        {"\xc3\x9f", "\xc3\x9f"},                                  // ß has no single upper letter
        {"\xe6\x97\xa5\xe6\x9c\xac", "\xe6\x97\xa5\xe6\x9c\xac"},  // no case
        {"\xff"
         "abc",
         "\xff"
         "abc"},                     // not UTF-8: kept
        {"\xc3", "\xc3"},            // cut sequence: kept
        {"\xc0\xa1x", "\xc0\xa1x"},  // overlong: kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringCase::FirstCharToUpper(c.input), c.output) << c.input.value_or("<absent>");
}

}  // namespace
