// A loadout slot of the skill tab.
#include "game/screens/loadout/SkillEquipedSlot.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/core/GameFeature.h"
#include "game/core/NoticeType.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/scene/ScreenOpens.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/WidgetVisibility.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds and drives one loadout slot made of stacked layers: an empty background, the skill card,
// a pointing hand and a lock cover. Create makes all of them once, hidden except for the
// background, and the setters then show or hide them. The SetSkill overloads funnel into the one
// that takes the enum, and SetSkill, SetEmpty and SetUnlock all end in CheckNoti, because the
// notice dot depends on both the skill and the lock state. Clicks are passed on through callbacks
// with the slot's index, except those on the lock, which ask for the unlock information.
engine::ui::Image* skillSlotLayer(const char* name, engine::GameObject* parent, engine::Vec2 position,
                                  engine::Vec2 size, Color color, const std::string& sprite = std::string()) {
    engine::ui::Image* image =
        engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size), sprite);
    image->setColor(color);
    image->setRaycastTarget(false);
    return image;
}

}  // namespace

SkillEquipedSlot* SkillEquipedSlot::Create(engine::GameObject* parent, int32_t index) {
    // Object names count from 1 while the index counts from 0, so index 0 is named
    // SkillEquipedSlot1 but reports 0 to the callbacks.
    engine::ui::Button* button =
        engine::ui::createButton(fmt::format("SkillEquipedSlot{}", index + 1), parent,
                                 ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize + 24.0f}));
    engine::GameObject* root = &button->gameObject();
    // The button's own face is made fully transparent instead of being removed, so the slot stays
    // clickable while the layers provide the picture.
    if (auto* face = root->getComponent<engine::ui::Image>()) face->setColor(Color::fromRgba8(0, 0, 0, 0));
    auto* slot = root->addComponent<SkillEquipedSlot>();
    slot->index = index;
    skillSlotLayer("bgEmpty", root, {0.0f, 12.0f}, {kSize, kSize}, Color::fromRgba8(58, 64, 96),
                   PopupBuilder::kBoxSprite)
        ->setType(engine::ui::Image::Type::Sliced);

    // The card: rarity box, icon, level under it and the remove button on its corner.
    engine::GameObject* card =
        engine::ui::createElement("card", root, ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize + 24.0f}));
    auto* item = card->addComponent<BaseSlotItem>();
    item->imgRarity = skillSlotLayer("imgRarity", card, {0.0f, 12.0f}, {kSize, kSize}, Color::white());
    item->imgItem =
        skillSlotLayer("imgItem", card, {0.0f, 12.0f}, {kSize - 20.0f, kSize - 20.0f}, Color::white());
    engine::ui::Text* level =
        PopupBuilder::Label("txtLevel", card, {0.0f, -kSize / 2.0f}, {kSize, 22.0f}, 18.0f);
    level->setColor(Color::white());
    level->setRaycastTarget(false);
    item->txtLevel = level;
    engine::ui::Button* remove =
        PopupBuilder::CaptionButton("btnUnequip", card, {kSize / 2.0f - 10.0f, kSize / 2.0f + 2.0f},
                                    {30.0f, 30.0f}, Color::fromRgba8(196, 92, 60));
    PopupBuilder::CaptionOf(remove)->setText("-");
    PopupBuilder::OnClick(remove, slot, &SkillEquipedSlot::OnClickRemove);
    // Hidden until SetStatusReplace(false), which SetSkill calls, asks the card to show its
    // button.
    remove->gameObject().setActive(false);
    item->btnUnequip = &remove->gameObject();
    card->setActive(false);
    slot->baseSlotItem = item;
    slot->card_ = card;

    engine::ui::Image* hand = skillSlotLayer("m_AnimHand", root, {kSize / 4.0f, -4.0f}, {56.0f, 56.0f},
                                             Color::white(), "Images/UI/hand_tutorial");
    hand->setPreserveAspect(true);
    hand->gameObject().setActive(false);
    slot->m_AnimHand = &hand->gameObject();

    // The lock cover is a button of its own, created after the card and the same size as the
    // background, so a press on a locked slot goes to OnClickLock and not to OnClickSlot.
    engine::ui::Button* lock = engine::ui::createButton(
        "m_Lock", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 12.0f}, {kSize, kSize}));
    if (auto* face = lock->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite(PopupBuilder::kBoxSprite);
        face->setType(engine::ui::Image::Type::Sliced);
        face->setColor(Color::fromRgba8(12, 12, 18, 215));
    }
    engine::ui::Text* locked = PopupBuilder::Label("Text", &lock->gameObject(), {}, {kSize, 30.0f}, 18.0f);
    locked->setColor(Color::fromRgba8(200, 200, 210));
    locked->setRaycastTarget(false);
    locked->setText("LOCKED");
    PopupBuilder::OnClick(lock, slot, &SkillEquipedSlot::OnClickLock);
    lock->gameObject().setActive(false);
    slot->m_Lock = &lock->gameObject();

    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, root, ElementOptions::at({1.0f, 1.0f}, {-8.0f, -8.0f}, {22, 22}),
        MyUtils::kNoticeClaimablePath);
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    PopupBuilder::OnClick(button, slot, &SkillEquipedSlot::OnClickSlot);
    return slot;
}

void SkillEquipedSlot::SetSkill(const SkillModel& model) {
    SetSkill(model.m_NameCode, model.m_Rarity, model.m_Level);
}

void SkillEquipedSlot::SetSkill(const std::string& namecode, ItemRarity rarity, int32_t level) {
    SetSkill(EnumFromName<SkillNameCode>(namecode).value_or(SkillNameCode::None), rarity, level);
}

// Stores the skill, then shows the card and refreshes everything that depends on it. None is
// accepted too: the card is still shown, but CheckNoti treats the slot as empty.
void SkillEquipedSlot::SetSkill(SkillNameCode namecode, ItemRarity rarity, int32_t level) {
    m_Namecode = namecode;
    m_Rarity = rarity;
    m_Level = level;
    ShowPart(card_, true);
    if (BaseSlotItem* item = baseSlotItem.get())
        item->SetItem(GameUtilsLoaders::LoadSkillSprite(EnumToString(namecode)), level, rarity);
    // Ends a pending replacement: the hand disappears and the card's button returns, so placing a
    // skill needs no separate reset.
    SetStatusReplace(false);
    UpdateUI(level);
    CheckNoti();
}

// Resets the skill and rarity but leaves m_Level at its last value, which is not visible because
// the card is hidden. The hand is not touched either.
void SkillEquipedSlot::SetEmpty() {
    m_Namecode = SkillNameCode::None;
    m_Rarity = ItemRarity::Common;
    ShowPart(card_, false);
    CheckNoti();
}

// Changes only the cover and the dot; a skill already in the slot stays set beneath the lock.
void SkillEquipedSlot::SetUnlock(bool is_unlock) {
    IS_UNLOCK = is_unlock;
    ShowPart(m_Lock, !is_unlock);
    CheckNoti();
}

// The card's buttons give way to the hand while a slot is being chosen. The hand is switched even
// if the slot has no card item.
void SkillEquipedSlot::SetStatusReplace(bool is_on) {
    if (BaseSlotItem* item = baseSlotItem.get()) {
        if (is_on) {
            ShowPart(item->btnEquip, false);
            ShowPart(item->btnUnequip, false);
        } else {
            item->ShowBtnEquip(true);
        }
    }
    ShowHand(is_on);
}

void SkillEquipedSlot::ShowHand(bool is_show) {
    ShowPart(m_AnimHand, is_show);
}

void SkillEquipedSlot::UpdateUI(int32_t level) {
    m_Level = level;
    // Without a card item an empty handle is passed in place of the label, so the missing item is
    // never dereferenced.
    PopupBuilder::SetText(baseSlotItem ? baseSlotItem->txtLevel : engine::Handle<engine::ui::Text>(),
                          fmt::format("Lv {0}", level));
}

// The dot needs both conditions: unlocked with None shows it, while a locked slot or one holding a
// skill clears it. Any change to either value therefore has to be followed by this call.
void SkillEquipedSlot::CheckNoti() {
    MyUtils::ShowNoticeOnObject(&gameObject(), IS_UNLOCK && m_Namecode == SkillNameCode::None,
                                NoticeType::Notice);
}

void SkillEquipedSlot::OnClickSlot() {
    // The callback is optional; a slot without one ignores the click.
    if (onClickSlot) onClickSlot(index);
}

void SkillEquipedSlot::OnClickRemove() {
    if (onClickRemove) onClickRemove(index);
}

void SkillEquipedSlot::OnClickLock() {
    // Only indexes 0 to 5 map to a feature, so anything else is dropped before the arithmetic
    // below, as is a click on a slot that is already unlocked.
    if (IS_UNLOCK || index < 0 || index > 5) return;
    // The feature is found by offset: index 2 gives Skill1 + 2, which is Skill3. This relies on
    // Skill1 to Skill6 having consecutive values in the enum.
    ScreenOpens::FeatureUnlockRequireShows.callIfAny(
        static_cast<GameFeature>(static_cast<int32_t>(GameFeature::Skill1) + index));
}
