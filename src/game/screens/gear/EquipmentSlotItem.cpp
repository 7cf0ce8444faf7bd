// The gear list cell.
#include "game/screens/gear/EquipmentSlotItem.h"

#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// The gear's picture; the type's icon while the gear has none.
SpritePath pictureOf(const EquipmentModel& model) {
    const std::string typeName = EnumToString(model.m_Type);
    if (SpritePath picture = GameUtils::LoadGearSprite(typeName, model.m_NameCode)) return picture;
    return GameUtils::GetEquipmentMiniIcon(typeName);
}

// A white label that ignores raycasts, so a tap on the text reaches the button it lies on.
engine::ui::Text* cellLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                            engine::Vec2 size, float fontSize) {
    engine::ui::Text* label = PopupBuilder::Label(name, parent, position, size, fontSize);
    label->setColor(Color::white());
    label->setRaycastTarget(false);
    return label;
}

// Makes a captioned strip near the top edge of its parent, 92 wide (120 - 28) and 24 high. It is
// returned hidden, so a new cell shows no mark until a state is drawn on it.
engine::GameObject* marker(const std::string& name, engine::GameObject* parent, const std::string& caption,
                           Color color) {
    engine::ui::Image* back = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 1.0f}, {0.0f, -10.0f}, {EquipmentSlotItem::kSize - 28, 24}),
        PopupBuilder::kBoxSprite);
    back->setType(engine::ui::Image::Type::Sliced);
    back->setColor(color);
    back->setRaycastTarget(false);
    cellLabel("Text", &back->gameObject(), {0.0f, 0.0f}, {EquipmentSlotItem::kSize - 28, 24.0f}, 14.0f)
        ->setText(caption);
    back->gameObject().setActive(false);
    return &back->gameObject();
}

}  // namespace

engine::GameObject* EquipmentSlotItem::BuildTemplate() {
    // The cell is 150 high: 120 for the square picture and 30 for the strip under it, where the
    // 24-high progress bar sits 2 above the bottom edge.
    engine::ui::Button* cell = engine::ui::createButton(
        "EquipmentSlotItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize + 30.0f}));
    engine::GameObject* root = &cell->gameObject();
    // Alpha 0 hides the button's own face, leaving the look of the cell to the parts added below.
    if (auto* face = root->getComponent<engine::ui::Image>()) face->setColor(Color::fromRgba8(0, 0, 0, 0));
    auto* item = root->addComponent<EquipmentSlotItem>();
    // Two components share the root: EquipmentSlotItem keeps the model and the click actions,
    // BaseSlotItem the display parts. The handle set next joins them; without it the model is
    // still bound, but nothing is drawn.
    auto* slot = root->addComponent<BaseSlotItem>();
    item->baseSlotItem = slot;

    // The selection mark is a glow round the picture, behind it.
    slot->lbSelected = marker("LbSelected", root, "", Color::fromRgba8(255, 220, 80, 220));
    // The strip from marker is turned into a square of 128 (120 + 8), raised by 4, so it stands
    // out 4 on each side of the picture. It is created before the picture, which has to cover its
    // middle.
    engine::ui::RectTransform& selected = engine::ui::ensureRect(*slot->lbSelected);
    selected.setSizeDelta({kSize + 8, kSize + 8});
    selected.setAnchoredPosition({0.0f, 4.0f});
    slot->imgRarity = engine::ui::createImage("ImgRarity", root,
                                              ElementOptions::at({0.5f, 1.0f}, {0.0f, 0.0f}, {kSize, kSize}));
    slot->imgRarity->setRaycastTarget(false);
    // A child of the rarity box, 96 wide (120 - 24), which leaves a rim of 12 on each side where
    // the rarity shows.
    slot->imgItem = engine::ui::createImage("ImgItem", &slot->imgRarity->gameObject(),
                                            ElementOptions::at({0.5f, 0.5f}, {}, {kSize - 24, kSize - 24}));
    slot->imgItem->setRaycastTarget(false);
    // The offset is -120 / 2 + 16 = -44 from the middle of the box, which puts the text 16 above
    // its lower edge.
    slot->txtLevel = cellLabel("TxtLevel", &slot->imgRarity->gameObject(), {0.0f, -kSize / 2 + 16.0f},
                               {kSize, 26.0f}, 20.0f);
    // The captions of this label and the next are looked up once, while the template is built, in
    // the language in force at that moment.
    slot->lbEquiped = marker("LbEquiped", root,
                             LanguageUtils::GetLocalizeString("equipped", "Equipped", LanguageCategory::Hero),
                             Color::fromRgba8(60, 150, 70));
    slot->lbLock = marker("LbLock", root,
                          LanguageUtils::GetLocalizeString("locked", "Locked", LanguageCategory::Default),
                          Color::fromRgba8(40, 40, 40, 200));

    // The picture fills the top of the cell; the shard progress (or the equip button) the strip under it: a
    // bar with its count, the full look and the power-up icon.
    engine::ui::Image* progress = engine::ui::createImage(
        "LbProgress", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, 2.0f}, {kSize, 24}),
        PopupBuilder::kBoxSprite);
    progress->setType(engine::ui::Image::Type::Sliced);
    progress->setColor(Color::fromRgba8(30, 34, 50));
    progress->setRaycastTarget(false);
    slot->lbProgress = &progress->gameObject();
    engine::ui::Image* fill = engine::ui::createImage("FillBar", &progress->gameObject(),
                                                      ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    // The Filled type lets the bar be drawn in part, to follow the shard progress. The full look
    // is a separate image laid over it, hidden until it is wanted.
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setColor(Color::fromRgba8(80, 170, 255));
    fill->setRaycastTarget(false);
    slot->fillBar = fill;
    engine::ui::Image* full = engine::ui::createImage("FillMax", &progress->gameObject(),
                                                      ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    full->setType(engine::ui::Image::Type::Sliced);
    full->setColor(Color::fromRgba8(230, 170, 40));
    full->setRaycastTarget(false);
    full->gameObject().setActive(false);
    slot->fillMax = &full->gameObject();
    slot->txtItemShard =
        cellLabel("TxtItemShard", &progress->gameObject(), {0.0f, 0.0f}, {kSize, 24.0f}, 16.0f);
    slot->iconPowerUp = engine::ui::createImage(
        "IconPowerUp", root, ElementOptions::at({0.0f, 1.0f}, {14.0f, -14.0f}, {24, 24}), "Images/UI/arrow");
    slot->iconPowerUp->setRaycastTarget(false);
    slot->iconPowerUp->gameObject().setActive(false);

    engine::ui::Button* equip = PopupBuilder::CaptionButton("BtnEquip", root, {0.0f, -kSize / 2 - 1.0f},
                                                            {kSize - 10, 28}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(equip)->setText(
        LanguageUtils::GetLocalizeString("equip", "Equip", LanguageCategory::Hero));
    PopupBuilder::OnClick(equip, item, &EquipmentSlotItem::OnClickEquipEquipment);
    // Hidden at first because it shares the strip under the picture with the progress bar.
    equip->gameObject().setActive(false);
    slot->btnEquip = &equip->gameObject();
    // The tap on the cell and the tap on the equip button go to separate methods, so the list
    // owner can give each its own action.
    PopupBuilder::OnClick(cell, item, &EquipmentSlotItem::OnClickSlot);

    // No handle to the dot is kept: ShowNoti hands the cell's object to MyUtils, so the dot takes
    // its name from the constant there.
    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, root, ElementOptions::at({1.0f, 1.0f}, {-2.0f, -2.0f}, {22, 22}));
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    return root;
}

void EquipmentSlotItem::SetEquipmentItem(std::shared_ptr<EquipmentModel> equipment, bool hide_info) {
    if (!equipment) return;
    // The model and the flag are stored before the check for a slot, so the click actions get the
    // new model even when nothing can be drawn.
    m_EquipmentModel = std::move(equipment);
    m_HideInfo = hide_info;
    // Read through the member, because `equipment` was moved from above and is now empty.
    const EquipmentModel& model = *m_EquipmentModel;
    BaseSlotItem* slot = baseSlotItem.get();
    if (slot == nullptr) return;
    if (hide_info) {
        slot->ShowItemOnly(pictureOf(model), model.m_Rarity);
        return;
    }
    slot->SetItem(pictureOf(model), model.m_Level, model.m_Rarity);
    // Called without a model, so it skips the rebinding branch and cannot come back into this
    // method.
    UpdateUI();
}

void EquipmentSlotItem::UpdateUI(std::shared_ptr<EquipmentModel> equipmentModel) {
    if (equipmentModel) {
        // Compared by name code and not by pointer, so a new model object for the same gear does
        // not redraw the whole cell.
        if (!m_EquipmentModel || equipmentModel->m_NameCode != m_EquipmentModel->m_NameCode) {
            // Passes the stored flag on, so a cell bound as picture and rarity only stays that way
            // with its new model.
            SetEquipmentItem(std::move(equipmentModel), m_HideInfo);
            return;
        }
        m_EquipmentModel = std::move(equipmentModel);
    }
    BaseSlotItem* slot = baseSlotItem.get();
    if (slot == nullptr || !m_EquipmentModel) return;
    // Keeps later updates from bringing the shard bar and labels back on a cell bound with
    // `hide_info`.
    if (m_HideInfo) {
        slot->HideInfo();
        return;
    }
    const EquipmentModel& model = *m_EquipmentModel;
    // A negative requirement means the model carries no shard figures: the bar keeps what it showed.
    if (model.m_RequireShard >= 0) slot->ShowItemShard(model.m_RequireShard, model.m_Shard);
    slot->ShowEquiped(model.m_Equiped, true);
    // The model records being unlocked while the label shows being locked, hence the negation.
    slot->ShowLock(!model.m_Unlocked);
}

void EquipmentSlotItem::ShowSelected(bool is_selected) {
    if (BaseSlotItem* slot = baseSlotItem.get())
        if (engine::GameObject* mark = slot->lbSelected.get()) mark->setActive(is_selected);
}

void EquipmentSlotItem::ShowNoti(bool is_show) {
    // The dot is asked for on the slot's object, which in the template is the cell root where the
    // dot was made.
    if (BaseSlotItem* slot = baseSlotItem.get())
        MyUtils::ShowNoticeOnObject(&slot->gameObject(), is_show, NoticeType::Notice);
}

// Hands over the model bound at the time of the tap. That is null on a cell not bound yet, so the
// action has to allow for it; the same holds for the equip button.
void EquipmentSlotItem::OnClickSlot() {
    if (onClickSlot) onClickSlot(m_EquipmentModel);
}

void EquipmentSlotItem::OnClickEquipEquipment() {
    if (onClickEquip) onClickEquip(m_EquipmentModel);
}

void EquipmentSlotItem::OnClickSummon() {}
