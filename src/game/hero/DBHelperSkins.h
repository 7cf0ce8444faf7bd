// The skin a player chose for a hero, from the progress record's skin map, and the skin-button balance.
#pragma once

#include <cstdint>
#include <string>

namespace DBHelper {

// The chosen skin's name code; empty when there is none or the record is missing.
std::string GetUserSkin(const std::string& heroNameCode);
// The skin-button balance: the user property "skin_button", 0 when unset.
int32_t GetSkinButton();

}  // namespace DBHelper
