// The vexbolt-game-server program: "--port 0" prints the chosen port first, it serves until SIGTERM, and it
// refuses to bind anything but loopback.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>

#include "ServerTestSupport.h"

extern char** environ;

namespace gameserver::testing {
namespace {

struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;  // the child's standard output
};

Child spawnServer(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), VEXBOLT_GAME_SERVER_EXE);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    EXPECT_EQ(::pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    Child child;
    EXPECT_EQ(posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    child.out = ::fdopen(pipeEnds[0], "r");
    return child;
}

std::string firstLine(const Child& child) {
    char line[256] = {};
    if (std::fgets(line, sizeof(line), child.out) == nullptr) return {};
    return line;
}

int exitCode(Child& child) {
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    std::fclose(child.out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameServerMainTest, PortZeroPrintsTheChosenPortFirstAndServesUntilTerminated) {
    TempFolder folder;
    Child child = spawnServer({"--port", "0", "--db", (folder.path() / "server.db").string()});
    std::smatch match;
    std::string line = firstLine(child);
    ASSERT_TRUE(std::regex_match(line, match, std::regex("listening on 127\\.0\\.0\\.1:([0-9]+)\n"))) << line;
    int port = std::stoi(match[1]);

    httplib::Client client("127.0.0.1", port);
    auto reply = client.Get("/v2/info");
    ASSERT_TRUE(reply);
    EXPECT_EQ(Json::parse(reply->body)["success"], 1);

    ::kill(child.pid, SIGTERM);
    EXPECT_EQ(exitCode(child), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "server.db"));
}

TEST(GameServerMainTest, RefusesToBindAnythingButLoopback) {
    for (const char* host : {"0.0.0.0", "192.0.2.1"}) {
        Child child = spawnServer({"--host", host, "--port", "0"});
        EXPECT_EQ(firstLine(child), "");
        EXPECT_EQ(exitCode(child), 1) << host;
    }
}

}  // namespace
}  // namespace gameserver::testing
