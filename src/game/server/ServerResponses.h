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

// Shapes the server's replies in two layers: a payload struct with the values, and a reply that
// carries it as `data` through DataReply. The two replies whose `data` is a list of rows derive
// from BaseResponse directly and declare the list themselves. Numbers start at 0, and optionals
// and most shared pointers start empty, so code that reads a reply must test them before use. Each
// record's fields() decides which members take part in the JSON.
struct TopEndlessData {
    std::optional<std::vector<OrderedJson>> top;  // DBLeaderBoardUser rows
    int32_t my_rank = 0;
    double remain = 0;

    static const RecordFields<TopEndlessData>& fields();
};
struct GetTopEndlessResponse : DataReply<TopEndlessData> {
    static const RecordFields<GetTopEndlessResponse>& fields();
};

struct EndlessRankData {
    int32_t rank = 0;

    static const RecordFields<EndlessRankData>& fields();
};
struct GetRankEndlessResponse : DataReply<EndlessRankData> {
    static const RecordFields<GetRankEndlessResponse>& fields();
};

struct ServerTime {
    std::optional<std::string> timestamp;  // milliseconds since 1970-01-01 UTC, in decimal

    static const RecordFields<ServerTime>& fields();
};
struct RequestServerTimeResponse : DataReply<ServerTime> {
    // Unlike the other replies here, this one starts with an empty ServerTime. A body without
    // `data` therefore still gives a payload, with its timestamp absent, and MyTimeManager treats
    // that as a failed sync.
    RequestServerTimeResponse() { data = std::make_shared<ServerTime>(); }
    static const RecordFields<RequestServerTimeResponse>& fields();
};

struct RequestVersionResponse : BaseResponse {
    // The optional separates a reply that brought no list from one that brought an empty list.
    std::optional<RecordList<DBConfigVersion>> data;

    static const RecordFields<RequestVersionResponse>& fields();
};

struct GainStaminaData {
    // Null unless the reply brought the record, so it needs a check of its own even when `data` is
    // present.
    std::shared_ptr<DBGameData> game_data;

    static const RecordFields<GainStaminaData>& fields();
};
struct GainStaminaResponse : DataReply<GainStaminaData> {
    static const RecordFields<GainStaminaResponse>& fields();
};

struct BuyStaminaData {
    std::shared_ptr<DBGameData> game_data;
    std::shared_ptr<DBPlayerStamina> player_stamina;
    int32_t stamina_type = 0;
    int32_t stamina_value = 0;

    static const RecordFields<BuyStaminaData>& fields();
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
    // This list and the map below are not optional: when the reply leaves them out they are simply
    // empty, and absence can't be told from emptiness.
    RecordList<DBPlayerHero> unlock_heros;
    OrderedMap<std::string, int32_t> shard_inc;

    static const RecordFields<BuyItemData>& fields();
};
struct BuyItemResponse : DataReply<BuyItemData> {
    static const RecordFields<BuyItemResponse>& fields() { return dataReplyFields<BuyItemResponse>(); }
};

struct RelicSummonData {
    std::optional<std::string> namecode;
    int32_t material_require = 0;

    static const RecordFields<RelicSummonData>& fields();
};

struct GetMailData {
    std::optional<std::vector<OrderedJson>> mail_list;  // DBMail rows

    static const RecordFields<GetMailData>& fields();
};

}  // namespace DataServices::API::Response

namespace DataServices::APIV2::Response {

// These rows are read as DBMail records, while GetMailData above keeps its rows as raw JSON.
struct V2_GetMailResponse : BaseResponse {
    std::optional<RecordList<DBMail>> data;

    static const RecordFields<V2_GetMailResponse>& fields() { return dataReplyFields<V2_GetMailResponse>(); }
};

struct GetGiftCodeData {
    int32_t id = 0;
    std::optional<std::string> giftcode;
    std::optional<std::string> event_code;
    int32_t max_users = 0;
    // Shared and possibly null: a gift-code record can arrive without a reward.
    std::shared_ptr<OfferData> reward;  // what the code grants
    int32_t status = 0;
    // Neither time is optional, so one that is missing from the reply holds the default date-time
    // and looks like a value that was sent.
    engine::DateTime time_from;
    engine::DateTime time_to;
    std::optional<std::string> gift_type;
    int32_t gift_code_type = 0;

    static const RecordFields<GetGiftCodeData>& fields();
};
struct V2_GetGiftCodeResponse : DataReply<GetGiftCodeData> {
    static const RecordFields<V2_GetGiftCodeResponse>& fields();
};

}  // namespace DataServices::APIV2::Response
