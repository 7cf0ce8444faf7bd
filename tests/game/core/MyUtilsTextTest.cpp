// MyUtils digests, Base64 and hexadecimal coding, price markup, size conversions and mission order.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/core/MyUtilsText.h"

namespace {

// The text forms differ by algorithm: MD5 and SHA-256 are plain lower-case hexadecimal, while
// SHA-1 puts a colon between bytes. Code that compares or stores these strings depends on the
// exact form.
TEST(MyUtilsTextTest, DigestsOfTheEmptyText) {
    EXPECT_EQ(MyUtils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MyUtils::SHA1Sum(""), "da:39:a3:ee:5e:6b:4b:0d:32:55:bf:ef:95:60:18:90:af:d8:07:09");
    // 20 bytes give 40 digits plus 19 separators.
    EXPECT_EQ(MyUtils::SHA1Sum("").size(), 59U);
    EXPECT_EQ(MyUtils::SHA256Sum(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(MyUtilsTextTest, DigestsOfAKnownText) {
    const std::string fox = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(MyUtils::Md5Sum(fox), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(MyUtils::SHA1Sum(fox), "2f:d4:e1:c6:7a:2d:28:fc:ed:84:9e:e1:bb:76:e7:39:1b:93:eb:12");
    EXPECT_EQ(MyUtils::SHA256Sum(fox), "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592");
    // Texts are digested as UTF-8; bytes and text agree.
    const std::string utf8 = "Vexbolt \xe2\x80\x93 \xc3\xb1";
    EXPECT_EQ(MyUtils::Md5Sum(utf8), "2ee3e05f680cefd58adab4cb3052b985");
    const std::vector<uint8_t> bytes(utf8.begin(), utf8.end());
    // The byte and text overloads must hash the same sequence, with no terminator or length added
    // by either.
    EXPECT_EQ(MyUtils::Md5Sum(bytes), MyUtils::Md5Sum(utf8));
    EXPECT_EQ(MyUtils::SHA1Sum(bytes), "93:1c:a2:98:51:9e:40:50:67:f9:55:0d:8a:0a:9d:5d:41:33:ed:de");
}

TEST(MyUtilsTextTest, Base64OfTexts) {
    // The text is 14 bytes long: four full groups of three and two bytes over, hence 20 characters
    // with a single padding sign.
    EXPECT_EQ(MyUtils::Base64Encode("Vexbolt \xe2\x80\x93 \xc3\xb1"), "VmV4Ym9sdCDigJMgw7E=");
    EXPECT_EQ(MyUtils::Base64Decode("VmV4Ym9sdCDigJMgw7E="), "Vexbolt \xe2\x80\x93 \xc3\xb1");
    EXPECT_EQ(MyUtils::Base64Decode(""), "");
    // Decoded bytes that are not UTF-8 become U+FFFD, so the text is always valid.
    EXPECT_EQ(MyUtils::Base64Decode("/w=="), "\xef\xbf\xbd");                          // 0xFF
    EXPECT_EQ(MyUtils::Base64Decode("YcOo"), "a\xc3\xa8");                             // valid two-byte
    // The input decodes to ED A0 80. Each of the three bytes is replaced on its own, so one
    // rejected sequence yields three replacement characters.
    EXPECT_EQ(MyUtils::Base64Decode("7aCA"), "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");  // a surrogate
}

// Decoding is strict and reports failure as an absent value, which stays distinct from the empty
// text that empty input gives. Refused here are missing or excess padding, foreign characters,
// whitespace even at the end, data after padding, and the URL-safe alphabet. "Zh==" fails because
// its unused low bits are not zero; the canonical spelling of that byte is "Zg==".
TEST(MyUtilsTextTest, Base64DecodeRejectsMalformedInput) {
    for (const char* text : {"Zg", "Zg=", "Zm9v!", "Zm 9v", "Zm9v\n", "Z===", "Zg==Zg==", "Zh==", "-_-_"})
        EXPECT_EQ(MyUtils::Base64Decode(text), std::nullopt) << '"' << text << '"';
}

TEST(MyUtilsTextTest, HexadecimalBytes) {
    // Digits pair up from the left, and both letter cases are accepted.
    EXPECT_EQ(MyUtils::BytesFromHexString("00ff7A"), (std::vector<uint8_t>{0x00, 0xff, 0x7a}));
    EXPECT_EQ(MyUtils::BytesFromHexString("abc"), (std::vector<uint8_t>{0xab}));  // last digit unpaired
    EXPECT_EQ(MyUtils::BytesFromHexString(""), std::vector<uint8_t>{});
    EXPECT_EQ(MyUtils::BytesFromHexString("0g"), std::nullopt);
    // A colon is an error here, although HexStringToBase64 accepts the colon-separated SHA-1 text
    // below.
    EXPECT_EQ(MyUtils::BytesFromHexString("a:b0"), std::nullopt);
    const std::string sha1 = MyUtils::SHA1Sum("");
    const auto base64 = MyUtils::HexStringToBase64(sha1);
    ASSERT_TRUE(base64.has_value());
    // 20 bytes fill seven groups of three, the last one padded, and each group becomes four
    // characters: 28.
    EXPECT_EQ(base64->size(), 28U);
    EXPECT_EQ(*base64, "2jmj7l5rSw0yVb/vlWAYkK/YBwk=");
    EXPECT_EQ(MyUtils::HexStringToBase64("zz"), std::nullopt);
}

TEST(MyUtilsTextTest, PriceMarkup) {
    // The codes carry no '#'; FormatPriceColor adds it when it builds the tag.
    EXPECT_EQ(MyUtils::GetPriceColorCode(true), "FFFFFF");
    EXPECT_EQ(MyUtils::GetPriceColorCode(false), "FF0000");
    EXPECT_EQ(MyUtils::FormatPriceColor(150, false), "<color='#FF0000'>150</color>");
    EXPECT_EQ(MyUtils::FormatPriceColor(150, true), "<color='#FFFFFF'>150</color>");
    EXPECT_EQ(MyUtils::FormatPriceColor("2/5", true), "<color='#FFFFFF'>2/5</color>");
    EXPECT_EQ(MyUtils::FormatPriceColor(-3, true), "<color='#FFFFFF'>-3</color>");
    EXPECT_EQ(MyUtils::GetStatValueFormat("atk", 12.5), "");
}

// Both conversions divide by 1024 per step, not 1000: 1536 / 1024 = 1.5, and 1572864 bytes pass
// through two steps to the same value.
TEST(MyUtilsTextTest, SizeConversions) {
    EXPECT_EQ(MyUtils::ConvertKbToMb(1536), 1.5);
    EXPECT_EQ(MyUtils::ConvertBytesToMb(3 * 1024 * 1024 / 2), 1.5);
    EXPECT_EQ(MyUtils::ConvertBytesToMb(0), 0.0);
    // Single precision: the result is the float value widened.
    EXPECT_EQ(MyUtils::ConvertKbToMb(1000), static_cast<double>(1000.0f / 1024.0f));
}

// Asks whether the first mission comes after the second, with ids read as world_level and compared
// as numbers. Equal missions are not "after". An empty or absent second id makes the answer true
// at once, even if the first is empty too. An id that cannot be read when it is needed gives false
// and logs an error.
TEST(MyUtilsTextTest, CompareMission) {
    struct Case {
        std::optional<std::string_view> m1, m2;
        bool after, logsError;
    } cases[] = {
        {"2_1", "1_20", true, false},
        {"1_5", "1_5", false, false},
        {"1_6", "1_5", true, false},
        {"1_4", "1_5", false, false},
        {"1_20", "2_1", false, false},
        {"3_12", "", true, false},
        {"3_12", std::nullopt, true, false},
        {"", "", true, false},
        {"2", "1_5", true, false},  // the worlds decide; the level is never read
        {"2_x", "1_5", true, false},
        {"1", "1_5", false, true},  // equal worlds and no level after them
        {"1_5", "1", false, true},
        {"1_", "1_5", false, true},
        {"x_1", "1_5", false, true},
        {"1_5", "y_1", false, true},
        {std::nullopt, "1_5", false, true},
        {" 2_1", "1_1", true, false},  // integers read as the invariant culture reads them
        {"2_1_9", "2_0", true, false},
    };
    for (const auto& c : cases) {
        // A fresh capture per case keeps an error logged by one case from satisfying the check of
        // the next.
        engine::log::Capture log;
        EXPECT_EQ(MyUtils::CompareMission(c.m1, c.m2), c.after)
            << c.m1.value_or("<absent>") << " vs " << c.m2.value_or("<absent>");
        EXPECT_EQ(log.contains("CompareMission"), c.logsError) << c.m1.value_or("<absent>");
    }
}

}  // namespace

namespace {

// The leading '#' is optional, letter case does not matter, and eight digits add alpha as the last
// pair: 80 is 128. With six digits the colour is opaque.
TEST(MyUtilsTextTest, ParsesHtmlColours) {
    struct Case {
        const char* text;
        engine::Color expected;
    } cases[] = {
        {"FF0000", engine::Color::red()},
        {"#00FF00", engine::Color::green()},
        {"0000FF80", engine::Color::fromRgba8(0, 0, 255, 128)},
        {"#ffffff", engine::Color::white()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MyUtils::ParseColor(c.text), c.expected) << c.text;
    // The ready-made colours must agree with the codes GetPriceColorCode returns, FFFFFF and
    // FF0000.
    EXPECT_EQ(MyUtils::GetPriceColor(true), engine::Color::white());
    EXPECT_EQ(MyUtils::GetPriceColor(false), engine::Color::red());
}

// Any text that is not exactly six or eight hexadecimal digits after the optional '#' falls back
// to opaque white. The three-digit shorthand is refused as well. "+FFFFF" has the right length,
// and a lenient number parser would take its sign, so each character has to be checked.
TEST(MyUtilsTextTest, BadColourTextsGiveVisibleWhite) {
    for (const char* bad : {"", "#", "FFF", "GG0000", "FF00001", "#FF0000FF00", "+FFFFF", " FFFFFF"})
        EXPECT_EQ(MyUtils::ParseColor(bad), engine::Color::white()) << bad;
}

}  // namespace
