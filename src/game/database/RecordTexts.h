// The localised texts that records show (reward, offer and stat names). The localisation table answers them
// (it installs the answer at start-up); without an answer every text is its default.
#pragma once

#include <string>

#include "game/core/LanguageCategory.h"
#include "game/core/UpCall.h"

namespace RecordTexts {

// The slot the localisation table fills: the text of `name_code` in `category`, `default_value` when there
// is none.
inline constinit UpCall<std::string(const std::string& name_code, const std::string& default_value,
                                    LanguageCategory category)>
    Answer;

inline std::string Get(const std::string& name_code, const std::string& default_value,
                       LanguageCategory category) {
    return Answer.callOr(default_value, name_code, default_value, category);
}
// The name code itself is the fallback.
inline std::string Short(const std::string& name_code, LanguageCategory category) {
    return Get(name_code, name_code, category);
}

}  // namespace RecordTexts
