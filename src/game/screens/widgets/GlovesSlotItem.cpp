// The gloves cell.
#include "game/screens/widgets/GlovesSlotItem.h"

#include <fmt/format.h>

#include <utility>

#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/WidgetVisibility.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// The pair's picture; the gloves icon while the kind has none.
SpritePath glovesPicture(const std::string& name_code) {
    // The enum's name serves as the key for both lookups, so the fallback icon belongs to the same
    // equipment type.
    const std::string type = EnumToString(EquipmentType::gloves);
    if (SpritePath picture = GameUtils::LoadGearSprite(type, name_code)) return picture;
    return GameUtils::GetEquipmentMiniIcon(type);
}

// Level 3 gives "+3"; zero and below give an empty text, which also clears what a reused cell
// showed before.
std::string enhanceText(int32_t enhance_level) {
    return enhance_level >= 1 ? fmt::format("+{}", enhance_level) : std::string();
}

engine::ui::Text* cellText(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                           engine::Vec2 size, float fontSize, engine::ui::Alignment alignment) {
    engine::ui::Text* label = PopupBuilder::Label(name, parent, position, size, fontSize);
    label->setColor(Color::white());
    label->setAlignment(alignment);
    // Texts don't catch taps, which belong to the button that covers the cell.
    label->setRaycastTarget(false);
    return label;
}

engine::GameObject* cellMarker(const std::string& name, engine::GameObject* parent,
                               const std::string& caption, Color color) {
    engine::ui::Image* back = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 1.0f}, {-18.0f, -14.0f}, {80, 22}), PopupBuilder::kBoxSprite);
    back->setType(engine::ui::Image::Type::Sliced);
    back->setColor(color);
    back->setRaycastTarget(false);
    cellText("Text", &back->gameObject(), {}, {80.0f, 22.0f}, 14.0f, engine::ui::Alignment::MiddleCenter)
        ->setText(caption);
    // Markers start hidden; SetEquipped shows this one when needed.
    back->gameObject().setActive(false);
    return &back->gameObject();
}

}  // namespace

// Builds the cell around two components on one root: GlovesSlotItem holds the model and the click,
// BaseSlotItem the shared picture, rarity and marks. The children are made from back to front,
// glow first and button last.
engine::GameObject* GlovesSlotItem::BuildTemplate() {
    engine::GameObject* root = engine::ui::createElement(
        "GlovesSlotItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize}));
    auto* cell = root->addComponent<GlovesSlotItem>();
    auto* slot = root->addComponent<BaseSlotItem>();
    cell->baseSlotItem = slot;

    // The selection mark is a glow round the box, behind it.
    engine::ui::Image* glow = engine::ui::createImage(
        "LbSelected", root, ElementOptions::at({0.5f, 0.5f}, {}, {kSize + 10, kSize + 10}),
        PopupBuilder::kBoxSprite);
    glow->setType(engine::ui::Image::Type::Sliced);
    glow->setColor(Color::fromRgba8(255, 220, 80, 230));
    glow->setRaycastTarget(false);
    glow->gameObject().setActive(false);
    slot->lbSelected = &glow->gameObject();
    slot->imgRarity =
        engine::ui::createImage("ImgRarity", root, ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize}));
    slot->imgRarity->setRaycastTarget(false);
    // The picture is a child of the rarity box, 40 smaller and raised by 6, which leaves 14 free
    // above it and 26 below.
    slot->imgItem =
        engine::ui::createImage("ImgItem", &slot->imgRarity->gameObject(),
                                ElementOptions::at({0.5f, 0.5f}, {0.0f, 6.0f}, {kSize - 40, kSize - 40}));
    slot->imgItem->setRaycastTarget(false);
    // Centred 14 above the cell's bottom and 24 high, the text spans 2 to 26 and so fits exactly
    // into the strip under the picture.
    slot->txtLevel = cellText("TxtLevel", root, {0.0f, -kSize / 2 + 14.0f}, {kSize, 24.0f}, 18.0f,
                              engine::ui::Alignment::MiddleCenter);
    // Right-aligned in the top right corner: the box ends 26 - 24 = 2 from the right edge and 16 -
    // 13 = 3 from the top.
    cell->txtEnhanceLevel = cellText("txtEnhanceLevel", root, {kSize / 2 - 26.0f, kSize / 2 - 16.0f},
                                     {48.0f, 26.0f}, 20.0f, engine::ui::Alignment::MiddleRight);
    cell->txtEnhanceLevel->setColor(Color::fromRgba8(255, 230, 90));
    cell->txtEnhanceLevel->setOutline(Color::black(), 2.0f);
    slot->lbEquiped = cellMarker(
        "LbEquiped", root, LanguageUtils::GetLocalizeString("equipped", "Equipped", LanguageCategory::Hero),
        Color::fromRgba8(60, 150, 70));

    // The whole cell takes the tap.
    engine::ui::Button* select = engine::ui::createButton("BtnSelectGloves", root, ElementOptions::stretch());
    // The face is made fully transparent instead of being removed, so the button covers the cell
    // without hiding it.
    if (auto* face = select->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(0, 0, 0, 0));
    PopupBuilder::OnClick(select, cell, &GlovesSlotItem::OnClickSlot);
    cell->btnSelect = &select->gameObject();
    return root;
}

// A null model is ignored and the cell keeps what it shows. Otherwise the cell shares the model
// with the caller, so a later SetEquipped changes the caller's object too.
void GlovesSlotItem::SetGlovesItem(std::shared_ptr<GlovesModel> model) {
    if (!model) return;
    m_GlovesModel = std::move(model);
    // Read through the member, because model is empty after the move.
    const GlovesModel& gloves = *m_GlovesModel;
    if (BaseSlotItem* slot = baseSlotItem.get())
        slot->SetItem(glovesPicture(gloves.m_Namecode.value_or(std::string())), gloves.m_Level,
                      gloves.m_Rarity);
    PopupBuilder::SetText(txtEnhanceLevel, enhanceText(gloves.m_EnhanceLevel));
}

// Shows gloves from plain values, without a model. m_GlovesModel is left as it was, so a click
// still hands over the earlier model, or null if there was none.
void GlovesSlotItem::SetGlovesItem(const std::string& name_code, int32_t level, int32_t enhance_level,
                                   ItemRarity rarity, const std::vector<GlovesBonusStat>& /*list_bonus*/) {
    BaseSlotItem* slot = baseSlotItem.get();
    // Looked up once and used for both calls below. ShowItemOnly runs first, so SetItem with the
    // level has the last word on the cell.
    const SpritePath picture = glovesPicture(name_code);
    if (slot != nullptr) slot->ShowItemOnly(picture, rarity);
    PopupBuilder::SetText(txtEnhanceLevel, enhanceText(enhance_level));
    if (slot != nullptr) slot->SetItem(picture, level, rarity);
}

// Redraws only for the first model or a different name code. With the same name code it just swaps
// the stored model, which SetEquipped and OnClickSlot then use; a caller that needs the cell
// redrawn anyway uses SetGlovesItem. Null changes nothing.
void GlovesSlotItem::UpdateUI(std::shared_ptr<GlovesModel> model) {
    if (!model) return;
    // The stored model is tested before its name code is read, and the comparison has to come
    // before model is moved away.
    if (!m_GlovesModel || model->m_Namecode != m_GlovesModel->m_Namecode) {
        SetGlovesItem(std::move(model));
        return;
    }
    m_GlovesModel = std::move(model);
}

// Writes the flag into the shared model, so other holders of it see the change, and then shows or
// hides the mark. Without a model only the mark changes.
void GlovesSlotItem::SetEquipped(bool is_equipped) {
    if (m_GlovesModel) m_GlovesModel->m_Equipped = is_equipped;
    if (BaseSlotItem* slot = baseSlotItem.get()) ShowPart(slot->lbEquiped, is_equipped);
}

// Selection is purely visual and isn't stored in the model.
void GlovesSlotItem::SetSelected(bool is_selected) {
    if (BaseSlotItem* slot = baseSlotItem.get()) ShowPart(slot->lbSelected, is_selected);
}

// Marks the cell before calling out, so the callback can still take the mark off again. Other
// cells aren't deselected here; that is up to the listener. The model passed is null when none has
// been set.
void GlovesSlotItem::OnClickSlot() {
    SetSelected(true);
    if (onClickSlot) onClickSlot(m_GlovesModel);
}
