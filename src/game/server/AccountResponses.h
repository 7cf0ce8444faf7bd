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

struct LoginData {
    bool need_reload = false;  // the server's save must be loaded
    OptionalText token;
    std::shared_ptr<DBPlayer> player;
    std::shared_ptr<DBGameData> game_data;

    static const RecordFields<LoginData>& fields() {
        static const auto list = RecordFields<LoginData>::plain()
                                     .field("need_reload", &LoginData::need_reload)
                                     .field("token", &LoginData::token)
                                     .field("player", &LoginData::player)
                                     .field("game_data", &LoginData::game_data);
        return list;
    }
};
struct LoginResponse : DataReply<LoginData> {
    static const RecordFields<LoginResponse>& fields() { return dataReplyFields<LoginResponse>(); }
};

struct FBLoginData {
    bool need_reload = false;
    OptionalText device_id;
    OptionalText player_id;
    OptionalText token;
    std::shared_ptr<DBPlayer> player;
    int32_t update_type = 0;
    std::shared_ptr<DBGameData> game_data;

    static const RecordFields<FBLoginData>& fields() {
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
};
struct FBLoginResponse : DataReply<FBLoginData> {
    static const RecordFields<FBLoginResponse>& fields() { return dataReplyFields<FBLoginResponse>(); }
};

struct ChangeNameData {
    std::shared_ptr<DBPlayer> player;
    std::shared_ptr<DBGameData> game_data;

    static const RecordFields<ChangeNameData>& fields() {
        static const auto list = RecordFields<ChangeNameData>::plain()
                                     .field("player", &ChangeNameData::player)
                                     .field("game_data", &ChangeNameData::game_data);
        return list;
    }
};
struct ChangeNameResponse : DataReply<ChangeNameData> {
    static const RecordFields<ChangeNameResponse>& fields() { return dataReplyFields<ChangeNameResponse>(); }
};

struct PlayerData {
    std::shared_ptr<DBPlayer> player;

    static const RecordFields<PlayerData>& fields() {
        static const auto list = RecordFields<PlayerData>::plain().field("player", &PlayerData::player);
        return list;
    }
};
struct UpdatePlayerDataResponse : DataReply<PlayerData> {
    static const RecordFields<UpdatePlayerDataResponse>& fields() {
        return dataReplyFields<UpdatePlayerDataResponse>();
    }
};

struct GearsData {
    std::shared_ptr<DBPlayer> player;
    std::shared_ptr<DBGameData> game_data;
    std::optional<RecordList<DBPlayerHero>> player_heros;
    std::optional<RecordList<DBPlayerEquipmentItem>> equipment_items;
    std::shared_ptr<DBPlayerEquipment> player_equipment;
    std::optional<RecordList<DBPlayerUpgrade>> player_upgrades;
    std::optional<RecordList<DBPlayerStamina>> player_staminas;

    static const RecordFields<GearsData>& fields() {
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
};
struct LoadAllGearsResponse : DataReply<GearsData> {
    static const RecordFields<LoadAllGearsResponse>& fields() {
        return dataReplyFields<LoadAllGearsResponse>();
    }
};

// The six fields of both registration payloads.
template <class D>
const RecordFields<D>& registerDataFields() {
    static const auto list = RecordFields<D>::plain()
                                 .field("device_id", &D::device_id)
                                 .field("player_id", &D::player_id)
                                 .field("token", &D::token)
                                 .field("player", &D::player)
                                 .field("game_data", &D::game_data)
                                 .field("is_new_user", &D::is_new_user);
    return list;
}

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
struct FBRegisterData : RegisterFields {
    static const RecordFields<FBRegisterData>& fields() { return registerDataFields<FBRegisterData>(); }
};
struct FBRegisterResponse : DataReply<FBRegisterData> {
    static const RecordFields<FBRegisterResponse>& fields() { return dataReplyFields<FBRegisterResponse>(); }
};

}  // namespace DataServices::API::Response

namespace DataServices::APIV2::Response {

using OptionalText = std::optional<std::string>;

struct CreatePlayerResponseData {
    OptionalText device_id;
    OptionalText player_uid;
    OptionalText token;
    std::shared_ptr<DBPlayer> player;
    bool is_new_user = false;

    static const RecordFields<CreatePlayerResponseData>& fields() {
        static const auto list = RecordFields<CreatePlayerResponseData>::plain()
                                     .field("device_id", &CreatePlayerResponseData::device_id)
                                     .field("player_uid", &CreatePlayerResponseData::player_uid)
                                     .field("token", &CreatePlayerResponseData::token)
                                     .field("player", &CreatePlayerResponseData::player)
                                     .field("is_new_user", &CreatePlayerResponseData::is_new_user);
        return list;
    }
};
struct V2_CreatePlayerResponse : DataReply<CreatePlayerResponseData> {
    static const RecordFields<V2_CreatePlayerResponse>& fields() {
        return dataReplyFields<V2_CreatePlayerResponse>();
    }
};

struct CheckNameData {
    OptionalText name;

    static const RecordFields<CheckNameData>& fields() {
        static const auto list = RecordFields<CheckNameData>::plain().field("name", &CheckNameData::name);
        return list;
    }
};
struct V2_CheckNameResponse : DataReply<CheckNameData> {
    static const RecordFields<V2_CheckNameResponse>& fields() {
        return dataReplyFields<V2_CheckNameResponse>();
    }
};

}  // namespace DataServices::APIV2::Response
