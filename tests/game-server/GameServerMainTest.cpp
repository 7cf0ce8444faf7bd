// The vexbolt-game-server program: "--port 0" prints the chosen port first, it serves until SIGTERM, and it
// refuses to bind anything but loopback.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <regex>

#include "ServerTestSupport.h"

namespace gameserver::testing {
namespace {

// The process and the read end of its output. exitCode() reaps the one and closes the other, so
// call it once for each child.
struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;  // the child's standard output
};

Child spawnServer(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), VEXBOLT_GAME_SERVER_EXE);
    SpawnedProgram server = spawnWithPipedStream(std::move(arguments), STDOUT_FILENO);
    // fdopen takes over the descriptor, so closing the stream closes the pipe as well.
    return {server.pid, ::fdopen(server.output, "r")};
}

// Blocks until the child has written a line or closed its output. The line keeps its newline; no
// output gives an empty string.
std::string firstLine(const Child& child) {
    char line[256] = {};
    if (child.out == nullptr) return {};
    if (std::fgets(line, sizeof(line), child.out) == nullptr) return {};
    return line;
}

int exitCode(Child& child) {
    // Waits before closing the stream, so a child that still writes while it shuts down does not
    // meet a closed pipe.
    int code = waitForExit(child.pid);
    if (child.out != nullptr) std::fclose(child.out);
    return code;
}

TEST(GameServerMainTest, PortZeroPrintsTheChosenPortFirstAndServesUntilTerminated) {
    TempFolder folder;
    Child child = spawnServer({"--port", "0", "--db", (folder.path() / "server.db").string()});
    std::smatch match;
    std::string line = firstLine(child);
    // regex_match must cover the whole line, newline included, so nothing may be printed before or
    // around the port.
    ASSERT_TRUE(std::regex_match(line, match, std::regex("listening on 127\\.0\\.0\\.1:([0-9]+)\n"))) << line;
    int port = std::stoi(match[1]);

    httplib::Client client("127.0.0.1", port);
    auto reply = client.Get("/v2/info");
    ASSERT_TRUE(reply);
    EXPECT_EQ(Json::parse(reply->body)["success"], 1);

    ::kill(child.pid, SIGTERM);
    // SIGTERM must be handled for this to hold: its default action ends a process without an exit
    // code of its own.
    EXPECT_EQ(exitCode(child), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "server.db"));
}

TEST(GameServerMainTest, RefusesToBindAnythingButLoopback) {
    for (const char* host : {"0.0.0.0", "192.0.2.1"}) {
        Child child = spawnServer({"--host", host, "--port", "0"});
        // Empty because the child ends without announcing a port.
        EXPECT_EQ(firstLine(child), "");
        EXPECT_EQ(exitCode(child), 1) << host;
    }
}

}  // namespace
}  // namespace gameserver::testing
