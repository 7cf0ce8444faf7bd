// The game server's life cycle, loopback-only binding, TLS, injected faults, the record of received
// requests with their header order, the body cap, and that no log line holds a token.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "ServerTestSupport.h"
#include "engine/log/Log.h"
#include "game-server/GameServer.h"
#include "game-server/TestCertificates.h"

namespace gameserver::testing {
namespace {

// Sends bytes exactly as given over a plain socket and reads until the server closes.
std::string rawExchange(int32_t port, const std::string& request) {
    // Used where a client library would get in the way by choosing headers, their order or how a
    // reply is read. The request has to ask for "Connection: close", or the read loop waits for as
    // long as the server keeps the connection open. If connecting or sending fails, the answer is
    // empty.
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::send(sock, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        for (ssize_t n; (n = ::recv(sock, buffer, sizeof(buffer), 0)) > 0;)
            answer.append(buffer, n);
    }
    ::close(sock);
    return answer;
}

TEST(GameServerHostTest, BindsLoopbackOnly) {
    struct Case {
        const char* host;
        bool allowed;
    } cases[] = {{"127.0.0.1", true}, {"localhost", true},    {"0.0.0.0", false}, {"::", false},
                 {"::1", false},      {"192.168.1.2", false}, {"", false},        {"example.com", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(isLoopbackHost(c.host), c.allowed) << c.host;
        // Allowed hosts are checked by name alone; only the others go on to start(), which must
        // throw and leave the server not running.
        if (c.allowed) continue;
        GameServerOptions options;
        options.host = c.host;
        GameServer server(options);
        EXPECT_THROW(server.start(), std::runtime_error) << c.host;
        EXPECT_FALSE(server.running());
    }
}

using GameServerTest = ServerTest;

// The same server object is stopped and started again. The port it was given must not change,
// since clients hold on to its base URL.
TEST_F(GameServerTest, FreePortIsKeptAcrossARestartAndTheStoreKeepsItsPlayers) {
    startServer();
    int32_t port = server->port();
    ASSERT_GT(port, 0);
    EXPECT_EQ(server->baseUrl(), "http://127.0.0.1:" + std::to_string(port));
    std::string token = createPlayer("p-restart");

    server->stop();
    EXPECT_FALSE(server->running());
    // Status 0 stands for no answer at all, as the port is closed.
    EXPECT_EQ(get("/v2/info").status, 0);

    EXPECT_EQ(server->start(), port);
    EXPECT_TRUE(server->running());
    EXPECT_EQ(get("/auth/login_device", {{"token", token}}, token).success(), 1);
}

// A page in a browser whose name was rebound to 127.0.0.1 sends its own name as Host.
TEST_F(GameServerTest, ARequestWhoseHostIsNotThisServerIsRefused) {
    startServer();
    const std::string port = std::to_string(server->port());
    struct Case {
        std::string hostLines;  // the Host header lines of the request
        bool served;
    } cases[] = {
        {"Host: 127.0.0.1:" + port + "\r\n", true},
        {"Host: localhost:" + port + "\r\n", true},
        {"Host: LocalHost:" + port + "\r\n", true},
        {"Host: evil.example:" + port + "\r\n", false},
        {"Host: evil.example\r\n", false},
        {"Host: 127.0.0.1\r\n", false},  // another port: the scheme's default
        {"Host: 127.0.0.1:1" + port + "\r\n", false},
        {"Host: 127.0.0.1:" + port + ".evil.example\r\n", false},
        {"Host: 127.0.0.1.evil.example:" + port + "\r\n", false},
        {"Host: localhost.:" + port + "\r\n", false},
        {"Host: [::1]:" + port + "\r\n", false},
        {"Host: \r\n", false},
        {"", false},
        {"Host: 127.0.0.1:" + port + "\r\nHost: evil.example\r\n", false},
    };
    std::string token = createPlayer("p-host");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostLines);
        // An open call, one that takes a token and a picture, so the check is shown to come before
        // each of these kinds of handling.
        for (const std::string path : {"/v2/info", "/auth/login_device", "/images/x.png"}) {
            // Cleared for each exchange, so the counts below are for this one request.
            server->clearReceived();
            std::string answer =
                rawExchange(server->port(), "GET " + path + " HTTP/1.1\r\n" + c.hostLines +
                                                "token: " + token + "\r\nConnection: close\r\n\r\n");
            if (c.served) {
                // rfind with position 0 tests how the text begins. A served request only has to
                // avoid 421; the picture, for one, does not exist.
                EXPECT_EQ(answer.rfind("HTTP/1.1 421", 0), std::string::npos) << answer;
                EXPECT_EQ(server->receivedCount(path), 1) << path;
            } else {
                EXPECT_EQ(answer.rfind("HTTP/1.1 421", 0), 0u) << path << ": " << answer;
                EXPECT_EQ(answer.find(token), std::string::npos);
                // A refused request is not even recorded, so tests that count arrivals do not see
                // it.
                EXPECT_EQ(server->receivedCount(path), 0) << path;
            }
        }
    }
}

TEST_F(GameServerTest, TheStoreFileAndItsJournalsAreTheOwnersOnly) {
    const std::filesystem::path existing = folder.path() / "old.db";
    std::ofstream(existing).close();
    // An existing file open to everyone: the server must narrow the permissions of a file it
    // finds, not just create new ones correctly. An empty file is a valid empty SQLite database.
    std::filesystem::permissions(existing, std::filesystem::perms::all);
    for (const std::filesystem::path& path : {folder.path() / "server.db", existing}) {
        SCOPED_TRACE(path.string());
        options.dbPath = path.string();
        startServer();
        createPlayer("p-private");
        // SQLite keeps the -wal and -shm files beside the database while it is open, and they can
        // hold the same data. They are checked while the server still runs, because the last
        // connection to close normally removes them.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const std::filesystem::path file = path.string() + suffix;
            ASSERT_TRUE(std::filesystem::exists(file)) << file;
            EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
                << file;
        }
        // Closes this store before the next round starts a server on the other file.
        server.reset();
    }
}

// The table of counts stops growing at kCountedPaths. Paths seen early keep their place and go on
// counting, so /v2/info reaches 2 even though its second call comes after the flood. Paths that
// arrive once the table is full are answered but read as 0; nothing is evicted for them.
TEST_F(GameServerTest, RequestCountsKeepToABoundedNumberOfPaths) {
    startServer();
    get("/v2/info");
    for (size_t i = 0; i < GameServer::kCountedPaths + 50; ++i)
        get("/images/missing-" + std::to_string(i) + ".png");
    get("/v2/info");
    EXPECT_EQ(server->receivedCount("/v2/info"), 2);
    EXPECT_EQ(server->receivedCount("/images/missing-0.png"), 1);
    EXPECT_EQ(
        server->receivedCount("/images/missing-" + std::to_string(GameServer::kCountedPaths + 49) + ".png"),
        0);
}

TEST_F(GameServerTest, AStoppedServerReopensItsFileStore) {
    startServer();
    std::string token = createPlayer("p-file");
    // Destroys the server object, so the second one has nothing but the file to learn the player
    // and token from.
    server.reset();
    startServer();
    EXPECT_EQ(server->playerCount(), 1);
    EXPECT_EQ(get("/auth/login_device", {{"token", token}}, token).success(), 1);
}

// Sent over a raw socket because the header order itself is under test. The query is kept as it
// came, with %7C not decoded, while the token header has a plain bar.
TEST_F(GameServerTest, ReceivedRequestsKeepHeadersInArrivalOrderAndTheRawQuery) {
    startServer();
    const std::string body = R"({"uid":"h1"})";
    std::string request = "POST /v2/hero/update_hero?token=p%7Cabc HTTP/1.1\r\nHost: 127.0.0.1:" +
                          std::to_string(server->port()) +
                          "\r\n"
                          "Content-Type: application/json; charset=utf-8\r\nhash: " +
                          md5Of(body) +
                          "\r\ntoken: p|abc\r\n_tk_platform: android\r\n_tk_version: 10\r\n"
                          "Connection: close\r\nContent-Length: " +
                          std::to_string(body.size()) + "\r\n\r\n" + body;
    // The token belongs to no player made here. That does not matter for the status, since a
    // refusal also travels with status 200, and the request is recorded either way.
    EXPECT_NE(rawExchange(server->port(), request).find("200 OK"), std::string::npos);

    auto received = server->received("/v2/hero/update_hero");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].query, "token=p%7Cabc");
    EXPECT_EQ(received[0].body, body);
    EXPECT_EQ(received[0].headerNames(),
              (std::vector<std::string>{"Host", "Content-Type", "hash", "token", "_tk_platform",
                                        "_tk_version", "Connection", "Content-Length"}));
    // Lookup ignores letter case, though headerNames() gives the names as they were sent.
    EXPECT_EQ(received[0].header("TOKEN"), "p|abc");
    EXPECT_EQ(received[0].headerCount("token"), 1);
    EXPECT_EQ(received[0].header("missing"), std::nullopt);
    EXPECT_EQ(server->receivedCount("/v2/hero/update_hero"), 1);
    EXPECT_EQ(server->receivedCount("/v2/info"), 0);
}

TEST_F(GameServerTest, EachRequestOfAKeptAliveConnectionHasItsOwnHeaders) {
    startServer();
    // Both posts can then share one connection. Headers gathered per connection and not per
    // request would carry "first" over into the second record.
    client->set_keep_alive(true);
    post("/v2/feedback/add_feedback", "{}", {}, "", {{"first", "1"}});
    post("/v2/feedback/add_feedback", "{}", {}, "", {{"second", "2"}});
    auto received = server->received("/v2/feedback/add_feedback");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].headerCount("first"), 1);
    EXPECT_EQ(received[0].headerCount("second"), 0);
    EXPECT_EQ(received[1].headerCount("first"), 0);
    EXPECT_EQ(received[1].headerCount("second"), 1);
}

// Faults for a path form a queue, and one with a count stays at the front until it is used up. The
// five entries cover 2 + 1 + 1 + 1 + 1 = 6 calls, and the seventh gets the normal reply.
TEST_F(GameServerTest, FaultsAnswerTheNextCallsOfTheirPathInTheOrderInjected) {
    startServer();
    server->injectFault("/v2/info", Fault::errorCode(7), 2);
    server->injectFault("/v2/info", Fault::garbage());
    server->injectFault("/v2/info", Fault::httpStatus(404));
    server->injectFault("/v2/info", Fault::httpStatus(201));
    server->injectFault("/v2/info", Fault::replyBody(R"({"success":1})"));

    for (int i = 0; i < 2; ++i) {
        Reply refused = get("/v2/info");
        EXPECT_EQ(refused.status, 200);
        EXPECT_EQ(refused.success(), 0);
        EXPECT_EQ(refused.errorCode(), 7);
    }
    Reply garbage = get("/v2/info");
    EXPECT_EQ(garbage.status, 200);
    EXPECT_TRUE(garbage.json.is_discarded());
    Reply missing = get("/v2/info");
    EXPECT_EQ(missing.status, 404);
    // A status fault changes only the status: the body is still the normal successful one, unlike
    // the error code fault, which keeps status 200 and changes the body.
    EXPECT_EQ(missing.success(), 1);
    EXPECT_EQ(get("/v2/info").status, 201);
    Reply body = get("/v2/info");
    EXPECT_EQ(body.status, 200);
    EXPECT_EQ(body.success(), 1);
    EXPECT_FALSE(body.json.contains("data"));
    Reply normal = get("/v2/info");
    EXPECT_EQ(normal.status, 200);
    EXPECT_EQ(normal.data()["timestamp"], std::to_string(kPinnedMillis));
    // Calls answered by a fault are recorded like any other.
    EXPECT_EQ(server->receivedCount("/v2/info"), 7);
}

TEST_F(GameServerTest, AnInjectedNotModifiedStatusStillSendsItsBody) {
    startServer();
    server->injectFault("/v2/info", Fault::httpStatus(304));
    // HTTP gives a 304 no body, so a client library may not read one. The raw exchange shows what
    // was really sent.
    std::string answer = rawExchange(
        server->port(), "GET /v2/info HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server->port()) +
                            "\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(answer.rfind("HTTP/1.1 304", 0), 0u) << answer;
    EXPECT_NE(answer.find(R"({"success":1)"), std::string::npos) << answer;
}

TEST_F(GameServerTest, FaultsTouchOnlyTheirPathAndCanBeCleared) {
    startServer();
    std::string token = createPlayer("p-fault");
    server->injectFault("/v2/player/create_player", Fault::errorCode(2), 3);
    EXPECT_EQ(get("/v2/info").success(), 1);
    // Uses one of the three injected faults; the two left over are what clearFaults() has to
    // remove for the next post to succeed.
    EXPECT_EQ(post("/v2/player/create_player", R"({"uid":"p-fault"})", {}, token).errorCode(), 2);
    server->clearFaults();
    EXPECT_EQ(post("/v2/player/create_player", R"({"uid":"p-fault"})", {}, token).success(), 1);
    // Resets both views of the past, the counts and the stored requests.
    server->clearReceived();
    EXPECT_EQ(server->receivedCount("/v2/player/create_player"), 0);
    EXPECT_TRUE(server->received("/v2/player/create_player").empty());
}

TEST_F(GameServerTest, AStallAnswersNormallyAfterwards) {
    startServer();
    server->injectFault("/v2/info", Fault::stallFor(std::chrono::milliseconds(20)));
    Reply reply = get("/v2/info");
    EXPECT_EQ(reply.success(), 1);
    EXPECT_EQ(reply.data()["timestamp"], std::to_string(kPinnedMillis));
}

// The call runs on its own thread because it stays blocked until stop() cuts the stall short.
TEST_F(GameServerTest, StopEndsAStallInProgress) {
    startServer();
    server->injectFault("/v2/info", Fault::stallFor(std::chrono::hours(1)));
    std::thread caller([this] { get("/v2/info"); });
    // Waits for the request to be inside the server, so stop() does not win the race and close the
    // port first. This relies on a request being counted before its stall begins.
    while (server->receivedCount("/v2/info") == 0)
        std::this_thread::yield();
    server->stop();  // would wait for the hour without the stall giving way
    caller.join();
    EXPECT_FALSE(server->running());
}

// A body of 1000 bytes against a cap of 64 gets status 200 with code 2 in the body, where an HTTP
// library would by itself answer 413. Clients thus have one form of refusal to handle.
TEST_F(GameServerTest, TooLargeABodyIsRefusedAsEveryRefusalIs) {
    options.maxBodyBytes = 64;
    startServer();
    Reply reply = post("/v2/feedback/add_feedback", std::string(1000, 'x'));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.success(), 0);
    EXPECT_EQ(reply.errorCode(), 2);
}

TEST_F(GameServerTest, UnknownPathsAndMethodsAreNotFound) {
    startServer();
    EXPECT_EQ(get("/v2/no/such/path").status, 404);
    // The path exists, but only for GET; another method is answered as not found, not as 405.
    EXPECT_EQ(post("/v2/info", "{}").status, 404);
}

// Both clients verify the server and differ only in the authority they are given, so the second
// one's failure comes from trust and not from the connection.
TEST_F(GameServerTest, TlsServesClientsThatTrustItsAuthorityOnly) {
    TestCertificates certificates = makeTestCertificates(folder.path() / "tls");
    TestCertificates stranger = makeTestCertificates(folder.path() / "other");
    options.certFile = certificates.serverCert.string();
    options.keyFile = certificates.serverKey.string();
    startServer();
    EXPECT_EQ(server->baseUrl().rfind("https://127.0.0.1:", 0), 0u);

    httplib::SSLClient trusting("127.0.0.1", server->port());
    trusting.set_ca_cert_path(certificates.caCert.c_str());
    trusting.enable_server_certificate_verification(true);
    auto answer = trusting.Get("/v2/info");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(Json::parse(answer->body)["data"]["timestamp"], std::to_string(kPinnedMillis));

    httplib::SSLClient distrusting("127.0.0.1", server->port());
    distrusting.set_ca_cert_path(stranger.caCert.c_str());
    distrusting.enable_server_certificate_verification(true);
    auto refused = distrusting.Get("/v2/info");
    EXPECT_FALSE(refused);
    // Names the cause, as a port that did not answer would also give an empty result.
    EXPECT_EQ(refused.error(), httplib::Error::SSLServerVerification);

    EXPECT_FALSE(client->Get("/v2/info"));  // plain HTTP to the TLS port
}

// Giving just one of the two files must throw: falling back to plain HTTP would hide the mistake
// from whoever asked for TLS. The third case gives both, so it gets as far as loading files that
// do not exist.
TEST_F(GameServerTest, TlsNeedsACertificateAndAKeyThatLoad) {
    struct Case {
        std::string cert;
        std::string key;
    } cases[] = {{"only-cert.pem", ""}, {"", "only-key.pem"}, {"missing.pem", "missing-key.pem"}};
    for (const Case& c : cases) {
        GameServerOptions broken;
        broken.certFile = c.cert.empty() ? "" : (folder.path() / c.cert).string();
        broken.keyFile = c.key.empty() ? "" : (folder.path() / c.key).string();
        GameServer tls(broken);
        EXPECT_THROW(tls.start(), std::runtime_error) << c.cert << " " << c.key;
    }
}

TEST_F(GameServerTest, NoLogLineHoldsATokenEvenWhenDebugging) {
    engine::log::Level before = engine::log::level();
    engine::log::setLevel(engine::log::Level::Debug);
    std::vector<std::string> lines;
    {
        // The inner block ends the capture before the log level is put back.
        engine::log::Capture capture;
        startServer();
        std::string token = createPlayer("p-log");
        get("/auth/login_device", {{"token", token}}, token);
        upload("/v2/hero/update_hero", token, R"({"uid":"h1"})");
        upload("/v2/hero/update_hero", token, "not json");
        // A wrong token that contains the real one, so the refusal path is checked for leaks along
        // with the successful calls.
        post("/mail/get_mail", "", {}, token + "x");
        ASSERT_FALSE(token.empty());
        // Stopping first means the server's own shutdown lines are among those searched.
        server->stop();
        for (const std::string& line : capture.lines()) {
            // Only the part after the bar is searched for. Should a token have no bar, find()
            // gives npos, adding 1 wraps to 0, and the whole token is used.
            EXPECT_EQ(line.find(token.substr(token.find('|') + 1)), std::string::npos) << line;
        }
        // Shows that the requests were logged at all; with nothing captured, the loop above would
        // pass without checking a line.
        EXPECT_TRUE(capture.contains("/v2/hero/update_hero"));
    }
    engine::log::setLevel(before);
}

}  // namespace
}  // namespace gameserver::testing
