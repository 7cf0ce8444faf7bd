// Localised text lookup. No localisation table is loaded yet, so every lookup misses and gives its
// fallback, as a missing text does.
#include "game/ui/LanguageUtils.h"

#include <optional>

namespace {

std::optional<std::string> lookup(const std::string& /*key*/) {
    return std::nullopt;
}

std::string keyOf(const std::string& name_code, LanguageCategory category) {
    return EnumToString(category) + "/" + name_code;
}

}  // namespace

std::string LanguageUtils::GetLocalizeShort(const std::string& name_code, LanguageCategory category) {
    return GetLocalizeString(name_code, name_code, category);
}

std::string LanguageUtils::GetLocalizeString(const std::string& name_code, const std::string& default_value,
                                             LanguageCategory category) {
    std::optional<std::string> text = lookup(keyOf(name_code, category));
    return text && !text->empty() ? *text : default_value;
}
