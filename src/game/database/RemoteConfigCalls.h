// The remote configuration values the records read (a new player's start values). The remote configuration
// service installs the answer at start-up; while the slot is empty every read gives its default.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/UpCall.h"

namespace RemoteConfigCalls {

inline constinit UpCall<int32_t(const std::string& key, int32_t defaultValue)> Int;

inline int32_t GetInt(const std::string& key, int32_t defaultValue) {
    return Int.callOr(defaultValue, key, defaultValue);
}

}  // namespace RemoteConfigCalls
