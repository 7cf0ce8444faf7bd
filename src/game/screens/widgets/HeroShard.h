// Shard badges: a hero's avatar with a shard count (HeroShard tinted by rarity, IconShard plain) and the
// shard progress bar ShardInfo.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/FillBar.h"

class HeroModel;

class HeroShard : public engine::Component {
public:
    engine::Handle<engine::ui::Image> imgElement;  // the hero avatar
    engine::Handle<engine::ui::Text> txtCount;
    engine::Handle<engine::ui::Image> imgRarity;  // tinted by the hero's rarity

    // A name code no hero has shows its avatar path and leaves the rarity tint.
    void SetHero(const std::string& heroNameCode, int32_t count, bool hide_count);
};

class IconShard : public engine::Component {
public:
    engine::Handle<engine::ui::Image> imgHero;
    engine::Handle<engine::ui::Text> txtCount;

    // The avatar, the count hidden.
    void SetHero(const std::shared_ptr<HeroModel>& heroModel);
    // The avatar and the count.
    void SetHero(const std::shared_ptr<HeroModel>& heroModel, int32_t count);

private:
    void showAvatar(const std::shared_ptr<HeroModel>& heroModel);
};

class ShardInfo : public engine::Component {
public:
    engine::Handle<engine::ui::Image> imgShardIcon;  // left to the template
    engine::Handle<FillBar> fillBar;

    // The bar at shardNum of required ("shardNum/required" and the bar's suffix), full when required < 1.
    // `iconName` is not used.
    void SetShard(const std::string& iconName, int32_t shardNum, int32_t required);
};
