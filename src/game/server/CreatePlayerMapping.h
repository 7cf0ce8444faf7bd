// The one mapping between the player record and the create-player body: the device fills the body from its
// local record, the game server makes the new player's record from the body.
#pragma once

#include <cstdint>
#include <string>

#include "game/database/records/DBPlayer.h"
#include "game/server/RequestRecords.h"

namespace DataServices::APIV2::Request {

// What the body carries beside the record: values of the installation.
struct CreatePlayerDevice {
    std::string country_code;
    std::string config_set_name;
    std::string os_type;
    int32_t client_version = 0;
    std::string install_secret;
};

// The body for a player record and the device's values.
CreatePlayerData CreatePlayerBodyOf(const DBPlayer& player, const CreatePlayerDevice& device);
// The record of a player created from a body: its record fields and the installation's country,
// configuration set and platform.
DBPlayer PlayerOfCreateBody(const CreatePlayerData& body);

}  // namespace DataServices::APIV2::Request
