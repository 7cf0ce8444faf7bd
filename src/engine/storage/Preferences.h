// Stored preferences: typed values by text key, kept per installation in one file of the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Each key holds one value of one type; setting a key under another type replaces it, and reading a key
// under a type it does not hold gives the default. Changes live in memory until Save(), which replaces
// the file atomically (temp file in the same folder, fsync, rename, fsync of the folder) with mode 0600.
// A file read whole that is not a valid preferences file is renamed aside to "<name>.corrupt-<UTC time>[-n]",
// never deleted, and the store starts empty. A file whose read fails is read again a few times; when it
// still fails it is left where it is, reported (loadError) and never saved over, and the store starts
// empty. Values are never logged: tokens are kept here.
//
// Meant for the main thread; a mutex still guards every call.
class Preferences {
public:
    // Opens the store on this file (read at once; a missing file is an empty store).
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // prefs.json in the current data folder.
    static std::filesystem::path defaultPath();

    // Saves pending changes to the current file, then reopens the store on another one.
    void open(std::filesystem::path file);
    std::filesystem::path path() const;
    // Why the file could not be read when the store was opened; empty when it was read, set aside or missing.
    std::string loadError() const;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    // Texts are UTF-8; invalid sequences are written as U+FFFD.
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when anything changed since the last save. False (and one error line) on failure;
    // the changes stay pending, so a later Save() tries again.
    bool Save();
    bool hasUnsavedChanges() const;
    // Forgets every value and pending change without touching the file (the reset between tests).
    void forgetAll();

private:
    using Value = std::variant<int32_t, float, std::string>;

    bool saveLocked();
    void load();
    void setAside(std::string_view reason);
    bool writeFile(const std::string& text) const;
    std::string serialise() const;

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    // Set when the file could not be read, or was unusable and could not be moved aside: saving would
    // destroy it.
    bool keepFile_ = false;
    std::string loadError_;
};

// The process-wide store, opened on first use at Preferences::defaultPath() (so the data folder must be
// set before). Tests point it elsewhere with preferences().open(path); the reset registry forgets its values.
Preferences& preferences();

}  // namespace engine
