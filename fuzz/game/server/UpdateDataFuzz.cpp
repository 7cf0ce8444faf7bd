// Fuzzes the configuration update: its reply reader, and the reading of its table lists into their row
// types, which either stages every present list or refuses the update with JsonFormError.
#include "ReplyProperties.h"
#include "game/server/UpdateData.h"
#include "game/server/UpdateDataTables.h"

using namespace DataServices::API::Response;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpProcess();
    const auto reply = fuzz::checkReply<UpdateVersionResponse>(fuzz::text(data, size));
    if (!reply || !reply->data) return 0;
    try {
        (void)StageConfigTables(*reply->data);
    } catch (const JsonFormError&) {
        // Refused: staging writes nothing, so there is nothing to check.
    }
    return 0;
}
