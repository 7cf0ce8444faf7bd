// The purchase-reward schedule of a bought product.
#include "game/shop/PurchaseRewardUtils.h"

#include <string_view>
#include <vector>

#include "game/core/EconomyRandom.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/records/ShopTables.h"
#include "game/server/TaskCreator.h"
#include "game/shop/GachaManager.h"

using namespace std::literals;

namespace {

// Every piece between commas, unchanged; an empty text is one empty piece.
std::vector<std::string> entries(const std::optional<std::string>& list) {
    // Starting with one empty piece means the list is never empty, which UpdatePurchase relies on
    // for front() and for the random range. "a,,b" gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char c : list.value_or("")) {
        if (c == ',')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

}  // namespace

const RecordFields<PurchaseRewardData>& PurchaseRewardData::fields() {
    // Built on the first call and shared afterwards; the names here are the JSON keys of the
    // upload.
    static const auto list = RecordFields<PurchaseRewardData>::plain()
                                 .field("rewards", &PurchaseRewardData::rewards)
                                 .field("delay", &PurchaseRewardData::delay);
    return list;
}

void PurchaseRewardUtils::UpdatePurchase(const std::string& iap_id) {
    const std::shared_ptr<DbPurchaseReward> row = DBHelper::GetPurchaseReward(iap_id);
    if (!row) return;
    const std::vector<std::string> rewards = entries(row->reward_list);
    switch (row->type) {
        case 0:
            // The first reward waits the row's full delay here, while under type 2 it waits none.
            GetReward(iap_id, rewards.front(), row->delay, row.get());
            break;
        case 1: {
            // The upper bound is exclusive: three rewards give an index from 0 to 2, so the access
            // below stays in range.
            const int index = EconomyRandom::Stream().Range(0, static_cast<int>(rewards.size()));
            GetReward(iap_id, rewards[static_cast<size_t>(index)], row->delay, row.get());
            break;
        }
        case 2:
            // The delays are staggered: three rewards with a row delay of 60 are queued with 0, 60
            // and 120.
            for (size_t i = 0; i < rewards.size(); ++i)
                GetReward(iap_id, rewards[i], static_cast<int32_t>(i) * row->delay, row.get());
            break;
        default:
            break;
    }
}

void PurchaseRewardUtils::GetReward(const std::string&, const std::string& reward, int32_t delay,
                                    const DbPurchaseReward*) {
    // The reward text becomes a bundle here; a null bundle marks a text that cannot be read as
    // one.
    PurchaseRewardData data{GachaManager::GetBPOffer(reward), delay};
    if (!data.rewards) {
        // An upload without a reward would give the player nothing and cost the server a call.
        SimpleLog::LogError("Purchase reward is no reward text:"sv, reward);
        // Only this reward is dropped. Under type 2 the loop goes on, and later rewards keep the
        // delay of their own position.
        return;
    }
    SimpleLog::LogObject(data.rewards);
    SimpleLog::Log("Reward delay"sv, delay);
    TaskCreator::AddTaskUpdatePurchaseReward(data);
}
