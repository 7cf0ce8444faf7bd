// The result of fusing three per-item gear into one: the three inputs and the result, the result's name and
// its level cap before and after, over a colour animation by rarity; "tap to continue" shows after a second.
// A single instance of its own, only deactivated when hidden.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/gear/EquipmentModel.h"
#include "game/screens/gear/BasicSlotItem.h"
#include "game/ui/AnimShowUI.h"

class PopupFusionResult : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Equipment/PopupFusionResult";
    static constexpr float kHintDelay = 1.0f;
    static engine::GameObject* BuildTemplate();
    // The live popup; else one from the template, its object named "PopupFusion". Null when it cannot be
    // made.
    static PopupFusionResult* getInstance();
    static PopupFusionResult* Instance();
    // A gear slot of the result popups: rarity box, picture and level.
    static BasicSlotItem* BuildSlot(const std::string& name, engine::GameObject* parent,
                                    engine::Vec2 position, float size);

    engine::Handle<engine::GameObject> m_LbTapToContinue;
    engine::Handle<BasicSlotItem> m_ItemResult, m_Item1, m_Item2, m_Item3;
    engine::Handle<engine::ui::Text> m_LbDescLevel, m_LbDesc, m_LbStat, m_LbStatChange;
    engine::Handle<engine::ui::Text> m_LbStatOldLevel, m_LbStatLevelResult, m_LbName;
    engine::Handle<engine::SkeletonGraphic> m_AnimFuse;
    engine::Handle<engine::GameObject> transAnimRoot;
    std::shared_ptr<EquipmentModel> m_DataResult, m_DataInput1, m_DataInput2, m_DataInput3;
    std::vector<engine::Handle<AnimShowUI>> m_ListAnim;

    void Show(std::shared_ptr<EquipmentModel> result, std::shared_ptr<EquipmentModel> item1,
              std::shared_ptr<EquipmentModel> item2, std::shared_ptr<EquipmentModel> item3);
    void Hide();
    void UpdateUI();
    void StartAnim();
    // Rare "blue", Epic "purple", Exotic "orange", any other rarity "green".
    std::string GetColorName() const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    static engine::Handle<PopupFusionResult>& instance();

    bool animsGathered_ = false;
    engine::AnimationListenerId completeListener_ = -1;
};
