// The shortage popup of a resource the player lacks: the kind and the amount needed, a "not enough" title,
// and one row for each unlocked feature that yields the resource, each with a go-to button that runs the
// caller's action, closes the popup and opens the feature.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameFeature.h"
#include "game/database/records/ItemRewardData.h"
#include "game/ui/ItemHowToGet.h"
#include "game/ui/ItemReward.h"
#include "game/ui/SingletonPopup.h"

class PopupNotEnoughResource : public SingletonPopup<PopupNotEnoughResource> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupNotEnoughResource";
    static PopupNotEnoughResource* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupNotEnoughResource");
    }
    static engine::GameObject* BuildTemplate();
    // One how-to-get row under `parent`, as the popup lists them.
    static ItemHowToGet* CreateItemHowToGet(engine::GameObject* parent);

    RewardType m_RewardType = RewardType::gold;
    int32_t m_AmountNeed = 0;
    std::function<void()> m_OnGoTo;

    using SingletonPopup::Show;
    // Stores the three values and shows the popup for them.
    void Show(int32_t amountNeed, RewardType type, std::function<void()> onGoTo);
    // The needed amount beside the kind, the title "not_enough" + the kind's name, the text "you_need_more"
    // (category Shop, upper case) and the rows of the unlocked features that yield the kind, in order.
    void UpdateUI();
    // Runs m_OnGoTo and closes the popup.
    void OnGoTo();

    engine::Handle<engine::ui::Text> txtTitle, txtDesc, txtAmount;
    engine::Handle<ItemReward> m_ItemReward;
    engine::Handle<engine::GameObject> m_PanelListItemHowToGet;
};
