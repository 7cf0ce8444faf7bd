// HTML form encoding (application/x-www-form-urlencoded, UTF-8) of query fields.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::http {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Letters, digits and "*-._" stay; a space becomes "+"; every other byte becomes "%XX" in upper case.
std::string formEncode(std::string_view text);
// "name=value" pairs joined by "&", in the given order.
std::string formEncode(const FormFields& fields);

}  // namespace platform::http
