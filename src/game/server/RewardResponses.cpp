// The field lists of the records declared in RewardResponses.h.
#include "game/server/RewardResponses.h"

namespace DataServices::API::Response {

// Gives two grant replies their field lists: one takes over its parent's list unchanged, the other
// adds a key of its own.
const RecordFields<ClaimBPTaskResponse>& ClaimBPTaskResponse::fields() {
    static const auto list = RecordFields<ClaimBPTaskResponse>::plain().inherit<BaseRewardResponse>();
    return list;
}

// Only BaseResponse's list is inherited, so `data` must be named here or the grant would be left
// out.
const RecordFields<SeasonEventSpinResponse>& SeasonEventSpinResponse::fields() {
    static const auto list = RecordFields<SeasonEventSpinResponse>::plain()
                                 .inherit<BaseResponse>()
                                 .field("data", &SeasonEventSpinResponse::data)
                                 .field("reward_id", &SeasonEventSpinResponse::reward_id);
    return list;
}

}  // namespace DataServices::API::Response
