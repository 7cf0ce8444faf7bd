// A throw-away certificate authority and server certificate, made with OpenSSL's APIs.
#include "TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "platform/crypto/Signature.h"

namespace gameserver {
namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertPtr = std::unique_ptr<X509, decltype(&X509_free)>;

// Turns an OpenSSL failure into an exception. `step` completes the message, as in "test
// certificate: key generation failed".
void require(bool ok, const char* step) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + step + " failed");
}

KeyPtr newKey() {
    KeyPtr key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    require(key != nullptr, "key generation");
    return key;
}

// Builds the extension from OpenSSL's configuration text. The context hands over `issuer` and
// `cert` because some values are computed from them: "hash" reads the subject's public key, so the
// key must be set before this is called. X509_add_ext stores a copy, which is why the local
// extension is freed afterwards.
void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    require(extension != nullptr && X509_add_ext(cert, extension, -1) == 1, "extension");
    X509_EXTENSION_free(extension);
}

// A certificate for `key` named `commonName`, signed by `issuerKey` (itself when no issuer is given).
CertPtr newCertificate(EVP_PKEY* key, const char* commonName, long serial, X509* issuer,
                       EVP_PKEY* issuerKey) {
    CertPtr cert(X509_new(), X509_free);
    require(cert != nullptr, "certificate");
    // The version field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Starting a minute in the past tolerates a small clock difference between the two sides of a
    // connection.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24L * 60 * 60);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    // A self-signed certificate takes its own subject as issuer, so the subject name must be
    // filled in before this point.
    X509* signer = issuer != nullptr ? issuer : cert.get();
    require(X509_set_issuer_name(cert.get(), X509_get_subject_name(signer)) == 1, "issuer");
    require(X509_set_pubkey(cert.get(), key) == 1, "public key");
    // No issuer means the authority, which may sign certificates; otherwise this is a server
    // certificate, which may not.
    if (issuer == nullptr) {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // Clients compare the address they dialled with these entries, so a test using another
        // host name fails verification.
        addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    }
    // Signing comes last because the signature covers every field and extension set above.
    // X509_sign returns the signature's length, hence the test for more than zero.
    require(X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0, "signing");
    return cert;
}

// Writes the certificate when there is one, otherwise the key, so callers pass null for the other.
// The key is written without a passphrase.
void writePem(const std::filesystem::path& path, X509* cert, EVP_PKEY* key) {
    BIO* file = BIO_new_file(path.c_str(), "w");
    require(file != nullptr, "opening a PEM file");
    bool written = cert != nullptr
                       ? PEM_write_bio_X509(file, cert) == 1
                       : PEM_write_bio_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    BIO_free(file);
    require(written, "writing a PEM file");
}

}  // namespace

// The authority comes first because its name and key sign the server certificate. Its private key
// is never written and is gone on return, so nothing more can be signed under this ca.pem. The
// serials 1 and 2 differ because both certificates carry the same issuer name.
TestCertificates makeTestCertificates(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    KeyPtr caKey = newKey();
    CertPtr ca = newCertificate(caKey.get(), "Vexbolt test CA", 1, nullptr, caKey.get());
    KeyPtr serverKey = newKey();
    CertPtr server = newCertificate(serverKey.get(), "127.0.0.1", 2, ca.get(), caKey.get());
    TestCertificates made{folder / "ca.pem", folder / "server.pem", folder / "server-key.pem"};
    writePem(made.caCert, ca.get(), nullptr);
    writePem(made.serverCert, server.get(), nullptr);
    writePem(made.serverKey, nullptr, serverKey.get());
    return made;
}

TestSigningKeys makeTestSigningKeys(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    platform::crypto::Ed25519KeyPair pair = platform::crypto::generateEd25519KeyPair();
    TestSigningKeys made{folder / "auth-key.pem", folder / "auth-public.pem"};
    std::string error;
    // The private key is written first, and when that fails the public one is not attempted.
    require(engine::writeFileAtomic(made.privateKey, pair.privateKeyPem, error, 0600) &&
                engine::writeFileAtomic(made.publicKey, pair.publicKeyPem, error, 0644),
            "writing a signing key");
    return made;
}

}  // namespace gameserver
