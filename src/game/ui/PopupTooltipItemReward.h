// The reward tooltip: the reward items of an offer on a panel beside the control that was tapped, kept
// inside the screen horizontally. Its widgets are kept between shows and reused in order. It closes by
// its own close control, and belongs to the scene it opened in.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "game/database/records/OfferData.h"
#include "game/ui/ItemReward.h"
#include "game/ui/SingletonPopup.h"

class PopupTooltipItemReward : public SingletonPopup<PopupTooltipItemReward> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupTooltipItemReward";
    static constexpr float kRightMargin = 5.0f;

    static PopupTooltipItemReward* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupTooltipItemReward", false);
    }
    static engine::GameObject* BuildTemplate();

    std::optional<engine::Template> itemRewardPrefabs;  // one reward widget
    engine::Handle<engine::GameObject> itemInfo;        // the panel that is placed
    engine::Handle<engine::GameObject> objectCenter;
    engine::Handle<engine::GameObject> forObject;
    std::vector<engine::Handle<ItemReward>> m_ListItemReward;  // made so far, reused in order
    engine::Handle<engine::GameObject> m_RewardContainer;

    // The offer's items beside `_forObject`.
    void ShowInfo(const OfferData& rewards, engine::GameObject* _forObject);
    // The offer's items at a screen point; the point, not an earlier target, anchors the panel from now.
    void ShowInfo(const OfferData& rewards, engine::Vec2 pos);
    // One widget per displayable item of the offer; widgets beyond them are hidden.
    void ShowReturnList(const OfferData& data, bool hide_text,
                        std::function<void(ItemReward*)> clickItemAction);

protected:
    // Finds the event system and clears the container; the instance stays out of the registry.
    void awake() override;
    void onEnable() override;
    void lateUpdate() override { PlacePanel(); }

private:
    void PlacePanel();
    std::optional<engine::Vec3> openedAt_;  // the point of a show at a point
};
