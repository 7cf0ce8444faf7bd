// Text helpers of the interface.
#pragma once

#include <string>
#include <string_view>

namespace UiText {

// Upper case of a UTF-8 text, letter by letter (the invariant simple mapping of StringCase); bytes that are
// not valid UTF-8 are kept.
std::string ToUpper(std::string_view text);

}  // namespace UiText
