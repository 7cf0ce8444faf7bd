// A throw-away certificate authority and a server certificate it signed, for TLS tests against the game
// server on 127.0.0.1. Made with OpenSSL at run time; nothing is committed.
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

}  // namespace gameserver
