// The nonce that binds an Apple credential to one sign-in: a random text from a 64-character alphabet and
// its SHA-256 in lower-case hexadecimal (Apple sees only the hash).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class RawNonce {
public:
    // The digits, the upper-case letters without "W", the lower-case letters, "-", "." and "_".
    static constexpr const char* CHARSET = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    static constexpr const char* LENGTH_ERROR = "Expected nonce to have positive length";

    // `length` characters of the alphabet from secure random bytes; a length below 1 fails with
    // std::invalid_argument (LENGTH_ERROR).
    static std::string GenerateRandomString(int32_t length);
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);
    // The hash of a new random string of that length (not the raw text).
    static std::string GetRawNonce(int32_t length);
};
