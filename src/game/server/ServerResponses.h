// Reply records of the mail, gift-code, ranking, server-time and configuration-version calls, and the
// stamina and shop replies that no operation yields yet.
//
// The leaderboard rows and the first-generation mail list keep the JSON they came as: nothing reads them
// as records yet.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/database/JsonCodecs.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"
#include "game/database/TableMapper.h"
#include "game/database/records/DBConfigVersion.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/PlayerTables.h"
#include "game/server/BaseResponse.h"

namespace DataServices::API::Response {

struct TopEndlessData {
    std::optional<std::vector<OrderedJson>> top;  // DBLeaderBoardUser rows
    int32_t my_rank = 0;
    double remain = 0;

    static const RecordFields<TopEndlessData>& fields() {
        static const auto list = RecordFields<TopEndlessData>::plain()
                                     .field("top", &TopEndlessData::top)
                                     .field("my_rank", &TopEndlessData::my_rank)
                                     .field("remain", &TopEndlessData::remain);
        return list;
    }
};
struct GetTopEndlessResponse : DataReply<TopEndlessData> {
    static const RecordFields<GetTopEndlessResponse>& fields() {
        return dataReplyFields<GetTopEndlessResponse>();
    }
};

struct EndlessRankData {
    int32_t rank = 0;

    static const RecordFields<EndlessRankData>& fields() {
        static const auto list = RecordFields<EndlessRankData>::plain().field("rank", &EndlessRankData::rank);
        return list;
    }
};
struct GetRankEndlessResponse : DataReply<EndlessRankData> {
    static const RecordFields<GetRankEndlessResponse>& fields() {
        return dataReplyFields<GetRankEndlessResponse>();
    }
};

struct ServerTime {
    std::optional<std::string> timestamp;  // milliseconds since 1970-01-01 UTC, in decimal

    static const RecordFields<ServerTime>& fields() {
        static const auto list = RecordFields<ServerTime>::plain().field("timestamp", &ServerTime::timestamp);
        return list;
    }
};
struct RequestServerTimeResponse : DataReply<ServerTime> {
    RequestServerTimeResponse() { data = std::make_shared<ServerTime>(); }
    static const RecordFields<RequestServerTimeResponse>& fields() {
        return dataReplyFields<RequestServerTimeResponse>();
    }
};

struct RequestVersionResponse : BaseResponse {
    std::optional<RecordList<DBConfigVersion>> data;

    static const RecordFields<RequestVersionResponse>& fields() {
        return dataReplyFields<RequestVersionResponse>();
    }
};

struct GainStaminaData {
    std::shared_ptr<DBGameData> game_data;

    static const RecordFields<GainStaminaData>& fields() {
        static const auto list =
            RecordFields<GainStaminaData>::plain().field("game_data", &GainStaminaData::game_data);
        return list;
    }
};
struct GainStaminaResponse : DataReply<GainStaminaData> {
    static const RecordFields<GainStaminaResponse>& fields() {
        return dataReplyFields<GainStaminaResponse>();
    }
};

struct BuyStaminaData {
    std::shared_ptr<DBGameData> game_data;
    std::shared_ptr<DBPlayerStamina> player_stamina;
    int32_t stamina_type = 0;
    int32_t stamina_value = 0;

    static const RecordFields<BuyStaminaData>& fields() {
        static const auto list = RecordFields<BuyStaminaData>::plain()
                                     .field("game_data", &BuyStaminaData::game_data)
                                     .field("player_stamina", &BuyStaminaData::player_stamina)
                                     .field("stamina_type", &BuyStaminaData::stamina_type)
                                     .field("stamina_value", &BuyStaminaData::stamina_value);
        return list;
    }
};
struct BuyStaminaResponse : DataReply<BuyStaminaData> {
    static const RecordFields<BuyStaminaResponse>& fields() { return dataReplyFields<BuyStaminaResponse>(); }
};

struct BuyItemData {
    std::shared_ptr<DBGameData> game_data;
    int32_t shop_token = 0;
    int32_t exp = 0;
    int32_t gold = 0;
    int32_t ruby = 0;
    RecordList<DBPlayerHero> unlock_heros;
    OrderedMap<std::string, int32_t> shard_inc;

    static const RecordFields<BuyItemData>& fields() {
        static const auto list = RecordFields<BuyItemData>::plain()
                                     .field("game_data", &BuyItemData::game_data)
                                     .field("shop_token", &BuyItemData::shop_token)
                                     .field("exp", &BuyItemData::exp)
                                     .field("gold", &BuyItemData::gold)
                                     .field("ruby", &BuyItemData::ruby)
                                     .field("unlock_heros", &BuyItemData::unlock_heros)
                                     .field("shard_inc", &BuyItemData::shard_inc);
        return list;
    }
};
struct BuyItemResponse : DataReply<BuyItemData> {
    static const RecordFields<BuyItemResponse>& fields() { return dataReplyFields<BuyItemResponse>(); }
};

struct RelicSummonData {
    std::optional<std::string> namecode;
    int32_t material_require = 0;

    static const RecordFields<RelicSummonData>& fields() {
        static const auto list = RecordFields<RelicSummonData>::plain()
                                     .field("namecode", &RelicSummonData::namecode)
                                     .field("material_require", &RelicSummonData::material_require);
        return list;
    }
};

struct GetMailData {
    std::optional<std::vector<OrderedJson>> mail_list;  // DBMail rows

    static const RecordFields<GetMailData>& fields() {
        static const auto list =
            RecordFields<GetMailData>::plain().field("mail_list", &GetMailData::mail_list);
        return list;
    }
};

}  // namespace DataServices::API::Response

namespace DataServices::APIV2::Response {

struct V2_GetMailResponse : BaseResponse {
    std::optional<RecordList<DBMail>> data;

    static const RecordFields<V2_GetMailResponse>& fields() { return dataReplyFields<V2_GetMailResponse>(); }
};

struct GetGiftCodeData {
    int32_t id = 0;
    std::optional<std::string> giftcode;
    std::optional<std::string> event_code;
    int32_t max_users = 0;
    std::shared_ptr<OfferData> reward;  // what the code grants
    int32_t status = 0;
    engine::DateTime time_from;
    engine::DateTime time_to;
    std::optional<std::string> gift_type;
    int32_t gift_code_type = 0;

    static const RecordFields<GetGiftCodeData>& fields() {
        static const auto list = RecordFields<GetGiftCodeData>::plain()
                                     .field("id", &GetGiftCodeData::id)
                                     .field("giftcode", &GetGiftCodeData::giftcode)
                                     .field("event_code", &GetGiftCodeData::event_code)
                                     .field("max_users", &GetGiftCodeData::max_users)
                                     .field("reward", &GetGiftCodeData::reward)
                                     .field("status", &GetGiftCodeData::status)
                                     .field("time_from", &GetGiftCodeData::time_from)
                                     .field("time_to", &GetGiftCodeData::time_to)
                                     .field("gift_type", &GetGiftCodeData::gift_type)
                                     .field("gift_code_type", &GetGiftCodeData::gift_code_type);
        return list;
    }
};
struct V2_GetGiftCodeResponse : DataReply<GetGiftCodeData> {
    static const RecordFields<V2_GetGiftCodeResponse>& fields() {
        return dataReplyFields<V2_GetGiftCodeResponse>();
    }
};

}  // namespace DataServices::APIV2::Response
