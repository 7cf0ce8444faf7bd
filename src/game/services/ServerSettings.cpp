// The process-wide server settings.
#include "game/services/ServerSettings.h"

#include "engine/core/ResetRegistry.h"

namespace {

// A trailing "/" would double the one every operation path starts with.
std::string withoutTrailingSlash(std::string url) {
    // The empty check comes first because back() on an empty string is undefined. "host//" becomes
    // "host", and a string of slashes alone becomes empty, which counts as no known server.
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

}  // namespace

std::string ServerSettings::BaseUrl(ServerMode mode) const {
    switch (mode) {
        case ServerMode::Dev:
            return withoutTrailingSlash(SERVER_DEV);
        case ServerMode::Review:
            return withoutTrailingSlash(SERVER_REVIEW);
        case ServerMode::Live:
            return withoutTrailingSlash(SERVER_LIVE);
    }
    // Reached only by a value cast from outside the three enumerators.
    return {};
}

ServerSettings& ServerSettings::current() {
    static ServerSettings settings;
    // The reset assigns into the same object, so references handed out earlier stay valid and see
    // the defaults again.
    static const engine::ResetEntry reset("server settings", engine::ResetStage::Settings,
                                          [] { settings = ServerSettings{}; });
    return settings;
}
