// What the device reports about itself: its system language, the installed app's version code and text,
// and the screen. The desktop build has no such service, so these are values the app (or a test) sets.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The platform's system languages, in its own order (the values are stable).
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// The runtime platform the build reports to the game and its server.
enum class RuntimePlatform { Android };

// The screen in pixels and its density; dpi 0 means unknown.
struct DisplayMetrics {
    int widthPixels = 0;
    int heightPixels = 0;
    float dpi = 0.0f;
};

struct DeviceInfo {
    SystemLanguage language = SystemLanguage::Unknown;
    // 0 until the app sets the version code of its package.
    int appVersionCode = 0;
    // The version text of the package; empty until the app sets it.
    std::string appVersion;
    // The package's identifier and its product name, as the store knows them.
    std::string applicationIdentifier = "com.vexbolt.siege";
    std::string productName = "Vexbolt Siege";
    // The store's app-details page, completed by the application identifier.
    std::string storeAppPageUrl = "https://play.google.com/store/apps/details?id=";
    // Until the window layer reports the real screen.
    DisplayMetrics display;
    // The operating system's own description; a mobile system carries its API level there ("API-30").
    std::string operatingSystem = "Linux";
};

// The process-wide device description. Main thread only.
DeviceInfo& deviceInfo();

// The system language of a POSIX locale name such as "vi_VN.UTF-8" or "zh_TW"; Unknown when the language
// is not in the table (and for "C" and "POSIX").
SystemLanguage languageFromLocaleName(std::string_view localeName);

}  // namespace platform
