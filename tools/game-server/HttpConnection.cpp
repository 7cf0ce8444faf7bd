// Connections of the game server: a socket stream, plain or TLS, that records each request's head so the
// header lines can be seen in arrival order (cpp-httplib itself keeps them sorted by name). Every admitted
// connection gets a worker thread of its own and a deadline for each request's head, so peers that send
// half a request and wait delay no one else.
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
#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>
#include <utility>

namespace gameserver {

// Threads that run connection jobs; a job starts at once while fewer than `maxThreads` are busy, since
// admission keeps the number of open connections within that bound.
class ConnectionWorkers {
public:
    explicit ConnectionWorkers(size_t maxThreads) : maxThreads_(std::max<size_t>(maxThreads, 1)) {}
    ~ConnectionWorkers() { joinAll(); }
    ConnectionWorkers(const ConnectionWorkers&) = delete;
    ConnectionWorkers& operator=(const ConnectionWorkers&) = delete;

    void run(std::function<void()> job) {
        {
            std::lock_guard guard(mutex_);
            jobs_.push_back(std::move(job));
            if (jobs_.size() > idle_ && threads_.size() < maxThreads_)
                threads_.emplace_back([this] { work(); });
        }
        wake_.notify_one();
    }

    // Finishes the jobs started and queued, then ends the threads.
    void joinAll() {
        std::vector<std::thread> threads;
        {
            std::lock_guard guard(mutex_);
            closing_ = true;
            threads.swap(threads_);
        }
        wake_.notify_all();
        for (std::thread& thread : threads)
            thread.join();
        std::lock_guard guard(mutex_);
        closing_ = false;
    }

private:
    void work() {
        std::unique_lock guard(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(guard, [this] { return !jobs_.empty() || closing_; });
            --idle_;
            if (jobs_.empty()) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            guard.unlock();
            job();
            guard.lock();
        }
    }

    const size_t maxThreads_;
    std::mutex mutex_;  // guards what follows
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool closing_ = false;
};

namespace {

thread_local HeaderLines tCurrentHeaders;

using Clock = std::chrono::steady_clock;
// Waits are cut into slices this long so that stop() ends them at once.
constexpr auto kWaitSlice = std::chrono::milliseconds(50);

bool waitFor(int sock, short events, std::chrono::milliseconds timeout) {
    pollfd entry{sock, events, 0};
    int rc = 0;
    do {
        rc = ::poll(&entry, 1, static_cast<int>(std::max<int64_t>(timeout.count(), 0)));
    } while (rc < 0 && errno == EINTR);
    return rc > 0;
}

std::chrono::milliseconds durationOf(timeval time) {
    return std::chrono::milliseconds(time.tv_sec * 1000 + time.tv_usec / 1000);
}

// Waits for the socket until the deadline, in slices, giving up once `keepWaiting` says no.
bool waitUntil(int sock, short events, Clock::time_point deadline, const std::function<bool()>& keepWaiting) {
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        if (waitFor(sock, events, std::min<std::chrono::milliseconds>(left, kWaitSlice))) return true;
        if (!keepWaiting()) return false;
    }
}

std::string peerAddress(int sock) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = nullptr;
    if (address.ss_family == AF_INET) raw = &reinterpret_cast<const sockaddr_in*>(&address)->sin_addr;
    if (address.ss_family == AF_INET6) raw = &reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr;
    if (raw == nullptr || ::inet_ntop(address.ss_family, raw, text, sizeof(text)) == nullptr) return {};
    return text;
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
    ConnectionStream(int sock, SSL* ssl, timeval readTimeout, timeval writeTimeout,
                     std::function<bool()> keepWaiting)
        : sock_(sock),
          ssl_(ssl),
          read_(durationOf(readTimeout)),
          write_(durationOf(writeTimeout)),
          keepWaiting_(std::move(keepWaiting)) {}

    // While a head is read, its deadline holds; afterwards each read may wait the read time-out.
    bool is_readable() const override {
        if (ssl_ != nullptr && SSL_pending(ssl_) > 0) return true;
        return waitUntil(sock_, POLLIN, recording_ ? headDeadline_ : Clock::now() + read_, keepWaiting_);
    }
    bool is_writable() const override {
        return waitUntil(sock_, POLLOUT, Clock::now() + write_, keepWaiting_);
    }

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

    // The request line and the headers must have arrived by the deadline.
    void beginRequest(Clock::time_point headDeadline) {
        head_.clear();
        headDeadline_ = headDeadline;
        recording_ = true;
    }
    HeaderLines takeHeaders() {
        recording_ = false;
        return parseHeaderLines(head_);
    }
    // The request's head did not all arrive in time (or could not be parsed).
    bool headUnfinished() const { return recording_; }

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
    std::chrono::milliseconds read_;
    std::chrono::milliseconds write_;
    std::function<bool()> keepWaiting_;
    bool recording_ = false;
    Clock::time_point headDeadline_;
    std::string head_;
};

// Runs each accepted connection's task on the accept loop itself: the task only admits the connection and
// hands it to a worker. Shutting down waits for the workers.
class AdmittingQueue final : public httplib::TaskQueue {
public:
    explicit AdmittingQueue(ConnectionWorkers& workers) : workers_(workers) {}
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override { workers_.joinAll(); }

private:
    ConnectionWorkers& workers_;
};

void setSocketTimeouts(int sock, timeval read, timeval write) {
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &read, sizeof(read));
    ::setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &write, sizeof(write));
}

timeval timevalOf(std::chrono::milliseconds time) {
    return {static_cast<time_t>(time.count() / 1000), static_cast<suseconds_t>(time.count() % 1000 * 1000)};
}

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

OrderedHeaderServer::OrderedHeaderServer(SSL_CTX* tls, ConnectionLimits limits)
    : tls_(tls), limits_(limits), workers_(std::make_unique<ConnectionWorkers>(limits.total)) {
    new_task_queue = [this] { return new AdmittingQueue(*workers_); };
}

OrderedHeaderServer::~OrderedHeaderServer() {
    workers_->joinAll();
}

void OrderedHeaderServer::widenAcceptQueue() {
    // Listening again on a listening socket changes only its backlog.
    if (listening()) ::listen(svr_sock_, SOMAXCONN);
}

const HeaderLines& OrderedHeaderServer::currentHeaders() {
    return tCurrentHeaders;
}

bool OrderedHeaderServer::admit(const std::string& address) {
    std::lock_guard guard(admittedMutex_);
    size_t& open = openByAddress_[address];
    if (open >= limits_.perAddress || openTotal_ >= limits_.total) {
        if (open == 0) openByAddress_.erase(address);
        return false;
    }
    ++open;
    ++openTotal_;
    return true;
}

void OrderedHeaderServer::release(const std::string& address) {
    std::lock_guard guard(admittedMutex_);
    auto open = openByAddress_.find(address);
    if (open != openByAddress_.end() && --open->second == 0) openByAddress_.erase(open);
    --openTotal_;
}

bool OrderedHeaderServer::waitForNextRequest(socket_t sock, SSL* ssl, Clock::time_point deadline) const {
    if (ssl != nullptr && SSL_pending(ssl) > 0) return true;
    return waitUntil(sock, POLLIN, deadline, [this] { return listening(); });
}

bool OrderedHeaderServer::process_and_close_socket(socket_t sock) {
    std::string address = peerAddress(sock);
    if (address.empty() || !admit(address)) {
        closeSocket(sock);
        return false;
    }
    workers_->run([this, sock, address = std::move(address)] {
        serveConnection(sock);
        release(address);
    });
    return true;
}

void OrderedHeaderServer::serveConnection(socket_t sock) {
    const Clock::time_point opened = Clock::now();
    timeval readTimeout{read_timeout_sec_, static_cast<suseconds_t>(read_timeout_usec_)};
    timeval writeTimeout{write_timeout_sec_, static_cast<suseconds_t>(write_timeout_usec_)};
    SSL* ssl = nullptr;
    if (tls_ != nullptr) {
        // The handshake blocks; the socket time-outs keep a silent peer from holding its worker for long.
        setSocketTimeouts(sock, timevalOf(limits_.headTimeout), writeTimeout);
        ssl = SSL_new(tls_);
        if (ssl == nullptr || SSL_set_fd(ssl, sock) != 1 || SSL_accept(ssl) != 1) {
            SSL_free(ssl);
            closeSocket(sock);
            return;
        }
        setSocketTimeouts(sock, readTimeout, writeTimeout);
    }
    ConnectionStream stream(sock, ssl, readTimeout, writeTimeout, [this] { return listening(); });
    // The first request's head is due a head time-out after the connection opened; a later one's a head
    // time-out after its first bytes, which may come within the keep-alive time.
    Clock::time_point nextDeadline = opened + limits_.headTimeout;
    for (size_t left = keep_alive_max_count_; left > 0 && waitForNextRequest(sock, ssl, nextDeadline);
         --left) {
        stream.beginRequest(left == keep_alive_max_count_ ? nextDeadline
                                                          : Clock::now() + limits_.headTimeout);
        bool connectionClosed = false;
        bool served = process_request(stream, left == 1, connectionClosed, [&stream](httplib::Request&) {
            tCurrentHeaders = stream.takeHeaders();
        });
        // A refused head ends the connection; waiting on for another request would only hold the worker.
        if (!served || connectionClosed || stream.headUnfinished()) break;
        nextDeadline = Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
    }
    tCurrentHeaders.clear();
    if (ssl != nullptr) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    closeSocket(sock);
}

}  // namespace gameserver
