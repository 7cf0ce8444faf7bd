// The body of the tooltip of a hero's owned effect: the bonus line, the level it applies from and the
// apply caption coloured by whether it applies yet.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ItemRewardData.h"

class TooltipHeroOwnedInfo : public engine::Component {
public:
    engine::Handle<engine::ui::Text> txtStat;
    engine::Handle<engine::ui::Text> txtLevelUnlock;
    engine::Handle<engine::ui::Text> txtApply;
    engine::Handle<engine::GameObject> labelLock;           // shown while the effect does not apply
    engine::Handle<engine::GameObject> labelSpecialUnlock;  // shown for the promotion bonus
    engine::Color colorApplyLock = engine::Color::fromRgba8(150, 150, 150);
    engine::Color colorApplyUnlock = engine::Color::fromRgba8(90, 220, 90);

    // An ordinary effect (`data`), or with `is_promotion` the attack bonus of `promotion_level` promotions
    // of a hero of `rarity`. A missing effect reads as no stat and no value.
    void SetEffectData(const std::optional<HeroOwnedEffect>& data, bool is_active, bool is_promotion,
                       int32_t promotion_level, ItemRarity rarity);
};
