// Guards the whole run of the game's tests against a token in any log line, and what the guard calls a token.
#include "game/server/TokenFreeLogs.h"

namespace {

[[maybe_unused]] const bool registered = tokenguard::Register();

TEST(TokenFreeLogsTest, RecognisesIssuedTokensRawAndFormEncoded) {
    const std::string secret = "0123456789abcdef0123456789ABCDEF";
    struct Case {
        std::string line;
        bool token;
    } cases[] = {
        {"token p-1|" + secret, true},
        {"/v2/hero/update_hero?token=p-1%7C" + secret, true},
        {"/v2/hero/update_hero?token=p-1%7c" + secret + "&x=1", true},
        {"|" + secret, true},
        {"API Request: /v2/hero/update_hero", false},
        {"hash " + secret, false},               // a body checksum is no token
        {"p-1|" + secret.substr(0, 31), false},  // too short for the random part
        {"p-1|" + secret + "0", false},          // a longer run is something else
        {"a|b %7 %7Cx |", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tokenguard::HoldsToken(c.line), c.token) << c.line;
}

}  // namespace
