// Shared set-up of the game-server tests: a server on 127.0.0.1 with its store in a temporary folder, and
// calls made the way the game client makes them (form query, standard headers, "hash" on uploads).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>
#include <sys/types.h>

#include <nlohmann/json.hpp>

#include "game-server/GameServer.h"

namespace gameserver::testing {

using Json = nlohmann::ordered_json;
using Query = std::vector<std::pair<std::string, std::string>>;

constexpr int64_t kPinnedMillis = 1'700'000'000'123;  // 2023-11-14T22:13:20.123Z

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A program started with one of its standard streams (STDOUT_FILENO or STDERR_FILENO) piped to us.
struct SpawnedProgram {
    pid_t pid = -1;
    int output = -1;  // read end of the pipe; the caller closes it
};
// Starts the program (arguments[0] is its path) with the given stream piped; a failure fails the test.
SpawnedProgram spawnWithPipedStream(std::vector<std::string> arguments, int stream);
// Waits for the program; its exit code, or -1 when it did not exit normally.
int waitForExit(pid_t pid);

std::string md5Of(const std::string& body);
// name=value pairs joined by "&", form-encoded ("|" becomes %7C).
std::string formQuery(const Query& fields);

struct Reply {
    int status = 0;  // 0 when no answer came
    std::string body;
    Json json;  // discarded when the body is no JSON

    int32_t success() const { return json.value("success", -1); }
    int32_t errorCode() const { return json.value("error_code", -1); }
    const Json& data() const { return json["data"]; }
};

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Options to start with; tests change them before calling startServer().
    GameServerOptions options;
    void startServer();

    Reply get(const std::string& path, const Query& query = {}, const std::string& token = "");
    Reply post(const std::string& path, const std::string& body, const Query& query = {},
               const std::string& token = "", const httplib::Headers& extra = {});
    // An upload as the client sends it: token in the query and header, "hash" the MD5 of the body.
    Reply upload(const std::string& path, const std::string& token, const std::string& body);
    Reply uploadWithHash(const std::string& path, const std::string& token, const std::string& body,
                         const std::string& hash);

    // Creates a player and answers its token.
    std::string createPlayer(const std::string& uid, const std::string& name = "Tester");

    TempFolder folder;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace gameserver::testing
