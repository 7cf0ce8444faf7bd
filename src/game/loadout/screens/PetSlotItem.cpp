// The pet list item and its template.
#include "game/loadout/screens/PetSlotItem.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/EnumNames.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Labels do not take raycasts, so a click on the text goes to the button behind it.
engine::ui::Text* smallLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             engine::Vec2 size, float fontSize) {
    engine::ui::Text* label = PopupBuilder::Label(name, parent, position, size, fontSize);
    label->setColor(Color::white());
    label->setRaycastTarget(false);
    return label;
}

// Both buttons made here share one place at the bottom of the item: the centre is 17 above the
// edge and the height is 30, which leaves a gap of 2. They start inactive, and only one should be
// shown at a time.
engine::GameObject* smallButton(const std::string& name, engine::GameObject* parent,
                                const std::string& caption, Color color) {
    engine::ui::Button* button = PopupBuilder::CaptionButton(
        name, parent, {0.0f, -PetSlotItem::kHeight / 2.0f + 17.0f}, {108.0f, 30.0f}, color);
    engine::ui::Text* text = PopupBuilder::CaptionOf(button);
    text->setText(caption);
    text->setFontSize(18.0f);
    button->gameObject().setActive(false);
    return &button->gameObject();
}

}  // namespace

// Two components share the object: PetSlotItem holds the pet and the click callbacks, BaseSlotItem
// the references to the visible parts. Each part made here has to be stored in the slot, since
// SetPetItem and UpdateUI draw through it alone. Parts made later draw over earlier ones, so the
// order of creation matters.
engine::GameObject* PetSlotItem::BuildTemplate() {
    engine::ui::Button* root = engine::ui::createButton(
        "PetSlotItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}));
    // An alpha of 0 hides the button's own face, while the button still spans the whole item.
    if (auto* face = root->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(0, 0, 0, 0));
    engine::GameObject* object = &root->gameObject();
    auto* item = object->addComponent<PetSlotItem>();
    auto* slot = object->addComponent<BaseSlotItem>();
    item->baseSlotItem = slot;

    // Each part hangs from the top edge: the level, the rarity box with the picture, shards, a button.
    engine::ui::Image* box = engine::ui::createImage(
        "imgRarity", object, ElementOptions::at({0.5f, 1.0f}, {0.0f, -24.0f}, {100, 100}));
    box->setRaycastTarget(false);
    slot->imgRarity = box;
    // Ten units lower than the box and 20 smaller, so the picture sits in the box with a margin of
    // 10 on each side.
    engine::ui::Image* picture = engine::ui::createImage(
        "imgItem", object, ElementOptions::at({0.5f, 1.0f}, {0.0f, -34.0f}, {80, 80}));
    picture->setRaycastTarget(false);
    slot->imgItem = picture;
    engine::ui::Text* level =
        smallLabel("txtLevel", object, {0.0f, kHeight / 2.0f - 11.0f}, {112.0f, 22.0f}, 18.0f);
    level->setAlignment(engine::ui::Alignment::MiddleLeft);
    slot->txtLevel = level;

    engine::ui::Image* equipped = engine::ui::createImage(
        "lbEquiped", object, ElementOptions::at({0.5f, 1.0f}, {0.0f, -104.0f}, {100, 20}));
    equipped->setColor(Color::fromRgba8(40, 150, 70, 230));
    equipped->setRaycastTarget(false);
    smallLabel("Text", &equipped->gameObject(), {}, {100.0f, 20.0f}, 15.0f)
        ->setText(LanguageUtils::GetLocalizeString("equipped", "Equipped", LanguageCategory::Pet));
    equipped->gameObject().setActive(false);
    slot->lbEquiped = &equipped->gameObject();

    // It has the place and size of the rarity box and is made after the picture, so it darkens the
    // picture of a locked pet.
    engine::ui::Image* lock = engine::ui::createImage(
        "lbLock", object, ElementOptions::at({0.5f, 1.0f}, {0.0f, -24.0f}, {100, 100}));
    lock->setColor(Color::fromRgba8(10, 10, 16, 170));
    lock->setRaycastTarget(false);
    lock->gameObject().setActive(false);
    slot->lbLock = &lock->gameObject();

    // The shard bar: a back, a fill the item sets by fraction, the full marker and the count.
    engine::ui::Image* progress = engine::ui::createImage(
        "lbProgress", object, ElementOptions::at({0.5f, 1.0f}, {0.0f, -128.0f}, {112, 22}));
    progress->setColor(Color::fromRgba8(24, 26, 40));
    progress->setRaycastTarget(false);
    engine::ui::Image* fill =
        engine::ui::createImage("fillBar", &progress->gameObject(), ElementOptions::stretch());
    fill->setColor(Color::fromRgba8(60, 170, 240));
    // The Filled type lets the bar be cut to a fraction without changing its size.
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setRaycastTarget(false);
    slot->fillBar = fill;
    // Made after the fill and before the count, so it covers the first and leaves the second
    // readable.
    engine::ui::Image* full =
        engine::ui::createImage("fillMax", &progress->gameObject(), ElementOptions::stretch());
    full->setColor(Color::fromRgba8(236, 160, 40));
    full->setRaycastTarget(false);
    full->gameObject().setActive(false);
    slot->fillMax = &full->gameObject();
    slot->txtItemShard = smallLabel("txtItemShard", &progress->gameObject(), {}, {112.0f, 22.0f}, 16.0f);
    engine::ui::Image* power =
        engine::ui::createImage("iconPowerUp", &progress->gameObject(),
                                ElementOptions::at({1.0f, 0.5f}, {4.0f, 0.0f}, {22, 22}), "Images/UI/arrow");
    power->setColor(Color::fromRgba8(120, 240, 120));
    power->setRaycastTarget(false);
    power->gameObject().setActive(false);
    slot->iconPowerUp = power;
    progress->gameObject().setActive(false);
    slot->lbProgress = &progress->gameObject();

    slot->btnEquip = smallButton("btnEquip", object,
                                 LanguageUtils::GetLocalizeString("equip", "Equip", LanguageCategory::Pet),
                                 Color::fromRgba8(74, 168, 84));
    slot->btnUnequip = smallButton(
        "btnUnequip", object, LanguageUtils::GetLocalizeString("remove", "Remove", LanguageCategory::Pet),
        Color::fromRgba8(196, 92, 60));
    if (auto* equip = slot->btnEquip->getComponent<engine::ui::Button>())
        PopupBuilder::OnClick(equip, item, &PetSlotItem::OnClickEquipPet);
    if (auto* remove = slot->btnUnequip->getComponent<engine::ui::Button>())
        PopupBuilder::OnClick(remove, item, &PetSlotItem::OnClickRemovePet);
    // The root takes clicks on the rest of the item, while the equip and remove buttons have
    // handlers of their own.
    PopupBuilder::OnClick(root, item, &PetSlotItem::OnClickSlot);
    return object;
}

// The pet and the flag are stored before the checks, so a null pet clears what the click callbacks
// receive but leaves the drawn parts as they were.
void PetSlotItem::SetPetItem(std::shared_ptr<PetModel> pet, bool hide_info) {
    m_PetModel = std::move(pet);
    m_HideInfo = hide_info;
    BaseSlotItem* slot = baseSlotItem.get();
    if (!m_PetModel || slot == nullptr) return;
    const SpritePath icon = GameUtilsLoaders::LoadPetSprite(EnumToString(m_PetModel->m_NameCode));
    // Only the picture and the rarity are drawn in this mode; level, shards, equipped mark and
    // lock are left out.
    if (hide_info) {
        slot->ShowItemOnly(icon, m_PetModel->m_Rarity);
        return;
    }
    slot->SetItem(icon, m_PetModel->m_Level, m_PetModel->m_Rarity);
    // Null means "redraw the stored pet". It can't enter the branch that calls SetPetItem again,
    // so the two methods don't loop.
    UpdateUI(nullptr);
}

void PetSlotItem::UpdateUI(std::shared_ptr<PetModel> petModel) {
    // Another pet needs a new picture and rarity, which only SetPetItem draws. The kept flag
    // carries the display mode over.
    if (petModel && m_PetModel && petModel->m_NameCode != m_PetModel->m_NameCode) {
        SetPetItem(std::move(petModel), m_HideInfo);
        return;
    }
    // The new object may describe the same pet with fresh numbers. Storing it also makes the click
    // callbacks hand out the current model.
    if (petModel) m_PetModel = std::move(petModel);
    BaseSlotItem* slot = baseSlotItem.get();
    if (!m_PetModel || slot == nullptr) return;
    if (m_HideInfo) {
        slot->HideInfo();
        return;
    }
    // A negative requirement skips the shard display and leaves the bar as it is; 0 still goes
    // through.
    if (m_PetModel->m_RequireShard >= 0) {
        // A level that needs shards again leaves the full marker behind.
        if (engine::GameObject* full = slot->fillMax.get()) full->setActive(false);
        slot->ShowItemShard(m_PetModel->m_RequireShard, m_PetModel->m_Shard);
    }
    // The equipped state is passed on only for an unlocked pet. The lock is set in both cases, so
    // a pet unlocked since the last redraw loses its cover.
    if (m_PetModel->m_Unlocked) slot->ShowEquiped(m_PetModel->m_Equiped, true);
    slot->ShowLock(!m_PetModel->m_Unlocked);
}

// A callback that was not set makes the click do nothing; this holds for the two handlers below as
// well. Each passes the stored model, which is null until a pet has been set.
void PetSlotItem::OnClickSlot() {
    if (onClickSlot) onClickSlot(m_PetModel);
}

void PetSlotItem::OnClickEquipPet() {
    if (onClickEquip) onClickEquip(m_PetModel);
}

void PetSlotItem::OnClickRemovePet() {
    if (onClickRemove) onClickRemove(m_PetModel);
}
