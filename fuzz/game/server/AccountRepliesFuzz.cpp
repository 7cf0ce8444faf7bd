// Fuzzes the reply readers of the account, login and player-data calls.
#include "ReplyProperties.h"
#include "game/server/AccountResponses.h"

using namespace DataServices::API::Response;
using namespace DataServices::APIV2::Response;

// One input serves as the reply body for all nine types in turn, so a JSON object has to give a
// record from each of them and any other text from none.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpProcess();
    fuzz::checkReplies<LoginResponse, FBLoginResponse, ChangeNameResponse, UpdatePlayerDataResponse,
                       LoadAllGearsResponse, RegisterResponse, FBRegisterResponse, V2_CreatePlayerResponse,
                       V2_CheckNameResponse>(fuzz::text(data, size));
    return 0;
}
