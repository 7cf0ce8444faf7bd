// The chest reveal: a chest opens and, at its opening's reward moment (or 0.2 s of real time without a
// chest), the rewards appear all at once or one by one, each alone with its name and, for gear, its rarity.
// Next reveals the following reward, skip all shows the whole list, OK runs the opener's close action, the
// flying count effects and closes. Each opening's awaited answer completes exactly once, with None, also
// when the popup is hidden by other means or a new opening replaces it; delayed steps act only on the
// opening that started them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/RewardPayloads.h"
#include "game/ui/ChestAnimation.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/SingletonPopup.h"

class ItemReward;

class PopupChestOpen2 : public SingletonPopup<PopupChestOpen2> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Chest/PopupChestOpen2";
    static constexpr const char* kEffectSkeleton = "ChestOpenEffect";
    // Real seconds before the rewards appear when no chest plays.
    static constexpr double kRevealDelay = 0.2;
    // The delay between starting the flying icons and answering the opener.
    static constexpr double kFlyingRewardsDelay = 0.25;
    // The pop-in of a reward icon: a wait, a grow to 1.3 and a settle to 1, in real time.
    static constexpr float kPopDelay = 0.1f;
    static constexpr float kPopHalf = 0.2f;
    // Between the pop-ins of the full list.
    static constexpr float kShowAllStep = 0.05f;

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
    // An empty `animChest` shows no chest.
    void ShowAnimReveal(const std::string& title, std::shared_ptr<const ChestResultData> data,
                        bool showAllItem, std::function<void(OpenNextAction)> actionNext, int32_t sort_order,
                        const std::string& animChest, std::function<void()> actionOnClose);

    void ClickNext();
    void ClickSkipAll();
    // The opener's close action, then DoClose.
    void ClickOk();
    // The icon's info in the tooltip beside it.
    void ClickItem(ItemReward* icon);
    // The rarity burst, for UnCommon, Rare and Epic ("Epic_S" when special); nothing for other rarities.
    void ShowChestOpenEffect(ItemRarity rarity, bool is_special);
    // The count effects of the shown icons; 0.25 s of real time later when any ran (else at once) the
    // answer None and the hide.
    void DoClose();

    engine::Handle<ChestAnimation> chestAnimation;
    engine::Handle<engine::GameObject> listItems;
    engine::Handle<engine::ui::Canvas> m_Canvas;
    engine::Handle<engine::ui::Button> btnOk, btnSkipAll, btnNext;
    engine::Handle<engine::ui::Text> txtNext, txtInfo, txtRarity;
    engine::Handle<engine::SkeletonGraphic> animChestOpenEffect;

    std::function<void(OpenNextAction)> actionNext;
    std::function<void()> onClose;
    std::vector<ItemRewardData> listItemRewardData;
    std::deque<ItemRewardData> _queueRewardData;
    int32_t _queueRewardCount = 0;
    bool isShowAll = false;
    std::shared_ptr<const ChestResultData> _data;

protected:
    // Hidden or destroyed while open: the opener still gets its answer.
    void onDisable() override;

private:
    // At the chest's reward moment, or after the delay; once per opening.
    void RevealStep(uint64_t opening);
    // The next queued row alone; a failure is reported and changes nothing.
    void PopOneItemAndShow();
    void ShowOneItem(const ItemRewardData& row);
    void ShowAllItems();
    ItemReward* PlaceIcon(const ItemRewardData& row, float popDelay);
    void ShowRemaining(bool shown);
    void answer(OpenNextAction action);
    std::vector<ItemReward*> shownItems() const;

    uint64_t opening_ = 0;
    bool revealed_ = false;
    bool closing_ = false;
    bool followsEffectPictures_ = false;
};
