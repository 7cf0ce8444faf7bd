// The relic detail popup.
#include "game/screens/loadout/PopupRelicDetail.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/RelicSkillController.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/EnumNames.h"
#include "game/core/NoticeType.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/loadout/UILoadoutRelic.h"
#include "game/server/ErrorCode.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Shows the relics of one class as a list of slots with the details of the selected one below, and
// lets the player step through, equip and enhance them. Show picks between a full InitPopup, for a
// first load or a change of class, and a refresh of the existing slots. Each selection ends in
// SetSelectRelic, which moves currentRelicItem and draws it through SetRelicDetail and UpdateUI.
// Equip and enhance run the rule in OfflineLogic first, then bring the slots, the relic tab, the
// hero's stats and the battle skills in line. currentEquippedRelicItem is tracked apart from the
// selection, since the two often differ.
constexpr const char* kMaterialIcon = "Images/UI/Icon/icon_relic_material";
constexpr float kItemStep = 130.0f;
constexpr float kItemScale = 0.85f;

// The labels take no raycasts, so those placed on buttons leave the tap to the button underneath.
engine::ui::Text* whiteLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    text->setRaycastTarget(false);
    return text;
}

engine::ui::Button* actionButton(const std::string& name, engine::GameObject* parent, float x,
                                 const std::string& sprite) {
    engine::ui::Button* button =
        engine::ui::createButton(name, parent, ElementOptions::at({0.5f, 0.5f}, {x, 0.0f}, {220.0f, 90.0f}));
    if (auto* face = button->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite(sprite);
        face->setType(engine::ui::Image::Type::Sliced);
    }
    return button;
}

// Missing progress, a missing name code and a missing list of owned relics all count as not owned.
bool owned(const std::optional<std::string>& namecode) {
    const DBUserProperty* data = DBHelper::GetProgress();
    return data && namecode && data->list_owned_relic && data->list_owned_relic->contains(*namecode);
}

std::string className(RelicClass relicClass) {
    return LanguageUtils::GetLocalizeShort(EnumToString(relicClass), LanguageCategory::Relic);
}

// Does nothing when there is no GameDataManager instance.
void updateRelicStat() {
    if (GameDataManager* manager = GameDataManager::getInstance())
        manager->m_HeroMainStat.UpdateRelicStat(true);
}

// The result is null when nothing answers the call, so the callers test it before they touch any
// skill.
RelicSkillController* relicSkills() {
    return FightCalls::Relics.callOr(nullptr);
}

}  // namespace

engine::GameObject* PopupRelicDetail::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupRelicDetail", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupRelicDetail>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 1060.0f})->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();

    popup->txtClass = whiteLabel("txtClass", body, {0.0f, 482.0f}, {440.0f, 56.0f}, 36.0f);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {262.0f, 484.0f}, {54, 54});
    // The listener goes through a handle, so it does nothing once the popup is destroyed.
    const engine::Handle<PopupRelicDetail> self(popup);
    close->onClick().addListener([self] {
        if (PopupRelicDetail* live = self.get()) live->Hide();
    });

    engine::GameObject* holder = engine::ui::createElement(
        "listRelicItem", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 330.0f}, {560.0f, 240.0f}));
    // The holder has to be stored before the loop below, because addItem creates nothing without
    // it.
    popup->itemHolder_ = holder;
    for (int32_t i = 0; i < kListSize; ++i)
        popup->addItem();

    // The frame is 180 wide around an icon of 150 at the same centre, which leaves a border of 15
    // units.
    engine::ui::Image* frame =
        PopupBuilder::Box("IconFrame", body, {180.0f, 180.0f}, Color::fromRgba8(60, 66, 100));
    engine::ui::ensureRect(frame->gameObject()).setAnchoredPosition({0.0f, 90.0f});
    engine::ui::Image* icon = engine::ui::createImage(
        "imgRelic", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 90.0f}, {150, 150}));
    icon->setPreserveAspect(true);
    icon->setRaycastTarget(false);
    popup->imgRelic = icon;
    engine::ui::Button* prev = PopupBuilder::CaptionButton("BtnPrev", body, {-210.0f, 90.0f}, {70, 90},
                                                           Color::fromRgba8(70, 84, 130));
    PopupBuilder::CaptionOf(prev)->setText("<");
    PopupBuilder::OnClick(prev, popup, &PopupRelicDetail::OnClickPrev);
    engine::ui::Button* next = PopupBuilder::CaptionButton("BtnNext", body, {210.0f, 90.0f}, {70, 90},
                                                           Color::fromRgba8(70, 84, 130));
    PopupBuilder::CaptionOf(next)->setText(">");
    PopupBuilder::OnClick(next, popup, &PopupRelicDetail::OnClickNext);

    popup->txtName = whiteLabel("txtName", body, {0.0f, -26.0f}, {500.0f, 48.0f}, 34.0f);
    popup->txtName->setColor(Color::fromRgba8(255, 214, 64));
    popup->txtLevel = whiteLabel("txtLevel", body, {0.0f, -68.0f}, {300.0f, 36.0f}, 28.0f);
    popup->txtDesc = whiteLabel("txtDesc", body, {0.0f, -150.0f}, {520.0f, 120.0f}, 24.0f);
    popup->txtDesc->setWrap(true);
    popup->txtOwnedEffect = whiteLabel("txtOwnedEffect", body, {0.0f, -236.0f}, {520.0f, 40.0f}, 26.0f);

    engine::ui::Image* materialIcon =
        engine::ui::createImage("imgRelicMaterial", body,
                                ElementOptions::at({0.5f, 0.5f}, {-60.0f, -296.0f}, {40, 40}), kMaterialIcon);
    materialIcon->setPreserveAspect(true);
    materialIcon->setRaycastTarget(false);
    popup->txtRelicMaterial = whiteLabel("txtRelicMaterial", body, {40.0f, -296.0f}, {160.0f, 40.0f}, 28.0f);
    popup->txtRelicMaterial->setAlignment(engine::ui::Alignment::MiddleLeft);

    engine::GameObject* buttons = engine::ui::createElement(
        "btnHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -400.0f}, {560.0f, 100.0f}));
    // Equip sits at -130 while enhance and promotion share the place at 130, so at most one of
    // those two may be visible. UpdateUI sees to that.
    engine::ui::Button* equip = actionButton("btnEquip", buttons, -130.0f, "Images/UI/btn_blue");
    whiteLabel("Text", &equip->gameObject(), {}, {210.0f, 80.0f}, 28.0f)
        ->setText(LanguageUtils::GetLocalizeString("equip", "Equip", LanguageCategory::Relic));
    PopupBuilder::OnClick(equip, popup, &PopupRelicDetail::OnClickEquip);
    popup->btnEquip_ = &equip->gameObject();
    popup->imgBtnEquip = equip->gameObject().getComponent<engine::ui::Image>();

    engine::ui::Button* enhance = actionButton("btnEnhance", buttons, 130.0f, "Images/UI/btn_green");
    whiteLabel("Text", &enhance->gameObject(), {0.0f, 18.0f}, {210.0f, 36.0f}, 26.0f)
        ->setText(LanguageUtils::GetLocalizeString("enhance", "Enhance", LanguageCategory::Relic));
    engine::ui::Image* enhanceIcon =
        engine::ui::createImage("imgCostIcon", &enhance->gameObject(),
                                ElementOptions::at({0.5f, 0.5f}, {-40.0f, -18.0f}, {28, 28}), kMaterialIcon);
    enhanceIcon->setRaycastTarget(false);
    popup->txtEnhancePrice =
        whiteLabel("txtEnhancePrice", &enhance->gameObject(), {16.0f, -18.0f}, {100.0f, 30.0f}, 24.0f);
    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, &enhance->gameObject(),
        ElementOptions::at({1.0f, 1.0f}, {-10.0f, -10.0f}, {26, 26}), MyUtils::kNoticeClaimablePath);
    dot->setRaycastTarget(false);
    // The dot starts hidden; UpdateUI passes the button and can_upgrade to ShowNoticeOnObject on
    // each redraw that shows this button.
    dot->gameObject().setActive(false);
    PopupBuilder::OnClick(enhance, popup, &PopupRelicDetail::OnClickEnhance);
    popup->btnEnhance_ = &enhance->gameObject();
    popup->imgBtnEnhance = enhance->gameObject().getComponent<engine::ui::Image>();

    engine::ui::Button* promotion = actionButton("btnPromotion", buttons, 130.0f, "Images/UI/btn_green");
    popup->txtPromotionPrice =
        whiteLabel("txtPromotionPrice", &promotion->gameObject(), {0.0f, 18.0f}, {210.0f, 36.0f}, 26.0f);
    popup->txtPromotionPrice->setText(
        LanguageUtils::GetLocalizeString("promotion", "Promotion", LanguageCategory::Relic));
    popup->txtPromotionMaterial =
        whiteLabel("txtPromotionMaterial", &promotion->gameObject(), {0.0f, -18.0f}, {200.0f, 30.0f}, 24.0f);
    popup->btnPromotion_ = &promotion->gameObject();
    popup->imgBtnPromotion = promotion->gameObject().getComponent<engine::ui::Image>();

    // All three buttons start hidden, and UpdateUI turns on those that suit the selected relic.
    equip->gameObject().setActive(false);
    enhance->gameObject().setActive(false);
    promotion->gameObject().setActive(false);
    root->setActive(false);
    return root;
}

// Appends one hidden slot to the list, placed by its index in rows of kCycleSize. Returns null,
// with the list unchanged, when the holder is gone.
RelicItem* PopupRelicDetail::addItem() {
    engine::GameObject* holder = itemHolder_.get();
    if (holder == nullptr) return nullptr;
    const int32_t i = static_cast<int32_t>(listRelicItem.size());
    // The column is the remainder and the row the quotient of the index. Column 0 lies at -1.5 *
    // 130 = -195 and column 1 at -65; row 0 lies at 60 and row 1 at -70.
    const float x = (static_cast<float>(i % kCycleSize) - 1.5f) * kItemStep;
    const float y = 60.0f - static_cast<float>(i / kCycleSize) * kItemStep;
    RelicItem* item = RelicItem::Create(fmt::format("RelicItem{}", i), holder, {x, y}, false);
    item->gameObject().transform().setLocalScale({kItemScale, kItemScale, 1.0f});
    // The slot stays hidden until SetListRelicItem gives it a relic, and the code that walks the
    // list uses this active state to skip unused slots.
    item->gameObject().setActive(false);
    const engine::Handle<PopupRelicDetail> self(this);
    item->onClickItem = [self](RelicItem* tapped) {
        if (PopupRelicDetail* live = self.get()) live->OnClickItem(tapped);
    };
    listRelicItem.emplace_back(item);
    return item;
}

void PopupRelicDetail::awake() {
    SingletonPopup::awake();
    // The closures made in addItem hold a handle to the popup that ran it. Binding the slots again
    // here makes their taps reach this object.
    const engine::Handle<PopupRelicDetail> self(this);
    for (const auto& handle : listRelicItem)
        if (RelicItem* item = handle.get())
            item->onClickItem = [self](RelicItem* tapped) {
                if (PopupRelicDetail* live = self.get()) live->OnClickItem(tapped);
            };
}

void PopupRelicDetail::Show(const RelicModel& relicModel) {
    SingletonPopup::Show();
    const std::string namecode = relicModel.namecode.value_or("");
    // A popup kept from an earlier home screen starts again on the current relic tab.
    UILoadoutRelic* live = UILoadoutRelic::Live();
    // A different live tab replaces the kept one and forces a full load, because the equipped mark
    // is read from that tab's slots.
    if (live != nullptr && live != uiLoadoutRelic.get()) {
        uiLoadoutRelic = live;
        first_load = true;
    }
    if (first_load) {
        // first_load is cleared after InitPopup, not before, since InitListRelicItem reads it to
        // decide whether the list must be filled from scratch.
        InitPopup(relicModel.relic_class, namecode);
        first_load = false;
    } else if (relicModel.relic_class != currentRelicClass) {
        InitPopup(relicModel.relic_class, namecode);
    } else {
        // For the same class the slots stay in place: levels and locks are refreshed first, so
        // that the selection below draws current values.
        UpdateListRelic();
        SetSelectRelic(namecode);
    }
}

void PopupRelicDetail::InitPopup(RelicClass r_class, const std::string& namecode) {
    // The slots must hold their relics before the selection, which searches them by name code.
    InitListRelicItem(r_class);
    PopupBuilder::SetText(txtClass, className(r_class));
    SetSelectRelic(namecode);
}

void PopupRelicDetail::InitListRelicItem(RelicClass r_class) {
    if (first_load || r_class != currentRelicClass)
        SetListRelicItem(r_class);
    else
        UpdateListRelic();
    // The class is recorded after the comparison above; set earlier, it would make each change of
    // class look like a plain refresh.
    currentRelicClass = r_class;
}

void PopupRelicDetail::SetListRelicItem(RelicClass r_class) {
    const auto rows = DBHelper::getListDBRelicByClass(static_cast<int32_t>(r_class));
    // A class without rows leaves the list, the selection and shownCount_ untouched.
    if (rows.empty()) return;
    // The list grows when the class has more rows than slots, and the break ends the loop when
    // addItem cannot create one. Slots are not removed; surplus ones are hidden below.
    while (listRelicItem.size() < rows.size())
        if (addItem() == nullptr) break;
    const UILoadoutRelic* tab = uiLoadoutRelic.get();
    // The tab keeps its slots by class number, so the class is the index, checked against the size
    // first. Without a tab or an active slot there is no equipped relic.
    const RelicItem* slot = tab != nullptr && static_cast<size_t>(r_class) < tab->listRelicItem.size()
                                ? tab->listRelicItem[static_cast<size_t>(r_class)].get()
                                : nullptr;
    const std::optional<std::string> equipped =
        slot != nullptr && slot->IS_ACTIVE ? slot->model.namecode : std::nullopt;
    // The list is another class's now: nothing of it stays selected or marked.
    currentRelicItem.reset();
    currentEquippedRelicItem.reset();
    shownCount_ = 0;
    for (size_t i = 0; i < listRelicItem.size(); ++i) {
        RelicItem* item = listRelicItem[i].get();
        if (item == nullptr) continue;
        if (i >= rows.size()) {
            item->gameObject().setActive(false);
            continue;
        }
        item->gameObject().setActive(true);
        // Counts the slots in use, which OnClickPrev and OnClickNext need for their range: with 5
        // rows and 8 slots it ends at 5, and slots 5 to 7 are hidden.
        ++shownCount_;
        item->SetRelic(RelicUtils::GetRelicModel(rows[i]->namecode.value_or(""), 0));
        item->SetUnlock(owned(rows[i]->namecode));
        // The test for a value comes first because two empty optionals compare equal; without it a
        // row lacking a name code would be marked as equipped when nothing is.
        const bool isEquipped = equipped && rows[i]->namecode == equipped;
        item->SetEquipped(isEquipped);
        // The equipped relic starts as the selected one. InitPopup then moves the selection to the
        // requested relic if the list has it.
        item->SetSelected(isEquipped);
        if (isEquipped) {
            currentRelicItem = item;
            currentEquippedRelicItem = item;
        }
    }
}

// Hidden slots are skipped, as they may still hold relics of a class shown earlier.
void PopupRelicDetail::UpdateListRelic() {
    for (const auto& handle : listRelicItem)
        if (RelicItem* item = handle.get(); item != nullptr && item->gameObject().activeSelf())
            UpdateRelicItem(item);
}

void PopupRelicDetail::UpdateRelicItem(RelicItem* item) {
    if (item == nullptr) return;
    const bool isOwned = owned(item->model.namecode);
    // The level below 1 reads the stored one; a relic not owned reads as level 1.
    item->IS_ACTIVE = true;
    item->UpdateRelic(isOwned ? 0 : 1);
    item->SetUnlock(isOwned);
}

// Looks for the name among the visible slots. When none matches, the selection and the details
// stay as they are.
void PopupRelicDetail::SetSelectRelic(const std::string& namecode) {
    for (const auto& handle : listRelicItem) {
        RelicItem* item = handle.get();
        if (item != nullptr && item->gameObject().activeSelf() && item->model.namecode == namecode) {
            SetSelectRelic(item);
            return;
        }
    }
}

void PopupRelicDetail::SetSelectRelic(RelicItem* item) {
    if (item == nullptr) return;
    // The old mark is removed before the new one is set. In this order, selecting the same slot
    // again still leaves it marked.
    if (RelicItem* previous = currentRelicItem.get()) previous->SetSelected(false);
    currentRelicItem = item;
    item->SetSelected(true);
    SetRelicDetail(item->model);
}

void PopupRelicDetail::SetRelicDetail(const RelicModel& model) {
    // The class follows the selected relic, so that Show compares against what is really on
    // display.
    currentRelicClass = model.relic_class;
    const std::string namecode = model.namecode.value_or("");
    PopupBuilder::SetText(txtName, LanguageUtils::GetLocalizeShort(namecode, LanguageCategory::Relic));
    PopupBuilder::SetText(txtClass, className(model.relic_class));
    if (engine::ui::Image* icon = imgRelic.get())
        icon->setSprite(GameUtilsLoaders::LoadRelicIcon(namecode, EnumToString(model.relic_class))
                            .value_or(std::string()));
    // UpdateUI reads currentRelicItem and not this model, so the selection has to be moved before
    // this method is called.
    UpdateUI();
}

void PopupRelicDetail::UpdateUI() {
    RelicItem* item = currentRelicItem.get();
    const DBUserProperty* data = DBHelper::GetProgress();
    // Without a selected slot or a progress record nothing is redrawn.
    if (item == nullptr || data == nullptr) return;
    const RelicModel& model = item->model;
    // The status is computed anew on each redraw, so the buttons below follow the current level
    // and material.
    upgradeStatus = *OfflineLogic::CheckUpgradeRelic(model);
    PopupBuilder::SetText(txtPromotionMaterial, std::to_string(data->hero_upgrade));
    PopupBuilder::SetText(txtRelicMaterial,
                          AbbrevationUtils::AbbreviateNumber(data->relic_material, 2, 6, 3));
    PopupBuilder::SetText(txtLevel, fmt::format("Lv {}", model.level));
    PopupBuilder::SetText(txtDesc, RelicUtils::GetRelicDesc(model));
    // ATK is a fraction: 0.05 is passed on as 5 and fills the {0} before the percent sign.
    PopupBuilder::SetText(
        txtOwnedEffect,
        RelicUtils::FormatPositional("Owned Effect: <color=lime>ATK & HP + {0}%</color>",
                                     {AbbrevationUtils::AbbreviateNumber(model.ATK * 100, 2, 3, 3)}));

    engine::GameObject* equip = btnEquip_.get();
    engine::GameObject* enhance = btnEnhance_.get();
    engine::GameObject* promotion = btnPromotion_.get();
    // All three are hidden first, so no button stays behind from the relic or status shown before.
    // An inactive slot then leaves them all hidden.
    for (engine::GameObject* button : {equip, enhance, promotion})
        if (button != nullptr) button->setActive(false);
    if (item->IS_ACTIVE) {
        if (equip != nullptr) equip->setActive(true);
        // The status picks the button on the right: LevelUp shows enhance, Promotion shows
        // promotion, and with any other status equip stands alone.
        if (upgradeStatus.relic_status == RelicStatus::LevelUp) {
            if (enhance != nullptr) enhance->setActive(true);
            PopupBuilder::SetText(txtEnhancePrice, engine::formatFixed(upgradeStatus.material_require, 0));
            if (engine::ui::Image* face = imgBtnEnhance.get())
                face->setSprite(
                    GameUtilsLoaders::LoadButtonGreen(upgradeStatus.can_upgrade).value_or(std::string()));
            MyUtils::ShowNoticeOnObject(enhance, upgradeStatus.can_upgrade, NoticeType::Notice);
        } else if (upgradeStatus.relic_status == RelicStatus::Promotion) {
            if (promotion != nullptr) promotion->setActive(true);
            PopupBuilder::SetText(txtPromotionMaterial,
                                  std::to_string(upgradeStatus.promotion_material_require));
            // The face depends on whether hero_upgrade covers the requirement: with 3 needed, 3 is
            // enough and 2 is not.
            if (engine::ui::Image* face = imgBtnPromotion.get())
                face->setSprite(GameUtilsLoaders::LoadButtonGreen(data->hero_upgrade >=
                                                                  upgradeStatus.promotion_material_require)
                                    .value_or(std::string()));
        }
        // The relic already equipped gets the other variant of the button, matching OnClickEquip,
        // which ignores a tap on it.
        if (engine::ui::Image* face = imgBtnEquip.get())
            face->setSprite(GameUtilsLoaders::LoadButtonBlue(item != currentEquippedRelicItem.get())
                                .value_or(std::string()));
    }
    // The whole list is checked, not just the selected slot, because spending material on one
    // relic can change what the others can afford.
    CheckNoti();
}

void PopupRelicDetail::CheckNoti() {
    for (const auto& handle : listRelicItem) {
        RelicItem* item = handle.get();
        if (item == nullptr) continue;
        // The two flags are tested first, so the upgrade rule is not run for hidden or inactive
        // slots; these get their dot switched off.
        const bool dot = item->IS_ACTIVE && item->gameObject().activeSelf() &&
                         OfflineLogic::CheckUpgradeRelic(item->model)->can_upgrade;
        MyUtils::ShowNoticeOnObject(&item->gameObject(), dot, NoticeType::Notice);
    }
}

// Reloads the tab from the current loadout in the progress record, so the equip rule has to run
// before this.
void PopupRelicDetail::UpdateUILoadout() {
    if (UILoadoutRelic* tab = uiLoadoutRelic.get()) {
        DBUserProperty* data = DBHelper::GetProgress();
        tab->LoadRelicTable(data != nullptr ? data->GetCurrentRelicLoadout() : nullptr);
    }
    UpdateUI();
    updateRelicStat();
}

void PopupRelicDetail::SetEquipRelic(RelicItem* item) {
    if (item == nullptr || !item->model.namecode) return;
    OfflineLogic::DoEquipRelic(item->model.relic_class, *item->model.namecode);
}

// Returns -1 when the slot is not in the list; OnClickPrev and OnClickNext both cope with that
// value.
int32_t PopupRelicDetail::indexOf(const RelicItem* item) const {
    for (size_t i = 0; i < listRelicItem.size(); ++i)
        if (listRelicItem[i].get() == item) return static_cast<int32_t>(i);
    return -1;
}

void PopupRelicDetail::OnClickPrev() {
    RelicItem* current = currentRelicItem.get();
    // Stepping covers the first row at most. With 6 slots shown and a kCycleSize of 4 the cycle is
    // 4; with 3 shown it is 3.
    const int32_t cycle = std::min(shownCount_, kCycleSize);
    if (current == nullptr || cycle == 0) return;
    // A slot beyond the cycle, reached by a tap, comes back to the cycle's last place. In a cycle
    // of 4, index 6 gives min(5, 3) = 3, while index 0 gives -1 and wraps to 3.
    int32_t at = std::min(indexOf(current) - 1, cycle - 1);
    if (at < 0) at = cycle - 1;
    SetSelectRelic(listRelicItem[static_cast<size_t>(at)].get());
}

void PopupRelicDetail::OnClickNext() {
    RelicItem* current = currentRelicItem.get();
    const int32_t cycle = std::min(shownCount_, kCycleSize);
    if (current == nullptr || cycle == 0) return;
    // An index of -1 leads to 0, the first slot. In a cycle of 4, index 3 becomes 4 and wraps to
    // 0, as does any index beyond the cycle.
    int32_t at = std::max(indexOf(current) + 1, 0);
    if (at >= cycle) at = 0;
    SetSelectRelic(listRelicItem[static_cast<size_t>(at)].get());
}

void PopupRelicDetail::OnClickItem(RelicItem* item) {
    SetSelectRelic(item);
}

void PopupRelicDetail::OnClickEnhance() {
    RelicItem* item = currentRelicItem.get();
    const DBUserProperty* data = DBHelper::GetProgress();
    if (item == nullptr || data == nullptr || !item->model.namecode) return;
    // The status of the stored level, as the rule will charge it now.
    upgradeStatus = *OfflineLogic::CheckUpgradeRelic(item->model);
    // A relic waiting for promotion, or with any status other than LevelUp, is not enhanced here.
    if (upgradeStatus.relic_status != RelicStatus::LevelUp) return;
    if (upgradeStatus.can_upgrade) {
        const std::string namecode = *item->model.namecode;
        // The rule gets the level from the progress record, not the one held by the slot.
        OfflineLogic::DoEnhanceRelic(upgradeStatus, namecode, data->GetRelicLevel(namecode));
        // Level 0 makes the slot read the stored level again. This comes before UpdateUI, which
        // draws from the slot's model.
        item->UpdateRelic(0);
        if (UILoadoutRelic* tab = uiLoadoutRelic.get())
            tab->UpdateRelic(static_cast<int32_t>(currentRelicClass));
        UpdateUI();
        updateRelicStat();
        // The skill refreshed is that of the equipped relic, whichever relic was enhanced. Without
        // a skill controller or an equipped slot this step is skipped.
        if (RelicSkillController* skills = relicSkills())
            if (RelicItem* equipped = currentEquippedRelicItem.get())
                skills->UpdateSkill(equipped->model.namecode.value_or(""));
        return;
    }
    // Of the reasons that block an upgrade, a lack of material is the one reported to the player.
    if (upgradeStatus.error_code == ErrorCode::RELIC_NOT_ENOUGH_MATERIAL)
        if (Toast* toast = Toast::getInstance())
            toast->showToast("Not enoght material", 2.0f, ToastType::Info);
}

void PopupRelicDetail::OnClickEquip() {
    RelicItem* item = currentRelicItem.get();
    // Equipping the relic that is already equipped, or one whose slot is inactive, does nothing.
    if (item == nullptr || item == currentEquippedRelicItem.get() || !item->IS_ACTIVE) return;
    // The rule runs before the marks and skills change, because UpdateUILoadout reads the loadout
    // back at the end.
    SetEquipRelic(item);
    RelicSkillController* skills = relicSkills();
    // The previous relic loses its mark and skill while currentEquippedRelicItem still points to
    // it; the assignment below overwrites that reference. With nothing equipped before, there is
    // nothing to take off.
    if (RelicItem* previous = currentEquippedRelicItem.get()) {
        previous->SetEquipped(false);
        if (skills != nullptr) skills->RemoveRelicSkill(previous->model.namecode.value_or(""));
    }
    currentEquippedRelicItem = item;
    item->SetEquipped(true);
    if (skills != nullptr) skills->AddRelicSkill(item->model);
    // This comes last, so the redraw already sees the new equipped slot and gives the equip button
    // its other face.
    UpdateUILoadout();
}

// Starts the closing animation and leaves the real hide to OnFinishHide 0.1 s later, so the popup
// stays active while it plays. Without an animation object the delayed hide still runs.
void PopupRelicDetail::Hide() {
    const engine::Handle<PopupRelicDetail> self(this);
    CallFuncDelay::CallFunc(0.1f, true, [self] {
        if (PopupRelicDetail* live = self.get()) live->OnFinishHide();
    });
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
}

void PopupRelicDetail::OnFinishHide() {
    // The tab's notices are checked again on closing, since enhancing or equipping here may have
    // changed what can be upgraded.
    if (UILoadoutRelic* tab = uiLoadoutRelic.get()) tab->CheckNoti();
    // The base method is named explicitly; a plain Hide would start the animation and the delay
    // over again.
    SingletonPopup::Hide();
}
