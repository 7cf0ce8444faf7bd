// The enhance and fuse reveal rows and their templates.
#include "game/screens/gear/ItemEnhanceResult.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/player/GameUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Creates the box and picture that the three row kinds share and returns the row component; its
// game object stays reachable through the component. Row must derive from ResultItemRow, since
// itemBg and imgItem are filled here. Callers pass the full row height, so a taller row leaves
// room for text under the box.
template <class Row>
Row* buildRow(const char* name, float height) {
    engine::GameObject* root = engine::ui::createElement(
        name, nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {ResultItemRow::kSize, height}));
    auto* row = root->addComponent<Row>();
    // The box hangs from the row's top edge: its centre lies 55 below it for a kSize of 110, so
    // the box fills the top 110 units. In a row 144 high that leaves a strip of 34 at the bottom.
    engine::ui::Image* bg =
        engine::ui::createImage("itemBg", root,
                                ElementOptions::at({0.5f, 1.0f}, {0.0f, -ResultItemRow::kSize / 2},
                                                   {ResultItemRow::kSize, ResultItemRow::kSize}));
    bg->setRaycastTarget(false);
    row->itemBg = bg;
    // The picture is 110 - 22 = 88 wide, which leaves a rim of 11 on each side where the rarity
    // box shows. The weapon icon is a placeholder until a setter finds a picture for the item.
    engine::ui::Image* item = engine::ui::createImage(
        "imgItem", &bg->gameObject(),
        ElementOptions::at({0.5f, 0.5f}, {}, {ResultItemRow::kSize - 22, ResultItemRow::kSize - 22}),
        "Images/UI/EquipmentType/MiniIcon/icon_weapon");
    item->setRaycastTarget(false);
    item->setPreserveAspect(true);
    row->imgItem = item;
    return row;
}

engine::ui::Text* rowLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                           float width, Color color) {
    engine::ui::Text* label = PopupBuilder::Label(name, parent, position, {width, 30.0f}, 22.0f);
    label->setColor(color);
    label->setRaycastTarget(false);
    return label;
}

// Does nothing when the image is gone or the sprite path is empty, so a failed lookup leaves the
// previous picture in place instead of blanking it.
void setPicture(const engine::Handle<engine::ui::Image>& image, const SpritePath& sprite) {
    if (engine::ui::Image* live = image.get(); live != nullptr && sprite) live->setSprite(*sprite);
}

// Falls back to the icon of the gear type when the item's own picture is not found. Without it
// setPicture would keep the old sprite, for example the template's weapon icon on an armor row.
SpritePath enhancedGearPicture(EquipmentType type, const std::string& namecode) {
    const std::string typeName = EnumToString(type);
    if (SpritePath picture = GameUtils::LoadGearSprite(typeName, namecode)) return picture;
    return GameUtils::GetEquipmentMiniIcon(typeName);
}

}  // namespace

void ResultItemRow::showEnhanceItem(const EnhanceItemData& data) {
    // The concrete class of the data picks the sprite loader. The casts are on pointers, so a
    // mismatch gives null and falls through to the next test. A new kind of data needs its own
    // branch here, otherwise its row keeps the picture it already has.
    if (const auto* gear = dynamic_cast<const EnhanceEquipmentData*>(&data))
        setPicture(imgItem, enhancedGearPicture(gear->type, data.namecode));
    else if (dynamic_cast<const EnhancePetData*>(&data) != nullptr)
        setPicture(imgItem, GameUtils::LoadPetSprite(data.namecode));
    else if (dynamic_cast<const EnhanceSkillData*>(&data) != nullptr)
        setPicture(imgItem, GameUtils::LoadSkillSprite(data.namecode));
    // Runs for each kind of data, the plain base class included, because the rarity sits in the
    // base.
    setPicture(itemBg, GameUtils::GetSlotItemBgRarity(data.rarity));
}

// Same scheme as showEnhanceItem for the fuse data classes, which are a separate hierarchy and so
// need casts of their own.
void ResultItemRow::showFuseItem(const FuseItemData& data) {
    if (const auto* gear = dynamic_cast<const FuseEquipmentData*>(&data))
        setPicture(imgItem, enhancedGearPicture(gear->type, data.namecode));
    else if (dynamic_cast<const FusePetData*>(&data) != nullptr)
        setPicture(imgItem, GameUtils::LoadPetSprite(data.namecode));
    else if (dynamic_cast<const FuseSkillData*>(&data) != nullptr)
        setPicture(imgItem, GameUtils::LoadSkillSprite(data.namecode));
    setPicture(itemBg, GameUtils::GetSlotItemBgRarity(data.rarity));
}

engine::GameObject* ItemEnhanceResult::BuildTemplate() {
    auto* row = buildRow<ItemEnhanceResult>("ItemEnhanceResult", kSize + 34.0f);
    // The texts hang under the item's box.
    engine::GameObject* root = &row->itemBg->gameObject();
    const Color white = Color::white();
    // Three labels side by side, 16 below the box's bottom edge (-55 - 16 = -71 from its centre).
    // With centres at -34, 0 and 34 and widths of 44, 24 and 44 they cover -56 to -12, -12 to 12
    // and 12 to 56, so they meet without overlapping. Changing one width means moving its
    // neighbours.
    row->txtPrevLevel = rowLabel("txtPrevLevel", root, {-34.0f, -kSize / 2 - 16.0f}, 44.0f, white);
    rowLabel("TxtArrow", root, {0.0f, -kSize / 2 - 16.0f}, 24.0f, white)->setText(">");
    row->txtNextLevel =
        rowLabel("txtNextLevel", root, {34.0f, -kSize / 2 - 16.0f}, 44.0f, Color::fromRgba8(90, 230, 90));
    return &row->gameObject();
}

// Null data leaves the row as it was, so a reused row would go on showing its previous item.
void ItemEnhanceResult::SetItemEnhance(const std::shared_ptr<EnhanceItemData>& data) {
    if (!data) return;
    showEnhanceItem(*data);
    PopupBuilder::SetText(txtPrevLevel, std::to_string(data->prev_level));
    PopupBuilder::SetText(txtNextLevel, std::to_string(data->res_level));
}

engine::GameObject* ItemFuseResult::BuildTemplate() {
    auto* row = buildRow<ItemFuseResult>("ItemFuseResult", kSize + 34.0f);
    row->txtShardCount = rowLabel("txtShardCount", &row->itemBg->gameObject(), {0.0f, -kSize / 2 - 16.0f},
                                  kSize, Color::fromRgba8(90, 230, 90));
    return &row->gameObject();
}

void ItemFuseResult::SetItemFuse(const std::shared_ptr<FuseItemData>& data) {
    if (!data) return;
    showFuseItem(*data);
    PopupBuilder::SetText(txtShardCount, std::to_string(data->shard_count));
}

// The height is just kSize, with no extra 34, because this row has no text under its box.
engine::GameObject* ItemMaxLevel::BuildTemplate() {
    return &buildRow<ItemMaxLevel>("ItemMaxLevel", kSize)->gameObject();
}

void ItemMaxLevel::SetItemMaxLevel(const std::shared_ptr<FuseItemData>& data) {
    if (data) showFuseItem(*data);
}
