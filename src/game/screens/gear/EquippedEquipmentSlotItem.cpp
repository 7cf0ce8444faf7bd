// The loadout gear slot.
#include "game/screens/gear/EquippedEquipmentSlotItem.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/core/GameFeature.h"
#include "game/core/PrefixedText.h"
#include "game/database/DBHelperPlayerGloves.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/EquipmentUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/screens/gear/GearPopupCalls.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

constexpr const char* kLockSprite = "Images/UI/World/icon_lock";

// Starts with no text; the outline keeps the white letters readable over any picture, and raycasts
// are off so that taps reach the slot's button.
engine::ui::Text* slotLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                            engine::Vec2 position, float fontSize, engine::ui::Alignment alignment) {
    engine::ui::Text* label = engine::ui::createText(
        name, parent, "", ElementOptions::at(anchor, position, {EquippedEquipmentSlotItem::kSize - 12, 26}));
    label->setFontSize(fontSize);
    label->setColor(Color::white());
    label->setAlignment(alignment);
    label->setOutline(Color::fromRgba8(0, 0, 0, 200), 1.5f);
    label->setRaycastTarget(false);
    return label;
}

// The gear's picture; the type's icon while the gear has none.
std::string gearPicture(EquipmentType type, const std::string& namecode) {
    const std::string typeName = EnumToString(type);
    // Falls back in two steps: the gear's sprite, then the type's icon, then an empty string. The
    // icon is looked up even when the sprite is found, since the argument of value_or is evaluated
    // first.
    return GameUtils::LoadGearSprite(typeName, namecode)
        .value_or(GameUtils::GetEquipmentMiniIcon(typeName).value_or(std::string()));
}

// These types have their equipped item recorded as a name code in the user's data. Gloves are
// recorded by uid and take the other path in LoadEquippedEquipment.
bool isNameCodeGear(EquipmentType type) {
    return type == EquipmentType::weapon || type == EquipmentType::armor || type == EquipmentType::belt;
}

}  // namespace

// Builds two layers: a faded type icon on the frame, and over it a box with the picture and the
// level texts. Whether the box is active is what makes the slot look filled or empty. The type
// stored here then steers loading, the lock, the dot and the click, so each slot serves one type.
engine::GameObject* EquippedEquipmentSlotItem::BuildTemplate(const std::string& name, EquipmentType type) {
    engine::ui::Button* button =
        engine::ui::createButton(name, nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize}));
    engine::GameObject* root = &button->gameObject();
    if (auto* frame = root->getComponent<engine::ui::Image>()) {
        frame->setSprite(PopupBuilder::kBoxSprite);
        frame->setType(engine::ui::Image::Type::Sliced);
        frame->setColor(Color::fromRgba8(24, 28, 44, 230));
    }
    auto* slot = root->addComponent<EquippedEquipmentSlotItem>();
    slot->equipmentType = type;
    slot->m_IconType = engine::ui::createImage(
        "IconType", root, ElementOptions::at({0.5f, 0.5f}, {}, {kSize * 0.55f, kSize * 0.55f}),
        GameUtils::GetEquipmentMiniIcon(EnumToString(type)).value_or(std::string()));
    // An alpha of 110 out of 255, about 43 percent, sets the placeholder apart from real gear.
    slot->m_IconType->setColor(Color::fromRgba8(255, 255, 255, 110));
    slot->m_IconType->setRaycastTarget(false);

    // Stretched over the whole slot and created after the type icon, so it covers the icon while
    // active. The picture and both texts are its children and are shown or hidden with it.
    slot->m_Bg = engine::ui::createImage("Bg", root, ElementOptions::stretch());
    slot->m_Bg->setRaycastTarget(false);
    engine::GameObject* box = &slot->m_Bg->gameObject();
    slot->m_ImgEquipment = engine::ui::createImage(
        "ImgEquipment", box, ElementOptions::at({0.5f, 0.5f}, {}, {kSize - 22, kSize - 22}));
    slot->m_ImgEquipment->setRaycastTarget(false);
    slot->m_Level =
        slotLabel("TxtLevel", box, {0.5f, 0.0f}, {0.0f, 15.0f}, 18.0f, engine::ui::Alignment::MiddleCenter);
    slot->m_OptionLevel = slotLabel("TxtOptionLevel", box, {0.5f, 1.0f}, {0.0f, -15.0f}, 18.0f,
                                    engine::ui::Alignment::MiddleRight);
    slot->m_OptionLevel->setColor(Color::fromRgba8(255, 220, 80));
    // A new slot looks empty until SetEquipment or SetGloves turns the box on.
    box->setActive(false);

    // Gloves alone get a cover. For the other types panelLock stays unset, and CheckLock returns
    // before using it.
    if (type == EquipmentType::gloves) {
        engine::ui::Image* cover =
            engine::ui::createImage("PanelLock", root, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
        cover->setType(engine::ui::Image::Type::Sliced);
        cover->setColor(Color::fromRgba8(0, 0, 0, 170));
        // The cover does not take taps, so a locked slot still runs OnClick.
        cover->setRaycastTarget(false);
        engine::ui::Image* padlock = engine::ui::createImage(
            "IconLock", &cover->gameObject(), ElementOptions::at({0.5f, 0.5f}, {}, {44, 44}), kLockSprite);
        padlock->setRaycastTarget(false);
        // Hidden until CheckLock, run at the start of each load, decides from the feature's state.
        cover->gameObject().setActive(false);
        slot->panelLock = &cover->gameObject();
    }

    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, root, ElementOptions::at({1.0f, 1.0f}, {-8.0f, -8.0f}, {22, 22}));
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    PopupBuilder::OnClick(button, slot, &EquippedEquipmentSlotItem::OnClick);
    return root;
}

// Redraws the slot from the player's data: the lock first, then the equipped item by the way its
// type is recorded. Missing game data counts as nothing equipped and gives an empty slot. A type
// that is neither name-code gear nor gloves leaves the slot as it was.
void EquippedEquipmentSlotItem::LoadEquippedEquipment() {
    CheckLock();
    if (isNameCodeGear(equipmentType)) {
        const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
        // A plain pointer into the game data; `gameData` holds the shared ownership and has to
        // stay in scope for as long as `data` is used.
        const DBUserProperty* data = gameData && gameData->data ? gameData->data.get() : nullptr;
        const std::string equipped =
            data != nullptr ? data->GetEquippedEquipment(EnumToString(equipmentType)).value_or(std::string())
                            : std::string();
        if (equipped.empty()) {
            SetEmpty();
            return;
        }
        // `data` cannot be null here: without it `equipped` is empty, and the branch above has
        // already returned.
        SetEquipment(equipped, data->GetEquipmentLevel(equipped));
        return;
    }
    if (equipmentType == EquipmentType::gloves) {
        const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
        // A missing uid and an empty one are treated alike, both as no gloves equipped.
        const std::string uid = gameData && gameData->data
                                    ? gameData->data->equipped_gloves_uid.value_or(std::string())
                                    : std::string();
        if (uid.empty()) {
            SetEmpty();
            return;
        }
        SetGloves(uid);
    }
}

void EquippedEquipmentSlotItem::CheckLock() {
    if (equipmentType != EquipmentType::gloves) return;
    // Set in both directions on each call, so the cover goes away at the first load after the
    // feature is unlocked.
    if (engine::GameObject* cover = panelLock.get())
        cover->setActive(!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Gloves));
}

// The caller supplies the level, while the rarity for the box comes from the gear's database row.
// With no such row the slot is shown as empty.
void EquippedEquipmentSlotItem::SetEquipment(const std::string& _namecode, int32_t _level) {
    namecode = _namecode;
    level = _level;
    const std::shared_ptr<DBEquipment> row =
        DBHelper::GetDBEquipmentByNameCode(std::optional<std::string>(namecode));
    if (!row) {
        SetEmpty();
        return;
    }
    if (engine::ui::Image* box = m_Bg.get()) {
        // Turned on here because SetEmpty or the template may have left it off; the picture and
        // level set below would otherwise stay unseen.
        box->gameObject().setActive(true);
        box->setSprite(
            GameUtils::GetSlotItemBgRarity(static_cast<ItemRarity>(row->rarity)).value_or(std::string()));
    }
    if (engine::ui::Image* picture = m_ImgEquipment.get())
        picture->setSprite(gearPicture(equipmentType, namecode));
    PopupBuilder::SetText(m_Level, PrefixedText("LV", std::to_string(level)));
    ShowNoti();
}

// The uid leads to the player's own record of the gloves, which holds name code, level, rarity and
// enhance level together, so no second lookup is needed as in SetEquipment.
void EquippedEquipmentSlotItem::SetGloves(const std::string& uid) {
    const std::shared_ptr<DBPlayerGloves> gloves = DBHelper::GetDBPlayerGlovesByUid(uid);
    if (!gloves) {
        SetEmpty();
        return;
    }
    namecode = gloves->name_code.value_or(std::string());
    level = gloves->level;
    if (engine::ui::Image* box = m_Bg.get()) {
        box->gameObject().setActive(true);
        box->setSprite(
            GameUtils::GetSlotItemBgRarity(static_cast<ItemRarity>(gloves->rarity)).value_or(std::string()));
    }
    if (engine::ui::Image* picture = m_ImgEquipment.get())
        picture->setSprite(gearPicture(equipmentType, namecode));
    PopupBuilder::SetText(m_Level, PrefixedText("LV ", std::to_string(level)));
    // An enhance level of 3 reads "+3". At 0 the text is set to empty, which also clears the mark
    // left by gloves shown before.
    PopupBuilder::SetText(m_OptionLevel, gloves->enhance_level >= 1
                                             ? PrefixedText("+", std::to_string(gloves->enhance_level))
                                             : std::string());
    ShowNoti();
}

// Hiding the box is enough, since the picture and texts are inside it; the faded type icon then
// shows again. The dot is still refreshed, because it depends on the slot's type and not on an
// item being equipped.
void EquippedEquipmentSlotItem::SetEmpty() {
    if (engine::ui::Image* box = m_Bg.get()) box->gameObject().setActive(false);
    ShowNoti();
}

// SetEquipment, SetGloves and SetEmpty each end here, so the dot is worked out again whenever the
// slot is redrawn.
void EquippedEquipmentSlotItem::ShowNoti() {
    MyUtils::ShowNoticeOnObject(&gameObject(), EquipmentUtils::ShouldShowNotiGear(equipmentType),
                                NoticeType::Notice);
}

void EquippedEquipmentSlotItem::OnClick() {
    switch (equipmentType) {
        case EquipmentType::weapon:
        case EquipmentType::armor:
        case EquipmentType::belt:
            // Weapon, armor and belt share one popup and tell it which type to show; gloves have
            // their own, which needs no argument. Going through GearPopupCalls keeps this slot
            // from depending on the popups' own headers.
            GearPopupCalls::ShowGearPopup.callIfAny(equipmentType);
            return;
        case EquipmentType::gloves:
            GearPopupCalls::ShowGlovesPopup.callIfAny();
            return;
        // Other types have no popup here, so a tap on such a slot does nothing.
        default:
            return;
    }
}
