// The older chest reveal, kept beside the current one: the rewards laid out by the reward icon layout, the
// chest opening, then the icons popping in with the buttons to close, go to the chest, change the item and
// open again. Made on first use and destroyed when it closes. Each opening's answer comes once: None from
// the close (after the flying count effects), GoToChest or ChangeItem from their buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/database/records/RewardPayloads.h"
#include "game/ui/ChestAnimation.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/SingletonPopup.h"

class ItemReward;

class PopupChestOpen : public SingletonPopup<PopupChestOpen> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Chest/PopupChestOpen";
    static constexpr double kFlyingRewardsDelay = 0.25;
    static constexpr float kShowStep = 0.05f;
    static constexpr float kPopHalf = 0.2f;

    static PopupChestOpen* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupChestOpen");
    }
    static engine::GameObject* BuildTemplate();

    static engine::Task<OpenNextAction> ShowAnimRevealAsync(std::string title,
                                                            std::shared_ptr<const ChestResultData> data,
                                                            int32_t sort_order);
    // The rewards caption shows; the chest opens as a silver chest with the shop-chest sound.
    void ShowAnimReveal(const std::string& title, std::shared_ptr<const ChestResultData> data,
                        std::function<void(OpenNextAction)> checkGoToChestAction, int32_t sort_order);
    // As ShowAnimReveal without the caption and the sound, the chest opened as `chestType`.
    void ShowWithChestAnim(const std::string& chestType, const std::string& title_code,
                           std::shared_ptr<const ChestResultData> data,
                           std::function<void(OpenNextAction)> callback, int32_t sort_order);

    void OpenAgainClick();
    void GoToChestClick();
    void ClickChange();
    void ClickClose();
    void ClickItem(ItemReward* icon);

    engine::Handle<ChestAnimation> chestAnimation;
    engine::Handle<engine::GameObject> listItems, btnHolder, titleLayout;
    engine::Handle<engine::ui::Canvas> m_Canvas;
    engine::Handle<engine::ui::Text> txtTitle, txtRewards;
    engine::Handle<engine::ui::Button> btnOpenAgain, btnGoToChest, btnChange;
    // Run by open-again with the chest kind, when set.
    std::function<void(const std::string& chestType)> openAgainAction;
    std::shared_ptr<const ChestResultData> _data;

protected:
    // Destroyed by other means: the opener still gets its answer.
    void onDestroy() override;

private:
    void layOut(const std::string& title_code, std::shared_ptr<const ChestResultData> data);
    void open(const std::string& chestType, std::function<void(OpenNextAction)> action, int32_t sort_order);
    void ShowItems();
    void finish(OpenNextAction action);

    std::function<void(OpenNextAction)> actionNext_;
    std::string chestType_;
    bool closing_ = false;
};
