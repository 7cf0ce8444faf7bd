// The field lists of the records declared in AccountResponses.h.
#include "game/server/AccountResponses.h"

namespace DataServices::API::Response {

// Ties the member names used in account replies to the C++ members that hold them. Each payload
// type builds its list once, in a function-local static on the first call, and returns the same
// reference afterwards; the language makes that first build safe across threads. Reply types take
// their list from dataReplyFields, which puts the payload under "data" after the envelope's
// fields. A new member has to be added to its list as well as to its struct, or the list does not
// cover it.
const RecordFields<LoginData>& LoginData::fields() {
    static const auto list = RecordFields<LoginData>::plain()
                                 .field("need_reload", &LoginData::need_reload)
                                 .field("token", &LoginData::token)
                                 .field("player", &LoginData::player)
                                 .field("game_data", &LoginData::game_data);
    return list;
}

// Carries the login members plus device_id, player_id and update_type. The quoted names are the
// contract with the server: a C++ member can be renamed freely, its quoted name cannot.
const RecordFields<FBLoginData>& FBLoginData::fields() {
    static const auto list = RecordFields<FBLoginData>::plain()
                                 .field("need_reload", &FBLoginData::need_reload)
                                 .field("device_id", &FBLoginData::device_id)
                                 .field("player_id", &FBLoginData::player_id)
                                 .field("token", &FBLoginData::token)
                                 .field("player", &FBLoginData::player)
                                 .field("update_type", &FBLoginData::update_type)
                                 .field("game_data", &FBLoginData::game_data);
    return list;
}

const RecordFields<ChangeNameData>& ChangeNameData::fields() {
    static const auto list = RecordFields<ChangeNameData>::plain()
                                 .field("player", &ChangeNameData::player)
                                 .field("game_data", &ChangeNameData::game_data);
    return list;
}

const RecordFields<PlayerData>& PlayerData::fields() {
    static const auto list = RecordFields<PlayerData>::plain().field("player", &PlayerData::player);
    return list;
}

// The static list lives inside dataReplyFields, one for each reply type. For this type the player
// sits two levels down, as in {"success":1,"data":{"player":{}}}.
const RecordFields<UpdatePlayerDataResponse>& UpdatePlayerDataResponse::fields() {
    return dataReplyFields<UpdatePlayerDataResponse>();
}

// The key player_heros is spelled this way on purpose of matching: correcting the spelling of the
// string alone would leave the member unfilled by a reply that uses the present one.
const RecordFields<GearsData>& GearsData::fields() {
    static const auto list = RecordFields<GearsData>::plain()
                                 .field("player", &GearsData::player)
                                 .field("game_data", &GearsData::game_data)
                                 .field("player_heros", &GearsData::player_heros)
                                 .field("equipment_items", &GearsData::equipment_items)
                                 .field("player_equipment", &GearsData::player_equipment)
                                 .field("player_upgrades", &GearsData::player_upgrades)
                                 .field("player_staminas", &GearsData::player_staminas);
    return list;
}

const RecordFields<LoadAllGearsResponse>& LoadAllGearsResponse::fields() {
    return dataReplyFields<LoadAllGearsResponse>();
}

}  // namespace DataServices::API::Response

namespace DataServices::APIV2::Response {

// The identifier's key is player_uid here, while the Facebook login and registration lists use
// player_id. The two are not interchangeable, so a list cannot be copied from one family to the
// other without checking its keys.
const RecordFields<CreatePlayerResponseData>& CreatePlayerResponseData::fields() {
    static const auto list = RecordFields<CreatePlayerResponseData>::plain()
                                 .field("device_id", &CreatePlayerResponseData::device_id)
                                 .field("player_uid", &CreatePlayerResponseData::player_uid)
                                 .field("token", &CreatePlayerResponseData::token)
                                 .field("player", &CreatePlayerResponseData::player)
                                 .field("is_new_user", &CreatePlayerResponseData::is_new_user);
    return list;
}

const RecordFields<V2_CreatePlayerResponse>& V2_CreatePlayerResponse::fields() {
    return dataReplyFields<V2_CreatePlayerResponse>();
}

// A list of one field still has to be a RecordFields object of its own type, since it binds a
// pointer to a member of CheckNameData.
const RecordFields<CheckNameData>& CheckNameData::fields() {
    static const auto list = RecordFields<CheckNameData>::plain().field("name", &CheckNameData::name);
    return list;
}

const RecordFields<V2_CheckNameResponse>& V2_CheckNameResponse::fields() {
    return dataReplyFields<V2_CheckNameResponse>();
}

}  // namespace DataServices::APIV2::Response
