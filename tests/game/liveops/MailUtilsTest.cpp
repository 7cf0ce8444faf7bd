// Covers the mailbox texts and links: the body preview cut at whole characters, and which action
// addresses may be opened.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "game/database/records/MailTables.h"
#include "game/liveops/MailUtils.h"

namespace {

// Whether `text` is well-formed UTF-8 (no cut sequence, no stray continuation byte).
bool mailUtilsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte give the character's length: 0xC3 shifted by 5 is 0x6, so
        // two bytes, and 0xE2 shifted by 4 is 0xE, so three. A continuation byte in this place
        // matches no case and gives 0.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // This has to come before the loop below, which reads up to length bytes ahead; it also
        // catches a character cut off at the end.
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

TEST(MailUtilsTest, ThePreviewCutsFortyWholeCharactersAndAlwaysEndsInDots) {
    EXPECT_EQ(MailUtils::Preview("Twelve chars"), "Twelve chars...");
    EXPECT_EQ(MailUtils::Preview(""), "...");
    const std::string ascii(45, 'a');
    EXPECT_EQ(MailUtils::Preview(ascii), std::string(40, 'a') + "...");
    // Exactly 40 characters lose nothing and still get the dots.
    EXPECT_EQ(MailUtils::Preview(std::string(40, 'b')), std::string(40, 'b') + "...");

    // Two-, three- and four-byte characters: 40 of them, none split.
    std::string mixed;
    // Each round adds three characters in nine bytes, 45 characters in all. A cut at 40 bytes
    // would fall inside a three-byte character.
    for (int i = 0; i < 15; ++i)
        mixed += "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\x81";  // é € 🎁
    const std::string cut = MailUtils::Preview(mixed);
    ASSERT_TRUE(mailUtilsValidUtf8(cut));
    std::string expected;
    for (int i = 0; i < 13; ++i)
        expected += "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\x81";
    expected += "\xC3\xA9...";  // 13 x 3 + 1 = 40 characters
    EXPECT_EQ(cut, expected);
}

TEST(MailUtilsTest, OnlyWebLinksOfAUrlActionAreOpened) {
    struct Case {
        const char* type;
        const char* action;
        bool opens;
    };
    // The scheme may be in any case but must be http or https, with something after it and no
    // space in the address. A good link under another action type is refused too.
    const Case cases[] = {
        {"url", "https://example.org", true},
        {"url", "HTTP://example.org/news?id=3", true},
        {"url", "", false},
        {"url", "https://", false},
        {"url", "file:///etc/passwd", false},
        {"url", "javascript:x", false},
        {"url", "mailto:a@b.c", false},
        {"url", "https://exa mple.org", false},
        {"shop", "https://example.org", false},
    };
    for (const Case& c : cases) {
        MailData data;
        data.action_type = c.type;
        data.action = c.action;
        const std::optional<std::string> address = MailUtils::GetActionAddress(data);
        EXPECT_EQ(address.has_value(), c.opens) << c.type << " " << c.action;
        if (c.opens) {
            // The address comes back exactly as written, so an upper-case "HTTP" is kept.
            EXPECT_EQ(*address, c.action);
        }
    }
}

}  // namespace
