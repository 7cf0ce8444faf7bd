// The shortage popup of a resource the player lacks: the kind and the amount needed, a "not enough" title,
// and a go-to button that runs the caller's action and closes the popup.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/database/records/ItemRewardData.h"
#include "game/ui/SingletonPopup.h"

class PopupNotEnoughResource : public SingletonPopup<PopupNotEnoughResource> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupNotEnoughResource";
    static PopupNotEnoughResource* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupNotEnoughResource");
    }
    static engine::GameObject* BuildTemplate();

    RewardType m_RewardType = RewardType::gold;
    int32_t m_AmountNeed = 0;
    std::function<void()> m_OnGoTo;

    // Shows the popup for the kind and amount set: the amount beside the kind, the title "not_enough" +
    // the kind's name and the text "you_need_more" (category Shop, upper case).
    void UpdateUI();
    // Runs m_OnGoTo and closes the popup.
    void OnClickGoTo();

    engine::Handle<engine::ui::Text> txtTitle, txtMessage, txtAmount;
    engine::Handle<engine::ui::Button> btnGoTo;
};
