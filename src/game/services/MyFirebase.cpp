// The in-app default table of the remote configuration and the activated values in front of it.
#include "game/services/MyFirebase.h"

#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/text/NumberFormat.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsDevice.h"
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

std::optional<int32_t> inAppDefault(std::string_view key) {
    for (const auto& entry : kIntDefaults)
        if (entry.key == key) return entry.value;
    if (key == MyUtils::GetCurrentRuntimePlatform() + "_version") return Constants::CONFIG_VERSION;
    return std::nullopt;
}

// Main thread only, like every caller of the remote configuration.
OrderedMap<std::string, std::string>& activated() {
    static OrderedMap<std::string, std::string> values;
    static const engine::ResetEntry reset("remote configuration values", engine::ResetStage::Settings,
                                          [] { values = {}; });
    return values;
}

const std::string* activatedValue(const std::string& key) {
    return activated().get(MyFirebase::RemoteKey(key));
}

}  // namespace

std::string MyFirebase::RemoteKey(const std::string& key) {
    return Constants::TEST_MODE ? "test_" + key : key;
}

int32_t MyFirebase::GetRemoteConfigInt(const std::string& key, int32_t defaultValue) {
    if (const std::string* text = activatedValue(key))
        if (const std::optional<int32_t> value = engine::parseInt32(*text)) return *value;
    if (const std::optional<int32_t> value = inAppDefault(key)) return *value;
    SimpleLog::LogWarning("RemoteConfig: key not found " + key);
    return defaultValue;
}

std::string MyFirebase::GetRemoteConfigString(const std::string& key, const std::string& defaultValue) {
    std::string value;
    if (const std::string* text = activatedValue(key)) {
        value = *text;
    } else if (const std::optional<int32_t> number = inAppDefault(key)) {
        value = std::to_string(*number);
    } else {
        SimpleLog::LogWarning("RemoteConfig: key not found " + key);
        return defaultValue;
    }
    SimpleLog::Log("Firebase " + key + ": " + value);
    return value;
}

std::string MyFirebase::GetConfigSetName() {
    const std::string version = std::to_string(Constants::CONFIG_VERSION);
    std::string value = GetRemoteConfigString(
        "configset_" + MyUtils::GetCurrentRuntimePlatform() + "_" + version, "update_4");
    engine::log::debug("ConfigSet: {}", value);
    if (value.empty()) return "update_" + version;
    return value;
}

void MyFirebase::SetActivatedValues(OrderedMap<std::string, std::string> values) {
    activated() = std::move(values);
}

void MyFirebase::ClearActivatedValues() {
    activated().clear();
}
