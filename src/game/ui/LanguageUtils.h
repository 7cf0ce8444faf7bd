// Localised texts by name code and category.
#pragma once

#include <string>

#include "game/ui/LanguageCategory.h"

class LanguageUtils {
public:
    // The text under "<category member name>/<name_code>"; the name code itself when there is none.
    static std::string GetLocalizeShort(const std::string& name_code, LanguageCategory category);
    // As GetLocalizeShort, with `default_value` when there is no text.
    static std::string GetLocalizeString(const std::string& name_code, const std::string& default_value,
                                         LanguageCategory category);
};
