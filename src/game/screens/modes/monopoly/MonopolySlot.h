// One slot of the dice board: its kind from the row, the bundle it grants, its label, background and
// tooltip, and what landing on it does (a grant, the special step or nothing).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/models/MiniEventKinds.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/OfferData.h"
#include "game/ui/ItemReward.h"

struct BaseRewardData;
struct DBMiniEventMonopolySpin;

// The board's grant of a slot's bundle: (bundle, slot type, slot number) -> the grant, or null.
using MonopolyClaimSlotAction =
    std::function<std::shared_ptr<BaseRewardData>(const OfferData&, MonopolySlotType, int32_t)>;

class MonopolySlot : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/MiniEvent/Monopoly/MonopolySlot";
    static constexpr float kSize = 104.0f;
    static constexpr const char* kDescKeyPrefix = "desc_monopoly_slot_";
    // Builds a slot; the board sets its number.
    static engine::GameObject* BuildTemplate();

    int32_t _slotNumber = 0;
    MonopolySlotType slotType = MonopolySlotType::None;
    std::shared_ptr<OfferData> monopolySlotOfferData = std::make_shared<OfferData>();
    engine::Handle<engine::ui::Text> txtSlotName;
    engine::Handle<engine::ui::Image> imgSlotImage;
    std::string normalSlotImg = "Images/UI/Monopoly/slot_normal";
    std::string startSlotImg = "Images/UI/Monopoly/slot_start";
    std::string rewardSlotImg = "Images/UI/Monopoly/slot_reward";
    std::string specialSlotImg = "Images/UI/Monopoly/slot_special";
    std::string luckySlotImg = "Images/UI/Monopoly/slot_lucky";
    std::string jackpotSlotImg = "Images/UI/Monopoly/slot_jackpot";
    engine::Handle<ItemReward> itemReward;
    MonopolyClaimSlotAction ONClaimRewardSlot;
    std::function<void()> ONClaimSpecialSlot;

    // The kind (None when the text names none), the bundle (for Lucky one reward drawn from the gameplay
    // stream), both callbacks, the background and the label.
    void SetSlot(const DBMiniEventMonopolySpin& row, MonopolyClaimSlotAction onClaimRewardSlot,
                 std::function<void()> onClaimSpecialSlot);
    // Shows a normalised copy of the reward in the item display.
    void SetSlotReward(const ItemRewardDataConfig& config);
    void SetSlotBackground(MonopolySlotType type);
    // The label: empty for None and Reward, else the kind's localised name.
    void UpdateUI();
    // Reward, Lucky, Jackpot: the board's grant of the bundle. Special: the special step, then null.
    // Others: null.
    std::shared_ptr<BaseRewardData> OnClaimSlot();
    // The tooltip of the slot's kind.
    void OnClickSlot();

protected:
    void awake() override;
};
