// Fuzzes the strict JSON forms of the saved state and of the configuration columns: the progress record,
// the game-data row and its stamina, reward specifications and configured item lists. A text either is
// refused with JsonFormError or gives a record that writes back to a text that reads to the same record.
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/OfferData.h"

namespace {

template <class M>
void checkForm(std::string_view text) {
    M value{};
    try {
        value = JsonForm::FromText<M>(text);
    } catch (const JsonFormError&) {
        return;
    }
    const std::string written = JsonForm::ToText(value);
    M again{};
    try {
        again = JsonForm::FromText<M>(written);
    } catch (const JsonFormError& e) {
        fuzz::fail(__FILE__, __LINE__, std::string("a written record is refused: ") + e.what());
    }
    FUZZ_CHECK(JsonForm::ToText(again) == written, "a written record reads back to the same record");
}

void checkOffer(std::string_view text) {
    OfferData offer;
    try {
        offer = OfferData::FromString(text);
    } catch (const JsonFormError&) {
        return;
    }
    const std::string written = offer.ToString();
    OfferData again;
    try {
        again = OfferData::FromString(written);
    } catch (const JsonFormError& e) {
        fuzz::fail(__FILE__, __LINE__, std::string("a written offer is refused: ") + e.what());
    }
    FUZZ_CHECK(again == offer, "a written offer reads back to the same offer");
    FUZZ_CHECK(again.ToString() == written, "a written offer writes the same text again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpProcess();
    const std::string_view text = fuzz::text(data, size);
    checkForm<DBUserProperty>(text);
    checkForm<DBGameData>(text);
    checkForm<DBStamina>(text);
    checkForm<std::vector<ItemRewardDataConfig>>(text);
    checkForm<std::vector<ItemRewardData>>(text);
    checkOffer(text);
    return 0;
}
