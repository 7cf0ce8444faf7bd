// The remote-configuration stand-in of the desktop build and its local values file.
#include "platform/remoteconfig/RemoteConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/ResetRegistry.h"
#include "engine/text/NumberFormat.h"

namespace platform {
namespace {

std::shared_ptr<RemoteConfig>& installed() {
    static std::shared_ptr<RemoteConfig> service;
    return service;
}

// A linear search in which the first of two equal keys wins. The pointer refers into the list, so
// it must be used before the list changes.
const std::string* find(const RemoteValues& values, const std::string& key) {
    for (const auto& [name, text] : values)
        if (name == key) return &text;
    return nullptr;
}

}  // namespace

std::string_view dependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissingDependency:
            return "UnavailableMissingDependency";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached when the status holds a number outside the enumeration, for instance after a cast.
    return "UnavailableOther";
}

int64_t RemoteConfigValue::longValue() const {
    if (const std::optional<int64_t> value = engine::parseInt64(text_)) return *value;
    throw RemoteValueError("the value \"" + text_ + "\" is not a 64-bit integer");
}

double RemoteConfigValue::doubleValue() const {
    if (const std::optional<double> value = engine::parseDouble(text_)) return *value;
    throw RemoteValueError("the value \"" + text_ + "\" is not a number");
}

RemoteConfigStandIn::RemoteConfigStandIn() = default;

engine::Task<DependencyStatus> RemoteConfigStandIn::checkDependencies() {
    return dependencyCheck.run("checkDependencies", [] { return DependencyStatus::Available; });
}

engine::Task<bool> RemoteConfigStandIn::setDefaults(RemoteValues defaults) {
    // Registered at the call, as the vendor keeps them before its task completes.
    std::string call = "setDefaults " + std::to_string(defaults.size());
    // The call text is built first because the move takes the entries away: three defaults are
    // recorded as "setDefaults 3". Being outside the task, the assignment holds even when a queued
    // outcome makes the call fail.
    defaults_ = std::move(defaults);
    return setDefaultsCall.run(std::move(call), [] { return true; });
}

engine::Task<bool> RemoteConfigStandIn::fetchAndActivate() {
    // A queued outcome bypasses the local file and leaves the activated values as they were.
    return fetchCall.run("fetchAndActivate", [this] { return activateLocalFile(); });
}

bool RemoteConfigStandIn::activateLocalFile() {
    if (!localValuesFile_) throw std::runtime_error("remote configuration: no service to fetch from");
    // A file that does not read throws before the assignment, so the earlier values stay active. A
    // good file replaces the whole list, including keys it does not name.
    activated_ = readValuesFile(*localValuesFile_);
    return true;
}

RemoteConfigValue RemoteConfigStandIn::getValue(const std::string& key) const {
    // Presence decides, not content: a key activated with an empty text still hides its default.
    if (const std::string* text = find(activated_, key)) return {*text, RemoteValueSource::Remote};
    if (const std::string* text = find(defaults_, key)) return {*text, RemoteValueSource::Default};
    return {};
}

void RemoteConfigStandIn::reset() {
    dependencyCheck.reset();
    setDefaultsCall.reset();
    fetchCall.reset();
    defaults_.clear();
    activated_.clear();
    localValuesFile_.reset();
}

RemoteValues RemoteConfigStandIn::readValuesFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("remote configuration: cannot open " + file.string());
    std::ostringstream contents;
    contents << in.rdbuf();
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // meets the same error as a top-level array. The ordered form keeps the keys in file order.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(contents.str(), nullptr, false);
    if (!json.is_object())
        throw std::runtime_error("remote configuration: " + file.string() + " is not a JSON object");
    RemoteValues values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values.emplace_back(key, value.get<std::string>());
        } else if (value.is_number_integer() || value.is_boolean()) {
            // The JSON spelling becomes the text: 5 gives "5" and true gives "true".
            values.emplace_back(key, value.dump());
        } else if (value.is_number_float()) {
            values.emplace_back(key, engine::formatShortest(value.get<double>()));
        } else {
            // Null, arrays and nested objects refuse the whole file, as the list is returned only
            // after the loop has ended.
            throw std::runtime_error("remote configuration: the value of \"" + key + "\" in " +
                                     file.string() + " is not a text, number or flag");
        }
    }
    return values;
}

RemoteConfigStandIn& remoteConfigStandIn() {
    static RemoteConfigStandIn standIn;
    static const engine::ResetEntry reset("remote configuration stand-in", engine::ResetStage::Settings,
                                          [] { standIn.reset(); });
    return standIn;
}

RemoteConfig& remoteConfig() {
    if (const auto& service = installed()) return *service;
    return remoteConfigStandIn();
}

void installRemoteConfig(std::shared_ptr<RemoteConfig> service) {
    installed() = std::move(service);
}

}  // namespace platform
