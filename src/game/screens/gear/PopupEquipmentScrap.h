// The scrap preview of one per-item gear: what scrapping it returns (the refund of its levels and one roll
// of the scrap box of its rarity) and the player's yes or no, handed back to the opener.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "game/database/records/OfferData.h"
#include "game/gear/EquipmentModel.h"
#include "game/screens/gear/BasicSlotItem.h"
#include "game/screens/widgets/GachaBoxItem.h"
#include "game/ui/SingletonPopup.h"

enum class ScrapType : int32_t { scrap = 0, leveldown = 1, downgrade = 2 };

class PopupEquipmentScrap : public SingletonPopup<PopupEquipmentScrap> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Equipment/PopupEquipmentScrap";
    static constexpr const char* kScrapBoxPrefix = "ScrapRewardRarity";
    static constexpr float kRewardLayoutDelay = 0.2f;  // real seconds before the reward block is laid out
    static PopupEquipmentScrap* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupEquipmentScrap", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    // Shows the preview and completes with true (scrap) or false (closed, taken over by a later open, or
    // no popup).
    static engine::Task<bool> OpenAsync(std::shared_ptr<EquipmentModel> model);
    // The refund of the item's levels (none at level 1) added to one roll of "ScrapRewardRarity<rarity>".
    static std::shared_ptr<OfferData> GetOfferReward(const EquipmentModel& model);

    engine::Handle<BasicSlotItem> slotItem;
    engine::Handle<engine::ui::Text> txtName, txtReceive;
    engine::Handle<engine::GameObject> layoutRewards;
    engine::Handle<GachaBoxItem> gachaBoxItem;
    ScrapType curScrapType = ScrapType::scrap;
    std::shared_ptr<EquipmentModel> _equipmentModel;

    using SingletonPopup::Show;
    // A callback already waiting (an earlier opener's) is answered false first.
    void Show(const EquipmentModel& model, std::function<void(bool)> callback);
    void ClickScrap();
    void ClickClose();
    void ShowTabScrap() {}
    void ShowTabLevelDown() {}
    void ShowTabDowngrade() {}

    // What the reward block shows now.
    const std::shared_ptr<OfferData>& shownReward() const { return shownReward_; }

protected:
    void onDestroy() override;

private:
    void report(bool scrap);

    std::function<void(bool)> _callback;
    std::shared_ptr<OfferData> shownReward_;
};
