// The server's HTTP/1.1 connections: cpp-httplib parses and routes, this layer owns the socket (plain or
// TLS) so that each request's header lines are kept in the order they arrived.
#pragma once

#include <openssl/ssl.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

namespace gameserver {

using HeaderLines = std::vector<std::pair<std::string, std::string>>;

class OrderedHeaderServer : public httplib::Server {
public:
    // With a context, every connection speaks TLS; the server does not own it.
    explicit OrderedHeaderServer(SSL_CTX* tls = nullptr) : tls_(tls) {}

    // The header lines of the request being handled on the calling thread (handlers only).
    static const HeaderLines& currentHeaders();

private:
    bool process_and_close_socket(socket_t sock) override;
    bool waitForNextRequest(socket_t sock, SSL* ssl) const;

    SSL_CTX* tls_;
};

// The header lines of a raw request head, in order; the request line and the blank line are skipped.
HeaderLines parseHeaderLines(const std::string& head);

}  // namespace gameserver
