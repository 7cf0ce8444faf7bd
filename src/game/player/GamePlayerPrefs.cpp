// Stored preferences through the engine's preferences store.
#include "game/player/GamePlayerPrefs.h"

#include "engine/storage/Preferences.h"

// Thin static forwards to the engine's one preferences store: no key is prefixed or checked here,
// so callers share one flat set of keys.
std::string GamePlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::preferences().GetString(key, defaultValue);
}

void GamePlayerPrefs::SetString(std::string_view key, std::string_view value) {
    engine::preferences().SetString(key, value);
}

int32_t GamePlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return engine::preferences().GetInt(key, defaultValue);
}

void GamePlayerPrefs::SetInt(std::string_view key, int32_t value) {
    engine::preferences().SetInt(key, value);
}

void GamePlayerPrefs::DeleteKey(std::string_view key) {
    engine::preferences().DeleteKey(key);
}

// The store's own result is passed on; the day change in StartupCheck calls this after its group
// of writes.
bool GamePlayerPrefs::Save() {
    return engine::preferences().Save();
}
