// Covers the form encoding of query fields.
#include <gtest/gtest.h>

#include "platform/http/FormEncoding.h"

namespace {

using platform::http::formEncode;

TEST(FormEncodingTest, EncodesAsABrowserForm) {
    // Letters, digits and * - . _ stand for themselves, a space becomes +, and each other byte
    // becomes % with two uppercase digits, so a two-byte character gives two groups.
    struct Case {
        std::string text;
        std::string encoded;
    } cases[] = {
        {"abcXYZ019", "abcXYZ019"},
        {"*-._", "*-._"},
        {"a b", "a+b"},
        {"1|e0f3", "1%7Ce0f3"},
        {"a+b&c=d?e/f%", "a%2Bb%26c%3Dd%3Fe%2Ff%25"},
        {"~!'()", "%7E%21%27%28%29"},
        {"\xC3\xA9", "%C3%A9"},
        {std::string("\0\n", 2), "%00%0A"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formEncode(c.text), c.encoded) << c.text;
}

TEST(FormEncodingTest, JoinsFieldsInTheirOrder) {
    // An empty value keeps its equals sign, and names are encoded like values.
    EXPECT_EQ(formEncode({{"token", "7|a b"}, {"name", ""}, {"x y", "&"}}), "token=7%7Ca+b&name=&x+y=%26");
    EXPECT_EQ(formEncode(platform::http::FormFields{}), "");
}

}  // namespace
