// Whether the in-run merchant shows in a room, which merchant a merchant box resolves to, and the goods a
// merchant offers with their counts and prices. Draws come from the gameplay stream.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/records/DBGachaBox.h"
#include "game/shop/MerchantData.h"

struct DBRoom;

class MerchantManager {
public:
    // How deep a merchant box may nest boxes: the first box and three levels below it.
    static constexpr int32_t kMaxDepth = 4;

    static bool isMerchant(const std::string& gachaBox);
    // (false, "") below the configured merchant level ("merchant_level", 5) or without a merchant box with
    // rows; otherwise the box's first row: shown with its chance in ten thousand, and its item.
    static std::pair<bool, std::string> CanShowMerchant(const DBRoom& room);
    // The merchant id the box resolves to through its weights and nested boxes; "" when none is chosen or
    // the chain nests too deep.
    static std::string OpenMerchantBox(const std::string& boxId, int32_t depth);
    static std::string DoRandomByWeight(const RecordList<DBGachaBox>& listBox, int32_t depth);
    static std::string DoGetOne(const DBGachaBox& box, int32_t depth);
    static bool hasValue(const std::vector<int32_t>& listWeight);
    // One good per stock line that yields one, in line order: a perk the merchant may sell, by the line's
    // perk chance, else an equipment or material good of a random gear row with a drawn count.
    static std::vector<MerchantData> RandomMerchant(const std::string& merchantId);
};
