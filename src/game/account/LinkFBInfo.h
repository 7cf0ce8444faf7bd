// A save conflict of an account link: the summary of the server's save the player compares with this
// device's, and the player's choice of which save the linked account keeps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The summary of the server's save.
struct LinkFBInfo {
    int32_t world = 0;
    int32_t level = 0;
    int32_t chapter = 0;
    double power = 0;
    std::optional<std::string> lastSavedTime;  // "yyyy-MM-dd" as the upload wrote it
    std::optional<std::string> heroNamecode;
};

enum class LinkFBResult : int32_t { None = 0, SyncServer = 1, OverrideServer = 2 };
