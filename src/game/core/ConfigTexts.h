// The configuration texts that core code reads by name. The database answers them from its configuration
// rows (it installs the answer at start-up); without an answer every read gives its default.
#pragma once

#include <optional>
#include <string>

#include "game/core/UpCall.h"

namespace ConfigTexts {

// The slot the database fills: the configured text of a name (null when the row holds null), the given
// default when there is no row.
inline constinit UpCall<std::optional<std::string>(const std::string& name,
                                                   std::optional<std::string> defaultValue)>
    Answer;

inline std::optional<std::string> Get(const std::string& name, std::optional<std::string> defaultValue) {
    return Answer.callOr(defaultValue, name, defaultValue);
}

}  // namespace ConfigTexts
