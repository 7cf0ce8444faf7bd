// Reply records of the account, login and player-data calls. Their tokens are secrets: these records are
// never logged whole.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/database/RecordFields.h"
#include "game/database/TableMapper.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/PlayerTables.h"
#include "game/server/BaseResponse.h"

namespace DataServices::API::Response {

using OptionalText = std::optional<std::string>;

// Holds the payloads the server returns for login, registration, name changes and player loading.
// Each payload is wrapped in a DataReply, which adds the success and error envelope and keeps the
// payload behind a shared pointer that is null until set. Readers therefore go from the envelope
// to data, and then test each optional or pointer member before using it. Flags and numbers have
// no absent state and fall back to their initialisers. Each type supplies its own fields(), which
// binds its members to their reply names.
struct LoginData {
    bool need_reload = false;  // the server's save must be loaded
    OptionalText token;
    std::shared_ptr<DBPlayer> player;
    std::shared_ptr<DBGameData> game_data;

    static const RecordFields<LoginData>& fields();
};
// The static fields() hides the one inherited from BaseResponse. Without it,
// LoginResponse::fields() would resolve to the envelope's list, which has no "data" entry.
struct LoginResponse : DataReply<LoginData> {
    static const RecordFields<LoginResponse>& fields() { return dataReplyFields<LoginResponse>(); }
};

struct FBLoginData {
    bool need_reload = false;
    // The optional keeps an absent text apart from one sent empty, so test has_value before
    // reading it.
    OptionalText device_id;
    OptionalText player_id;
    OptionalText token;
    std::shared_ptr<DBPlayer> player;
    // A reply that omits this leaves 0, which cannot be told from a 0 that was sent.
    int32_t update_type = 0;
    std::shared_ptr<DBGameData> game_data;

    static const RecordFields<FBLoginData>& fields();
};
struct FBLoginResponse : DataReply<FBLoginData> {
    static const RecordFields<FBLoginResponse>& fields() { return dataReplyFields<FBLoginResponse>(); }
};

struct ChangeNameData {
    std::shared_ptr<DBPlayer> player;
    std::shared_ptr<DBGameData> game_data;

    static const RecordFields<ChangeNameData>& fields();
};
// Success and payload are separate: data can be null even when success is 1, for instance on a
// record made for a 304 reply.
struct ChangeNameResponse : DataReply<ChangeNameData> {
    static const RecordFields<ChangeNameResponse>& fields() { return dataReplyFields<ChangeNameResponse>(); }
};

struct PlayerData {
    std::shared_ptr<DBPlayer> player;

    static const RecordFields<PlayerData>& fields();
};
struct UpdatePlayerDataResponse : DataReply<PlayerData> {
    static const RecordFields<UpdatePlayerDataResponse>& fields();
};

struct GearsData {
    std::shared_ptr<DBPlayer> player;
    std::shared_ptr<DBGameData> game_data;
    // The optional keeps a list that was not set apart from an empty one: no value says nothing
    // about the player's heroes, an empty list says there are none.
    std::optional<RecordList<DBPlayerHero>> player_heros;
    std::optional<RecordList<DBPlayerEquipmentItem>> equipment_items;
    std::shared_ptr<DBPlayerEquipment> player_equipment;
    std::optional<RecordList<DBPlayerUpgrade>> player_upgrades;
    std::optional<RecordList<DBPlayerStamina>> player_staminas;

    static const RecordFields<GearsData>& fields();
};
struct LoadAllGearsResponse : DataReply<GearsData> {
    static const RecordFields<LoadAllGearsResponse>& fields();
};

// The six fields of both registration payloads.
template <class D>
const RecordFields<D>& registerDataFields() {
    // D is a template parameter so that each payload type gets its own static list. The members
    // themselves belong to RegisterFields, and a pointer to a base member converts to one of the
    // derived type.
    static const auto list = RecordFields<D>::plain()
                                 .field("device_id", &D::device_id)
                                 .field("player_id", &D::player_id)
                                 .field("token", &D::token)
                                 .field("player", &D::player)
                                 .field("game_data", &D::game_data)
                                 .field("is_new_user", &D::is_new_user);
    return list;
}

// Keeps the shared members in one place; a field added here also needs a line in
// registerDataFields, which then serves both derived payloads.
struct RegisterFields {
    OptionalText device_id;
    OptionalText player_id;
    OptionalText token;
    std::shared_ptr<DBPlayer> player;
    std::shared_ptr<DBGameData> game_data;
    bool is_new_user = false;
};

struct RegisterData : RegisterFields {
    static const RecordFields<RegisterData>& fields() { return registerDataFields<RegisterData>(); }
};
struct RegisterResponse : DataReply<RegisterData> {
    static const RecordFields<RegisterResponse>& fields() { return dataReplyFields<RegisterResponse>(); }
};
// A separate type from RegisterData despite identical members, so the two replies and their
// callbacks cannot be mixed up by the compiler.
struct FBRegisterData : RegisterFields {
    static const RecordFields<FBRegisterData>& fields() { return registerDataFields<FBRegisterData>(); }
};
struct FBRegisterResponse : DataReply<FBRegisterData> {
    static const RecordFields<FBRegisterResponse>& fields() { return dataReplyFields<FBRegisterResponse>(); }
};

}  // namespace DataServices::API::Response

namespace DataServices::APIV2::Response {

using OptionalText = std::optional<std::string>;

// There is no game_data member, so code moving from RegisterData to this payload must get the save
// elsewhere.
struct CreatePlayerResponseData {
    OptionalText device_id;
    OptionalText player_uid;
    OptionalText token;
    std::shared_ptr<DBPlayer> player;
    bool is_new_user = false;

    static const RecordFields<CreatePlayerResponseData>& fields();
};
struct V2_CreatePlayerResponse : DataReply<CreatePlayerResponseData> {
    static const RecordFields<V2_CreatePlayerResponse>& fields();
};

struct CheckNameData {
    OptionalText name;

    static const RecordFields<CheckNameData>& fields();
};
// As with the other replies, a refused name is reported through the envelope's success and
// error_code, not through the payload.
struct V2_CheckNameResponse : DataReply<CheckNameData> {
    static const RecordFields<V2_CheckNameResponse>& fields();
};

}  // namespace DataServices::APIV2::Response
