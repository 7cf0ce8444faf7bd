// The language data reader.
#include "game/debug/tester/LanguageConfig.h"

#include "engine/core/World.h"
#include "game/core/MyUtilsDevice.h"
#include "game/resources/LocalizationTable.h"

// Finds texts by key through the shared localisation table and keeps no texts of its own. The
// registered instance loads the table in awake. FindTextByLanguage loads it on first use if that
// has not happened, so callers need no set-up call and get a copy of the text.
LanguageConfig* LanguageConfig::getInstance() {
    if (LanguageConfig* live = instance().get()) return live;
    if (LanguageConfig* placed = engine::findFirst<LanguageConfig>()) {
        instance() = placed;
        return placed;
    }
    return SingletonObject::getInstance("LanguageConfig");
}

void LanguageConfig::awake() {
    SingletonObject::awake();
    if (instance().get() == this) LoadLanguage();
}

void LanguageConfig::LoadLanguage() {
    LocalizationTable::getInstance().EnsureLoaded();
    loaded_ = true;
}

std::string LanguageConfig::FindTextByLanguage(std::string_view key) {
    if (!loaded_) LoadLanguage();
    const std::string* text = LocalizationTable::getInstance().FindText(key, MyUtils::GetLanguageCode());
    return text != nullptr ? *text : std::string();
}
