// Fast ASCII case folding and the equality test that record lookups use on name codes.
#pragma once

#include <optional>
#include <string_view>

class StringUtils {
public:
    // Through the fold tables: "A"-"Z" fold to "a"-"z" (or back); codes 0 to 32, the double quote, the
    // apostrophe, the backslash and 127 all fold to "-"; other codes below 128 are kept, and bytes of 128
    // and above (parts of UTF-8 sequences) are returned unchanged.
    static char ToLowerFastAlphabet(char c);
    static char ToUpperFastAlphabet(char c);
    // Plain ASCII case change of letters only.
    static char ToLowerFastIfAlphabet(char c);
    static char ToUpperFastIfAlphabet(char c);

    // Equal texts: false when either is absent or their lengths differ; two empty texts are equal. With
    // `ignoreCase` both sides go through ToLowerFastAlphabet, so a blank, a quote, a backslash, a control
    // character and "-" all compare equal to each other.
    static bool CompareStringAlphabet(std::optional<std::string_view> a, std::optional<std::string_view> b,
                                      bool ignoreCase);
};
