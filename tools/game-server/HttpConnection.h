// The server's HTTP/1.1 connections: cpp-httplib parses and routes, this layer owns the socket (plain or
// TLS) so that each request's header lines are kept in the order they arrived, and admits connections so
// that slow or silent peers cannot hold up the others.
#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

namespace gameserver {

using HeaderLines = std::vector<std::pair<std::string, std::string>>;

struct ConnectionLimits {
    // The TLS handshake, and a request line with its headers, must arrive within this time (for the first
    // request, counted from the connection's start).
    std::chrono::milliseconds headTimeout = std::chrono::seconds(3);
    size_t perAddress = 256;  // open connections from one peer address; more are closed at once
    size_t total = 512;       // open connections in all; each has its own worker thread
};

class ConnectionWorkers;

class OrderedHeaderServer : public httplib::Server {
public:
    // With a context, every connection speaks TLS; the server does not own it.
    explicit OrderedHeaderServer(SSL_CTX* tls = nullptr, ConnectionLimits limits = {});
    ~OrderedHeaderServer() override;
    OrderedHeaderServer(const OrderedHeaderServer&) = delete;
    OrderedHeaderServer& operator=(const OrderedHeaderServer&) = delete;

    // After binding: lets connections opened in a burst wait for the accept loop instead of being dropped.
    void widenAcceptQueue();

    // The header lines of the request being handled on the calling thread (handlers only).
    static const HeaderLines& currentHeaders();

private:
    // Runs on the accept loop: admits the connection to a worker of its own, or closes it.
    bool process_and_close_socket(socket_t sock) override;
    void serveConnection(socket_t sock);
    bool waitForNextRequest(socket_t sock, SSL* ssl, std::chrono::steady_clock::time_point deadline) const;
    bool listening() const { return svr_sock_ != INVALID_SOCKET; }
    bool admit(const std::string& address);
    void release(const std::string& address);

    SSL_CTX* tls_;
    ConnectionLimits limits_;
    std::unique_ptr<ConnectionWorkers> workers_;
    std::mutex admittedMutex_;  // guards what follows
    std::map<std::string, size_t> openByAddress_;
    size_t openTotal_ = 0;
};

// The header lines of a raw request head, in order; the request line and the blank line are skipped.
HeaderLines parseHeaderLines(const std::string& head);

}  // namespace gameserver
