// The info panel of a skin: its tile, name, rarity, the name of the hero or weapon it belongs to, and the
// buy button with the skin-button price while the skin is locked.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/database/records/HeroTables.h"
#include "game/hero/SkinableItem.h"
#include "game/screens/hero/ItemHeroSkin.h"

namespace UI::Skin {

class HeroSkinInfo : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Skin/HeroSkinInfo";
    static engine::GameObject* BuildTemplate();

    engine::Handle<ItemHeroSkin> heroSkin;
    engine::Handle<engine::ui::Text> txtName, txtRarity, txtHeroName;
    engine::Handle<engine::ui::Button> btnBuy;
    engine::Handle<engine::ui::Text> txtPrice;
    engine::ui::UiEvent<std::shared_ptr<DBSkin>> ActionBuySkin;
    std::shared_ptr<DBSkin> m_Skin;

    // The item's default look: "DEFAULT", the item's rarity, no buy button.
    void UpdateInfo(std::shared_ptr<SkinableItem> skinable);
    // Custom: the skin's name and rarity, the buy button while locked with its price, white and with the
    // notice mark when the balance covers it, red otherwise. Default: as above. The skin is remembered.
    void UpdateInfo(SkinType type, std::shared_ptr<SkinableItem> heroModel, std::shared_ptr<DBSkin> skin);
    void ClickBuy();

private:
    void showDefault(const std::shared_ptr<SkinableItem>& skinable);
};

}  // namespace UI::Skin
