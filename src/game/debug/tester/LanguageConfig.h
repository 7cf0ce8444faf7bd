// Texts of the language data file by key in the device's language. It reads the file through the
// localised-text table, so the file is read once for both. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "game/core/SingletonObject.h"

class LanguageConfig : public SingletonObject<LanguageConfig> {
public:
    // The registered instance; else one present in the scene; else a new object "LanguageConfig".
    static LanguageConfig* getInstance();

    // Makes sure the data file has been read; a missing or malformed file is logged once and reads as
    // holding no texts.
    void LoadLanguage();
    // The text of `key` in the device language (MyUtils::GetLanguageCode); "" when the key or that
    // language has none.
    std::string FindTextByLanguage(std::string_view key);

    bool IsLoaded() const { return loaded_; }

protected:
    void awake() override;

private:
    bool loaded_ = false;
};
