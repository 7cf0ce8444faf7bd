// Remote configuration values: the values of the last activated fetch, then the in-app defaults.
#pragma once

#include <cstdint>
#include <string>

#include "game/database/OrderedMap.h"

class MyFirebase {
public:
    static constexpr const char* INIT_GOLD = "init_gold";
    static constexpr const char* INIT_RUBY = "init_ruby";
    static constexpr const char* INIT_REVIVE = "init_revive";

    // The value of `key`: the activated value (a text that is no integer does not count), else the in-app
    // default table, else `defaultValue` with the test-build warning "RemoteConfig: key not found".
    static int32_t GetRemoteConfigInt(const std::string& key, int32_t defaultValue);
    // The same order for texts; an in-app integer default reads as its decimal text.
    static std::string GetRemoteConfigString(const std::string& key, const std::string& defaultValue);

    // The configuration set the game server is asked for: the remote text of "configset_" + platform + "_" +
    // the configuration version, "update_4" when there is none; "update_" + the configuration version when
    // that text is empty.
    static std::string GetConfigSetName();

    // The values a fetch activated, by key as the service names them: in test builds the game asks for
    // "test_" + key. Nothing fetches yet, so only tests and tools set them; a later set replaces all.
    static void SetActivatedValues(OrderedMap<std::string, std::string> values);
    static void ClearActivatedValues();

    // The key asked of the service for a game key.
    static std::string RemoteKey(const std::string& key);
};
