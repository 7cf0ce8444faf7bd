// Shared set-up of the game-server tests.
#include "ServerTestSupport.h"

#include <openssl/evp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>

extern char** environ;

namespace gameserver::testing {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("vexbolt-game-server-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

SpawnedProgram spawnWithPipedStream(std::vector<std::string> arguments, int stream) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], stream);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    SpawnedProgram program;
    EXPECT_EQ(posix_spawn(&program.pid, argv[0], &actions, nullptr, argv.data(), environ), 0) << argv[0];
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    program.output = pipeEnds[0];
    return program;
}

int waitForExit(pid_t pid) {
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string md5Of(const std::string& body) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(body.data(), body.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += kDigits[digest[i] >> 4];
        text += kDigits[digest[i] & 0x0f];
    }
    return text;
}

std::string formQuery(const Query& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        text += httplib::detail::encode_query_param(name) + "=" + httplib::detail::encode_query_param(value);
    }
    return text;
}

namespace {

Reply toReply(const httplib::Result& result) {
    Reply reply;
    if (!result) return reply;
    reply.status = result->status;
    reply.body = result->body;
    reply.json = Json::parse(reply.body, nullptr, false);
    return reply;
}

std::string withQuery(const std::string& path, const Query& query) {
    return query.empty() ? path : path + "?" + formQuery(query);
}

httplib::Headers standardHeaders(const std::string& token) {
    return {{"token", token}, {"_tk_platform", "android"}, {"_tk_version", "10"}};
}

}  // namespace

void ServerTest::SetUp() {
    options.dbPath = (folder.path() / "server.db").string();
    options.clockMillis = [] { return kPinnedMillis; };
}

void ServerTest::TearDown() {
    client.reset();
    if (server) server->stop();
}

void ServerTest::startServer() {
    server = std::make_unique<GameServer>(options);
    int32_t port = server->start();
    client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_read_timeout(std::chrono::seconds(10));
}

Reply ServerTest::get(const std::string& path, const Query& query, const std::string& token) {
    return toReply(client->Get(withQuery(path, query), standardHeaders(token)));
}

Reply ServerTest::post(const std::string& path, const std::string& body, const Query& query,
                       const std::string& token, const httplib::Headers& extra) {
    httplib::Headers headers = standardHeaders(token);
    headers.insert(extra.begin(), extra.end());
    return toReply(client->Post(withQuery(path, query), headers, body, "application/json; charset=utf-8"));
}

Reply ServerTest::upload(const std::string& path, const std::string& token, const std::string& body) {
    return uploadWithHash(path, token, body, md5Of(body));
}

Reply ServerTest::uploadWithHash(const std::string& path, const std::string& token, const std::string& body,
                                 const std::string& hash) {
    return post(path, body, {{"token", token}}, token, {{"hash", hash}});
}

std::string ServerTest::createPlayer(const std::string& uid, const std::string& name) {
    Reply reply = post("/v2/player/create_player", Json{{"uid", uid}, {"name", name}}.dump());
    EXPECT_EQ(reply.success(), 1) << reply.body;
    return reply.data().value("token", "");
}

}  // namespace gameserver::testing
