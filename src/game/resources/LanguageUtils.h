// Localised texts by name code and category, the language choice, and the language change road.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/LanguageCategory.h"

class LanguageUtils {
public:
    static constexpr LanguageDB m_LanguageDB = LanguageDB::Local;

    // The text under "<category member name>/<name_code>"; `default_value` when there is none or it is
    // empty.
    static std::string GetLocalizeString(const std::string& name_code, const std::string& default_value,
                                         LanguageCategory category);
    // The same with the category as free text; an empty category looks up the bare name code.
    static std::string GetLocalizeString(const std::string& name_code, const std::string& default_value,
                                         const std::string& category);
    // The name code itself is the fallback.
    static std::string GetLocalizeShort(const std::string& name_code, LanguageCategory category);
    static std::string GetLocalizeShort(const std::string& name_code, const std::string& category);
    // Whether `name_code` has a non-empty text in Default.
    static bool CheckExist(const std::string& name_code);
    static std::string GetPurchaseSuccessMsg();

    // The first-start language choice from the device language, when switched on remotely.
    static void CheckLanguage();

    // The player picked a language: it is stored, the text table answers in it, then "OnLocalizeChange" is
    // posted (with `sender`), so observers that read the stored code see the new one.
    static void ChangeLanguage(std::string_view code, const void* sender = nullptr);

    // The enabled language codes of the remote configuration ("language_enable", default "en,pt"), in
    // order, blanks trimmed, empty entries dropped.
    static std::vector<std::string> GetEnabledLanguages();
};
