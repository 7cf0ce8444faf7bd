// The merge animation of a fuse-all of per-item gear, then the presentation of what it gave: the colour
// burst follows the best rarity among the new items. It belongs to the scene it opened in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/database/records/BaseRewardData.h"
#include "game/ui/SingletonPopup.h"

class PopupFusionAll : public SingletonPopup<PopupFusionAll> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Equipment/PopupFusionAll";
    static constexpr float kAnimDelay = 0.25f;  // game time before the merge starts
    static engine::GameObject* BuildTemplate();
    static PopupFusionAll* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupFusionAll", &BuildTemplate, false);
    }

    engine::Handle<engine::SkeletonGraphic> animFuseAll, animFXFuse;
    std::shared_ptr<const BaseRewardData> result;

    void Show(std::shared_ptr<const BaseRewardData> resultData);
    void ShowAnim();
    void ShowFuseEffect();
    // The reward presentation of the result, once per show: on "item_appear" or at the merge's end,
    // whichever comes first.
    void ShowReward();
    // "purple", "blue" or "green" by the best rarity of the new items (see the walk in the source).
    static std::string GetAnimResult(const BaseRewardData& data);
    // Runs ShowFuseEffect for "merge_effect"; not attached to the animation.
    void HandleEvent(engine::TrackEntry entry, const engine::AnimationEvent& e);

    // How many reward presentations have started.
    int32_t rewardsPresented() const { return rewardsPresented_; }

protected:
    // One registered instance; it is not kept across scene loads.
    void awake() override;

private:
    using SingletonPopup::Show;

    bool eventsAttached_ = false;
    bool completeAttached_ = false;
    bool rewardShown_ = false;
    int32_t rewardsPresented_ = 0;
};
