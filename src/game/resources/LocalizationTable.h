// The keyed table of localised texts: text key -> language code -> text, read from the shipped language
// data file, answering in its current language. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class LocalizationTable {
public:
    // The language data file below the package folder.
    static constexpr const char* kDataPath = "Data/quillmere_language.json";

    static LocalizationTable& getInstance();

    // Reads the data file (never writes it); a missing, unreadable or malformed file gives an empty table
    // (every lookup misses) and one error line. Returns whether the file was read.
    bool Load();
    // Replaces the table with this document (one object: key -> {code: text}). A malformed document, or
    // members that are not objects of texts, are skipped with an error line; false when nothing parsed.
    bool LoadFromText(std::string_view json);
    bool IsLoaded() const { return loaded_; }
    // Reads the data file unless it has been read (or replaced) since the last reset: every reader of the
    // file shares this one read.
    void EnsureLoaded();

    // The text of `key` in the current language; none when the key or the language has no text. Loads the
    // data file on first use.
    std::optional<std::string> GetTranslation(std::string_view key);
    // The text of `key` in language `code`; null when either has none. Loads the data file on first use.
    const std::string* FindText(std::string_view key, std::string_view code);

    // The language the table answers in: the stored choice (two-letter code) until SetCurrentLanguage.
    const std::string& CurrentLanguage();
    void SetCurrentLanguage(std::string code);

    // Forgets texts and language (the process reset, and a data refresh).
    void Reset();

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> texts_;
    std::optional<std::string> language_;
    bool loaded_ = false;
};
