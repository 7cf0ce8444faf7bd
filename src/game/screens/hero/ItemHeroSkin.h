// A skin tile: the hero's or the weapon's icon in a skin (or the default look) inside a rarity-coloured
// frame, with the shard progress of a locked skin; and the skin reward view of a catalogued skin.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/database/records/HeroTables.h"
#include "game/hero/SkinableItem.h"

namespace UI::Skin {

class ItemHeroSkin : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Skin/ItemHeroSkin";
    static constexpr float kSize = 120.0f;
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Image> imgQuality;
    engine::Handle<engine::ui::Image> imgIconHero;
    engine::Handle<engine::ui::Image> imgIconWeapon;
    engine::Handle<engine::ui::Image> imgShard;
    engine::Handle<engine::ui::Text> txtCount;
    engine::ui::UiEvent<SkinType, std::shared_ptr<SkinableItem>, std::shared_ptr<DBSkin>> onClickSkin;

    SkinType m_SkinType = SkinType::Default;
    std::shared_ptr<DBSkin> m_Skin;
    std::shared_ptr<SkinableItem> m_Item;

    // The weapon icon shows when a skin is given whose name code contains "Weapon", else the hero icon.
    // Custom: the look in the skin, framed in the skin's rarity, with "held/required" shards while locked.
    // Default: the item's own look in the item's rarity, no shards.
    void SetHeroSkin(SkinType type, std::shared_ptr<SkinableItem> heroSkin, std::shared_ptr<DBSkin> dbSkin);
    void ClickSkin();
    // A skin as a reward, decided by the row's type: a weapon skin shows the equipment image item code +
    // "_" + skin name, a hero skin "Images/Pyrewisp/Skin/" + name code; the shard icon shows, the count
    // does not. A name code with no catalogue row hides both icons and the shard icon.
    void ShowSkinReward(const std::string& name_code);
};

}  // namespace UI::Skin
