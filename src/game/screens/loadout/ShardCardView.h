// What the skill and pet detail popups share: the card's name and rarity, the level's shard bar (or "MAX"
// once fusing takes over), equip or remove, enhance until the maximum level and fuse after it, and the
// level-up animation.
#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/database/records/ItemRewardData.h"

class ShardCardView {
public:
    // The shard state of the shown card.
    struct Progress {
        int32_t level = 0;
        int32_t shard = 0;
        int32_t requireShard = 0;
    };

    engine::Handle<engine::ui::Text> m_txtName, m_txtRarity, m_txtLevel, m_txtShard;
    engine::Handle<engine::ui::Image> m_BgRarity;
    engine::Handle<engine::ui::Slider> m_Slider;
    engine::Handle<engine::ui::Image> imgProgressLevel;
    std::string spriteFill = "Images/UI/btn_green";
    std::string spriteFillMax = "Images/UI/btn_orange";
    engine::Handle<engine::GameObject> btnHolder, btnEquip, btnRemove, btnEnhance, btnFuse;
    engine::Handle<engine::ui::Image> imgBtnEnhance, imgBtnFuse;
    engine::Handle<engine::SkeletonGraphic> m_AnimLevelUp;

    // The card's name, and its rarity as the box picture and the coloured rarity name.
    void ShowCardHead(const std::string& name, ItemRarity rarity);
    // Below `fuseLevel` the bar shows shard / required ("shard/required"); from it on, full and "MAX".
    void ShowShardProgress(const Progress& card, int32_t fuseLevel);
    // Hides every button for a locked card; otherwise equip or remove, and enhance (green with a notice
    // when the shards suffice) below `maxLevel`, fuse (green from `shardsPerLevel` shards) at it.
    void ShowUpgradeButtons(bool unlocked, bool equipped, const Progress& card, int32_t maxLevel,
                            int32_t shardsPerLevel);
    // Starts the level-up animation from its beginning.
    void PlayLevelUp();

    // How many times the level-up animation has started.
    int32_t levelUpEffectsPlayed() const { return levelUpEffects_; }

private:
    int32_t levelUpEffects_ = 0;
};
