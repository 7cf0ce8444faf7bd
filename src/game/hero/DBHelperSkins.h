// The skin a player chose for a hero, from the progress record's skin map.
#pragma once

#include <string>

namespace DBHelper {

// The chosen skin's name code; empty when there is none or the record is missing.
std::string GetUserSkin(const std::string& heroNameCode);

}  // namespace DBHelper
