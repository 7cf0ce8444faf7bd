// The grant payloads of the replies that name their own type: each is a grant result, the fuse result adding
// the item the fuse produced; and the chest reveal's record.
#pragma once

#include <memory>

#include "game/database/RecordFields.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/PlayerTables.h"

// The field list of a payload that adds nothing to the grant result.
template <class P>
const RecordFields<P>& grantPayloadFields() {
    static const auto list = RecordFields<P>::plain().template inherit<BaseRewardData>();
    return list;
}

struct WatchAdRewardData : BaseRewardData {
    static const RecordFields<WatchAdRewardData>& fields() { return grantPayloadFields<WatchAdRewardData>(); }
};
struct MailRewardData : BaseRewardData {
    static const RecordFields<MailRewardData>& fields() { return grantPayloadFields<MailRewardData>(); }
};
struct RedeemGiftCodeData : BaseRewardData {
    static const RecordFields<RedeemGiftCodeData>& fields() {
        return grantPayloadFields<RedeemGiftCodeData>();
    }
};
struct LevelDownData : BaseRewardData {
    static const RecordFields<LevelDownData>& fields() { return grantPayloadFields<LevelDownData>(); }
};
struct FuseAllData : BaseRewardData {
    static const RecordFields<FuseAllData>& fields() { return grantPayloadFields<FuseAllData>(); }
};
struct PurchaseOfferData : BaseRewardData {
    static const RecordFields<PurchaseOfferData>& fields() { return grantPayloadFields<PurchaseOfferData>(); }
};

// What the chest reveal shows: a grant result with the opener's flags, carried without being acted on.
struct ChestResultData : BaseRewardData {
    bool disableGoToChest = false;
    bool showBtnChange = false;

    static const RecordFields<ChestResultData>& fields() {
        static const auto list = RecordFields<ChestResultData>::plain()
                                     .inherit<BaseRewardData>()
                                     .field("disableGoToChest", &ChestResultData::disableGoToChest)
                                     .field("showBtnChange", &ChestResultData::showBtnChange);
        return list;
    }
};

struct FuseData : BaseRewardData {
    std::shared_ptr<DBPlayerEquipmentItem> new_item;

    static const RecordFields<FuseData>& fields() {
        static const auto list =
            RecordFields<FuseData>::plain().inherit<BaseRewardData>().field("new_item", &FuseData::new_item);
        return list;
    }
};
