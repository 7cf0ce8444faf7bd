// Both directions of the create-player mapping walk the same member pairs.
#include "game/server/CreatePlayerMapping.h"

namespace DataServices::APIV2::Request {
namespace {

// Members the body takes from the player record.
template <class Visit>
void recordFields(Visit&& visit) {
    visit(&DBPlayer::uid, &CreatePlayerData::uid);
    visit(&DBPlayer::username, &CreatePlayerData::name);
    visit(&DBPlayer::email, &CreatePlayerData::email);
    visit(&DBPlayer::auth_id, &CreatePlayerData::auth_id);
    visit(&DBPlayer::avatar, &CreatePlayerData::avatar);
    visit(&DBPlayer::last_config, &CreatePlayerData::last_config);
    visit(&DBPlayer::first_config, &CreatePlayerData::first_config);
}

// Members the device fills from the installation and the new record keeps.
template <class Visit>
void deviceFields(Visit&& visit) {
    visit(&DBPlayer::country_code, &CreatePlayerData::country_code);
    visit(&DBPlayer::config_set_name, &CreatePlayerData::config_set_name);
    visit(&DBPlayer::os_type, &CreatePlayerData::os_type);
}

}  // namespace

CreatePlayerData CreatePlayerBodyOf(const DBPlayer& player, const CreatePlayerDevice& device) {
    CreatePlayerData body;
    recordFields([&](auto recordMember, auto bodyMember) { body.*bodyMember = player.*recordMember; });
    body.country_code = device.country_code;
    body.config_set_name = device.config_set_name;
    body.os_type = device.os_type;
    body.client_version = device.client_version;
    body.install_secret = device.install_secret;
    return body;
}

DBPlayer PlayerOfCreateBody(const CreatePlayerData& body) {
    DBPlayer player;
    auto copy = [&](auto recordMember, auto bodyMember) { player.*recordMember = body.*bodyMember; };
    recordFields(copy);
    deviceFields(copy);
    return player;
}

}  // namespace DataServices::APIV2::Request
