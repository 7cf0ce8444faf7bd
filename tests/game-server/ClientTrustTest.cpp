// The game client's transport against the loopback server: a configured authority file is its only trust,
// and the game refuses a plain-HTTP server URL to another host at start-up while taking one to 127.0.0.1.
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ServerTestSupport.h"
#include "game-server/TestCertificates.h"
#include "platform/http/HttpClient.h"

namespace gameserver::testing {
namespace {

using platform::http::ClientOptions;
using platform::http::Failure;
using platform::http::Result;

// A folder of authorities named the way OpenSSL looks them up (subject hash ".0"), as the system's is.
std::filesystem::path hashedAuthorityFolder(const std::filesystem::path& folder,
                                            const std::filesystem::path& authority) {
    std::filesystem::create_directories(folder);
    FILE* file = std::fopen(authority.c_str(), "r");
    X509* cert = file != nullptr ? PEM_read_X509(file, nullptr, nullptr, nullptr) : nullptr;
    if (file != nullptr) std::fclose(file);
    // A missing or unreadable authority fails the test here but does not stop it: the name below
    // is then built from hash 0, and X509_free accepts null.
    EXPECT_NE(cert, nullptr);
    char name[16];
    // Eight hex digits, ".0" and the terminator take 11 of the 16 bytes. The digit after the dot
    // tells apart authorities whose subjects hash alike; a folder with one authority needs only 0.
    std::snprintf(name, sizeof(name), "%08lx.0", cert != nullptr ? X509_subject_name_hash(cert) : 0UL);
    X509_free(cert);
    // copy_file throws when the target exists, so a folder can be filled only once with a given
    // authority.
    std::filesystem::copy_file(authority, folder / name);
    return folder;
}

// Sets an environment variable for the scope and restores what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv runs, because changing the environment may
        // invalidate the pointer getenv returned.
        if (const char* before = std::getenv(name)) before_ = before;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (before_) {
            ::setenv(name_, before_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Held as a bare pointer, so the name must outlive this object; the callers pass string
    // literals.
    const char* name_;
    // No value means the variable was unset before, and the destructor then removes it. A variable
    // that was set but empty is put back as empty.
    std::optional<std::string> before_;
};

// Makes the asynchronous send a blocking call: the callback fulfils the promise and get() waits
// for it. The callback holds the promise by reference, so this function must not return before the
// callback has run.
Result fetch(const ClientOptions& options, const std::string& url) {
    auto client = platform::http::makeCurlHttpClient(options);
    std::promise<Result> done;
    std::future<Result> result = done.get_future();
    platform::http::Request request;
    request.url = url;
    request.timeout = std::chrono::seconds(20);
    client->send(request, [&done](Result r) { done.set_value(std::move(r)); });
    return result.get();
}

// The server's certificate comes from the "system" authority, which the folder and both variables
// name. A client that added the configured file to the system's trust, in place of replacing it,
// would accept the server in the second case and fail the test.
TEST(ClientTrustTest, AConfiguredAuthorityFileIsTheOnlyTrustEvenWhereTheSystemTrustsTheServer) {
    TempFolder folder;
    TestCertificates ours = makeTestCertificates(folder.path() / "ours");
    TestCertificates systems = makeTestCertificates(folder.path() / "system");
    const std::filesystem::path systemFolder =
        hashedAuthorityFolder(folder.path() / "system-ca", systems.caCert);
    // OpenSSL's own default places name the system's authority too, so no fallback can hide it.
    ScopedEnv certDir("SSL_CERT_DIR", systemFolder.string());
    ScopedEnv certFile("SSL_CERT_FILE", systems.caCert.string());

    GameServerOptions serverOptions;
    serverOptions.certFile = systems.serverCert.string();
    serverOptions.keyFile = systems.serverKey.string();
    GameServer server(serverOptions);
    server.start();
    const std::string url = server.baseUrl() + "/v2/info";

    struct Case {
        const char* name;
        std::optional<std::filesystem::path> caFile;
        bool trusted;
    } cases[] = {
        {"the system's folder alone", std::nullopt, true},
        {"the test authority's file", ours.caCert, false},
        {"the server's own authority as the file", systems.caCert, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientOptions options;
        options.systemCaPath = systemFolder;
        options.caFile = c.caFile;
        Result result = fetch(options, url);
        if (c.trusted) {
            ASSERT_TRUE(result.response) << result.reason;
            EXPECT_EQ(result.response->status, 200);
        } else {
            EXPECT_FALSE(result.response);
            // The kind of failure matters: a refused connection or a timeout would also leave no
            // response, yet say nothing about trust.
            EXPECT_EQ(result.failure, Failure::Tls) << result.reason;
        }
    }
    // Three fetches but two arrivals: the client that distrusts the certificate gives up during
    // the handshake, before it sends a request.
    EXPECT_EQ(server.receivedCount("/v2/info"), 2);
}

struct GameRun {
    int exitCode = -1;
    std::string errors;  // standard error
};

// Runs the game headlessly for a few frames with these arguments added.
GameRun runGame(const std::filesystem::path& dataDir, std::vector<std::string> extra) {
    std::vector<std::string> arguments = {VEXBOLT_GAME_EXE, "--headless",    "--frames", "240",
                                          "--data-dir",     dataDir.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    SpawnedProgram game = spawnWithPipedStream(std::move(arguments), STDERR_FILENO);
    GameRun run;
    char buffer[4096];
    // The pipe is drained before the exit is waited for. A game that filled the pipe would block
    // on its next write, and a wait placed first would then never end. The loop stops at end of
    // stream or on a read error.
    for (ssize_t n; (n = ::read(game.output, buffer, sizeof(buffer))) > 0;)
        run.errors.append(buffer, static_cast<size_t>(n));
    ::close(game.output);
    run.exitCode = waitForExit(game.pid);
    return run;
}

TEST(ClientTrustTest, TheGameRefusesAPlainHttpServerElsewhereAtStartUpAndTakesOneOnLoopback) {
    TempFolder folder;
    // Refused before anything is made or sent; nothing leaves the machine.
    for (const char* url : {"http://192.0.2.1:8080", "http://example.com", "http://127.0.0.1@example.com/"}) {
        SCOPED_TRACE(url);
        GameRun refused = runGame(folder.path() / "refused", {"--server", url});
        EXPECT_EQ(refused.exitCode, 1);
        // All of standard error is compared, so any extra line the game prints fails the test as
        // well.
        EXPECT_EQ(
            refused.errors,
            "vexbolt: --server refused: plain http is allowed only to 127.0.0.1, ::1 and localhost; use "
            "https for another host\n");
        // The game was given this folder as its data directory, so its absence shows that the
        // refusal came first.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "refused"));
    }

    GameServerOptions serverOptions;
    serverOptions.dbPath = (folder.path() / "server.db").string();
    GameServer server(serverOptions);
    server.start();
    GameRun online = runGame(folder.path() / "online", {"--server", server.baseUrl()});
    EXPECT_EQ(online.exitCode, 0) << online.errors;
    // Looks for a refusal that was printed even though the game went on and left with code 0.
    EXPECT_EQ(online.errors.find("refused"), std::string::npos) << online.errors;
}

}  // namespace
}  // namespace gameserver::testing
