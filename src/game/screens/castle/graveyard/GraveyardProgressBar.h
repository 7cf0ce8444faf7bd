// The graveyard popup's event bar: the points against the goal, the selected tool on the left, the next
// reward on the right, and the claim.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/graveyard/GraveyardEventType.h"
#include "game/database/models/CastleRecords.h"
#include "game/screens/castle/graveyard/GraveyardEvent.h"
#include "game/ui/ItemReward.h"

class GraveyardProgressBar : public engine::Component {
public:
    // The bar's widgets; the graveyard popup's template places it.
    static engine::GameObject* BuildTemplate();

    GraveyardEventType eventType = GraveyardEventType::UseTools;
    std::shared_ptr<GraveyardEventProgressbarUpdater> progressbarUpdater;
    std::shared_ptr<GraveyardEventOfflineLogic> offlineLogic;
    CastleGraveyardItemType currentActiveItem = CastleGraveyardItemType::Shovel;  // the popup's tool
    engine::Handle<engine::GameObject> progressCommon;
    engine::Handle<ItemReward> itemRewardLeft;
    engine::Handle<ItemReward> itemRewardRight;
    engine::Handle<engine::GameObject> glow;
    engine::Handle<engine::ui::Text> txtProgress;
    engine::Handle<engine::ui::Image> filler;

    // UseTools makes the tool-use event the bar's logic and updater; any other kind leaves the bar without
    // either (it shows nothing and cannot claim). Then refreshes.
    void SetupGraveyardEvent(GraveyardEventType type);
    void UpdateUI();
    // The claim button: the claim, then the grant shown (not awaited) or the error's message.
    void OnClickClaim();
};
