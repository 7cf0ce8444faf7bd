// The process-wide device description and the POSIX locale to system-language mapping.
#include "platform/device/DeviceInfo.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/ResetRegistry.h"

namespace platform {
namespace {

// Holds the one device description and turns a POSIX locale name into a system language. The name
// is cut at its first separator, lower-cased and looked up in a table, while Chinese branches off
// to weigh region and script as well. The description is created at first use and handed out by
// reference, so a write is seen by later readers until the reset entry puts a default one back.
struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639 codes (with the old codes "iw", "in" and "sh" that some systems still report).
constexpr std::array<LanguageCode, 46> kLanguages = {{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
}};

// Changes ASCII letters only, so the result does not depend on the C locale: 'Z' is 90 and becomes
// 122, 'z'.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

// Chinese names its script through the region or a script subtag.
SystemLanguage chineseVariant(std::string_view rest) {
    const std::string tag = lowered(rest);
    // Names such as "zh" or "zh.UTF-8" carry no region, which leaves the script open.
    if (tag.empty()) return SystemLanguage::Chinese;
    // A region counts only at the front, "hant" anywhere: "TW" and "Hant_HK" give Traditional,
    // "CN" and "Hans_HK" Simplified.
    if (tag.find("hant") != std::string::npos || tag.starts_with("tw") || tag.starts_with("hk") ||
        tag.starts_with("mo"))
        return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
}

}  // namespace

DeviceInfo& deviceInfo() {
    static DeviceInfo info;
    return info;
}

namespace {
// What a test set (language, version, screen) goes back to the values before the app sets any.
const engine::ResetEntry kReset("device info", engine::ResetStage::Settings,
                                [] { deviceInfo() = DeviceInfo{}; });
}  // namespace

SystemLanguage languageFromLocaleName(std::string_view localeName) {
    // "ll[_RR][.charset][@modifier]"; the language is everything before the first separator.
    const size_t end = localeName.find_first_of("_-.@");
    // Without a separator end is npos and substr takes the whole name.
    const std::string code = lowered(localeName.substr(0, end));
    // Only "_" or "-" introduces a rest. In "zh_TW.UTF-8" end is 2 and the next stop is 5, so 5 -
    // 2 - 1 = 2 characters remain, "TW". With no later stop the length is huge and substr cuts it
    // at the end of the name.
    const std::string_view rest =
        end == std::string_view::npos || localeName[end] == '.' || localeName[end] == '@'
            ? std::string_view()
            : localeName.substr(end + 1, localeName.find_first_of(".@", end + 1) - end - 1);
    // Must come before the table, whose "zh" entry would give plain Chinese whatever the region.
    if (code == "zh") return chineseVariant(rest);
    // The whole code must match: "C" becomes "c", equals no entry and ends as Unknown.
    for (const auto& entry : kLanguages)
        if (entry.code == code) return entry.language;
    return SystemLanguage::Unknown;
}

}  // namespace platform
