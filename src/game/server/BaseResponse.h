// The envelope of every reply record: success flag, error code and the shortfall of a refused action.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/database/RecordFields.h"
#include "game/database/records/ItemRewardData.h"

namespace DataServices::API::Response {

struct BaseResponse {
    int32_t success = 0;     // 1 when the operation was applied
    int32_t error_code = 0;  // an ErrorCode value when success is 0
    std::optional<std::string> requestPath;
    float requestTime = 0;
    int32_t gold_need = 0;  // the gold missing when refused for want of gold
    int32_t ruby_need = 0;  // the ruby missing when refused for want of ruby
    RewardType resourceType = RewardType::gold;
    int32_t resourceNeed = 0;

    static const RecordFields<BaseResponse>& fields();
};

// A reply whose one addition to the envelope is `data` of type P (absent until set). Each reply type still
// names its own field list, dataReplyFields<itself>().
template <class P>
struct DataReply : BaseResponse {
    std::shared_ptr<P> data;
};

template <class R>
const RecordFields<R>& dataReplyFields() {
    static const auto list =
        RecordFields<R>::plain().template inherit<BaseResponse>().field("data", &R::data);
    return list;
}

}  // namespace DataServices::API::Response

namespace DataServices::APIV2::Response {
// Both reply families share the one envelope.
using DataServices::API::Response::BaseResponse;
using DataServices::API::Response::DataReply;
using DataServices::API::Response::dataReplyFields;
}  // namespace DataServices::APIV2::Response
