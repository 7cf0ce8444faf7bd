// Peers that open connections and send half a request, or nothing, do not hold up other clients: each
// connection's head has a deadline, connections are bounded per address and in all, and every admitted
// connection is served on its own worker.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ServerTestSupport.h"
#include "game-server/GameServer.h"

namespace gameserver::testing {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A connection to the server from `source` (any address of 127.0.0.0/8) that sends `bytes` and then waits.
class HangingConnection {
public:
    HangingConnection(int32_t port, const std::string& bytes, const char* source = "127.0.0.1") {
        sock_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, source, &local.sin_addr);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<uint16_t>(port));
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ =
            sock_ >= 0 && ::bind(sock_, reinterpret_cast<sockaddr*>(&local), sizeof(local)) == 0 &&
            ::connect(sock_, reinterpret_cast<sockaddr*>(&server), sizeof(server)) == 0 &&
            ::send(sock_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    ~HangingConnection() {
        if (sock_ >= 0) ::close(sock_);
    }
    HangingConnection(const HangingConnection&) = delete;
    HangingConnection& operator=(const HangingConnection&) = delete;

    bool connected() const { return connected_; }

    // Whether the server closed the connection within `time`; what it sent before (a refusal of the
    // unfinished request) is read and dropped.
    bool closedWithin(std::chrono::milliseconds time) const {
        const auto deadline = SteadyClock::now() + time;
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
            pollfd entry{sock_, POLLIN, 0};
            if (::poll(&entry, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) <= 0) return false;
            char buffer[512];
            if (::recv(sock_, buffer, sizeof(buffer), MSG_DONTWAIT) <= 0) return true;
        }
    }
    // Open, and nothing has been answered on it.
    bool stillOpen() const {
        pollfd entry{sock_, POLLIN, 0};
        return ::poll(&entry, 1, 0) == 0;
    }

private:
    int sock_ = -1;
    bool connected_ = false;
};

std::string halfRequest(int32_t port) {
    return "POST /v2/info HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nContent-Le";
}

using SlowClientTest = ServerTest;

TEST_F(SlowClientTest, AValidRequestIsAnsweredWhile200HalfSentRequestsHang) {
    options.requestHeadTimeout = std::chrono::seconds(20);
    startServer();
    std::vector<std::unique_ptr<HangingConnection>> hanging;
    for (int i = 0; i < 200; ++i) {
        hanging.push_back(std::make_unique<HangingConnection>(server->port(), halfRequest(server->port())));
        ASSERT_TRUE(hanging.back()->connected()) << i;
    }

    auto asked = SteadyClock::now();
    Reply reply = get("/v2/info");
    auto waited = SteadyClock::now() - asked;
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.success(), 1);
    // Answered at once; a server whose workers wait on the hanging heads answers only after the head
    // time-out. The bound leaves room for slow builds.
    EXPECT_LT(waited, std::chrono::seconds(3));
    for (const auto& connection : hanging)
        EXPECT_TRUE(connection->stillOpen());

    // Stopping does not wait out the heads either.
    auto stopping = SteadyClock::now();
    server->stop();
    EXPECT_LT(SteadyClock::now() - stopping, std::chrono::seconds(5));
    for (const auto& connection : hanging)
        EXPECT_TRUE(connection->closedWithin(std::chrono::seconds(1)));
}

TEST_F(SlowClientTest, AHeadThatIsNotCompleteInTimeClosesItsConnection) {
    options.requestHeadTimeout = std::chrono::milliseconds(300);
    startServer();
    HangingConnection silent(server->port(), "");
    HangingConnection half(server->port(), halfRequest(server->port()));
    ASSERT_TRUE(silent.connected());
    ASSERT_TRUE(half.connected());
    EXPECT_TRUE(silent.closedWithin(std::chrono::seconds(10)));
    EXPECT_TRUE(half.closedWithin(std::chrono::seconds(10)));

    // A client that sends its whole request is served, also on a kept-alive connection.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(get("/v2/info").success(), 1) << i;
}

TEST_F(SlowClientTest, ConnectionsBeyondTheBoundsAreClosedAtOnce) {
    options.requestHeadTimeout = std::chrono::seconds(20);
    options.maxConnectionsPerAddress = 3;
    options.maxConnections = 5;
    startServer();
    const std::string half = halfRequest(server->port());
    std::vector<std::unique_ptr<HangingConnection>> fromTwo;
    for (int i = 0; i < 3; ++i)
        fromTwo.push_back(std::make_unique<HangingConnection>(server->port(), half, "127.0.0.2"));
    HangingConnection overAddressBound(server->port(), half, "127.0.0.2");
    HangingConnection fromThreeFirst(server->port(), half, "127.0.0.3");
    HangingConnection fromThreeSecond(server->port(), half, "127.0.0.3");
    HangingConnection overTotalBound(server->port(), half, "127.0.0.3");

    EXPECT_TRUE(overAddressBound.closedWithin(std::chrono::seconds(5)));
    EXPECT_TRUE(overTotalBound.closedWithin(std::chrono::seconds(5)));
    for (const auto& connection : fromTwo)
        EXPECT_TRUE(connection->stillOpen());
    EXPECT_TRUE(fromThreeFirst.stillOpen());
    EXPECT_TRUE(fromThreeSecond.stillOpen());

    // A closed connection frees its place for the next client.
    fromTwo.pop_back();
    bool answered = false;
    for (auto deadline = SteadyClock::now() + std::chrono::seconds(5);
         !answered && SteadyClock::now() < deadline;)
        answered = get("/v2/info").status == 200;
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace gameserver::testing
