// Remote configuration values with the in-app defaults.
#pragma once

#include <cstdint>
#include <string>

class MyFirebase {
public:
    static constexpr const char* INIT_GOLD = "init_gold";
    static constexpr const char* INIT_RUBY = "init_ruby";
    static constexpr const char* INIT_REVIVE = "init_revive";

    // The value of `key`: the in-app default table applies first; `defaultValue` only for a key it lacks.
    // No remote values are fetched yet, so nothing overrides the in-app defaults.
    static int32_t GetRemoteConfigInt(const std::string& key, int32_t defaultValue);
};
