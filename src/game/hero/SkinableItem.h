// What a skin can be applied to (a hero or a weapon) and the two kinds of look a skin tile shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/database/records/ItemRewardData.h"

struct DBSkin;
// A sprite is its resource path (as the resource loaders give it); none when nothing is stored there.
using SpritePath = std::optional<std::string>;

enum class SkinItemType : int32_t { Hero = 0, Weapon = 1 };

namespace UI::Skin {

enum class SkinType : int32_t { Default = 0, Custom = 1 };

class SkinableItem {
public:
    virtual ~SkinableItem() = default;
    virtual ItemRarity GetRarity() const = 0;
    virtual SpritePath GetDefaultSprite() const = 0;
    virtual SpritePath GetSpriteWithSkin(const DBSkin& dbSkin) const = 0;
    virtual const std::string& GetName() const = 0;
    virtual SkinItemType GetItemType() const = 0;

protected:
    SkinableItem() = default;
    SkinableItem(const SkinableItem&) = default;
    SkinableItem& operator=(const SkinableItem&) = default;
};

}  // namespace UI::Skin
