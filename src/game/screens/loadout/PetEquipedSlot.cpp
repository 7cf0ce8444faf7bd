// A pet slot of the pet screen.
#include "game/screens/loadout/PetEquipedSlot.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/core/NoticeType.h"
#include "game/player/GameUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/WidgetVisibility.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds a pet slot from stacked images and switches its parts to show a pet, an empty slot or a
// locked one. The stored name code, rarity and unlock flag drive the display: the SetPet overloads
// end in one that stores the pet and calls UpdateUI, which draws it or falls back to SetEmpty.
// SetEmpty also clears the stored pet, so a slot that is locked and later unlocked stays empty
// until SetPet is called again. The notice dot is worked out from the same state, so it has to be
// checked after each change.
engine::ui::Image* layer(const char* name, engine::GameObject* parent, float size, Color color,
                         const std::string& sprite = std::string()) {
    engine::ui::Image* image =
        engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, {}, {size, size}), sprite);
    image->setColor(color);
    image->setRaycastTarget(false);
    return image;
}

}  // namespace

// The parts are created from back to front: the replace marker comes first and so lies behind the
// slot, while the lock comes after the pet's holder and covers it.
PetEquipedSlot* PetEquipedSlot::Create(engine::GameObject* parent, int32_t index) {
    // Object names count from 1 and `index` from 0, so the slot named "PetEquipedSlot1" reports 0
    // when clicked.
    engine::ui::Button* button =
        engine::ui::createButton("PetEquipedSlot" + std::to_string(index + 1), parent,
                                 ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize}));
    engine::GameObject* root = &button->gameObject();
    // The button's own image is fully transparent because the layers draw the slot. The layers
    // take no taps, so this image stays the target for them.
    if (auto* face = root->getComponent<engine::ui::Image>()) face->setColor(Color::fromRgba8(0, 0, 0, 0));
    auto* slot = root->addComponent<PetEquipedSlot>();
    slot->index = index;
    // The replace marker, drawn behind the slot: a bright frame round it, and inside that a ring in the
    // rarity colour of the slot's pet.
    engine::ui::Image* marker =
        layer("selectAnim", root, kSize + 18.0f, Color::fromRgba8(255, 236, 120), PopupBuilder::kBoxSprite);
    marker->setType(engine::ui::Image::Type::Sliced);
    // With kSize at 104 the marker is 122 wide and this ring 112, so 5 points of bright frame show
    // on each side, and 4 points of the ring show beyond the slot.
    engine::ui::Image* markerRing =
        layer("animPetRing", &marker->gameObject(), kSize + 8.0f, Color::white(), PopupBuilder::kBoxSprite);
    markerRing->setType(engine::ui::Image::Type::Sliced);
    marker->gameObject().setActive(false);
    slot->selectAnim = &marker->gameObject();
    slot->animPetRing = markerRing;
    engine::ui::Image* empty =
        layer("bgEmpty", root, kSize, Color::fromRgba8(58, 64, 96), PopupBuilder::kBoxSprite);
    empty->setType(engine::ui::Image::Type::Sliced);
    slot->bgEmpty = &empty->gameObject();
    // The rarity ring: a frame in the rarity colour round a dark inside.
    engine::ui::Image* ring = layer("petRing", root, kSize, Color::white(), PopupBuilder::kBoxSprite);
    ring->setType(engine::ui::Image::Type::Sliced);
    // The inside is 92 points wide in a ring of 104, which leaves a band of 6 points in the rarity
    // colour. As a child of the ring it shows and hides with it.
    layer("Inner", &ring->gameObject(), kSize - 12.0f, Color::fromRgba8(40, 44, 70), PopupBuilder::kBoxSprite)
        ->setType(engine::ui::Image::Type::Sliced);
    ring->gameObject().setActive(false);
    slot->petRing = ring;
    engine::ui::Image* summon = layer("summonRing", root, kSize - 8.0f, Color::fromRgba8(255, 255, 255, 90));
    summon->gameObject().setActive(false);
    slot->summonRing = &summon->gameObject();
    engine::ui::Image* picture = layer("imgPet", root, kSize - 20.0f, Color::white());
    picture->gameObject().setActive(false);
    slot->imgPet = picture;
    engine::GameObject* holder = engine::ui::createElement(
        "petAnimHolder", root, ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize}));
    slot->petAnimHolder = holder;

    engine::ui::Image* lock =
        layer("bgLock", root, kSize, Color::fromRgba8(12, 12, 18, 215), PopupBuilder::kBoxSprite);
    lock->setType(engine::ui::Image::Type::Sliced);
    engine::ui::Text* locked = PopupBuilder::Label("Text", &lock->gameObject(), {}, {kSize, 30.0f}, 18.0f);
    locked->setColor(Color::fromRgba8(200, 200, 210));
    locked->setText("LOCKED");
    lock->gameObject().setActive(false);
    slot->bgLock = &lock->gameObject();

    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, root, ElementOptions::at({1.0f, 1.0f}, {-10.0f, -10.0f}, {22, 22}),
        MyUtils::kNoticeClaimablePath);
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    PopupBuilder::OnClick(button, slot, &PetEquipedSlot::OnClickSlot);
    return slot;
}

void PetEquipedSlot::SetPet(PetNameCode namecode, ItemRarity rarity) {
    m_Namecode = namecode;
    m_Rarity = rarity;
    // UpdateUI reads the two fields just stored. On a locked slot it ends in SetEmpty, which drops
    // the pet that was passed in.
    UpdateUI();
    // The branch of UpdateUI that draws a pet does not touch the dot, so a dot left from the empty
    // state is cleared here.
    CheckNoti();
}

void PetEquipedSlot::SetPet(const std::string& namecode, ItemRarity rarity) {
    // A name that gives None empties the slot, and the rarity passed with it is reset to Common.
    SetPet(EnumFromName<PetNameCode>(namecode).value_or(PetNameCode::None), rarity);
}

void PetEquipedSlot::SetPet(const PetModel& petModel) {
    SetPet(petModel.m_NameCode, petModel.m_Rarity);
}

void PetEquipedSlot::UpdateUI() {
    if (IS_UNLOCK) {
        ShowPart(summonRing, false);
        // A redraw also takes off the replace marker; SetStatusReplace has to be called again if
        // it should stay.
        ShowPart(selectAnim, false);
        if (m_Namecode != PetNameCode::None) {
            ShowPart(petRing, true);
            ShowAnimPet();
            if (engine::ui::Image* ring = petRing.get())
                ring->setColor(GameUtils::GetColorOfRarity(m_Rarity));
            // Without this return the SetEmpty below would wipe the pet just drawn.
            return;
        }
    }
    SetEmpty();
}

void PetEquipedSlot::CheckNoti() {
    MyUtils::ShowNoticeOnObject(&gameObject(), IS_UNLOCK && m_Namecode == PetNameCode::None,
                                NoticeType::Notice);
}

// bgEmpty needs no switch here: it stays on beneath the ring and comes into view once the ring is
// hidden.
void PetEquipedSlot::SetEmpty() {
    m_Namecode = PetNameCode::None;
    m_Rarity = ItemRarity::Common;
    ShowPart(petRing, false);
    ShowPart(summonRing, false);
    ShowPart(selectAnim, false);
    HideAnimPet();
    CheckNoti();
}

void PetEquipedSlot::ShowAnimPet() {
    // The old figure goes first, so repeated updates do not stack figures in the holder. If no
    // figure loads, the holder stays empty and only the ring shows.
    HideAnimPet();
    engine::GameObject* holder = petAnimHolder.get();
    if (holder == nullptr) return;
    const std::string name = EnumToString(m_Namecode);
    if (const auto figure = GameUtilsLoaders::LoadUIAnimPet(name)) figure->instantiate(&holder->transform());
}

void PetEquipedSlot::HideAnimPet() {
    if (engine::GameObject* holder = petAnimHolder.get()) MyUtils::RemoveAllChildrenObject(holder);
}

void PetEquipedSlot::SetStatusReplace(bool is_on) {
    ShowPart(selectAnim, is_on);
    // The ring takes its colour when the marker is switched on, from the rarity held at that
    // moment; an empty slot gives the colour of Common.
    if (is_on)
        if (engine::ui::Image* ring = animPetRing.get())
            ring->setColor(GameUtils::GetColorOfRarity(m_Rarity));
}

void PetEquipedSlot::SetUnlock(bool is_unlock) {
    // The flag is set before SetEmpty because the notice check inside it reads the flag; a slot
    // being locked would otherwise be judged as still unlocked.
    IS_UNLOCK = is_unlock;
    if (!is_unlock) SetEmpty();
    ShowPart(bgLock, !is_unlock);
    CheckNoti();
}

void PetEquipedSlot::OnClickSlot() {
    // The click is passed on whether the slot is locked, empty or filled, so the listener has to
    // tell these apart.
    if (onClickSlot) onClickSlot(index);
}
