// One tool button of the graveyard popup: the tool's count, the border of the selected tool, and the ad
// label and its reward count that nothing shows yet.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/models/CastleRecords.h"

class GraveyardActiveItem : public engine::Component {
public:
    static constexpr const char* kDailyAdsKey = "graveyard_daily_ads_{0}";  // with the tool's member name
    static constexpr const char* kRewardAdsKey = "graveyard_reward_ads_";   // + the name in lower case

    // A button for the tool, its tap sent to OnClickItem.
    static GraveyardActiveItem* Build(engine::GameObject* parent, CastleGraveyardItemType type,
                                      engine::Vec2 position, const std::string& icon);

    CastleGraveyardItemType itemType = CastleGraveyardItemType::Shovel;
    engine::Handle<engine::ui::Text> txtCount;
    engine::Handle<engine::GameObject> activeBorder, activeLabel, adsLabel;
    std::function<void(CastleGraveyardItemType)> ONClickItem;
    engine::Handle<engine::ui::Image> adsItemIcon;
    engine::Handle<engine::ui::Text> txtAdsRewardCount, txtAdsCount;
    engine::Handle<engine::ui::Button> btnItem;
    int32_t max_ad = 2;
    int32_t reward_ads_count = 1;
    int32_t currentCount = 0;

    // The count as the button shows it; `showAD` has no effect (no ad label is offered).
    void SetUI(int32_t count, bool showAD = false);
    void SetActive(bool isActive);
    void OnClickItem();

protected:
    // Reads the daily ad limit and the ad reward of the tool.
    void awake() override;
};
