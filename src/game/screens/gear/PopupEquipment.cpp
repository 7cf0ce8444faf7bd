// The gear list popups: the list, the selection, the detail panel, equipping, and the enhance and fuse
// actions with their result reveals. The templates are built in PopupEquipmentTemplate.cpp.
#include "game/screens/gear/PopupEquipment.h"

#include <fmt/format.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/EnumNames.h"
#include "game/core/GameFeature.h"
#include "game/core/NoticeType.h"
#include "game/core/NumberHelper.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/EquipmentProgress.h"
#include "game/player/GameUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/gear/EnhanceResult.h"
#include "game/screens/gear/GearPopupCalls.h"
#include "game/screens/gear/PopupEnhance.h"
#include "game/screens/gear/PopupFuse.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/sound/SoundConfig.h"
#include "game/tutorial/PopupHandTutorial.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialScreenCalls.h"
#include "game/ui/LevelUpBurst.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupReward.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;

// The same two colours that differenceText names in its tags, so an arrow matches the number
// beside it.
const Color kLime = Color::fromRgba8(0, 255, 0);
const Color kRed = Color::fromRgba8(255, 0, 0);

const UpCallInstall showGearPopup(GearPopupCalls::ShowGearPopup, &GearPopups::ShowGearPopup);

// The tutorial points at the best cell of the open weapon or armor list; no list, no cell.
template <class P>
std::string bestCellOf(int32_t rarity) {
    P* popup = P::Instance();
    engine::GameObject* cell =
        popup != nullptr ? popup->FindBestEquipmentByRarity(static_cast<ItemRarity>(rarity)) : nullptr;
    // This is the object name that InitListEquipment gave the cell, made of the type name,
    // "SlotItem" and the list position. An empty string means no popup or no cell.
    return cell != nullptr ? cell->name() : std::string();
}

// Only weapon and armor are answered; every other type, belt included, gives an empty string.
std::string bestGearCell(const std::string& type, int32_t rarity) {
    if (type == "weapon") return bestCellOf<PopupWeapon>(rarity);
    if (type == "armor") return bestCellOf<PopupArmor>(rarity);
    return {};
}

const UpCallInstall bestGearCellAnswer(TutorialScreenCalls::BestGearCell, &bestGearCell);

// The gear's picture; the type's icon while the gear has none.
SpritePath equipmentPictureOf(EquipmentType type, const std::string& namecode) {
    const std::string typeName = EnumToString(type);
    if (SpritePath picture = GameUtils::LoadGearSprite(typeName, namecode)) return picture;
    return GameUtils::GetEquipmentMiniIcon(typeName);
}

// Two decimals below 1000, else the letter-suffix form.
std::string effectNumber(double value) {
    if (value < 1000) return engine::formatFixed(value, 2);
    return NumberHelper::ToStringScientific(value, 0, false);
}

// The absolute value decides the form, so a large loss is shortened just like a large gain. Only
// the plus sign is added here, as a negative number brings its own minus: 4.5 becomes "+4.50%" in
// lime and -4.5 becomes "-4.50%" in red.
std::string differenceText(double value) {
    const std::string number = std::fabs(value) > 1000 ? NumberHelper::ToStringScientific(value, 0, false)
                                                       : engine::formatFixed(value, 2);
    return (value > 0 ? std::string("<color=lime>+") : std::string("<color=red>")) + number + "%</color>";
}

using engine::ui::setShown;

void setInteractable(const engine::Handle<engine::ui::Button>& button, bool on) {
    if (engine::ui::Button* live = button.get()) live->setInteractable(on);
}

void showDot(const engine::Handle<engine::ui::Button>& button, bool shown) {
    if (engine::ui::Button* live = button.get())
        MyUtils::ShowNoticeOnObject(&live->gameObject(), shown, NoticeType::Notice);
}

// Null when no run is active, so each caller tests the result. The pointer leads into the running
// GameDataManager and is fetched anew for each use, never stored.
HeroMainStatModel* heroStats() {
    GameDataManager* run = GameDataManager::GetRunning();
    return run != nullptr ? &run->m_HeroMainStat : nullptr;
}

void playSound(void (SoundConfig::*play)()) {
    if (SoundConfig* sound = SoundConfig::getInstance()) (sound->*play)();
}

// Tells real gear from a placeholder. m_SelectedEquipment and m_EquippedEquipment are dereferenced
// in many places without a null test, so "nothing chosen" has to be a model with an empty name
// code, not a null pointer.
bool hasName(const std::shared_ptr<EquipmentModel>& model) {
    return model && !model->m_NameCode.empty();
}

// The position of the row of a type with that name code in `rows`; -1 when none.
int32_t rowPosition(const RecordList<DBEquipment>& rows, EquipmentType type, const std::string& namecode) {
    const std::string typeName = EnumToString(type);
    // Name code and type must both match. A null row is passed over but still counts as a
    // position, so results stay comparable with rows.size().
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->name_code == namecode && rows[i]->type == typeName)
            return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

// ---- life ----

template <class T>
void PopupEquipment<T>::awake() {
    engine::Handle<T>& registered = SingletonPopup<T>::instance();
    T* self = static_cast<T*>(this);
    // The first popup to wake registers itself as the instance; a later one of the same type
    // destroys its own object and leaves the registered one in place.
    if (!registered) {
        registered = self;
    } else if (registered.get() != self) {
        engine::destroy(&this->gameObject());
        return;
    }
}

// The first opening builds the list through InitPopup. Later openings keep the cells, reload their
// models, and select the equipped gear or, when there is none, the first entry.
template <class T>
void PopupEquipment<T>::Show() {
    // UpdateButton sets this flag when it shows the hint and keeps the enhance-all button disabled
    // while it is set. Clearing it here ends that state with the next opening.
    enhanceAllHintShowing_ = false;
    SingletonPopup<T>::Show();
    if (first_load) {
        InitPopup();
        first_load = false;
    } else {
        // The models first: the equipped gear is then selected with the values stored now.
        ReloadPopup();
        // ReloadPopup put new model objects into the list, so the equipped pointer has to be
        // looked up again or it would keep the old values.
        const int32_t equipped = indexOf(m_EquippedEquipment->m_NameCode);
        if (equipped >= 0) m_EquippedEquipment = m_ListEquipment[static_cast<size_t>(equipped)].first;
        if (hasName(m_EquippedEquipment))
            OnClickEquipmentSlot(m_EquippedEquipment);
        else if (!m_ListEquipment.empty())
            OnClickEquipmentSlot(m_ListEquipment.front().first);
    }
    // The scroll waits for the delay of the show animation. The handle and the alive check cover a
    // popup destroyed in the meantime.
    if (AnimShowUI* show = animShowUI.get()) {
        const engine::Handle<T> self(static_cast<T*>(this));
        CallFuncDelay::CallFunc(
            show->m_DelayAnim, true,
            [self] {
                if (T* live = self.get()) live->ScrollToEquippedEquipment();
            },
            this->aliveCheck());
    }
    UpdateButton();
}

// Only starts the closing: the animation plays now, and OnFinishHide does the real hide 0.1 s
// later.
template <class T>
void PopupEquipment<T>::Hide() {
    const engine::Handle<T> self(static_cast<T*>(this));
    CallFuncDelay::CallFunc(
        0.1f, true,
        [self] {
            if (T* live = self.get()) live->OnFinishHide();
        },
        this->aliveCheck());
    if (AnimShowUI* show = animShowUI.get()) show->AnimHide();
}

template <class T>
void PopupEquipment<T>::OnFinishHide() {
    // The popup is hidden first, and then the loadout screen, if there is one, checks its notices
    // and reloads the hero's gear.
    SingletonPopup<T>::Hide();
    ScreenOpens::LoadoutChecksNotices.callIfAny();
    ScreenOpens::LoadoutHeroReloadsGear.callIfAny();
}

// ---- the list ----

template <class T>
void PopupEquipment<T>::InitPopup() {
    // Must come first, because it fills the list and, through LoadEquippedEquipment, finds the
    // equipped gear that the selection below relies on.
    InitListEquipment();
    if (hasName(m_EquippedEquipment))
        OnClickEquipmentSlot(m_EquippedEquipment);
    else if (!m_ListEquipment.empty())
        OnClickEquipmentSlot(m_ListEquipment.front().first);
}

// Index and list are cleared together, since the index stores positions in the list and would
// point to wrong entries otherwise.
template <class T>
void PopupEquipment<T>::ClearListEquipment() {
    m_EquipmentIndex.clear();
    m_ListEquipment.clear();
    if (engine::GameObject* holder = m_ListEquipmentHolder.get())
        for (engine::Transform* child : holder->transform().children())
            engine::destroy(&child->gameObject());
}

// Makes one list entry per table row that yields a model. Rows without one are left out, so
// positions in m_ListDBEquipment and m_ListEquipment can differ: if the second of three rows has
// no model, the third row is at 2 in the table but at 1 in the list. That is why lookups go
// through the name code.
template <class T>
void PopupEquipment<T>::InitListEquipment() {
    ClearListEquipment();
    m_ListDBEquipment = DBHelper::GetEquipmentByType(EnumToString(e_type));
    const auto gameData = DBHelper::GetGameData();
    engine::GameObject* holder = m_ListEquipmentHolder.get();
    const std::string typeName = EnumToString(e_type);
    for (size_t i = 0; i < m_ListDBEquipment.size(); ++i) {
        const auto& row = m_ListDBEquipment[i];
        ModelPtr model = DBHelper::GetEquipmentModelByNamecode(gameData, row);
        if (!model) continue;
        // Taken before the entry is appended, so the current size is exactly the position it will
        // get.
        m_EquipmentIndex[model->m_NameCode] = static_cast<int32_t>(m_ListEquipment.size());
        EquipmentSlotItem* slot = nullptr;
        // Without a holder or template the entry is still added with an empty slot, so selection,
        // totals and stats work without any cells.
        if (holder != nullptr && equipmentItem_Pref) {
            engine::GameObject* made = equipmentItem_Pref->instantiate(&holder->transform());
            slot = made != nullptr ? made->getComponent<EquipmentSlotItem>() : nullptr;
        }
        if (slot != nullptr) {
            // The list equips through the detail panel's button, not one on each cell.
            if (BaseSlotItem* display = slot->baseSlotItem.get()) display->showBtnEquip = false;
            slot->SetEquipmentItem(model, false);
            // The cell's click callback reaches the popup through a handle and does nothing once
            // the popup is gone.
            const engine::Handle<T> self(static_cast<T*>(this));
            slot->onClickSlot = [self](ModelPtr clicked) {
                if (T* live = self.get()) live->OnClickEquipmentSlot(std::move(clicked));
            };
            slot->gameObject().setName(fmt::format("{}SlotItem{}", typeName, m_ListEquipment.size()));
        }
        m_ListEquipment.emplace_back(std::move(model), slot);
    }
    UpdateButton();
    UpdateOwnedEffect();
    LoadEquippedEquipment();
    // Runs after LoadEquippedEquipment because the dots compare each piece with the equipped one.
    CheckNotiListEquipment();
}

template <class T>
void PopupEquipment<T>::LoadEquippedEquipment() {
    const auto gameData = DBHelper::GetGameData();
    // Missing game data, an empty slot and a name code that is not in the list all end in the
    // empty detail panel.
    const std::string equipped = gameData && gameData->data
                                     ? gameData->data->GetEquippedEquipment(EnumToString(e_type)).value_or("")
                                     : std::string();
    const int32_t index = indexOf(equipped);
    if (equipped.empty() || index < 0) {
        ShowEmptyEquipment();
        return;
    }
    m_EquippedEquipment = m_ListEquipment[static_cast<size_t>(index)].first;
    ShowEquipmentDetail(m_EquippedEquipment);
}

// Puts a freshly read model into each entry and keeps the cells. An entry whose model can no
// longer be read keeps its old one. The selected and equipped pointers are not moved here, which
// is why Show looks the equipped gear up again afterwards.
template <class T>
void PopupEquipment<T>::ReloadPopup() {
    HeroMainStatModel* stats = heroStats();
    for (auto& [model, slot] : m_ListEquipment) {
        ModelPtr fresh = DBHelper::GetEquipmentModelByNamecode(model->m_NameCode);
        if (!fresh) continue;
        model = fresh;
        if (EquipmentSlotItem* cell = slot.get()) {
            cell->SetEquipmentItem(model, false);
            cell->ShowSelected(model->m_NameCode == m_SelectedEquipment->m_NameCode);
        }
        // Does nothing outside a run; in one, the hero's stats receive every reloaded piece.
        if (stats != nullptr) stats->UpdateEquipment(model->m_NameCode, model);
    }
    CheckNotiListEquipment();
}

// Refreshes all entries from the table rows with one read of the game data, hands the changed
// models to the hero's stats in a single call, and then brings selection, buttons, total and dots
// up to date.
template <class T>
void PopupEquipment<T>::UpdateUI() {
    const auto gameData = DBHelper::GetGameData();
    std::vector<ModelPtr> updated;
    // A row without a list entry returns null and is left out.
    for (const auto& row : m_ListDBEquipment)
        if (ModelPtr model = UpdateEquipmentItem_Light(gameData, row, true))
            updated.push_back(std::move(model));
    if (HeroMainStatModel* stats = heroStats()) stats->UpdateEquipment(updated);
    // The list now holds new objects, so the equipped pointer is moved to the current one before
    // it is selected.
    const int32_t equipped = indexOf(m_EquippedEquipment->m_NameCode);
    if (equipped >= 0) m_EquippedEquipment = m_ListEquipment[static_cast<size_t>(equipped)].first;
    if (hasName(m_EquippedEquipment))
        OnClickEquipmentSlot(m_EquippedEquipment);
    else if (!m_ListEquipment.empty())
        OnClickEquipmentSlot(m_ListEquipment.front().first);
    UpdateButton();
    UpdateOwnedEffect();
    LoadEquippedEquipment();
    CheckNotiListEquipment();
}

// ---- selection and detail ----

template <class T>
void PopupEquipment<T>::OnClickEquipmentSlot(ModelPtr model) {
    if (!model) return;
    // The old mark is removed before the new one is set, so a second tap on the same cell still
    // ends with it marked.
    if (hasName(m_SelectedEquipment))
        if (EquipmentSlotItem* previous = slotOf(m_SelectedEquipment->m_NameCode))
            previous->ShowSelected(false);
    if (EquipmentSlotItem* slot = slotOf(model->m_NameCode)) slot->ShowSelected(true);
    // Assigned before the detail is shown, because ShowEquipmentDetail ends in UpdateButton, which
    // reads the selection.
    m_SelectedEquipment = model;
    ShowEquipmentDetail(model);
    ScreenOpens::LoadoutHeroUpdatesGear.callIfAny(e_type);
    ScreenOpens::HomeChecksLoadoutNotice.callIfAny();
}

// Fills the panel from one model: picture, texts, progress and the two stats, followed by the
// comparison with the equipped gear and the button states.
template <class T>
void PopupEquipment<T>::ShowEquipmentDetail(const ModelPtr& model) {
    if (!model) return;
    const EquipmentModel& gear = *model;
    if (engine::ui::Image* bg = equipmentBg.get()) {
        bg->gameObject().setActive(true);
        bg->setSprite(GameUtils::GetSlotItemBgRarity(gear.m_Rarity).value_or(std::string()));
    }
    if (engine::ui::Image* picture = imgEquipment.get())
        picture->setSprite(equipmentPictureOf(e_type, gear.m_NameCode).value_or(std::string()));
    PopupBuilder::SetText(txtName, LanguageUtils::GetLocalizeShort(gear.m_NameCode, "Equipment"));
    PopupBuilder::SetText(
        txtRarity, LanguageUtils::GetLocalizeShort(EnumToString(gear.m_Rarity), LanguageCategory::Default));
    if (engine::ui::Text* rarity = txtRarity.get())
        rarity->setColor(GameUtils::GetColorOfRarity(gear.m_Rarity));
    PopupBuilder::SetText(txtLevel, std::to_string(gear.m_Level));

    // kLastUpgradeLevel is the last level that can still be enhanced, so any level above it counts
    // as the maximum.
    const bool max = gear.m_Level > EquipmentModel::kLastUpgradeLevel;
    if (engine::ui::Image* fill = imgProgressLevel.get()) fill->setSprite(max ? spriteFillMax : spriteFill);
    float bar = 1.0f;
    if (max) {
        PopupBuilder::SetText(txtProgress, "MAX");
    } else {
        PopupBuilder::SetText(txtProgress, fmt::format("{}/{}", gear.m_Shard, gear.m_RequireShard));
        // With 3 of 8 shards the bar gets 0.375, and with 12 of 8 it gets 1.5. A requirement of 0
        // counts as a full bar, which also avoids a division by zero.
        bar = gear.m_RequireShard > 0
                  ? static_cast<float>(gear.m_Shard) / static_cast<float>(gear.m_RequireShard)
                  : 1.0f;
    }
    // Set without notification, so listeners for slider changes do not run on a mere redraw.
    if (engine::ui::Slider* slider = progressBar.get()) slider->setValueWithoutNotify(bar);

    const std::string stat = EnumToString(mainStat);
    // Stats are fractions and are shown as percent: 0.125 becomes "+12.50%".
    PopupBuilder::SetText(
        txtStatOwnedEffectValue,
        fmt::format("{} <color=lime>+{}%</color>", stat, effectNumber(gear.GetOwnedStat(mainStat) * 100)));
    PopupBuilder::SetText(
        txtStatEquippedEffectValue,
        fmt::format("{} <color=lime>+{}%</color>", stat, effectNumber(gear.GetEquippedStat(mainStat) * 100)));

    // Hidden before anything is compared, so numbers and arrows of the previous selection do not
    // remain when this gear is the equipped one or shows no difference.
    hideCompares();
    if (gear.m_NameCode != m_EquippedEquipment->m_NameCode) {
        const auto compare = [this](double value, const engine::Handle<engine::ui::Text>& textPart,
                                    const engine::Handle<engine::ui::Image>& arrow) {
            // Equal stats leave the text and the arrow hidden.
            if (value == 0) return;
            PopupBuilder::SetText(textPart, differenceText(value));
            setShown(textPart, true);
            if (engine::ui::Image* icon = arrow.get()) {
                icon->gameObject().setActive(true);
                icon->setSprite(value > 0 ? iconUp : iconDown);
                icon->setColor(value > 0 ? kLime : kRed);
                // The picture points left: a quarter clockwise for a gain, counter-clockwise for a loss.
                icon->gameObject().transform().setLocalRotationZ(value > 0 ? -90.0f : 90.0f);
            }
        };
        // Both differences are fractions too. Against a stat of 0.20, gear with 0.25 gives a value
        // near 5, a lime "+5.00%" and an upward arrow.
        compare(gear.GetCompareOwnedStat(*m_EquippedEquipment, mainStat) * 100, txtStatOwnedEffectCompare,
                iconOwnedEffectCompare);
        compare(gear.GetCompareEquippedStat(m_EquippedEquipment.get(), mainStat) * 100,
                txtStatEquippedEffectCompare, iconEquippedEffectCompare);
    }
    // The buttons follow m_SelectedEquipment and not the model passed in, so a caller that changes
    // the selection has to assign it before this call.
    UpdateButton();
}

template <class T>
void PopupEquipment<T>::hideCompares() {
    setShown(txtStatOwnedEffectCompare, false);
    setShown(txtStatEquippedEffectCompare, false);
    setShown(iconOwnedEffectCompare, false);
    setShown(iconEquippedEffectCompare, false);
}

template <class T>
void PopupEquipment<T>::ShowEmptyEquipment() {
    setShown(equipmentBg, false);
    // The list holds pointers to the handle members, so the loop clears the texts without copying
    // the handles.
    for (const auto* part : {&txtName, &txtRarity, &txtLevel, &txtProgress, &txtStatOwnedEffectValue,
                             &txtStatEquippedEffectValue})
        PopupBuilder::SetText(*part, "");
    if (engine::ui::Slider* slider = progressBar.get()) slider->setValueWithoutNotify(0.0f);
    hideCompares();
    // UpdateButton is not called on this path, so the equip button is switched off directly.
    setInteractable(btnEquip, false);
}

// ---- buttons ----

template <class T>
void PopupEquipment<T>::UpdateButton() {
    const EquipmentModel& selected = *m_SelectedEquipment;
    // Equipping needs real, unlocked gear other than the piece already worn; OnClickEquipEquipment
    // tests the same conditions again.
    const bool canEquip = hasName(m_SelectedEquipment) && selected.m_Unlocked &&
                          selected.m_NameCode != m_EquippedEquipment->m_NameCode;
    setInteractable(btnEquip, canEquip);
    // The dot asks for more than the button does: weaker gear can be equipped, but only gear with
    // a higher equipped stat is recommended.
    showDot(btnEquip,
            canEquip && selected.GetEquippedStat(mainStat) > m_EquippedEquipment->GetEquippedStat(mainStat));

    // Both are hidden first and exactly one is shown again: fuse above the last upgrade level,
    // enhance at or below it.
    PopupBuilder::SetShown(btnEnhance, false);
    PopupBuilder::SetShown(btnFuse, false);
    if (selected.m_Level > EquipmentModel::kLastUpgradeLevel) {
        PopupBuilder::SetShown(btnFuse, true);
        setInteractable(btnFuse, selected.m_Shard >= EquipmentModel::kFuseShards);
    } else {
        PopupBuilder::SetShown(btnEnhance, true);
        // The name is tested because a placeholder with 0 shards and a requirement of 0 would pass
        // the shard test alone.
        const bool canEnhance = hasName(m_SelectedEquipment) && selected.m_Shard >= selected.m_RequireShard;
        setInteractable(btnEnhance, canEnhance);
        showDot(btnEnhance, canEnhance);
    }

    const bool enhanceAll = ShouldShowEnhanceAllNoti();
    setInteractable(btnEnhanceAll, enhanceAll && !enhanceAllHintShowing_);
    // The hint needs something to enhance, a stored counter below 1 and the opened "Shop"
    // tutorial. The counter is written before the hand appears, so later calls do not show the
    // hint again.
    if (enhanceAll && GamePlayerPrefs::GetInt(kEnhanceAllHintPref, 0) < 1 &&
        TutorialMgr::IsTutorialOpened("Shop")) {
        setInteractable(btnEnhanceAll, false);
        enhanceAllHintShowing_ = true;
        GamePlayerPrefs::SetInt(kEnhanceAllHintPref, 1);
        if (engine::ui::Button* button = btnEnhanceAll.get())
            if (PopupHandTutorial* hand = PopupHandTutorial::getInstance())
                hand->Show(&button->gameObject(), "top");
    }
    // The dot depends only on there being something to do, so it also shows while the hint keeps
    // the button disabled.
    showDot(btnEnhanceAll, enhanceAll);
}

// True as soon as one unlocked piece can be upgraded, or can be fused and is not the last row of
// its type. With 10 rows, a fusable piece at position 9 does not count, while one at position 8
// does.
template <class T>
bool PopupEquipment<T>::ShouldShowEnhanceAllNoti() const {
    const RecordList<DBEquipment> rows = DBHelper::GetEquipmentByType(EnumToString(e_type));
    for (const auto& [model, slot] : m_ListEquipment) {
        if (!model->m_Unlocked) continue;
        const int32_t position = rowPosition(rows, e_type, model->m_NameCode);
        if (model->CanUpgrade()) return true;
        if (model->CanFuse() && position != static_cast<int32_t>(rows.size()) - 1) return true;
    }
    return false;
}

// Adds the owned stat of every unlocked piece, worn or not. Fractions of 0.5 and 0.25 add up to
// 0.75, and 75 goes to the formatter.
template <class T>
void PopupEquipment<T>::UpdateOwnedEffect() {
    double sum = 0;
    for (const auto& [model, slot] : m_ListEquipment)
        if (model->m_Unlocked) sum += model->GetOwnedStat(mainStat);
    PopupBuilder::SetText(txtSumOwnedEffectValue,
                          fmt::format("{} +{}%", EnumToString(mainStat),
                                      AbbrevationUtils::AbbreviateNumber(sum * 100, 2, 0, 3)));
}

// The name is ignored, because the total is always added up again over the whole list.
template <class T>
void PopupEquipment<T>::OnUpdateEquipment(const std::string&) {
    UpdateOwnedEffect();
}

// ---- equipping ----

template <class T>
void PopupEquipment<T>::OnClickEquipEquipment() {
    if (!hasName(m_SelectedEquipment) || !m_SelectedEquipment->m_Unlocked) return;
    if (m_SelectedEquipment->m_NameCode == m_EquippedEquipment->m_NameCode) return;
    DoEquipEquipment(m_SelectedEquipment);
}

// Stores the choice first and then rebuilds the views from the stored data: the piece taken off,
// the new piece, the detail panel and the total. Without game data nothing changes.
template <class T>
void PopupEquipment<T>::DoEquipEquipment(ModelPtr model) {
    if (!model) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    // Written and saved before any cell is refreshed, since the refreshes below read their models
    // back from the database.
    gameData->data->SetEquippedEquipment(EnumToString(e_type), model->m_NameCode);
    DBHelper::SaveGameData(gameData, false);
    // Copied now because m_EquippedEquipment is replaced two steps later, and the cell of the
    // piece taken off still has to be redrawn.
    const std::string previous = m_EquippedEquipment->m_NameCode;
    if (!previous.empty()) UpdateEquipmentItem(previous, true);
    m_EquippedEquipment = model;
    UpdateEquipmentItem(model->m_NameCode, true);
    // The refresh may have put a new object into the list; the equipped and selected pointers are
    // both moved to it, so all three agree.
    if (ModelPtr reloaded = modelOf(model->m_NameCode)) m_EquippedEquipment = reloaded;
    m_SelectedEquipment = m_EquippedEquipment;
    ShowEquipmentDetail(m_EquippedEquipment);
    UpdateOwnedEffect();
    hideCompares();
    homeRefresh();
    playSound(&SoundConfig::PlaySoundEquip);
}

template <class T>
void PopupEquipment<T>::homeRefresh() {
    ScreenOpens::LoadoutHeroUpdatesGear.callIfAny(e_type);
    ScreenCalls::HomeChecksNotices.callIfAny();
}

// ---- refreshing entries ----

template <class T>
void PopupEquipment<T>::UpdateEquipmentItem(const std::string& namecode, bool reload) {
    if (indexOf(namecode) < 0) return;
    const ModelPtr model = UpdateEquipmentItem_Light(namecode, reload);
    if (HeroMainStatModel* stats = heroStats()) stats->UpdateEquipment(namecode, model);
    CheckNotiListEquipment();
}

// Refreshes only the entry and its cell. Without `reload` the cell is drawn again from the model
// already held; with it, a model that cannot be read leaves the old one in place. Null means the
// code is not in the list.
template <class T>
std::shared_ptr<EquipmentModel> PopupEquipment<T>::UpdateEquipmentItem_Light(const std::string& namecode,
                                                                             bool reload) {
    const int32_t index = indexOf(namecode);
    if (index < 0) return nullptr;
    // A reference into the vector, so assigning `model` changes the stored entry. It stays valid
    // because nothing here adds or removes entries.
    auto& [model, slot] = m_ListEquipment[static_cast<size_t>(index)];
    if (reload)
        if (ModelPtr fresh = DBHelper::GetEquipmentModelByNamecode(namecode)) model = fresh;
    if (EquipmentSlotItem* cell = slot.get()) {
        cell->SetEquipmentItem(model, false);
        cell->ShowSelected(namecode == m_SelectedEquipment->m_NameCode);
    }
    // The equipped gear's record follows its reload, so later comparisons see the stored values.
    if (namecode == m_EquippedEquipment->m_NameCode) m_EquippedEquipment = model;
    return model;
}

template <class T>
std::shared_ptr<EquipmentModel> PopupEquipment<T>::UpdateEquipmentItem_Light(
    const std::shared_ptr<DBEquipment>& row, bool reload) {
    return UpdateEquipmentItem_Light(DBHelper::GetGameData(), row, reload);
}

// Takes game data that has already been read, so UpdateUI can refresh many rows from one read. A
// null row or one without a list entry returns null.
template <class T>
std::shared_ptr<EquipmentModel> PopupEquipment<T>::UpdateEquipmentItem_Light(
    const std::shared_ptr<DBGameData>& gameData, const std::shared_ptr<DBEquipment>& row, bool reload) {
    if (!row) return nullptr;
    const int32_t index = indexOf(row->name_code.value_or(""));
    if (index < 0) return nullptr;
    auto& [model, slot] = m_ListEquipment[static_cast<size_t>(index)];
    if (reload)
        if (ModelPtr fresh = DBHelper::GetEquipmentModelByNamecode(gameData, row)) model = fresh;
    if (EquipmentSlotItem* cell = slot.get()) {
        cell->SetEquipmentItem(model, false);
        cell->ShowSelected(model->m_NameCode == m_SelectedEquipment->m_NameCode);
    }
    if (model->m_NameCode == m_EquippedEquipment->m_NameCode) m_EquippedEquipment = model;
    return model;
}

// Codes that are not in the list are skipped by UpdateEquipmentItem. The total is worked out once,
// after the last piece. The flag has no effect, as every piece is reloaded.
template <class T>
void PopupEquipment<T>::UpdateListEquipmentItem(const std::vector<std::string>& namecodes, bool) {
    for (const std::string& namecode : namecodes)
        UpdateEquipmentItem(namecode, true);
    CheckNotiListEquipment();
    UpdateOwnedEffect();
}

// Hands the models of all entries, locked ones included, to the hero's stats in one call;
// DoFuseAllEquipment uses it after its light refreshes.
template <class T>
void PopupEquipment<T>::ReCalcUpdateHeroStat() {
    std::vector<ModelPtr> models;
    for (const auto& [model, slot] : m_ListEquipment)
        models.push_back(model);
    if (HeroMainStatModel* stats = heroStats()) stats->UpdateEquipment(models);
}

// Wraps around at the end: in a list of 5, position 4 is followed by (4 + 1) % 5 = 0. A found
// position means the list is not empty, so the remainder never divides by zero.
template <class T>
std::shared_ptr<EquipmentModel> PopupEquipment<T>::GetNextEquipmentModel(const std::string& namecode) const {
    const int32_t index = indexOf(namecode);
    if (index < 0) return nullptr;
    return m_ListEquipment[(static_cast<size_t>(index) + 1) % m_ListEquipment.size()].first;
}

template <class T>
std::shared_ptr<EquipmentModel> PopupEquipment<T>::GetPrevEquipmentModel(const std::string& namecode) const {
    const int32_t index = indexOf(namecode);
    if (index < 0) return nullptr;
    const size_t count = m_ListEquipment.size();
    // The count is added before subtracting because the positions are unsigned. In a list of 5,
    // position 0 gives (0 + 5 - 1) % 5 = 4, while 0 - 1 alone would wrap to a huge number.
    return m_ListEquipment[(static_cast<size_t>(index) + count - 1) % count].first;
}

// ---- dots and the best gear ----

template <class T>
void PopupEquipment<T>::CheckNotiListEquipment() {
    // The rows are read once and passed on, so the test for each cell does not fetch them again.
    const RecordList<DBEquipment> rows = DBHelper::GetEquipmentByType(EnumToString(e_type));
    for (const auto& [model, slot] : m_ListEquipment)
        if (EquipmentSlotItem* cell = slot.get()) cell->ShowNoti(ShouldShowEquipmentNoti(*model, rows));
}

// The order of the tests matters. Locked gear never has a dot, and an upgrade counts even for the
// worn piece. With nothing equipped, any unlocked piece has one. The worn piece can still get a
// dot for fusing, and only after that is it excluded, which leaves the comparison of equipped
// stats for all others.
template <class T>
bool PopupEquipment<T>::ShouldShowEquipmentNoti(const EquipmentModel& model,
                                                const RecordList<DBEquipment>& rows) const {
    if (!model.m_Unlocked) return false;
    if (model.CanUpgrade()) return true;
    if (!hasName(m_EquippedEquipment)) return true;
    if (model.CanFuse() &&
        rowPosition(rows, e_type, model.m_NameCode) != static_cast<int32_t>(rows.size()) - 1)
        return true;
    if (model.m_NameCode == m_EquippedEquipment->m_NameCode) return false;
    return model.GetEquippedStat(mainStat) > m_EquippedEquipment->GetEquippedStat(mainStat);
}

// Searches the table from its end, so "best" means the last unlocked row of that rarity that has a
// cell. If none is found, the first cell is returned whatever its rarity or lock state, and null
// when there is no first cell.
template <class T>
engine::GameObject* PopupEquipment<T>::FindBestEquipmentByRarity(ItemRarity rarity) {
    const auto gameData = DBHelper::GetGameData();
    // The test uses the old value of i and then lowers it, so the body runs from size - 1 down to
    // 0 without the unsigned counter wrapping inside it. An empty table skips the loop.
    for (size_t i = m_ListDBEquipment.size(); i-- > 0;) {
        const auto& row = m_ListDBEquipment[i];
        if (!row || row->rarity != static_cast<int32_t>(rarity)) continue;
        const std::string namecode = row->name_code.value_or("");
        if (!DBHelper::IsEquipmentUnlock(gameData, namecode)) continue;
        if (EquipmentSlotItem* slot = slotOf(namecode)) return &slot->gameObject();
    }
    EquipmentSlotItem* first = SlotAt(0);
    return first != nullptr ? &first->gameObject() : nullptr;
}

// The same search from the end without the rarity test, with the same fallback to the first cell.
template <class T>
engine::GameObject* PopupEquipment<T>::FindBestEquipment() {
    const auto gameData = DBHelper::GetGameData();
    for (size_t i = m_ListDBEquipment.size(); i-- > 0;) {
        const auto& row = m_ListDBEquipment[i];
        if (!row) continue;
        const std::string namecode = row->name_code.value_or("");
        if (!DBHelper::IsEquipmentUnlock(gameData, namecode)) continue;
        if (EquipmentSlotItem* slot = slotOf(namecode)) return &slot->gameObject();
    }
    EquipmentSlotItem* first = SlotAt(0);
    return first != nullptr ? &first->gameObject() : nullptr;
}

template <class T>
void PopupEquipment<T>::ScrollToEquippedEquipment() {
    engine::ui::ScrollRect* scroll = equipmentScrollRect.get();
    if (scroll == nullptr || !m_EquippedEquipment) return;
    // With nothing equipped the list glides to its first cell; without a cell it stays where it
    // is.
    EquipmentSlotItem* target =
        hasName(m_EquippedEquipment) ? slotOf(m_EquippedEquipment->m_NameCode) : SlotAt(0);
    if (target == nullptr) return;
    scroll->glideTo(engine::ui::ensureRect(target->gameObject()), 0.5f);
}

// ---- enhance and fuse ----

template <class T>
void PopupEquipment<T>::OnClickEnhanceEquipment() {
    // A local copy of the pointer is passed on because DoEnhanceEquipment takes a reference and
    // assigns m_SelectedEquipment while it runs.
    const ModelPtr selected = m_SelectedEquipment;
    if (!hasName(selected)) return;
    if (selected->m_Level <= EquipmentModel::kLastUpgradeLevel &&
        selected->m_Shard >= selected->m_RequireShard)
        DoEnhanceEquipment(selected);
}

template <class T>
void PopupEquipment<T>::OnClickFuseEquipment() {
    const ModelPtr selected = m_SelectedEquipment;
    if (!hasName(selected)) return;
    // The reverse of the enhance condition: only gear above the last upgrade level can be fused,
    // and it needs kFuseShards shards.
    if (selected->m_Level > EquipmentModel::kLastUpgradeLevel &&
        selected->m_Shard >= EquipmentModel::kFuseShards)
        DoFuseEquipment(selected);
}

template <class T>
void PopupEquipment<T>::OnClickEnhanceAll() {
    DoEnhanceAllEquipment(e_type);
}

// OfflineLogic makes the change; this method then reloads the piece and redraws whatever depends
// on it. A missing reply or one without success leaves the popup as it was.
template <class T>
void PopupEquipment<T>::DoEnhanceEquipment(const ModelPtr& model) {
    if (!model || model->m_Shard < model->m_RequireShard) return;
    // Kept as a copy, since the entry's model is replaced below and the code is still needed to
    // find it.
    const std::string namecode = model->m_NameCode;
    const auto reply = OfflineLogic::DoEnhanceEquipment(namecode);
    if (!reply || reply->success != 1) return;
    UpdateEquipmentItem(namecode, true);
    // The reload put a new model into the list; without this step the detail panel would show the
    // level and shards from before.
    if (ModelPtr reloaded = modelOf(namecode)) m_SelectedEquipment = reloaded;
    UpdateOwnedEffect();
    ShowEquipmentDetail(m_SelectedEquipment);
    homeRefresh();
    playSound(&SoundConfig::PlaySoundEnhance);
    LevelUpBurst::Play(m_AnimLevelUp, levelUpEffects_);
}

// One reply can contain fusions, the shards they gave and the new levels. All pieces named in it
// are refreshed together, and then one or two reveals play, depending on whether a fusion gave
// shards.
template <class T>
void PopupEquipment<T>::DoEnhanceAllEquipment(EquipmentType type) {
    const auto reply = OfflineLogic::DoEnhanceAllEquipment(type);
    if (!reply || reply->success != 1) return;
    // The gear touched, once each and in reveal order: the fused, those given shards, those enhanced.
    std::vector<std::string> fused;
    OrderedMap<std::string, int32_t> reward;
    if (reply->fuse_data) {
        if (reply->fuse_data->fused_equipment) fused = *reply->fuse_data->fused_equipment;
        reward = reply->fuse_data->reward;
    }
    std::vector<std::string> touched;
    std::set<std::string> seen;
    const auto add = [&](const std::string& namecode) {
        // The set remembers what was added and the vector keeps the order. With A fused, B given
        // shards and A, B and C enhanced, the result is A, B, C, so each piece is reloaded once.
        if (seen.insert(namecode).second) touched.push_back(namecode);
    };
    for (const auto& namecode : fused)
        add(namecode);
    for (const auto& [namecode, shards] : reward)
        add(namecode);
    for (const auto& [namecode, levels] : reply->list_enhance)
        add(namecode);
    std::vector<ModelPtr> updated;
    for (const auto& namecode : touched)
        if (ModelPtr model = UpdateEquipmentItem_Light(namecode, true)) updated.push_back(std::move(model));
    // One call for all changed pieces, in place of one call per piece.
    if (HeroMainStatModel* stats = heroStats()) stats->UpdateEquipment(updated);

    // Moves the selection to the reloaded model before the buttons and the detail panel read it.
    if (ModelPtr reloaded = modelOf(m_SelectedEquipment->m_NameCode)) m_SelectedEquipment = reloaded;
    UpdateOwnedEffect();
    UpdateButton();
    ShowEquipmentDetail(m_SelectedEquipment);
    homeRefresh();
    CheckNotiListEquipment();

    // No shards given means no fuse reveal, so the enhance reveal starts at once. Otherwise the
    // fuse reveal comes first and its confirm callback starts the other.
    if (reward.empty()) {
        if (PopupEnhance* popup = PopupEnhance::getInstance())
            popup->ShowAnimReveal("Enhance All", EnhanceResult::ConvertListEnhanceToEnhanceResult(
                                                     reply->list_enhance, EnhanceType::equipment));
        return;
    }
    PopupFuse* popup = PopupFuse::getInstance();
    // The data and the views are already up to date here, so without the fuse popup only the
    // reveals are left out.
    if (popup == nullptr) return;
    // Copied for the callback, which runs after this method has returned and can then no longer
    // use the local reply.
    const DataServices::API::Response::EnhanceList enhanced = reply->list_enhance;
    popup->ShowAnimReveal(
        "Fuse All", FuseResult::ConvertListFuseToFuseResult(fused, reward, FuseType::equipment), [enhanced] {
            // When nothing was enhanced, the sequence ends with the fuse reveal.
            if (enhanced.empty()) return;
            if (PopupEnhance* next = PopupEnhance::getInstance())
                next->ShowAnimReveal("Enhance All", EnhanceResult::ConvertListEnhanceToEnhanceResult(
                                                        enhanced, EnhanceType::equipment));
        });
}

template <class T>
void PopupEquipment<T>::DoFuseEquipment(const ModelPtr& model) {
    if (!model) return;
    const auto gameData = DBHelper::GetGameData();
    // The stored shard count decides, not the one in the model, which may be older than the game
    // data.
    if (!gameData || !gameData->data ||
        gameData->data->GetEquipmentShard(model->m_NameCode) < EquipmentModel::kFuseShards)
        return;
    const std::string namecode = model->m_NameCode;
    const auto reply = OfflineLogic::DoFuseEquipment(e_type, namecode);
    if (!reply || reply->success != 1) return;
    UpdateEquipmentItem(namecode, true);
    if (ModelPtr reloaded = modelOf(namecode)) m_SelectedEquipment = reloaded;
    ShowEquipmentDetail(m_SelectedEquipment);
    // Fusing gives shards to other pieces, so their entries are reloaded as well. This comes
    // before the total and the buttons, which then see the new values.
    if (reply->data)
        for (const auto& [next, shards] : reply->data->reward)
            UpdateEquipmentItem(next, true);
    UpdateOwnedEffect();
    UpdateButton();
}

// Uses the light refresh for every piece named in the reply, and afterwards updates stats, total
// and dots once. Unlike enhance-all, it plays no reveal.
template <class T>
void PopupEquipment<T>::DoFuseAllEquipment(EquipmentType type) {
    const auto reply = OfflineLogic::DoFuseAllEquipment(type);
    if (!reply || reply->success != 1) return;
    if (reply->data) {
        if (reply->data->fused_equipment)
            for (const auto& namecode : *reply->data->fused_equipment)
                UpdateEquipmentItem_Light(namecode, true);
        for (const auto& [namecode, shards] : reply->data->reward)
            UpdateEquipmentItem_Light(namecode, true);
    }
    ReCalcUpdateHeroStat();
    // The selected piece may be among the reloaded ones, so its pointer is renewed before the
    // detail panel is drawn.
    if (ModelPtr reloaded = modelOf(m_SelectedEquipment->m_NameCode)) m_SelectedEquipment = reloaded;
    ShowEquipmentDetail(m_SelectedEquipment);
    UpdateOwnedEffect();
    CheckNotiListEquipment();
}

// ---- summon ----

template <class T>
void PopupEquipment<T>::OnClickSummon() {
    // A locked summon says what opens it and the popup stays.
    if (ScreenOpens::FeatureGoesToOrShowsRequire.callOr(false, GameFeature::SummonGear)) Hide();
}

// Asks OfflineLogic for gear shards of this popup's type at the stored summon level, refreshes
// each piece that received some, and only then opens the reward popup, so the list behind it is
// already current.
template <class T>
void PopupEquipment<T>::TestSummonEquipment() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const auto reply = OfflineLogic::GetSummonEquipmentShardByType(
        e_type, gameData->data->GetSummonLevel(OfflineLogic::SUMMON_GEAR), 15, 0);
    if (!reply || reply->success != 1 || !reply->data) return;
    std::vector<std::string> summoned;
    for (const auto& [namecode, shard] : reply->data->shards)
        summoned.push_back(namecode);
    UpdateListEquipmentItem(summoned, true);
    if (PopupReward* popup = PopupReward::getInstance())
        popup->ShowAnimReveal(fmt::format("summon_equipment_{}", EnumToString(e_type)), reply->data, false,
                              nullptr, false, false, 1000);
}

// ---- lookups ----

template <class T>
int32_t PopupEquipment<T>::indexOf(const std::string& namecode) const {
    const auto found = m_EquipmentIndex.find(namecode);
    return found != m_EquipmentIndex.end() ? found->second : -1;
}

// Null both for a position past the end and for an entry whose cell was never made or has been
// destroyed.
template <class T>
EquipmentSlotItem* PopupEquipment<T>::SlotAt(size_t index) const {
    return index < m_ListEquipment.size() ? m_ListEquipment[index].second.get() : nullptr;
}

template <class T>
EquipmentSlotItem* PopupEquipment<T>::slotOf(const std::string& namecode) const {
    const int32_t index = indexOf(namecode);
    return index >= 0 ? SlotAt(static_cast<size_t>(index)) : nullptr;
}

// Returns the model the list holds right now. The actions call it after a refresh to move the
// selected and equipped pointers to the new object.
template <class T>
std::shared_ptr<EquipmentModel> PopupEquipment<T>::modelOf(const std::string& namecode) const {
    const int32_t index = indexOf(namecode);
    return index >= 0 ? m_ListEquipment[static_cast<size_t>(index)].first : nullptr;
}

// The member templates are defined in this source file, so each popup type has to be instantiated
// here; a new gear popup without such a line would fail to link.
template class PopupEquipment<PopupWeapon>;
template class PopupEquipment<PopupArmor>;
template class PopupEquipment<PopupBelt>;

namespace GearPopups {

// Opens the popup that belongs to the type; types without a list popup are ignored, so callers may
// pass any of them.
void ShowGearPopup(EquipmentType type) {
    switch (type) {
        case EquipmentType::weapon:
            if (PopupWeapon* popup = PopupWeapon::getInstance()) popup->Show();
            return;
        case EquipmentType::armor:
            if (PopupArmor* popup = PopupArmor::getInstance()) popup->Show();
            return;
        case EquipmentType::belt:
            if (PopupBelt* popup = PopupBelt::getInstance()) popup->Show();
            return;
        default:
            return;
    }
}

}  // namespace GearPopups
