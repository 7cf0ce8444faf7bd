// The field lists of the records declared in BaseResponse.h.
#include "game/server/BaseResponse.h"

namespace DataServices::API::Response {

// Binds the envelope's members to their reply names in a list built once, on the first call.
// dataReplyFields inherits this list into the reply types built on DataReply, so a name added or
// changed here changes all of those replies too.
const RecordFields<BaseResponse>& BaseResponse::fields() {
    static const auto list = RecordFields<BaseResponse>::plain()
                                 .field("success", &BaseResponse::success)
                                 .field("error_code", &BaseResponse::error_code)
                                 .field("requestPath", &BaseResponse::requestPath)
                                 .field("requestTime", &BaseResponse::requestTime)
                                 .field("gold_need", &BaseResponse::gold_need)
                                 .field("ruby_need", &BaseResponse::ruby_need)
                                 .field("resourceType", &BaseResponse::resourceType)
                                 .field("resourceNeed", &BaseResponse::resourceNeed);
    return list;
}

}  // namespace DataServices::API::Response
