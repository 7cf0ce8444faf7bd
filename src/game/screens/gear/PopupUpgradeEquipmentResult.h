// A per-item gear after an upgrade: the item and its stat line, with "tap to continue" shortly after. A
// single instance of its own, kept across scene loads and only deactivated when hidden.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/gear/EquipmentModel.h"
#include "game/screens/gear/BasicSlotItem.h"
#include "game/ui/AnimShowUI.h"

class PopupUpgradeEquipmentResult : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Equipment/PopupUpgradeEquipmentResult";
    static constexpr float kHintDelay = 0.15f;
    static engine::GameObject* BuildTemplate();
    static PopupUpgradeEquipmentResult* getInstance();
    static PopupUpgradeEquipmentResult* Instance();

    engine::Handle<engine::GameObject> m_LbTapToContinue;
    engine::Handle<BasicSlotItem> m_ItemResult;
    engine::Handle<engine::GameObject> m_LayoutStat;
    engine::Handle<engine::ui::Text> m_LbDesc, m_LbStat, m_LbStatChange;
    std::shared_ptr<EquipmentModel> m_DataResult;
    std::vector<engine::Handle<AnimShowUI>> m_ListAnim;

    void Show(std::shared_ptr<EquipmentModel> result);
    void Hide();
    void UpdateUI();

protected:
    void awake() override;
    void onDestroy() override;

private:
    static engine::Handle<PopupUpgradeEquipmentResult>& instance();

    bool animsGathered_ = false;
};
