// Reachability by connecting to the game server.
#include "platform/reachability/ConnectReachability.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace platform {
namespace {

// Connects without blocking past the time-out; true once the connection is made.
bool connectWithin(const addrinfo& address, std::chrono::milliseconds timeout) {
    // Non-blocking, so that connect() returns at once and poll() below sets the time limit.
    const int fd =
        ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address.ai_protocol);
    if (fd < 0) return false;
    bool connected = false;
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) {
        connected = true;
    } else if (errno == EINPROGRESS) {
        pollfd wait{fd, POLLOUT, 0};
        // A result of 0 means the time ran out and -1 that poll failed; both leave connected
        // false.
        if (::poll(&wait, 1, static_cast<int>(timeout.count())) == 1) {
            int error = 0;
            socklen_t length = sizeof(error);
            // A refused connection also makes the socket writable, so only a pending error of 0
            // proves that the connection was made.
            connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    ::close(fd);
    return connected;
}

}  // namespace

std::optional<ReachabilityTarget> reachabilityTargetOf(std::string_view url) {
    uint16_t port = 0;
    if (url.starts_with("http://")) {
        url.remove_prefix(7);
        port = 80;
    } else if (url.starts_with("https://")) {
        url.remove_prefix(8);
        port = 443;
    } else {
        return std::nullopt;
    }
    // Done before the search for '@', so that an '@' in the path or query is not taken for the end
    // of user information.
    url = url.substr(0, url.find_first_of("/?#"));
    if (const size_t at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
    std::string_view host = url;
    std::string_view portText;
    // Brackets enclose an IPv6 address, whose colons must not be read as the port separator:
    // "[::1]:8080" gives host "::1" and port text "8080".
    if (url.starts_with('[')) {
        const size_t close = url.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = url.substr(1, close - 1);
        const std::string_view rest = url.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            portText = rest.substr(1);
        }
    } else if (const size_t colon = url.find(':'); colon != std::string_view::npos) {
        host = url.substr(0, colon);
        portText = url.substr(colon + 1);
    }
    if (host.empty()) return std::nullopt;
    // An empty port, as in "host:", keeps the scheme's default.
    if (!portText.empty()) {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
        // The number must use up the whole text, so "80x" and "1:2" are refused, as are 0 and
        // 65536.
        if (ec != std::errc{} || end != portText.data() + portText.size() || value == 0 || value > 65535)
            return std::nullopt;
        port = static_cast<uint16_t>(value);
    }
    return ReachabilityTarget{std::string(host), port};
}

// The thread may enter run() before the constructor returns, so members that run() uses must be
// declared ahead of worker_.
ConnectReachability::ConnectReachability(ReachabilityTarget target, Options options)
    : target_(std::move(target)), options_(options), worker_([this] { run(); }) {}

ConnectReachability::~ConnectReachability() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot miss it between testing the flag and going to
        // sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    // Waits for a probe in progress to finish, name lookup included.
    worker_.join();
}

NetworkReachability ConnectReachability::current() const {
    // A probe only tells yes or no, so any success is reported as a local area network. Reading
    // the flag does not take the mutex.
    return reachable_.load() ? NetworkReachability::ReachableViaLocalAreaNetwork
                             : NetworkReachability::NotReachable;
}

bool ConnectReachability::waitForFirstCheck(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // Stopping also ends the wait, hence the second test: true means that a check was really
    // completed.
    return wake_.wait_for(lock, limit, [this] { return checks_ > 0 || stopping_; }) && checks_ > 0;
}

uint64_t ConnectReachability::checks() const {
    std::lock_guard lock(mutex_);
    return checks_;
}

bool ConnectReachability::probe() const {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(target_.port);
    if (::getaddrinfo(target_.host.c_str(), port.c_str(), &hints, &found) != 0) return false;
    bool reachable = false;
    // Stops at the first address that answers. Each one gets the full time-out, so three silent
    // addresses at 2 seconds take about 6.
    for (const addrinfo* address = found; address != nullptr && !reachable; address = address->ai_next)
        reachable = connectWithin(*address, options_.connectTimeout);
    ::freeaddrinfo(found);
    return reachable;
}

void ConnectReachability::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Released during the probe, which can block for long, so that checks() and the destructor
        // can take the mutex meanwhile.
        lock.unlock();
        const bool reachable = probe();
        lock.lock();
        // Stored before the count rises, so whoever waited for the first check reads its result.
        reachable_.store(reachable);
        ++checks_;
        wake_.notify_all();
        // Sleeps for the interval but ends early on stop; the predicate ignores other wake-ups.
        wake_.wait_for(lock, options_.recheckInterval, [this] { return stopping_; });
    }
}

}  // namespace platform
