// The graveyard event bar's contracts and the tool-use event: every tool use earns points; a goal's worth
// of points claims the next reward of a configured cycle. The claim is a local rule answering a reply
// record; the bar reads the event through the contracts, so another kind can come in beside it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/castle/graveyard/GraveyardEventType.h"
#include "game/database/models/CastleRecords.h"
#include "game/server/BaseResponse.h"

struct BaseRewardData;
class GraveyardProgressBar;

// The claim's reply: `data` is the grant.
struct GraveyardEventResponse : DataServices::API::Response::DataReply<BaseRewardData> {};

class GraveyardEventStatus {
public:
    virtual ~GraveyardEventStatus() = default;
    virtual bool CanClaim() = 0;
};

class GraveyardEventProgressbarUpdater {
public:
    virtual ~GraveyardEventProgressbarUpdater() = default;
    virtual void UpdateUI(GraveyardProgressBar& progressBar) = 0;
};

class GraveyardEventOfflineLogic {
public:
    virtual ~GraveyardEventOfflineLogic() = default;
    virtual std::shared_ptr<GraveyardEventResponse> GetReward() = 0;
};

class GraveyardEventUseTools : public GraveyardEventStatus,
                               public GraveyardEventOfflineLogic,
                               public GraveyardEventProgressbarUpdater {
public:
    static constexpr const char* kGoalKey = "cf_graveyard_event_use_tools_ratio";
    static constexpr int32_t kDefaultGoal = 60;
    static constexpr const char* kShovelPointKey = "cf_graveyard_event_use_tools_shovel_point";
    static constexpr const char* kTntPointKey = "cf_graveyard_event_use_tools_tnt_point";
    static constexpr const char* kSwordPointKey = "cf_graveyard_event_use_tools_sword_point";
    static constexpr int32_t kDefaultShovelPoint = 1;
    static constexpr int32_t kDefaultTntPoint = 3;
    static constexpr int32_t kDefaultSwordPoint = 1;
    static constexpr const char* kRewardSource = "graveyard_event_use_tools";

    // Reads the configuration and counts the event's reward rows once: a later change of either takes
    // effect with the next event object. A goal below 1 is the default 60 (0 would claim on every tap and
    // the fill would divide by it).
    GraveyardEventUseTools();

    std::string eventName;
    int32_t goal = kDefaultGoal;
    int32_t totalRewardCount = 0;
    int32_t graveyardShovelPoint = kDefaultShovelPoint;
    int32_t graveyardTntPoint = kDefaultTntPoint;
    int32_t graveyardSwordPoint = kDefaultSwordPoint;
    std::string currentReward;  // "Reward_{index}" of the reward the bar shows; empty at first

    // The points held reach the goal.
    bool CanClaim() override;
    // The reward row of the current index, granted under "graveyard_event_use_tools": the goal's worth of
    // points is spent (the rest carries over) and the index moves on in the cycle; the points, the index,
    // the grant's rows and their uploads land in one commit before this answers. Refused, changing nothing,
    // with GRAVEYARD_PROGRESS_REWARD_EMPTY without rows, then _NOT_FOUND without a row of the index, then
    // _NOT_CLAIMABLE below the goal; NO_PLAYER without game data and SERVER_ERROR when the commit failed.
    std::shared_ptr<GraveyardEventResponse> GetReward() override;
    // The next reward and the claim highlight, the selected tool, the fill and the points text.
    void UpdateUI(GraveyardProgressBar& progressBar) override;

    // The points the tool earns per use; 0 for anything else.
    int32_t PointsOf(CastleGraveyardItemType tool) const;
};
