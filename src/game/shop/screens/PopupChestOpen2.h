// The chest reveal, as far as the reward sequence needs it: it opens over the screen with every reward of
// its record, plays the chest-open sound, and its OK button runs the opener's close action and closes it;
// every close (also one by other means) answers the opener None. The chest animation and the one-by-one
// reveal with next and skip buttons belong to the shop's own reveal and are not built yet, so the rewards
// always show at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "game/database/records/RewardPayloads.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/SingletonPopup.h"

class ItemReward;

class PopupChestOpen2 : public SingletonPopup<PopupChestOpen2> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Chest/PopupChestOpen2";
    // The delay between starting the flying icons and answering the opener.
    static constexpr double kFlyingRewardsDelay = 0.25;

    static PopupChestOpen2* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupChestOpen2");
    }
    static engine::GameObject* BuildTemplate();

    // Opens the reveal and completes with its answer when it closes (None; also when no popup can be made).
    // The title is not shown.
    static engine::Task<OpenNextAction> ShowAnimRevealAsync(std::string title,
                                                            std::shared_ptr<const ChestResultData> data,
                                                            bool showAllItem, int32_t sort_order,
                                                            std::string animChest,
                                                            std::function<void()> actionOnClose);
    void ShowAnimReveal(std::shared_ptr<const ChestResultData> data, int32_t sort_order,
                        std::function<void()> actionOnClose, std::function<void(OpenNextAction)> actionNext);
    // The OK button: the close action, the flying icons of the shown rewards, then the answer and the close.
    void ClickOk();

    engine::Handle<engine::ui::Canvas> m_Canvas;
    engine::Handle<engine::GameObject> listItems;
    std::shared_ptr<const ChestResultData> data;

protected:
    // Hidden or destroyed while open: the opener still gets its answer.
    void onDisable() override;

private:
    void answer(OpenNextAction action);
    std::vector<ItemReward*> shownItems() const;

    std::function<void()> actionOnClose_;
    std::function<void(OpenNextAction)> actionNext_;
    bool closing_ = false;
};
