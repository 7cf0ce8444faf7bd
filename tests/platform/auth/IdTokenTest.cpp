// Covers the ID token form: a signed token reads back its claims under the issuer's key, and a table of
// damaged or foreign tokens is refused.
#include <gtest/gtest.h>

#include <string>

#include "platform/auth/IdToken.h"
#include "platform/crypto/Signature.h"

namespace {

using platform::idtoken::IdTokenClaims;

// The quotes and spaces in the name test that text needing escapes survives the round trip. Each
// call returns a new copy, so a test can alter one claim without affecting the others.
IdTokenClaims claims() {
    IdTokenClaims made;
    made.subject = "user-1";
    made.name = "Ann \"Q\" Lee";
    made.email = "ann@example.invalid";
    made.provider = "google";
    made.issuedAt = 1'700'000'000;
    made.audience = "vexbolt-siege";
    return made;
}

TEST(IdTokenTest, ASignedTokenReadsBackItsClaims) {
    const auto pair = platform::crypto::generateEd25519KeyPair();
    const std::string token = platform::idtoken::signIdToken(claims(), pair.privateKeyPem);
    // The dots between the parts are allowed; the characters searched for are those that unpadded
    // base64url does not use.
    EXPECT_EQ(token.find_first_of("+/= "), std::string::npos) << "unpadded base64url only";
    auto read = platform::idtoken::verifyIdToken(token, pair.publicKeyPem);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->subject, "user-1");
    EXPECT_EQ(read->name, "Ann \"Q\" Lee");
    EXPECT_EQ(read->email, "ann@example.invalid");
    EXPECT_EQ(read->provider, "google");
    EXPECT_EQ(read->issuedAt, 1'700'000'000);
    EXPECT_EQ(read->audience, "vexbolt-siege");
}

TEST(IdTokenTest, DamagedOrForeignTokensAreRefused) {
    const auto pair = platform::crypto::generateEd25519KeyPair();
    const auto other = platform::crypto::generateEd25519KeyPair();
    const std::string token = platform::idtoken::signIdToken(claims(), pair.privateKeyPem);
    // A token has three parts, so the first dot ends the leading part and the last dot comes just
    // before the signature.
    const size_t firstDot = token.find('.');
    const size_t lastDot = token.rfind('.');
    IdTokenClaims noSubject = claims();
    noSubject.subject.clear();
    std::string flipped = token;
    // Changes the signature's fifth character, to b if it was already a, so the text always
    // differs. The last character would be a poor choice: a 64-byte signature takes 86 characters
    // and the last has four unused bits, so a change there might not alter the bytes.
    flipped[lastDot + 5] = flipped[lastDot + 5] == 'a' ? 'b' : 'a';
    // The claims of another token under this token's signature.
    IdTokenClaims otherUser = claims();
    otherUser.subject = "user-2";
    const std::string second = platform::idtoken::signIdToken(otherUser, pair.privateKeyPem);
    // From A.B.C and A.D.E this builds A.D.C: well formed, and both halves come from the right
    // key, but the signature belongs to other claims.
    const std::string swapped = token.substr(0, firstDot) +
                                second.substr(second.find('.'), second.rfind('.') - second.find('.')) +
                                token.substr(lastDot);
    // Each row is meant to break one rule. The "standard alphabet" row overwrites two signature
    // characters to keep the length, and the "no subject" row is correctly signed, so only its
    // empty subject can have it refused.
    struct Case {
        const char* name;
        std::string token;
    } cases[] = {
        {"empty", ""},
        {"no dots", "abc"},
        {"two parts", token.substr(0, lastDot)},
        {"four parts", token + ".x"},
        {"another signer", platform::idtoken::signIdToken(claims(), other.privateKeyPem)},
        {"a flipped signature", flipped},
        {"swapped claims", swapped},
        {"padded", token + "="},
        {"standard alphabet", token.substr(0, lastDot + 1) + "+/" + token.substr(lastDot + 3)},
        {"no subject", platform::idtoken::signIdToken(noSubject, pair.privateKeyPem)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(platform::idtoken::verifyIdToken(c.token, pair.publicKeyPem)) << c.name;
    }
    // Here the token is good and the key is wrong: an empty key must not pass, nor the private
    // half of the matching pair in place of the public one.
    EXPECT_FALSE(platform::idtoken::verifyIdToken(token, ""));
    EXPECT_FALSE(platform::idtoken::verifyIdToken(token, pair.privateKeyPem));
}

}  // namespace
