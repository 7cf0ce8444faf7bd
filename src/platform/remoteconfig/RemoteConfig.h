// Remote configuration as the vendor service offers it: a dependency check, in-app defaults, a
// fetch-and-activate, and values read as text, 64-bit integer or double.
// The desktop build has no vendor: its stand-in follows the scripted form, and its fetch activates the
// values of a local JSON file when one is named, else fails at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "platform/scripted/ScriptedOperation.h"

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissingDependency,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view dependencyStatusName(DependencyStatus status);

// A value read of a key that cannot be read as asked (not a number, out of range).
class RemoteValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RemoteValueSource { Static, Default, Remote };

// One key's value as the service serves it: the activated remote value, else the registered default, else
// the empty text (source Static).
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, RemoteValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& stringValue() const { return text_; }
    // The whole text as a decimal 64-bit integer; anything else throws RemoteValueError.
    int64_t longValue() const;
    // The whole text as a decimal number (invariant form); anything else throws RemoteValueError.
    double doubleValue() const;
    RemoteValueSource source() const { return source_; }

private:
    std::string text_;
    RemoteValueSource source_ = RemoteValueSource::Static;
};

// Key and value text, in registration order.
using RemoteValues = std::vector<std::pair<std::string, std::string>>;

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual engine::Task<DependencyStatus> checkDependencies() = 0;
    // Replaces the registered defaults.
    virtual engine::Task<bool> setDefaults(RemoteValues defaults) = 0;
    // True when new values were activated.
    virtual engine::Task<bool> fetchAndActivate() = 0;
    virtual RemoteConfigValue getValue(const std::string& key) const = 0;
};

// The desktop stand-in. Defaults: dependencies Available; set-defaults registers at once; fetch-and-activate
// activates the local values file when one is set and fails at once otherwise.
class RemoteConfigStandIn final : public RemoteConfig {
public:
    RemoteConfigStandIn();

    engine::Task<DependencyStatus> checkDependencies() override;
    engine::Task<bool> setDefaults(RemoteValues defaults) override;
    engine::Task<bool> fetchAndActivate() override;
    RemoteConfigValue getValue(const std::string& key) const override;

    // The local values file a desktop fetch activates: a JSON object of key to text, number or flag.
    void setLocalValuesFile(std::optional<std::filesystem::path> file) { localValuesFile_ = std::move(file); }
    // Values already active (as a fetch of an earlier run left them); a later set replaces all.
    void activate(RemoteValues values) { activated_ = std::move(values); }
    const RemoteValues& activated() const { return activated_; }
    const RemoteValues& defaults() const { return defaults_; }

    ScriptedOperation<DependencyStatus> dependencyCheck{"checkDependencies"};
    ScriptedOperation<bool> setDefaultsCall{"setDefaults"};
    ScriptedOperation<bool> fetchCall{"fetchAndActivate"};

    // Back to a fresh stand-in: no values, no script, no local file.
    void reset();

    // Reads a local values file; throws std::runtime_error with the reason when it does not read.
    static RemoteValues readValuesFile(const std::filesystem::path& file);

private:
    bool activateLocalFile();

    RemoteValues defaults_;
    RemoteValues activated_;
    std::optional<std::filesystem::path> localValuesFile_;
};

// The service the game asks: by default the process-wide stand-in; installRemoteConfig replaces it and
// installRemoteConfig(nullptr) goes back to the stand-in.
RemoteConfig& remoteConfig();
RemoteConfigStandIn& remoteConfigStandIn();
void installRemoteConfig(std::shared_ptr<RemoteConfig> service);

}  // namespace platform
