// Fuzzes the reply readers of the mail, gift-code, ranking, server-time, version, stamina and shop calls.
#include "ReplyProperties.h"
#include "game/server/ServerResponses.h"

using namespace DataServices::API::Response;
using namespace DataServices::APIV2::Response;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpProcess();
    fuzz::checkReplies<GetTopEndlessResponse, GetRankEndlessResponse, RequestServerTimeResponse,
                       RequestVersionResponse, GainStaminaResponse, BuyStaminaResponse, BuyItemResponse,
                       V2_GetMailResponse, V2_GetGiftCodeResponse>(fuzz::text(data, size));
    return 0;
}
