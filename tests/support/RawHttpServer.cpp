// The bare HTTP peer: one request per connection, connections one at a time or each on its own thread.
#include "support/RawHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testhttp {

// The socket already listens when the constructor returns, so a client may connect before the
// thread first polls.
RawHttpServer::RawHttpServer(Handler handler, Mode mode) : handler_(std::move(handler)), mode_(mode) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0)
        throw std::runtime_error("bind or listen failed");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because `serve` uses the listener at once.
    thread_ = std::thread([this] { serve(); });
}

RawHttpServer::~RawHttpServer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a stalled reply cannot miss the wake-up between testing the
        // flag and going to sleep.
        stopping_ = true;
    }
    stopped_.notify_all();
    // The accepting thread ends first; after that `connections_` can no longer grow while it is
    // walked.
    thread_.join();
    for (std::thread& connection : connections_)
        connection.join();
    ::close(listener_);
}

std::string RawHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> RawHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Each extra header must bring its own "\r\n", as the blank line follows directly.
std::string RawHttpServer::reply(int32_t status, const std::string& body, const std::string& extraHeaders) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

void RawHttpServer::serve() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        pollfd waiting{listener_, POLLIN, 0};
        // The 50 ms limit brings the loop back to the stop flag even when no client connects.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        if (mode_ == Mode::Concurrent) {
            connections_.emplace_back([this, client] {
                handle(client);
                ::close(client);
            });
            continue;
        }
        handle(client);
        ::close(client);
    }
}

namespace {

// Reads until the headers and the body their Content-Length announces are in.
std::string readRequest(int client) {
    std::string data;
    char buffer[4096];
    for (;;) {
        // With the blank line at offset 60 and a length of 5, the request is complete at 69 bytes.
        // A request without a length is complete at the blank line.
        const size_t end = data.find("\r\n\r\n");
        if (end != std::string::npos) {
            size_t length = 0;
            const size_t at = data.find("Content-Length: ");
            if (at != std::string::npos && at < end) length = std::stoul(data.substr(at + 16));
            if (data.size() >= end + 4 + length) return data;
        }
        pollfd waiting{client, POLLIN, 0};
        // After 5 seconds of silence, or when the client closes, whatever has arrived is returned
        // as it is.
        if (::poll(&waiting, 1, 5000) <= 0) return data;
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) return data;
        data.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace

void RawHttpServer::handle(int client) {
    std::string request = readRequest(client);
    {
        std::lock_guard lock(mutex_);
        // Stored before the handler runs, so a test can see a request whose reply is stalled.
        requests_.push_back(request);
    }
    const std::string response = handler_(request);
    if (response.empty()) {
        std::unique_lock lock(mutex_);
        // Waiting releases the mutex, so `requests` and other connections carry on. The caller
        // then closes the socket with nothing sent.
        stopped_.wait(lock, [this] { return stopping_; });
        return;
    }
    size_t sent = 0;
    while (sent < response.size()) {
        // A send may take only part of the text, hence the offset. MSG_NOSIGNAL turns a closed
        // peer into an error instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

std::vector<std::string> headerLines(const std::string& request) {
    std::vector<std::string> lines;
    size_t at = request.find("\r\n");
    const size_t end = request.find("\r\n\r\n");
    // `at` is the line break before a header. In "GET / HTTP/1.1\r\nA: 1\r\n\r\n" it goes from 14
    // to 20, where the blank line begins, and the loop stops with "A: 1" taken.
    while (at != std::string::npos && at < end) {
        const size_t next = request.find("\r\n", at + 2);
        lines.push_back(request.substr(at + 2, next - at - 2));
        at = next;
    }
    return lines;
}

std::string bodyOf(const std::string& request) {
    const size_t end = request.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : request.substr(end + 4);
}

}  // namespace testhttp
