// The keyed text table behind LanguageUtils.
#include "game/resources/LocalizationTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/storage/Folders.h"
#include "game/services/GamePlayerPrefs.h"

// Holds every localised text in memory and answers lookups by key and language code. The first
// lookup reads the data file through EnsureLoaded, Load and LoadFromText; later ones go straight
// to the map. The current language is likewise fetched on first need and then kept. Reset drops
// texts, language and the loaded mark together, so the next lookup starts over.
LocalizationTable& LocalizationTable::getInstance() {
    static LocalizationTable table;
    // Registered once, on the first call. The lambda needs no capture because `table` has static
    // storage.
    static const engine::ResetEntry reset("localization table", engine::ResetStage::Caches,
                                          [] { table.Reset(); });
    return table;
}

bool LocalizationTable::Load() {
    std::ifstream in(engine::folders().packageDir / kDataPath, std::ios::binary);
    if (!in) {
        engine::log::error("File not found: quillmere_language");
        texts_.clear();
        // Marked loaded even though the file is missing, so later lookups miss quietly instead of
        // retrying the file and logging again.
        loaded_ = true;
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return LoadFromText(content.str());
}

bool LocalizationTable::LoadFromText(std::string_view json) {
    // Cleared before parsing, so a malformed document leaves an empty table, not the previous
    // texts.
    texts_.clear();
    loaded_ = true;
    // With exceptions off, a syntax error gives a discarded value. That is not an object, so the
    // check below catches it along with valid JSON of another kind, such as an array.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        engine::log::error("The language data is not a JSON object; no texts are loaded");
        return false;
    }
    for (const auto& [key, perLanguage] : document.items()) {
        if (!perLanguage.is_object()) {
            engine::log::error("Language entry {} is not an object of texts", key);
            continue;
        }
        // Creates the key even if none of its texts turn out to be strings. {"a": {"en": 5}}
        // therefore returns true, while looking up "a" still finds nothing.
        auto& entry = texts_[key];
        bool skipped = false;
        for (const auto& [code, text] : perLanguage.items()) {
            if (text.is_string())
                entry[code] = text.get<std::string>();
            else
                skipped = true;
        }
        if (skipped)
            engine::log::error("Language entry {} has texts that are not strings; they are skipped", key);
    }
    return !texts_.empty();
}

void LocalizationTable::EnsureLoaded() {
    if (!loaded_) Load();
}

std::optional<std::string> LocalizationTable::GetTranslation(std::string_view key) {
    EnsureLoaded();
    const std::string* text = FindText(key, CurrentLanguage());
    if (text == nullptr) return std::nullopt;
    return *text;
}

// The pointer refers into the table and is valid until a load or Reset clears it; GetTranslation
// returns a copy instead.
const std::string* LocalizationTable::FindText(std::string_view key, std::string_view code) {
    EnsureLoaded();
    const auto entry = texts_.find(key);
    if (entry == texts_.end()) return nullptr;
    const auto text = entry->second.find(code);
    if (text == entry->second.end()) return nullptr;
    return &text->second;
}

const std::string& LocalizationTable::CurrentLanguage() {
    if (!language_) language_ = GamePlayerPrefs::GetLocalize();
    return *language_;
}

void LocalizationTable::SetCurrentLanguage(std::string code) {
    language_ = std::move(code);
}

void LocalizationTable::Reset() {
    texts_.clear();
    language_.reset();
    // Without this, EnsureLoaded would skip the read and every lookup would miss in the emptied
    // table.
    loaded_ = false;
}
