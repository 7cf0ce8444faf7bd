// The summon result popup: a reward shown as a grid of reward widgets that pop in one after another, with
// buttons to summon again for 11 or 35 pulls, to start or cancel automatic summoning, and to close. The
// shop sets the summon actions after each reveal; closing the popup answers the reveal's waiter None.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/ItemRewardData.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/SingletonPopup.h"

class PopupReward : public SingletonPopup<PopupReward> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Common/PopupReward";
    // Gap between two widgets starting to pop in, and the two halves of a pop.
    static constexpr float kItemStagger = 0.02f;
    static constexpr float kPopHalf = 0.2f;

    static PopupReward* getInstance() { return SingletonPopup::getInstance(kTemplatePath, "PopupReward"); }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> listItems;
    engine::Handle<engine::GameObject> listBtnSummon;
    engine::Handle<engine::ui::Canvas> m_Canvas;
    std::optional<engine::Template> itemReward_Pref;
    std::function<void()> onClickSummon11;
    std::function<void()> onClickSummon35;
    std::function<void()> onClickAutoSummon;
    std::function<void()> onClickCancelAutoSummon;
    engine::Handle<engine::ui::Button> btnSummon11;
    engine::Handle<engine::ui::Button> btnSummon35;
    engine::Handle<engine::ui::Button> btnAutoSummon;
    engine::Handle<engine::ui::Button> btnCancelAutoSummon;
    engine::Handle<engine::ui::Button> btnClose;
    engine::Handle<engine::ui::Text> priceSummon11;
    engine::Handle<engine::ui::Text> priceSummon35;
    std::vector<engine::Handle<engine::ui::RectTransform>> currencyHolder;
    std::function<void(OpenNextAction)> actionNext;
    std::vector<ItemRewardData> listItemRewardData;
    std::deque<ItemRewardData> _queueRewardData;
    int32_t _queueRewardCount = 0;
    std::shared_ptr<const BaseRewardData> _data;

    // Shows a reward. The title and the sort order do not change the display. With `show_shard` every
    // shard unit is its own widget, in random order.
    void ShowAnimReveal(const std::string& title, std::shared_ptr<const BaseRewardData> data,
                        bool show_btn_summon, std::function<void(OpenNextAction)> actionNext, bool show_shard,
                        bool auto_summon, int32_t sort_order);
    // The reveal without shards or automatic summoning, completing with None when the popup closes.
    static engine::Task<OpenNextAction> ShowAnimRevealAsync(std::string title,
                                                            std::shared_ptr<const BaseRewardData> data,
                                                            bool show_btn_summon, int32_t sort_order);

    // A reveal over the open popup neither counts it twice nor plays its opening sound again.
    void Show() override;
    // Forgets the summon actions, answers the reveal's waiter None, then closes.
    void Hide() override;
    // Automatic mode shows only the cancel button; otherwise the four normal buttons, summon 11 enabled
    // from "price_summon_11" ruby (default 500), summon 35 and automatic summon from "price_summon_35"
    // (default 1500).
    void UpdateBtn(bool auto_summon);
    void OnClickSummon11();
    void OnClickSummon35();
    void OnClickAutoSummon();
    void OnClickCancelAutoSummon();
    void DoAutoSummon() {}

    void ShowItemAfterAnim(bool show_btn_summon, bool show_shard, bool auto_summon);
    void ShowAllItems(bool show_shard);
    static void tweenItem(engine::GameObject& obj, float delay);

protected:
    // Hidden by other means: the reveal's waiter still gets its answer.
    void onDisable() override;

private:
    void answer(OpenNextAction action);
};
