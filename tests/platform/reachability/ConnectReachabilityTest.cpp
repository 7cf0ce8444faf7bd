// Covers the desktop reachability backend against a listening socket on 127.0.0.1: reachable while the port
// accepts, not reachable once it is closed or when nothing listens, and the URL forms it takes a target from.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/reachability/ConnectReachability.h"

namespace {

using namespace std::chrono_literals;
using platform::NetworkReachability;

// A listening TCP socket on an ephemeral loopback port.
class Listener {
public:
    // The port is left at 0, so the kernel picks a free one and getsockname reads it back. Nothing
    // here calls accept: once the socket listens, the kernel completes incoming connections into
    // the backlog, which is enough for a connect to succeed. The checks are EXPECT because the
    // ASSERT forms return and cannot be used in a constructor.
    Listener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(::listen(fd_, 16), 0);
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        // The address holds the port in network byte order, while the target takes it in host
        // order.
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { close(); }
    void close() {
        // Clearing the descriptor lets the destructor run after an explicit close without closing
        // a number the process may have reused since.
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    uint16_t port() const { return port_; }

private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

// Waits (bounded) until the backend reports `wanted`.
bool reaches(const platform::ConnectReachability& backend, NetworkReachability wanted) {
    // The steady clock keeps the limit unaffected by changes to the system time. The limit only
    // matters on failure; a match returns at the next 5 ms poll.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (backend.current() == wanted) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

// The second value is the pause between checks, kept short so that a change is noticed quickly.
constexpr platform::ConnectReachability::Options kFast{500ms, 20ms};

TEST(ConnectReachabilityTest, FollowsTheServerPortOpeningAndClosing) {
    Listener listener;
    platform::ConnectReachability backend({"127.0.0.1", listener.port()}, kFast);
    // Checks run in the background, so a state read before the first one finished would prove
    // nothing.
    ASSERT_TRUE(backend.waitForFirstCheck(5s));
    EXPECT_EQ(backend.current(), NetworkReachability::ReachableViaLocalAreaNetwork);
    listener.close();
    // The closed port is noticed only by a later check, hence polling instead of a single read.
    EXPECT_TRUE(reaches(backend, NetworkReachability::NotReachable));
}

TEST(ConnectReachabilityTest, NothingListeningIsNotReachable) {
    uint16_t freePort = 0;
    {
        // The listener exists just long enough to obtain a port number; leaving the block closes
        // it, so a connect to that port should be refused.
        Listener listener;
        freePort = listener.port();
    }
    platform::ConnectReachability closed({"127.0.0.1", freePort}, kFast);
    ASSERT_TRUE(closed.waitForFirstCheck(5s));
    EXPECT_EQ(closed.current(), NetworkReachability::NotReachable);
}

TEST(ConnectReachabilityTest, StopsPromptlyDuringItsWait) {
    Listener listener;
    // With a pause of 3600000 ms, one hour, the backend goes into a long wait after its first
    // check. Holding it by pointer lets the test choose when it is destroyed.
    auto backend = std::make_unique<platform::ConnectReachability>(
        platform::ReachabilityTarget{"127.0.0.1", listener.port()},
        platform::ConnectReachability::Options{500ms, std::chrono::milliseconds(3600000)});
    ASSERT_TRUE(backend->waitForFirstCheck(5s));
    backend.reset();  // joins without waiting out the hour
    // The real check is that the reset returned; a backend that slept out its pause would hang the
    // test.
    SUCCEED();
}

TEST(ConnectReachabilityTest, TargetOfUrls) {
    struct Case {
        const char* url;
        bool valid;
        const char* host;
        uint16_t port;
    };
    // Without a port the scheme decides: 443 for https, 80 for http. User information and the
    // brackets of an IPv6 host are dropped. Port 70000 is refused for exceeding 65535, and 12ab
    // for its trailing letters instead of being read as 12.
    const Case cases[] = {
        {"http://127.0.0.1:8123", true, "127.0.0.1", 8123},
        {"http://127.0.0.1:8123/api/v2?x=1", true, "127.0.0.1", 8123},
        {"https://game.example", true, "game.example", 443},
        {"http://game.example/", true, "game.example", 80},
        {"http://user@game.example:81", true, "game.example", 81},
        {"http://[::1]:9000", true, "::1", 9000},
        {"ftp://game.example", false, "", 0},
        {"game.example:80", false, "", 0},
        {"http://", false, "", 0},
        {"http://host:0", false, "", 0},
        {"http://host:70000", false, "", 0},
        {"http://host:12ab", false, "", 0},
        {"http://[::1", false, "", 0},
    };
    for (const Case& c : cases) {
        const auto target = platform::reachabilityTargetOf(c.url);
        ASSERT_EQ(target.has_value(), c.valid) << c.url;
        // Past the assertion, no target means the row expected none, so its host and port columns
        // are not compared.
        if (!target) continue;
        EXPECT_EQ(target->host, c.host) << c.url;
        EXPECT_EQ(target->port, c.port) << c.url;
    }
}

}  // namespace
