// A prefix and a text joined by appending: in optimised builds g++ 12 warns falsely (-Wrestrict) on the
// `"literal" + temporary` form.
#pragma once

#include <string>
#include <string_view>

inline std::string PrefixedText(std::string_view prefix, std::string_view text) {
    std::string joined(prefix);
    joined += text;
    return joined;
}
