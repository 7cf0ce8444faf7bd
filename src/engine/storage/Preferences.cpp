// Reading, validating and atomically replacing the preferences file.
#include "engine/storage/Preferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Folders.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int FormatVersion = 1;
constexpr double FloatMax = std::numeric_limits<float>::max();
// Halfway between the largest float and 2^128: from here up a double rounds to infinity.
constexpr double FloatRoundsToInfinity = 0x1.ffffffp127;
// A read that fails (a busy disk, no free descriptors, an interrupted call) is tried again after these
// pauses before the file is given up for this run.
constexpr std::chrono::milliseconds ReadRetryPauses[] = {
    std::chrono::milliseconds(10), std::chrono::milliseconds(40), std::chrono::milliseconds(100)};

// The shortest digits that read back as the same float, when a double carries them exactly enough;
// otherwise the float's exact double value.
Json floatJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    const std::string digits = fmt::format("{}", value);
    double parsed = 0.0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (ec == std::errc() && end == digits.data() + digits.size() && std::fabs(parsed) <= FloatMax &&
        static_cast<float>(parsed) == value && std::signbit(parsed) == std::signbit(value))
        return parsed;
    return static_cast<double>(value);
}

template <typename Value>
bool readEntry(const Json& entry, Value& out) {
    if (!entry.is_object() || entry.size() != 1) return false;
    const auto first = entry.begin();
    const std::string& type = first.key();
    const Json& value = first.value();
    if (type == "int") {
        if (!value.is_number_integer()) return false;
        if (value.is_number_unsigned()) {
            const auto v = value.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
            out = static_cast<int32_t>(v);
            return true;
        }
        const auto v = value.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    if (type == "float") {
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            if (text == "nan")
                out = std::numeric_limits<float>::quiet_NaN();
            else if (text == "inf")
                out = std::numeric_limits<float>::infinity();
            else if (text == "-inf")
                out = -std::numeric_limits<float>::infinity();
            else
                return false;
            return true;
        }
        if (!value.is_number()) return false;
        const auto v = value.get<double>();
        if (!(std::fabs(v) < FloatRoundsToInfinity)) return false;
        // Digits a little above the largest float (such as 3.4028235e38) still name it.
        out = std::fabs(v) <= FloatMax
                  ? static_cast<float>(v)
                  : (v > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max());
        return true;
    }
    if (type == "text" && value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    return false;
}

// Moves `from` to `to` unless `to` exists. False with errno EEXIST when it does.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (const int fault = fileFault(FileOp::Rename, from.native()); fault != 0) {
        errno = fault;
        return false;
    }
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without RENAME_NOREPLACE: a hard link fails on an existing name just the same.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

std::string asideStamp() {
    const DateTime now = Clock::UtcNow();
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second());
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    std::lock_guard lock(mutex_);
    load();
}

std::filesystem::path Preferences::defaultPath() {
    return folders().dataDir / "prefs.json";
}

void Preferences::open(std::filesystem::path file) {
    std::lock_guard lock(mutex_);
    if (!saveLocked()) log::warn("Unsaved preferences of {} were dropped", file_.string());
    file_ = std::move(file);
    values_.clear();
    dirty_ = false;
    keepFile_ = false;
    load();
}

std::filesystem::path Preferences::path() const {
    std::lock_guard lock(mutex_);
    return file_;
}

std::string Preferences::loadError() const {
    std::lock_guard lock(mutex_);
    return loadError_;
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* value = std::get_if<int32_t>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* value = std::get_if<float>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const auto* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), Value(value));
    dirty_ = true;
}

void Preferences::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), Value(value));
    dirty_ = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
    dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    dirty_ = true;
}

bool Preferences::Save() {
    std::lock_guard lock(mutex_);
    return saveLocked();
}

bool Preferences::saveLocked() {
    if (!dirty_) return true;
    if (keepFile_) {
        log::error("Preferences not saved: {} could not be read or moved aside, so it is kept as it is",
                   file_.string());
        return false;
    }
    if (!writeFile(serialise())) return false;
    dirty_ = false;
    return true;
}

bool Preferences::hasUnsavedChanges() const {
    std::lock_guard lock(mutex_);
    return dirty_;
}

void Preferences::forgetAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    dirty_ = false;
    keepFile_ = false;
    loadError_.clear();
}

void Preferences::load() {
    loadError_.clear();
    std::optional<std::string> text;
    int failure = 0;
    for (size_t attempt = 0;; ++attempt) {
        text = readWholeFile(file_);
        if (text) break;
        failure = errno;
        if (failure == ENOENT) return;
        if (attempt == std::size(ReadRetryPauses)) break;
        std::this_thread::sleep_for(ReadRetryPauses[attempt]);
    }
    if (!text) {
        // Not damage: the bytes were never seen. The file stays where it is and is never saved over.
        keepFile_ = true;
        loadError_ = fmt::format("{} could not be read ({})", file_.string(), errnoText(failure));
        log::error(
            "Preferences file {} could not be read after {} tries ({}); it is kept as it is, this run "
            "starts with defaults and saves no preferences",
            file_.string(), std::size(ReadRetryPauses) + 1, errnoText(failure));
        return;
    }
    const Json root = Json::parse(*text, nullptr, false);
    const Json* entries = nullptr;
    if (root.is_object() && root.contains("version") && root["version"] == FormatVersion &&
        root.contains("values") && root["values"].is_object())
        entries = &root["values"];
    if (entries == nullptr) {
        setAside(root.is_discarded() ? "it is not complete JSON" : "it is not a preferences file");
        return;
    }
    std::map<std::string, Value, std::less<>> loaded;
    for (const auto& [key, entry] : entries->items()) {
        Value value;
        if (!readEntry(entry, value)) {
            setAside("it holds a value of an unknown form");
            return;
        }
        loaded.insert_or_assign(key, std::move(value));
    }
    values_ = std::move(loaded);
}

void Preferences::setAside(std::string_view reason) {
    const std::string base = file_.string() + ".corrupt-" + asideStamp();
    std::filesystem::path aside = base;
    bool moved = false;
    for (int n = 1; n <= 1000; ++n) {
        if (renameNoReplace(file_, aside)) {
            moved = true;
            break;
        }
        if (errno != EEXIST) break;
        aside = fmt::format("{}-{}", base, n);
    }
    if (moved) {
        log::warn("Preferences file {} was set aside as {} because {}; starting with defaults",
                  file_.string(), aside.string(), reason);
    } else {
        keepFile_ = true;
        log::warn(
            "Preferences file {} is unusable because {} and could not be set aside ({}); starting with "
            "defaults and leaving it untouched",
            file_.string(), reason, errnoText(errno));
    }
}

std::string Preferences::serialise() const {
    Json values = Json::object();
    for (const auto& [key, value] : values_) {
        if (const auto* i = std::get_if<int32_t>(&value))
            values[key] = Json{{"int", *i}};
        else if (const auto* f = std::get_if<float>(&value))
            values[key] = Json{{"float", floatJson(*f)}};
        else
            values[key] = Json{{"text", std::get<std::string>(value)}};
    }
    Json root = Json::object();
    root["version"] = FormatVersion;
    root["values"] = std::move(values);
    return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

bool Preferences::writeFile(const std::string& text) const {
    std::string error;
    if (!writeFileAtomic(file_, text, error)) {
        log::error("Preferences not saved to {}: {}", file_.string(), error);
        return false;
    }
    if (!error.empty()) log::warn("Preferences saved, but {}", error);
    return true;
}

Preferences& preferences() {
    static Preferences instance(Preferences::defaultPath());
    static const bool registered = [] {
        addReset("preferences", ResetStage::Settings, [] { instance.forgetAll(); });
        return true;
    }();
    (void)registered;
    return instance;
}

}  // namespace engine
