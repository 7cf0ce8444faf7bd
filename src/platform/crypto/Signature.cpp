// Ed25519 through OpenSSL's EVP interface.
#include "platform/crypto/Signature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <stdexcept>

namespace platform::crypto {
namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using BioPtr = std::unique_ptr<BIO, decltype(&BIO_free)>;
using ContextPtr = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Signs, verifies and creates Ed25519 keys held as PEM text. Signing and verifying parse their key
// anew on each call through readKey, which yields null for anything but an Ed25519 key; signing
// turns that null into an exception, verifying into false. Unique pointers free the OpenSSL
// objects on early returns and throws too. The buffer made here borrows the text without copying
// it, so the text must outlive it.
BioPtr readBuffer(std::string_view text) {
    return BioPtr(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), BIO_free);
}

KeyPtr readKey(std::string_view pem, bool privateKey) {
    BioPtr bio = readBuffer(pem);
    if (!bio) return KeyPtr(nullptr, EVP_PKEY_free);
    EVP_PKEY* key = privateKey ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                               : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
    KeyPtr owned(key, EVP_PKEY_free);
    // PEM can hold other key kinds, such as RSA; those are freed here and reported like unreadable
    // text.
    if (owned && EVP_PKEY_id(owned.get()) != EVP_PKEY_ED25519) owned.reset();
    return owned;
}

std::string pemOf(EVP_PKEY* key, bool privateKey) {
    BioPtr bio(BIO_new(BIO_s_mem()), BIO_free);
    // No cipher or passphrase is passed, so the private key is written unencrypted.
    bool written = bio && (privateKey ? PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr,
                                                                 nullptr) == 1
                                      : PEM_write_bio_PUBKEY(bio.get(), key) == 1);
    if (!written) throw std::runtime_error("Ed25519: writing a key failed");
    char* data = nullptr;
    // The pointer leads into the buffer's own memory, so the text must be copied before bio is
    // destroyed.
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

}  // namespace

std::vector<uint8_t> signEd25519(std::string_view privateKeyPem, std::span<const uint8_t> message) {
    KeyPtr key = readKey(privateKeyPem, true);
    if (!key) throw std::runtime_error("Ed25519: no private key");
    ContextPtr context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    size_t length = 0;
    // Ed25519 takes no separate digest, hence the null type. The first EVP_DigestSign has no
    // output buffer and only reports the length, 64 bytes.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &length, message.data(), message.size()) != 1)
        throw std::runtime_error("Ed25519: signing failed");
    std::vector<uint8_t> signature(length);
    if (EVP_DigestSign(context.get(), signature.data(), &length, message.data(), message.size()) != 1)
        throw std::runtime_error("Ed25519: signing failed");
    signature.resize(length);
    return signature;
}

bool verifyEd25519(std::string_view publicKeyPem, std::span<const uint8_t> message,
                   std::span<const uint8_t> signature) {
    KeyPtr key = readKey(publicKeyPem, false);
    if (!key) return false;
    ContextPtr context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // OpenSSL reports failure as 0 or a negative value, so the result must be compared with 1 and
    // not used as a truth value.
    return EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(),
                            message.size()) == 1;
}

Ed25519KeyPair generateEd25519KeyPair() {
    KeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    if (!key) throw std::runtime_error("Ed25519: key generation failed");
    return {pemOf(key.get(), true), pemOf(key.get(), false)};
}

}  // namespace platform::crypto
