// Connections of the game server: a socket stream, plain or TLS, that records each request's head so the
// header lines can be seen in arrival order (cpp-httplib itself keeps them sorted by name).
#include "HttpConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>

namespace gameserver {
namespace {

thread_local HeaderLines tCurrentHeaders;

bool waitFor(int sock, short events, time_t seconds, time_t microseconds) {
    pollfd entry{sock, events, 0};
    int timeoutMs = static_cast<int>(seconds * 1000 + microseconds / 1000);
    int rc = 0;
    do {
        rc = ::poll(&entry, 1, timeoutMs);
    } while (rc < 0 && errno == EINTR);
    return rc > 0;
}

void addressOf(int sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    int rc = peer ? ::getpeername(sock, raw, &length) : ::getsockname(sock, raw, &length);
    if (rc != 0 || address.ss_family != AF_INET) return;
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof(text));
    ip = text;
    port = ntohs(v4->sin_port);
}

class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(int sock, SSL* ssl, timeval readTimeout, timeval writeTimeout)
        : sock_(sock), ssl_(ssl), read_(readTimeout), write_(writeTimeout) {}

    bool is_readable() const override {
        if (ssl_ != nullptr && SSL_pending(ssl_) > 0) return true;
        return waitFor(sock_, POLLIN, read_.tv_sec, read_.tv_usec);
    }
    bool is_writable() const override { return waitFor(sock_, POLLOUT, write_.tv_sec, write_.tv_usec); }

    ssize_t read(char* ptr, size_t size) override {
        if (!is_readable()) return -1;
        ssize_t n = ssl_ != nullptr ? readTls(ptr, size) : readPlain(ptr, size);
        if (n > 0 && recording_) head_.append(ptr, static_cast<size_t>(n));
        return n;
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        if (ssl_ != nullptr) {
            int n = SSL_write(ssl_, ptr, static_cast<int>(std::min<size_t>(size, INT_MAX)));
            return n > 0 ? n : -1;
        }
        ssize_t n = 0;
        do {
            n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        addressOf(sock_, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        addressOf(sock_, false, ip, port);
    }
    socket_t socket() const override { return sock_; }

    void beginRequest() {
        head_.clear();
        recording_ = true;
    }
    HeaderLines takeHeaders() {
        recording_ = false;
        return parseHeaderLines(head_);
    }

private:
    ssize_t readPlain(char* ptr, size_t size) {
        ssize_t n = 0;
        do {
            n = ::recv(sock_, ptr, size, 0);
        } while (n < 0 && errno == EINTR);
        return n;
    }
    ssize_t readTls(char* ptr, size_t size) {
        int n = SSL_read(ssl_, ptr, static_cast<int>(std::min<size_t>(size, INT_MAX)));
        if (n > 0) return n;
        return SSL_get_error(ssl_, n) == SSL_ERROR_ZERO_RETURN ? 0 : -1;
    }

    int sock_;
    SSL* ssl_;
    timeval read_;
    timeval write_;
    bool recording_ = false;
    std::string head_;
};

void closeSocket(int sock) {
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

HeaderLines parseHeaderLines(const std::string& head) {
    HeaderLines lines;
    size_t start = head.find('\n');  // past the request line
    while (start != std::string::npos && start + 1 < head.size()) {
        size_t end = head.find('\n', start + 1);
        std::string line =
            head.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) break;  // the blank line ends the head
        size_t colon = line.find(':');
        if (colon != std::string::npos)
            lines.emplace_back(line.substr(0, colon), trimmed(line.substr(colon + 1)));
        start = end;
    }
    return lines;
}

const HeaderLines& OrderedHeaderServer::currentHeaders() {
    return tCurrentHeaders;
}

bool OrderedHeaderServer::waitForNextRequest(socket_t sock, SSL* ssl) const {
    if (ssl != nullptr && SSL_pending(ssl) > 0) return true;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
    // Short polls, so that stop() ends idle connections at once.
    while (svr_sock_ != INVALID_SOCKET) {
        if (waitFor(sock, POLLIN, 0, 50'000)) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
    }
    return false;
}

bool OrderedHeaderServer::process_and_close_socket(socket_t sock) {
    timeval readTimeout{read_timeout_sec_, static_cast<suseconds_t>(read_timeout_usec_)};
    timeval writeTimeout{write_timeout_sec_, static_cast<suseconds_t>(write_timeout_usec_)};
    SSL* ssl = nullptr;
    if (tls_ != nullptr) {
        // The handshake blocks; the socket time-outs keep a silent peer from holding a worker.
        ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &readTimeout, sizeof(readTimeout));
        ::setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &writeTimeout, sizeof(writeTimeout));
        ssl = SSL_new(tls_);
        if (ssl == nullptr || SSL_set_fd(ssl, sock) != 1 || SSL_accept(ssl) != 1) {
            SSL_free(ssl);
            closeSocket(sock);
            return false;
        }
    }
    ConnectionStream stream(sock, ssl, readTimeout, writeTimeout);
    bool served = false;
    for (size_t left = keep_alive_max_count_; left > 0 && waitForNextRequest(sock, ssl); --left) {
        stream.beginRequest();
        bool connectionClosed = false;
        served = process_request(stream, left == 1, connectionClosed,
                                 [&stream](httplib::Request&) { tCurrentHeaders = stream.takeHeaders(); });
        if (!served || connectionClosed) break;
    }
    tCurrentHeaders.clear();
    if (ssl != nullptr) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    closeSocket(sock);
    return served;
}

}  // namespace gameserver
