// A throw-away certificate authority and a server certificate it signed, for TLS tests against the game
// server on 127.0.0.1, and a signing key pair of the authentication service. Made with OpenSSL at run time;
// nothing is committed.
#pragma once

#include <filesystem>

namespace gameserver {

struct TestCertificates {
    std::filesystem::path caCert;      // PEM: the authority a client is told to trust
    std::filesystem::path serverCert;  // PEM: for 127.0.0.1 and localhost, signed by the authority
    std::filesystem::path serverKey;   // PEM: the server certificate's private key
};

// Writes ca.pem, server.pem and server-key.pem into `folder` (made when missing), valid for a day.
// Fails with std::runtime_error.
TestCertificates makeTestCertificates(const std::filesystem::path& folder);

// A throw-away Ed25519 key pair of the authentication service: the private key signs the stand-in's ID
// tokens (platform::AuthSettings), the public key is the server's --auth-public-key.
struct TestSigningKeys {
    std::filesystem::path privateKey;  // PEM, mode 0600
    std::filesystem::path publicKey;   // PEM
};

// Writes auth-key.pem and auth-public.pem into `folder` (made when missing). Fails with std::runtime_error.
TestSigningKeys makeTestSigningKeys(const std::filesystem::path& folder);

}  // namespace gameserver
