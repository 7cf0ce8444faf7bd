// Where the game servers and the asset host are and how the client reaches them. Deployment settings: the
// app sets them from its command line, tests point them at a server on 127.0.0.1. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

enum class ServerMode { Dev = 0, Review = 1, Live = 2 };

struct ServerSettings {
    // Base URLs (scheme and host, no trailing "/"). Empty means no such server is known: its requests fail
    // as if there were no connection, and the game plays offline.
    std::string SERVER_DEV;
    std::string SERVER_REVIEW;
    std::string SERVER_LIVE;
    // Which of the three the client talks to.
    ServerMode inUse = ServerMode::Live;
    std::string ASSETS_SERVER;
    // The user-acquisition endpoint's base URL and its access token (a secret: never logged). No base URL:
    // install and purchase records are kept and nothing is sent.
    std::string UA_SERVER;
    std::string UA_TOKEN;
    // Authorities trusted instead of the system's (a loopback server's test CA); absent = the system's.
    std::optional<std::filesystem::path> caFile;
    int32_t connectTimeoutSeconds = 10;
    size_t maxReplyBytes = size_t{8} << 20;  // replies of API calls; pictures have their own cap too

    std::string BaseUrl(ServerMode mode) const;

    // The settings in force; changes reach the client at its next APIService::UpdateAPIEndpoint.
    static ServerSettings& current();
};
