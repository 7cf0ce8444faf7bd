// Ed25519 signatures with keys in PEM form: the authentication stand-in signs its ID tokens, a game server
// checks them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

// The signature of `message` under the Ed25519 private key in `privateKeyPem`; fails with
// std::runtime_error when the text holds no Ed25519 private key.
std::vector<uint8_t> signEd25519(std::string_view privateKeyPem, std::span<const uint8_t> message);
// Whether `signature` is a valid signature of `message` under the Ed25519 public key in `publicKeyPem`;
// false also for a text that holds no Ed25519 public key.
bool verifyEd25519(std::string_view publicKeyPem, std::span<const uint8_t> message,
                   std::span<const uint8_t> signature);

// A new Ed25519 key pair as PEM texts (PKCS#8 private key, SubjectPublicKeyInfo public key).
struct Ed25519KeyPair {
    std::string privateKeyPem;
    std::string publicKeyPem;
};
Ed25519KeyPair generateEd25519KeyPair();

}  // namespace platform::crypto
