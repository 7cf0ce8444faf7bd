// A medal as the profile shows it, and the event raised with the id of a medal the player selects.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/UiEvent.h"

struct PlayerMedalModel {
    int32_t playerMedalId = 0;
    int32_t medalId = 0;
    bool isUnlocked = false;
    std::string name;
    std::string name_code;  // the picture's name under "Images/Medals/"
    std::string desc;
};

// Raised with the selected medal's id.
class MedalChange : public engine::ui::UiEvent<int32_t> {};
