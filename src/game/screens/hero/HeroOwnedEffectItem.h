// One icon of a hero's owned effects: an ordinary effect (a stat bonus from a hero level) or the promotion
// bonus to attack. Inactive icons are greyed out on their inactive background; a tap opens the tooltip.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/HeroMainStat.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ItemRewardData.h"
#include "game/ui/UIEffect.h"

class HeroOwnedEffectItem : public engine::Component {
public:
    static constexpr float kSize = 80.0f;
    // An icon with its three backgrounds, the promotion star and count, the grey-out and the tap.
    static engine::GameObject* BuildTemplate();

    std::optional<HeroOwnedEffect> data_owned_effect;  // ordinary items
    bool IS_ACTIVE = false;
    bool IS_PROMOTION = false;
    int32_t promotionLevel = 0;
    ItemRarity promotionRarity = ItemRarity::Common;
    // Template looks the shown background takes: active ordinary, inactive, active promotion.
    engine::Handle<engine::ui::Image> bgActive, bgUnactive, bgElite;
    engine::Handle<engine::ui::Image> bg, icon;
    engine::Handle<engine::GameObject> promotionStar;
    engine::Handle<engine::ui::Text> txtPromotion;
    engine::Handle<UIEffect> uiEffect;  // on while the effect does not apply

    void SetOwnedEffect(const HeroOwnedEffect& data, HeroMainStat stat_type, bool is_active);
    void SetOwnedEffectPromotion(bool is_active, int32_t level, ItemRarity hero_rarity);
    void SetStat(HeroMainStat stat_type, bool is_active, bool is_promotion, int32_t promotion_level);
    // Opens the tooltip beside the icon: the promotion bonus or the ordinary effect.
    void ShowTooltip();

private:
    void showBackground(const engine::Handle<engine::ui::Image>& look);
};
