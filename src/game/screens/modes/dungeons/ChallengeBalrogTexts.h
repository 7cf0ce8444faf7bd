// The challenge dungeon screens' texts: localised under the Dungeon category with their English defaults,
// "{0}", "{1}" filled in.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>

#include "game/core/LanguageCategory.h"
#include "game/resources/LanguageUtils.h"

namespace ChallengeBalrogTexts {

// Looks up a localised text and puts the given values in place of its numbered marks. Get passes
// each looked-up text through Fill, and the named helpers below only supply a key, a default and
// their numbers. With the English default, Heroes(2, 5) gives "Heroes: 2/5".
inline std::string Fill(std::string text, std::initializer_list<std::string> values) {
    int32_t index = 0;
    for (const std::string& value : values) {
        const std::string mark = fmt::format("{{{}}}", index++);
        // The search resumes after the inserted value, so a value that contains its own mark
        // cannot loop forever. Repeated marks are all filled.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

inline std::string Get(const char* key, const char* english, std::initializer_list<std::string> values = {}) {
    return Fill(LanguageUtils::GetLocalizeString(key, english, LanguageCategory::Dungeon), values);
}

inline std::string Heroes(int32_t count, int32_t of) {
    return Get("challenge_balrog_heroes", "Heroes: {0}/{1}", {std::to_string(count), std::to_string(of)});
}
inline std::string GradeIncrease() {
    return Get("challenge_balrog_grade_increase", "Grade Increase: ");
}
inline std::string GloveLevel(int32_t levels) {
    return Get("challenge_balrog_glove_level", "Glove Lv. <color=yellow>+{0}</color>",
               {std::to_string(levels)});
}

}  // namespace ChallengeBalrogTexts
