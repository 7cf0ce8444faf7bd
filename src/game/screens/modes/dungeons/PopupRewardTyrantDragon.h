// The reveal at the end of a tyrant-dragon run: the trait material and the damage record as texts, and the
// other rewards (the shards) popping in one after another on real time.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/ItemRewardData.h"
#include "game/ui/SingletonPopup.h"

class PopupRewardTyrantDragon : public SingletonPopup<PopupRewardTyrantDragon> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/TyrantDragon/PopupRewardTyrantDragon";
    static constexpr float kItemStagger = 0.02f;
    static constexpr float kPopHalf = 0.2f;
    static PopupRewardTyrantDragon* getInstance();
    static void RegisterTemplates(engine::Resources& resources);

    engine::Handle<engine::ui::Text> txtTraitmaterial;
    engine::Handle<engine::ui::Text> txtRecord;
    engine::Handle<engine::GameObject> listItems;
    std::optional<engine::Template> itemReward_Pref;
    std::vector<engine::Handle<engine::ui::RectTransform>> currencyHolder;
    std::vector<ItemRewardData> listItemRewardData;
    std::deque<ItemRewardData> _queueRewardData;
    int32_t _queueRewardCount = 0;
    // What the reveal shows: the grant with its trait material taken out of the list.
    std::shared_ptr<BaseRewardData> _data;
    // Runs once when the popup closes.
    std::function<void()> onClose;
    engine::Handle<engine::ui::Canvas> m_Canvas;

    // Opens the reveal and returns at once; `onClose` is the only completion. `sort_order` is not used.
    void ShowAnimRevealAsync(std::shared_ptr<BaseRewardData> data, double dmg_boss, int32_t sort_order,
                             std::function<void()> onClose);
    void ShowAnimReveal(const std::shared_ptr<BaseRewardData>& data, double dmg_boss, int32_t sort_order,
                        std::function<void()> onClose);
    // Shows only when not shown already.
    void Show() override;
    void ShowItemAfterAnim();
    void ShowAllItems(bool show_shard);
    void tweenItem(engine::GameObject& object, float delay);
    void OnClickOK();
    // Runs the close action (once), then hides.
    void Hide() override;
};
