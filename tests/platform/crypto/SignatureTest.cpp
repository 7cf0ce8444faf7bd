// Covers Ed25519 signing and checking: a signature the matching key confirms, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/Signature.h"

namespace {

// Takes the characters without the terminating null, so "m" gives a message of one byte.
std::vector<uint8_t> signatureBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(SignatureTest, ASignatureIsConfirmedByItsKeyOnlyForItsMessage) {
    const platform::crypto::Ed25519KeyPair pair = platform::crypto::generateEd25519KeyPair();
    const platform::crypto::Ed25519KeyPair other = platform::crypto::generateEd25519KeyPair();
    // The labels name no algorithm: they are the general PEM labels for PKCS#8 private keys and
    // for public keys.
    EXPECT_NE(pair.privateKeyPem.find("BEGIN PRIVATE KEY"), std::string::npos);
    EXPECT_NE(pair.publicKeyPem.find("BEGIN PUBLIC KEY"), std::string::npos);
    const std::vector<uint8_t> message = signatureBytes("header.claims");
    std::vector<uint8_t> signature = platform::crypto::signEd25519(pair.privateKeyPem, message);
    EXPECT_EQ(signature.size(), 64u);
    EXPECT_TRUE(platform::crypto::verifyEd25519(pair.publicKeyPem, message, signature));

    EXPECT_FALSE(platform::crypto::verifyEd25519(other.publicKeyPem, message, signature));
    // One changed letter, s to z, keeps the length equal, so the refusal has to come from the
    // content.
    EXPECT_FALSE(
        platform::crypto::verifyEd25519(pair.publicKeyPem, signatureBytes("header.claimz"), signature));
    EXPECT_FALSE(platform::crypto::verifyEd25519("not a key", message, signature));
    // A well-formed PEM text of the wrong half is refused just like text that is no key: the
    // answer is false, not an exception.
    EXPECT_FALSE(platform::crypto::verifyEd25519(pair.privateKeyPem, message, signature));
    EXPECT_FALSE(platform::crypto::verifyEd25519(pair.publicKeyPem, message, {}));
    // Flips the lowest bit of one byte, leaving the size at 64. This comes last because it spoils
    // the signature the checks above share.
    signature[10] ^= 1;
    EXPECT_FALSE(platform::crypto::verifyEd25519(pair.publicKeyPem, message, signature));
}

TEST(SignatureTest, SigningWithoutAnEd25519PrivateKeyFails) {
    const platform::crypto::Ed25519KeyPair pair = platform::crypto::generateEd25519KeyPair();
    EXPECT_THROW(platform::crypto::signEd25519("", signatureBytes("m")), std::runtime_error);
    EXPECT_THROW(platform::crypto::signEd25519(pair.publicKeyPem, signatureBytes("m")), std::runtime_error);
}

}  // namespace
