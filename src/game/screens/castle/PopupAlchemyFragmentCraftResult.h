// The result of crafting hero stones into fragments: the alchemy figure plays "fragment" and the fragments
// pop in on its "Item" cue, one after another; until then the popup cannot be closed. A figure without the
// cue reveals when "fragment" completes, and at once without a figure or that animation, so the popup can
// always be closed.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/database/records/BaseRewardData.h"
#include "game/ui/ItemReward.h"
#include "game/ui/SingletonPopup.h"

class PopupAlchemyFragmentCraftResult : public SingletonPopup<PopupAlchemyFragmentCraftResult> {
public:
    static constexpr const char* kTemplatePath =
        "Prefabs/UI/Popup/Castle/Alchemy/PopupAlchemyFragmentCraftResult";
    static constexpr const char* kAnimation = "fragment";
    static constexpr const char* kRevealEvent = "Item";
    static constexpr float kPopStep = 0.1f;
    static constexpr float kPopHalf = 0.2f;
    static constexpr float kPopScale = 1.3f;
    static PopupAlchemyFragmentCraftResult* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupAlchemyFragmentCraftResult", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> rewarHolder;
    std::vector<engine::Handle<ItemReward>> listItemReward;
    engine::Handle<engine::SkeletonGraphic> animAlchemy;
    engine::Handle<engine::GameObject> txtContinue;
    bool CAN_HIDE = false;
    std::shared_ptr<const BaseRewardData> _data;
    std::vector<ItemRewardData> listItemRewardData;

    void Show(std::shared_ptr<const BaseRewardData> rewardData);
    void ClearReward();
    void DoAnimAlchemy();
    void HandleEvent(const engine::AnimationEvent& event);
    void ShowReward();
    // Closes only once the fragments are shown.
    void Hide() override;

private:
    // Shown only with a grant.
    using SingletonPopup::Show;
    // Listens for the cue once, when the figure's skeleton raises it.
    void listenForCue();
    void reveal();
    void tweenItem(engine::GameObject& obj, float delay);

    bool revealed_ = false;    // this showing's fragments are out
    bool cueChecked_ = false;  // the figure's data was looked at for the cue
    bool hasCue_ = false;
};
