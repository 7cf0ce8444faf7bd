// Text helpers of the castle screens.
#pragma once

#include <string>
#include <string_view>

namespace CastleScreenText {

// Every "{0}" of a localised format takes the value; a format without one is left as it is.
inline std::string FillSlot(std::string format, const std::string& value) {
    static constexpr std::string_view kSlot = "{0}";
    for (size_t at = format.find(kSlot); at != std::string::npos; at = format.find(kSlot, at + value.size()))
        format.replace(at, kSlot.size(), value);
    return format;
}

}  // namespace CastleScreenText
