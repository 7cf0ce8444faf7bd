// The skin tile and its template.
#include "game/screens/hero/ItemHeroSkin.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/hero/DBHelperSkins.h"
#include "game/player/GameUtils.h"
#include "game/resources/GameUtilsLoaders.h"

namespace UI::Skin {

namespace {

using engine::ui::setShown;

using engine::ui::setSprite;

// Paints one tile in two ways from shared image slots. SetHeroSkin stores the type, item and skin,
// then draws either the skin with its shard progress or the item's default look; ShowSkinReward
// draws a catalogued skin from its name code alone and leaves the stored values as they were. A
// tap on the frame goes through ClickSkin, which sends the stored values to the listeners. Both
// views set the visibility of every icon they share, so a tile can be reused from one to the
// other.
void setFrame(const engine::Handle<engine::ui::Image>& frame, ItemRarity rarity) {
    if (engine::ui::Image* live = frame.get()) live->setColor(GameUtils::GetColorOfRarity(rarity));
}

}  // namespace

engine::GameObject* ItemHeroSkin::BuildTemplate() {
    using engine::ui::ElementOptions;
    engine::GameObject* root = engine::ui::createElement(
        "ItemHeroSkin", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize}));
    auto* item = root->addComponent<ItemHeroSkin>();
    engine::ui::Button* frame = engine::ui::createButton("ImgQuality", root, ElementOptions::stretch());
    item->imgQuality = frame->gameObject().getComponent<engine::ui::Image>();
    // The listener holds a handle, so a tap that comes after the item is gone does nothing.
    const engine::Handle<ItemHeroSkin> self(item);
    frame->onClick().addListener([self] {
        if (ItemHeroSkin* live = self.get()) live->ClickSkin();
    });
    auto icon = [root](const char* name) {
        engine::ui::Image* made = engine::ui::createImage(
            name, root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 8.0f}, {kSize - 24.0f, kSize - 24.0f}));
        // The pictures lie over the frame button; as hit targets they would take its taps.
        made->setRaycastTarget(false);
        return made;
    };
    item->imgIconHero = icon("ImgIconHero");
    item->imgIconWeapon = icon("ImgIconWeapon");
    engine::ui::Image* shard =
        engine::ui::createImage("ImgShard", root, ElementOptions::at({0.0f, 0.0f}, {16.0f, 16.0f}, {24, 24}));
    shard->setRaycastTarget(false);
    item->imgShard = shard;
    engine::ui::Text* count = engine::ui::createText(
        "TxtCount", root, "", ElementOptions::at({0.5f, 0.0f}, {10.0f, 14.0f}, {kSize - 30.0f, 20}));
    count->setFontSize(14.0f);
    count->setRaycastTarget(false);
    item->txtCount = count;
    return root;
}

void ItemHeroSkin::SetHeroSkin(SkinType type, std::shared_ptr<SkinableItem> heroSkin,
                               std::shared_ptr<DBSkin> dbSkin) {
    m_SkinType = type;
    m_Item = std::move(heroSkin);
    m_Skin = std::move(dbSkin);
    // A missing skin or name code counts as a hero, so the hero slot is used.
    const bool weapon = m_Skin && m_Skin->name_code && m_Skin->name_code->find("Weapon") != std::string::npos;
    const engine::Handle<engine::ui::Image>& icon = weapon ? imgIconWeapon : imgIconHero;
    setShown(imgIconHero, !weapon);
    setShown(imgIconWeapon, weapon);
    // Custom without a skin falls through to the default look below, since there is no rarity or
    // shard count to read.
    if (type == SkinType::Custom && m_Skin) {
        setSprite(icon, m_Item ? m_Item->GetSpriteWithSkin(*m_Skin) : SpritePath());
        setFrame(imgQuality, static_cast<ItemRarity>(m_Skin->rarity));
        const std::string code = m_Skin->name_code.value_or("");
        const bool locked = !DBHelper::IsSkinUnlocked(code);
        // The shard icon and the count follow the same flag, so an unlocked skin shows neither;
        // the text is still written, but hidden. With 3 shards held and 10 required it reads
        // "3/10".
        setShown(imgShard, locked);
        if (engine::ui::Text* count = txtCount.get()) {
            count->gameObject().setActive(locked);
            std::string text = std::to_string(DBHelper::GetSkinShard(code));
            text += "/";
            text += std::to_string(DBHelper::SkinShardRequire(m_Skin->rarity));
            count->setText(text);
        }
        return;
    }
    // Without an item the icon gets an empty sprite path and the frame keeps its last colour.
    setSprite(icon, m_Item ? m_Item->GetDefaultSprite() : SpritePath());
    if (m_Item) setFrame(imgQuality, m_Item->GetRarity());
    setShown(imgShard, false);
    if (engine::ui::Text* count = txtCount.get()) count->gameObject().setActive(false);
}

void ItemHeroSkin::ClickSkin() {
    if (onClickSkin.listenerCount() > 0) onClickSkin.invoke(m_SkinType, m_Item, m_Skin);
}

void ItemHeroSkin::ShowSkinReward(const std::string& name_code) {
    if (engine::ui::Text* count = txtCount.get()) count->gameObject().setActive(false);
    const auto skin = DBHelper::GetSkinByNameCode(name_code);
    // The frame colour is left alone here; only the icons are hidden.
    if (!skin) {
        setShown(imgIconHero, false);
        setShown(imgIconWeapon, false);
        setShown(imgShard, false);
        return;
    }
    // Zero is a hero skin and any other type a weapon; unlike SetHeroSkin, the name code plays no
    // part in the choice.
    const bool weapon = skin->type != 0;
    setShown(imgIconHero, !weapon);
    setShown(imgIconWeapon, weapon);
    if (weapon)
        setSprite(imgIconWeapon, GameUtilsLoaders::LoadWeaponImageWithSkin(skin->item_code.value_or(""),
                                                                           skin->skin_name.value_or("")));
    else
        setSprite(imgIconHero, GameUtilsLoaders::LoadImage(name_code, "Images/Pyrewisp/Skin/" + name_code));
    setFrame(imgQuality, static_cast<ItemRarity>(skin->rarity));
    setShown(imgShard, true);
}

}  // namespace UI::Skin
