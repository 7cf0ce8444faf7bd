// The in-app default table of the remote configuration.
#include "game/services/MyFirebase.h"

#include <string_view>

#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"

namespace {

struct IntDefault {
    std::string_view key;
    int32_t value;
};

constexpr IntDefault kIntDefaults[] = {
    {"init_gold", 500},
    {"init_ruby", 150},
    {"init_revive", 0},
    {"server_maintain", 0},
};

const IntDefault* findDefault(std::string_view key) {
    for (const auto& entry : kIntDefaults)
        if (entry.key == key) return &entry;
    return nullptr;
}

}  // namespace

int32_t MyFirebase::GetRemoteConfigInt(const std::string& key, int32_t defaultValue) {
    if (key == "android_version") return Constants::CONFIG_VERSION;
    if (const IntDefault* entry = findDefault(key)) return entry->value;
    SimpleLog::LogWarning("RemoteConfig: key not found " + key);
    return defaultValue;
}
