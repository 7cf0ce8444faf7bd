// The field lists of the records declared in ServerResponses.h.
#include "game/server/ServerResponses.h"

namespace DataServices::API::Response {

// Names the JSON keys of the ranking, server-time, version, stamina, shop, mail and gift-code
// records. A payload record builds its list once, in a function-local static, and returns that
// same object from then on. The reply records defined here instead pass their own type to
// dataReplyFields, so a change to a payload's keys is made in the payload's list and not in the
// reply's. Keys and members are paired by hand, and the compiler can't notice a misspelt key.
const RecordFields<TopEndlessData>& TopEndlessData::fields() {
    static const auto list = RecordFields<TopEndlessData>::plain()
                                 .field("top", &TopEndlessData::top)
                                 .field("my_rank", &TopEndlessData::my_rank)
                                 .field("remain", &TopEndlessData::remain);
    return list;
}

// The helper is given this reply type and not its DataReply base, because the returned list must
// be a RecordFields<GetTopEndlessResponse>.
const RecordFields<GetTopEndlessResponse>& GetTopEndlessResponse::fields() {
    return dataReplyFields<GetTopEndlessResponse>();
}

const RecordFields<EndlessRankData>& EndlessRankData::fields() {
    static const auto list = RecordFields<EndlessRankData>::plain().field("rank", &EndlessRankData::rank);
    return list;
}

const RecordFields<GetRankEndlessResponse>& GetRankEndlessResponse::fields() {
    return dataReplyFields<GetRankEndlessResponse>();
}

// The value stays text at this stage; MyTimeManager parses it later. If this key did not match the
// reply, the timestamp would stay absent and the clock would stay unsynced.
const RecordFields<ServerTime>& ServerTime::fields() {
    static const auto list = RecordFields<ServerTime>::plain().field("timestamp", &ServerTime::timestamp);
    return list;
}

const RecordFields<RequestServerTimeResponse>& RequestServerTimeResponse::fields() {
    return dataReplyFields<RequestServerTimeResponse>();
}

// `data` is a list of rows declared in the record itself, not a DataReply payload, yet the same
// helper serves it.
const RecordFields<RequestVersionResponse>& RequestVersionResponse::fields() {
    return dataReplyFields<RequestVersionResponse>();
}

const RecordFields<GainStaminaData>& GainStaminaData::fields() {
    static const auto list =
        RecordFields<GainStaminaData>::plain().field("game_data", &GainStaminaData::game_data);
    return list;
}

const RecordFields<GainStaminaResponse>& GainStaminaResponse::fields() {
    return dataReplyFields<GainStaminaResponse>();
}

// Both nested records are shared pointers and remain null when the reply leaves them out, while
// the two stamina numbers remain 0.
const RecordFields<BuyStaminaData>& BuyStaminaData::fields() {
    static const auto list = RecordFields<BuyStaminaData>::plain()
                                 .field("game_data", &BuyStaminaData::game_data)
                                 .field("player_stamina", &BuyStaminaData::player_stamina)
                                 .field("stamina_type", &BuyStaminaData::stamina_type)
                                 .field("stamina_value", &BuyStaminaData::stamina_value);
    return list;
}

// The key "unlock_heros" must keep the spelling used in the JSON: with any other, the list would
// stay empty and no error would tell. The numbers likewise fall back to 0.
const RecordFields<BuyItemData>& BuyItemData::fields() {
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

const RecordFields<RelicSummonData>& RelicSummonData::fields() {
    static const auto list = RecordFields<RelicSummonData>::plain()
                                 .field("namecode", &RelicSummonData::namecode)
                                 .field("material_require", &RelicSummonData::material_require);
    return list;
}

// The rows are taken as raw JSON, so DBMail's own field list plays no part in reading them.
const RecordFields<GetMailData>& GetMailData::fields() {
    static const auto list = RecordFields<GetMailData>::plain().field("mail_list", &GetMailData::mail_list);
    return list;
}

}  // namespace DataServices::API::Response

namespace DataServices::APIV2::Response {

// gift_type is text and gift_code_type a number. ReadReply is lenient about types, so swapping
// these two keys would not fail the reply; both members would just keep their defaults.
const RecordFields<GetGiftCodeData>& GetGiftCodeData::fields() {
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

const RecordFields<V2_GetGiftCodeResponse>& V2_GetGiftCodeResponse::fields() {
    return dataReplyFields<V2_GetGiftCodeResponse>();
}

}  // namespace DataServices::APIV2::Response
