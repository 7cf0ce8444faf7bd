// The hidden-treasure reel card: its own cell with the treasure, a name line for a perk, a lock cover for
// an unknown treasure, and a strip of cells that spins through random treasures before it stops on the
// real one. The strip's random cells draw from the cosmetic and display streams, so a spin changes no
// gameplay or economy draw.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/battle/modes/TreasureResult.h"
#include "game/battle/skills/ItemPerk.h"
#include "game/ui/ItemReward.h"

// One cell: a reward icon for a bundle or a perk card for a perk; neither for an empty result.
class ItemTreasureSmall : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Treasure/ItemTreasureSmall";
    static constexpr float kSize = 150.0f;
    static engine::GameObject* BuildTemplate();

    engine::Handle<ItemReward> itemReward;
    engine::Handle<ItemPerk> itemPerk;

    void SetTreasure(const std::shared_ptr<TreasureResult>& result);
    // The reward icon shows the bundle's first display item; hidden when the bundle has none.
    void SetReward(const std::shared_ptr<OfferData>& offer);
    void SetPerk(const std::shared_ptr<PerkModel>& perk);
};

class ItemTreasure : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Treasure/ItemTreasure";
    static engine::GameObject* BuildTemplate();

    engine::TemplateFactory PrefabItemTreasureSmall = &ItemTreasureSmall::BuildTemplate;
    engine::Handle<ItemTreasureSmall> itemTreasureSmall;
    int32_t m_Number = 1;
    engine::Handle<engine::ui::Text> txtName;
    engine::Handle<engine::GameObject> itemHolder;
    engine::Handle<engine::GameObject> lockHolder;
    bool isUnknown = false;
    float imgWidth = 150.0f;
    float imgHeigh = 150.0f;
    int32_t numberFakeImage = 15;
    float easeSpin = 0.25f;
    float spinSpeed = 15.0f;  // cells a second
    std::function<void(ItemTreasure*)> m_OnSpinStart;
    std::function<void(ItemTreasure*)> m_OnSpinEnd;
    bool ignoreTimeScale = false;
    bool isSpinning = false;
    std::shared_ptr<TreasureResult> _treasureResult;
    int32_t _worldId = 0;

    void SetTreasure(const std::shared_ptr<TreasureResult>& result, int32_t worldId);
    // The perk's name code, shown, for a known perk; hidden otherwise.
    void UpdateName();
    // Rebuilds the strip with m_Number x 10 + 10 random cells after the real one and rolls it back to the
    // real one over numberFakeImage / spinSpeed seconds. A spin asked for while one runs ends that one
    // first (its end listener runs), so every spin that started ends once.
    void AnimSpin();

protected:
    void onDestroy() override;

private:
    void rebuildStrip();
    void startSpin();
    void endSpin();
    void killSpin();

    engine::TweenHandle delay_;
    engine::TweenHandle move_;
    engine::TweenHandle end_;
};
