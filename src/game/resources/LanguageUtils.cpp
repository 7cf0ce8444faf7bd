// Localised text lookup over the text table, and the language choice.
#include "game/resources/LanguageUtils.h"

#include <optional>

#include "engine/notify/NotificationCenter.h"
#include "game/core/GameEvent.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/SimpleLog.h"
#include "game/database/RecordTexts.h"
#include "game/resources/LocalizationTable.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"

namespace {

bool contains(const std::vector<std::string>& list, std::string_view code) {
    for (const std::string& entry : list)
        if (entry == code) return true;
    return false;
}

// Strips spaces and tabs but no other whitespace. The second loop stops at `begin`, so a text of
// blanks alone gives an empty string instead of running past the front.
std::string trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return std::string(text.substr(begin, end - begin));
}

// A namespace-scope object, so the answer is installed during static initialisation. Code that
// asks through RecordTexts then gets the same lookup and fallback as direct callers.
const UpCallInstall recordTexts(RecordTexts::Answer, [](const std::string& name_code,
                                                        const std::string& default_value,
                                                        LanguageCategory category) {
    return LanguageUtils::GetLocalizeString(name_code, default_value, category);
});

}  // namespace

std::string LanguageUtils::GetLocalizeString(const std::string& name_code, const std::string& default_value,
                                             LanguageCategory category) {
    return GetLocalizeString(name_code, default_value, EnumToString(category));
}

std::string LanguageUtils::GetLocalizeString(const std::string& name_code, const std::string& default_value,
                                             const std::string& category) {
    // "Shop" with "purchase_success_msg" looks up "Shop/purchase_success_msg". An empty category
    // must leave out the slash too, or bare keys would never match.
    const std::string key = category.empty() ? name_code : category + "/" + name_code;
    std::optional<std::string> text;
    try {
        text = LocalizationTable::getInstance().GetTranslation(key);
    } catch (...) {
        // Any failure of the table gives the default, silently.
        return default_value;
    }
    return text && !text->empty() ? *text : default_value;
}

std::string LanguageUtils::GetLocalizeShort(const std::string& name_code, LanguageCategory category) {
    return GetLocalizeString(name_code, name_code, category);
}

std::string LanguageUtils::GetLocalizeShort(const std::string& name_code, const std::string& category) {
    return GetLocalizeString(name_code, name_code, category);
}

bool LanguageUtils::CheckExist(const std::string& name_code) {
    // With "" as the default, a missing text, an empty text and a failed lookup all come back
    // empty, so one test covers the three.
    return !GetLocalizeString(name_code, "", LanguageCategory::Default).empty();
}

std::string LanguageUtils::GetPurchaseSuccessMsg() {
    return GetLocalizeString("purchase_success_msg", "Purchase Successfully!", LanguageCategory::Shop);
}

// Records a first choice without calling SetCurrentLanguage or posting a change. The table reads
// the stored choice at its first CurrentLanguage call and then keeps it, so this has to run before
// the first text lookup to take effect there.
void LanguageUtils::CheckLanguage() {
    if (MyFirebase::GetRemoteConfigInt("auto_check_language", 0) < 1) return;
    const std::vector<std::string> enabled = GetEnabledLanguages();
    // A choice already stored wins over the device language.
    if (!GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_LOCALIZE, "").empty()) return;
    const std::string device = MyUtils::GetLanguageCode();
    // The device code "vi" is stored as "vn", the code the enabled list uses. With the default
    // list "en,pt", a device reporting "fr" stores nothing and the choice stays empty.
    if (device == "vn" || (device == "vi" && contains(enabled, "vn"))) {
        GamePlayerPrefs::SaveLocalize("vn");
    } else if ((device == "ru" || device == "fr" || device == "cn") && contains(enabled, device)) {
        GamePlayerPrefs::SaveLocalize(device);
    }
}

void LanguageUtils::ChangeLanguage(std::string_view code, const void* sender) {
    SimpleLog::Log("Language", std::string(code));
    GamePlayerPrefs::SaveLocalize(code);
    // The table keeps its language once read, so storing the code alone would leave lookups in the
    // old language. Observers of the event below may fetch texts at once, hence the post comes
    // last.
    LocalizationTable::getInstance().SetCurrentLanguage(std::string(code));
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE, sender);
}

std::vector<std::string> LanguageUtils::GetEnabledLanguages() {
    const std::string list = MyFirebase::GetRemoteConfigStringvalue(MyFirebase::LANGUAGE_ENABLE(), "en,pt");
    std::vector<std::string> codes;
    size_t start = 0;
    // For "en, pt" the first pass takes "en" and moves to 3, the second takes " pt", trimmed to
    // "pt", and moves to 7, past the size of 6. `start` may equal the size after a trailing comma;
    // that pass yields an empty entry, which is dropped.
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        std::string code = trim(std::string_view(list).substr(start, comma - start));
        if (!code.empty()) codes.push_back(std::move(code));
        start = comma + 1;
    }
    return codes;
}
