// The skill tab of the loadout screen.
#include "game/screens/loadout/UILoadoutSkill.h"

#include <fmt/format.h>

#include <utility>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/SkillController.h"
#include "game/core/EnumNames.h"
#include "game/core/GameFeature.h"
#include "game/core/NoticeType.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/loadout/SkillHelper.h"
#include "game/loadout/SkillUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/resources/ResourceStore.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/loadout/CardModelLookup.h"
#include "game/screens/loadout/LoadoutTab.h"
#include "game/screens/loadout/PopupSkillStat.h"
#include "game/screens/loadout/SlotCardScreen.h"
#include "game/sound/SoundConfig.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ResultRevealCalls.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

namespace {

using engine::ui::ElementOptions;

// Positions in points relative to the panel's top centre. The spacing fits the row's width in
// Create: six steps of 104 make 624.
constexpr float kSlotsY = -70.0f;
constexpr float kSlotSpacing = 104.0f;
// Shared by the card grid and the replace panel, so the panel covers the cards from their top edge
// down and leaves the equipped slots above it free to tap.
constexpr float kListTop = -268.0f;

// Null when nothing answers the call. Callers test it, so the tab also works without a battle bar.
SkillController* battleBar() {
    return FightCalls::SkillBar.callOr(nullptr);
}

// Does nothing when no listener is registered, so it can be called after any change.
void refreshHomeNotices() {
    ScreenCalls::HomeChecksNotices.callIfAny();
}

}  // namespace

// Builds the row of equipped slots, the top row with its buttons, the card grid and the replace
// panel. The grid stays empty here, because InitListSkill creates the cards when the tab is first
// enabled.
UILoadoutSkill* UILoadoutSkill::Create(engine::GameObject* parent, float topInset) {
    auto* tab = LoadoutTab::CreatePanel<UILoadoutSkill>("UILoadoutSkill", parent, topInset);
    engine::GameObject* panel = &tab->gameObject();

    engine::GameObject* slots = engine::ui::createElement(
        "SkillEquipedSlots", panel, ElementOptions::at({0.5f, 1.0f}, {0.0f, kSlotsY}, {624.0f, 124.0f}));
    for (int32_t i = 0; i < kSlotCount; ++i) {
        SkillEquipedSlot* slot = SkillEquipedSlot::Create(slots, i);
        // Centres the row: slot 0 sits at -2.5 * 104 = -260 and slot 5 at 260.
        engine::ui::ensureRect(slot->gameObject())
            .setAnchoredPosition({(static_cast<float>(i) - 2.5f) * kSlotSpacing, 0.0f});
        // The position in this list is the slot number used in the saved equipment and by the
        // battle bar, so the order must not change.
        tab->m_SkillEquipedSlots.emplace_back(slot);
    }
    const SlotCardTemplate::TopRow top =
        SlotCardTemplate::BuildTopRow("m_SumOwnedEffeect", panel, -158.0f, -222.0f, LanguageCategory::Skill);
    tab->m_SumOwnedEffeect = top.ownedEffect;
    tab->btnEnhanceAll = top.enhanceAll;
    PopupBuilder::OnClick(top.enhanceAll, tab, &UILoadoutSkill::OnClickEnhanceAll);
    PopupBuilder::OnClick(top.summon, tab, &UILoadoutSkill::OnClickSummon);
    tab->m_ListSkillHolder = SlotCardTemplate::CardGrid("ScrollSkill", panel, kListTop);
    const SlotCardTemplate::ReplacePanel replace = SlotCardTemplate::BuildReplacePanel(
        "m_ReplaceSkillPanel", panel, kListTop,
        LanguageUtils::GetLocalizeString("choose_slot_replace", "Tap a slot above to place this skill there",
                                         LanguageCategory::Skill),
        tab->m_SkillItem_Pref);
    // When there is no waiting card, the handle stays empty and ShowSkillReplace and
    // OnClickEquipSlot skip it.
    if (replace.waiting != nullptr) {
        replace.waiting->setName("m_SkillReplaceSlot");
        tab->m_SkillReplaceSlot = replace.waiting->getComponent<SkillSlotItem>();
    }
    PopupBuilder::OnClick(replace.cancel, tab, &UILoadoutSkill::HideSkillReplace);
    tab->m_ReplaceSkillPanel = replace.area;
    return tab;
}

UILoadoutSkill* UILoadoutSkill::Live() {
    return LoadoutTab::Live<UILoadoutSkill>(LoadoutTab::Panel::Skill);
}

// The first opening builds the cards. Later ones keep the cards and read each model again, so that
// shards and levels gained elsewhere show up. Both paths then refresh the buttons, the owned
// effect, the slots and the unlock count.
void UILoadoutSkill::onEnable() {
    if (first_load) {
        InitListSkill();
        first_load = false;
    } else {
        reloadEquipped();
        for (size_t i = 0; i < m_ListSkillModel.size() && i < m_ListDBSkill.size(); ++i) {
            auto model = DBHelper::GetSkillModelByNamecode(m_ListDBSkill[i]);
            // A row whose lookup fails keeps its earlier model and card.
            if (!model) continue;
            m_ListSkillModel[i] = model;
            if (SkillSlotItem* item = m_ListSkillItem[i].get()) item->SetSkillItem(model, false);
            if (const int32_t slot = slotOf(SlotCardScreen::NameOf(model)); slot >= 0)
                UpdateSkillBattle(slot, model);
        }
        // The stats take the whole list once after the loop, when all models are up to date.
        if (HeroMainStatModel* stats = SlotCardScreen::HeroStats()) stats->UpdateSkill(m_ListSkillModel);
    }
    UpdateButton();
    UpdateOwnedEffect();
    LoadAllEquipedSkill();
    // A replacement left open when the tab was closed is dropped here, so the tab opens in its
    // normal state.
    HideSkillReplace();
    LoadUnlockSkillSlot();
}

void UILoadoutSkill::InitPopup() {
    InitListSkill();
}

// Builds the rows, models and cards as parallel lists, with m_SkillIndex mapping a skill's name to
// its position in them. Each row adds one entry to each list, even when its model or card cannot
// be made, because a skipped entry would shift all later positions.
void UILoadoutSkill::InitListSkill() {
    ClearListSkill();
    reloadEquipped();
    m_ListDBSkill = DBHelper::GetListDBSkill();
    const auto prefab = ResourceStore::LoadTemplate(m_SkillItem_Pref);
    engine::GameObject* holder = m_ListSkillHolder.get();
    for (size_t i = 0; i < m_ListDBSkill.size(); ++i) {
        const auto& row = m_ListDBSkill[i];
        auto model = DBHelper::GetSkillModelByNamecode(row);
        // An empty model holds the place of a row without one, so the code below never has to
        // handle a null entry in the list.
        if (!model) model = std::make_shared<SkillModel>();
        const std::string namecode = row ? row->namecode.value_or(std::string()) : std::string();
        m_SkillIndex[namecode] = static_cast<int32_t>(i);
        m_ListSkillModel.push_back(model);
        SkillSlotItem* item = nullptr;
        if (prefab && holder != nullptr) {
            engine::GameObject* card = prefab->instantiate(&holder->transform());
            card->setName(fmt::format("SkillSlotItem{0}", i));
            item = card->getComponent<SkillSlotItem>();
        }
        m_ListSkillItem.emplace_back(item);
        if (item != nullptr) {
            item->SetSkillItem(model, false);
            // Taps on the card lead to the detail popup, to equipping or to removing, each handed
            // the card's model.
            SlotCardScreen::BindCardTaps(item, this, &UILoadoutSkill::OnClickSkillSlot,
                                         &UILoadoutSkill::OnClickEquipSkill,
                                         &UILoadoutSkill::OnClickRemoveSkill);
        }
        // Passing no model empties the slot and makes the battle bar read it again. In onEnable,
        // LoadAllEquipedSkill fills the slot afterwards.
        if (const int32_t slot = slotOf(namecode); slot >= 0) UpdateSkillBattle(slot, nullptr);
    }
}

// The index holds positions in the two lists, so all three are cleared together. The handles go
// before the card objects they refer to.
void UILoadoutSkill::ClearListSkill() {
    m_SkillIndex.clear();
    m_ListSkillModel.clear();
    m_ListSkillItem.clear();
    if (engine::GameObject* holder = m_ListSkillHolder.get()) MyUtils::RemoveAllChildrenObject(holder);
}

// Lookups such as slotOf and UpdateSkillBattle judge by this member and not by the saved record,
// so it has to be read again after each write to the equipment.
void UILoadoutSkill::reloadEquipped() {
    m_EquipedSkill = DBHelper::GetListEquipedSkill();
}

// Negative when the skill is in no slot. The answer is as fresh as the last reloadEquipped.
int32_t UILoadoutSkill::slotOf(const std::string& namecode) const {
    return SlotCardScreen::SlotOf(m_EquipedSkill, namecode);
}

// Null both for an index outside the row and for a slot whose widget is gone, so callers need just
// one test.
SkillEquipedSlot* UILoadoutSkill::slotAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_SkillEquipedSlots.size()) return nullptr;
    return m_SkillEquipedSlots[static_cast<size_t>(index)].get();
}

// Makes the slots match the saved equipment and connects their taps. It runs on each opening;
// assigning the callbacks again replaces the earlier ones and does not add to them.
void UILoadoutSkill::LoadAllEquipedSkill() {
    reloadEquipped();
    const engine::Handle<UILoadoutSkill> self(this);
    for (int32_t i = 0; i < static_cast<int32_t>(m_SkillEquipedSlots.size()); ++i) {
        SkillEquipedSlot* slot = slotAt(i);
        if (slot == nullptr) continue;
        const auto* held = m_EquipedSkill.get(i);
        if (held != nullptr && *held && !(*held)->empty()) {
            // A slot that already shows the right skill is not set again. Changes of level within
            // the same skill reach it through UpdateSkillBattle.
            if (EnumToString(slot->m_Namecode) != **held) {
                if (const auto model = GetSkillModel(**held)) {
                    slot->SetSkill(*model);
                } else {
                    // A saved name without a model empties the slot on screen and leaves the saved
                    // equipment untouched.
                    SimpleLog::LogWarning("UILoadoutSkill: slot", i, "holds skill", **held,
                                          "which has no row; shown empty");
                    slot->SetEmpty();
                }
            }
        } else {
            slot->SetEmpty();
        }
        slot->onClickSlot = [self](int32_t index) {
            if (UILoadoutSkill* live = self.get()) live->OnClickEquipSlot(index);
        };
        slot->onClickRemove = [self](int32_t index) {
            if (UILoadoutSkill* live = self.get()) live->OnClickRemoveSkill(index);
        };
    }
    refreshHomeNotices();
}

// Slot i depends on the feature numbered Skill1 + i, so those features must stay consecutive in
// the enum. The count starts from zero on each call and decides in OnClickEquipSkill whether a
// further skill still fits.
void UILoadoutSkill::LoadUnlockSkillSlot() {
    unlock_skill_count = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(m_SkillEquipedSlots.size()) && i < kSlotCount; ++i) {
        const auto feature = static_cast<GameFeature>(static_cast<int32_t>(GameFeature::Skill1) + i);
        const bool unlocked = GameFeaturesUtils::IsUnlockedFeature(feature);
        if (SkillEquipedSlot* slot = slotAt(i)) slot->SetUnlock(unlocked);
        unlock_skill_count += unlocked ? 1 : 0;
    }
}

void UILoadoutSkill::UpdateButton() {
    engine::ui::Button* button = btnEnhanceAll.get();
    if (button == nullptr) return;
    // While the tutorial mask is up the button stays disabled whatever could be enhanced, and its
    // notice is left as it is.
    if (PopupTutorialMask::m_IsShowing) {
        button->setInteractable(false);
        return;
    }
    const bool can = DBHelper::CanEnhanceAllSkill();
    button->setInteractable(can);
    MyUtils::ShowNoticeOnObject(&button->gameObject(), can, NoticeType::Notice);
}

void UILoadoutSkill::UpdateOwnedEffect() {
    const DBUserProperty* data = SlotCardScreen::Progress();
    SlotCardScreen::ShowOwnedEffect(m_SumOwnedEffeect, data != nullptr ? &data->list_owned_skill : nullptr,
                                    [this](const std::string& namecode) { return GetSkillModel(namecode); });
}

// The common refresh for one skill after a change: its model, its card, its slot, the owned effect
// and the home screen's notices. A skill_battle_slot of -1 means that the slot is looked up. A
// caller that has just filled or freed a slot passes its number.
void UILoadoutSkill::UpdateSkillItem(const std::string& namecode, bool reload_model,
                                     int32_t skill_battle_slot) {
    const auto found = m_SkillIndex.find(namecode);
    if (found == m_SkillIndex.end()) {
        SimpleLog::LogWarning("UILoadoutSkill: skill", namecode, "has no card; skipped");
        return;
    }
    const auto position = static_cast<size_t>(found->second);
    // If the lookup fails, the earlier model stays and is drawn again.
    if (reload_model)
        if (auto model = DBHelper::GetSkillModelByNamecode(namecode)) m_ListSkillModel[position] = model;
    // A reference to the list entry, taken after the reload, so the card and the slot get the new
    // model.
    const auto& model = m_ListSkillModel[position];
    if (SkillSlotItem* item = m_ListSkillItem[position].get()) item->SetSkillItem(model, false);
    OnUpdateSkill(namecode, skill_battle_slot, model);
}

// The names alone matter here; the values are ignored. Names without a card are logged and passed
// over.
void UILoadoutSkill::UpdateListSkillItem(const OrderedMap<std::string, int32_t>& list_skill) {
    for (const auto& [namecode, value] : list_skill)
        UpdateSkillItem(namecode, true, -1);
}

// A given slot takes precedence over the lookup. Removal depends on this: once the skill has left
// the equipment, slotOf no longer finds it, and the freed slot would stay drawn.
void UILoadoutSkill::OnUpdateSkill(const std::string& namecode, int32_t skill_battle_slot,
                                   const std::shared_ptr<SkillModel>& model) {
    if (skill_battle_slot >= 0)
        UpdateSkillBattle(skill_battle_slot, model);
    else if (const int32_t slot = slotOf(namecode); slot >= 0)
        UpdateSkillBattle(slot, model);
    UpdateOwnedEffect();
    refreshHomeNotices();
}

// The slot is filled only if the equipment read last names this very skill at this index;
// otherwise it is emptied. DoRemoveSkill can therefore pass the removed skill's model and still
// get an empty slot. The battle bar is told in either case.
void UILoadoutSkill::UpdateSkillBattle(int32_t index, const std::shared_ptr<SkillModel>& model) {
    if (SkillEquipedSlot* slot = slotAt(index)) {
        const auto* held = m_EquipedSkill.get(index);
        if (model && held != nullptr && *held && **held == SlotCardScreen::NameOf(model))
            slot->SetSkill(*model);
        else
            slot->SetEmpty();
    }
    if (SkillController* bar = battleBar()) bar->UpdateSkillSlot(index);
}

std::shared_ptr<SkillModel> UILoadoutSkill::GetSkillModel(const std::string& namecode) const {
    return CardModelLookup::At(m_SkillIndex, m_ListSkillModel, namecode);
}

// This and the next method search the same index and list as GetSkillModel, so they rely on both
// being in step. OnClickFuseSkill uses this one to find the skill that a fuse leads to.
std::shared_ptr<SkillModel> UILoadoutSkill::GetNextSkillModel(const std::string& namecode) const {
    return CardModelLookup::Next(m_SkillIndex, m_ListSkillModel, namecode);
}

std::shared_ptr<SkillModel> UILoadoutSkill::GetPrevSkillModel(const std::string& namecode) const {
    return CardModelLookup::Prev(m_SkillIndex, m_ListSkillModel, namecode);
}

void UILoadoutSkill::OnClickSkillSlot(std::shared_ptr<SkillModel> model) {
    if (!model) return;
    if (PopupSkillStat* popup = PopupSkillStat::getInstance()) {
        // The popup is given this tab only if it has none yet.
        if (!popup->uiSkill) popup->uiSkill = this;
        popup->Show(std::move(model));
    }
}

// Places the skill in a free slot, or asks which one to replace when all are taken. With three
// slots unlocked, a third skill is equipped directly and a fourth opens the replace panel.
void UILoadoutSkill::OnClickEquipSkill(std::shared_ptr<SkillModel> model) {
    if (!model) return;
    reloadEquipped();
    if (static_cast<int32_t>(m_EquipedSkill.size()) >= unlock_skill_count) {
        ShowSkillReplace(std::move(model));
        return;
    }
    if (const int32_t free = SlotCardScreen::FirstFreeSlot(m_EquipedSkill, unlock_skill_count); free >= 0)
        DoEquipSkill(free, std::move(model));
}

// Writes, saves and then reads the equipment back to learn whether the change was accepted. The
// widgets follow only after that check.
void UILoadoutSkill::DoEquipSkill(int32_t index, std::shared_ptr<SkillModel> model) {
    DBUserProperty* data = SlotCardScreen::Progress();
    if (data == nullptr || !model) return;
    const std::string namecode = SlotCardScreen::NameOf(model);
    data->SetSkillEquiped(index, namecode);
    SlotCardScreen::SaveGameData();
    reloadEquipped();
    // The record refuses a skill that already sits in a slot: then nothing moves.
    if (slotOf(namecode) != index) return;
    if (SkillEquipedSlot* slot = slotAt(index)) slot->SetSkill(*model);
    // The slot number is passed on so that the battle bar updates exactly the slot that was
    // filled.
    UpdateSkillItem(namecode, true, index);
    SlotCardScreen::PlaySound(&SoundConfig::PlaySoundEquip);
}

void UILoadoutSkill::ShowSkillReplace(std::shared_ptr<SkillModel> model) {
    if (engine::GameObject* panel = m_ReplaceSkillPanel.get()) panel->setActive(true);
    // The waiting card also stores the choice: OnClickEquipSlot takes the skill to place from its
    // model.
    if (SkillSlotItem* waiting = m_SkillReplaceSlot.get()) waiting->SetSkillItem(std::move(model), true);
    SlotCardScreen::MarkReplaceSlots(m_SkillEquipedSlots, true);
}

// The waiting card keeps its model. That does no harm, because OnClickEquipSlot reads it only
// while the panel is shown.
void UILoadoutSkill::HideSkillReplace() {
    if (engine::GameObject* panel = m_ReplaceSkillPanel.get()) panel->setActive(false);
    SlotCardScreen::MarkReplaceSlots(m_SkillEquipedSlots, false);
}

bool UILoadoutSkill::IsReplaceShown() const {
    return SlotCardScreen::IsShown(m_ReplaceSkillPanel);
}

// A tap has two meanings. While the replace panel is open it picks the slot for the waiting skill;
// otherwise it opens the details of the skill in the slot. Locked and empty slots ignore it.
void UILoadoutSkill::OnClickEquipSlot(int32_t index) {
    SkillEquipedSlot* slot = slotAt(index);
    if (slot == nullptr || !slot->IS_UNLOCK || slot->m_Namecode == SkillNameCode::None) return;
    if (IsReplaceShown()) {
        // A skill in use keeps its slot. The replace panel stays open, so the player can pick
        // another slot or try again.
        if (SkillController* bar = battleBar(); bar != nullptr && bar->IsUsingSkill(index)) {
            if (Toast* toast = Toast::getInstance())
                toast->showToast("Skill is being used", 2.0f, ToastType::Info);
            return;
        }
        SkillSlotItem* waiting = m_SkillReplaceSlot.get();
        if (waiting != nullptr && waiting->m_SkillModel) DoReplaceSkill(index, waiting->m_SkillModel);
        return;
    }
    OnClickSkillSlot(GetSkillModel(EnumToString(slot->m_Namecode)));
}

// A skill that is already equipped is turned away, judged by the equipment as read just before.
void UILoadoutSkill::OnClickReplaceSkill(int32_t index, std::shared_ptr<SkillModel> model) {
    reloadEquipped();
    if (model && slotOf(SlotCardScreen::NameOf(model)) < 0) DoReplaceSkill(index, std::move(model));
}

// Puts the skill into an occupied slot and refreshes both the new skill and the one it displaces.
void UILoadoutSkill::DoReplaceSkill(int32_t index, std::shared_ptr<SkillModel> model) {
    DBUserProperty* data = SlotCardScreen::Progress();
    if (data == nullptr || !model) return;
    const std::string namecode = SlotCardScreen::NameOf(model);
    reloadEquipped();
    const auto* held = m_EquipedSkill.get(index);
    // Remembered before the write, since afterwards the equipment no longer names the displaced
    // skill and its card could not be found for the refresh.
    const std::string old = held != nullptr && *held ? **held : std::string();
    data->SetSkillEquiped(index, namecode);
    SlotCardScreen::SaveGameData();
    reloadEquipped();
    // The write was not taken over. The replacement ends here with slots and cards unchanged.
    if (slotOf(namecode) != index) {
        HideSkillReplace();
        return;
    }
    if (SkillEquipedSlot* slot = slotAt(index)) slot->SetSkill(*model);
    UpdateSkillItem(namecode, true, index);
    // The displaced skill goes with -1, because the slot now belongs to the new one. Passing the
    // index would check the slot against the old skill and empty it.
    if (!old.empty() && old != namecode) UpdateSkillItem(old, true, -1);
    HideSkillReplace();
    SlotCardScreen::PlaySound(&SoundConfig::PlaySoundEquip);
}

// Turns the card's skill into its slot number and leaves the rest to the overload by index. A
// skill that is not equipped changes nothing.
void UILoadoutSkill::OnClickRemoveSkill(std::shared_ptr<SkillModel> model) {
    if (!model) return;
    reloadEquipped();
    if (const int32_t slot = slotOf(SlotCardScreen::NameOf(model)); slot >= 0) OnClickRemoveSkill(slot);
}

void UILoadoutSkill::OnClickRemoveSkill(int32_t index) {
    reloadEquipped();
    const auto* held = m_EquipedSkill.get(index);
    if (held == nullptr) return;
    // Checked before anything is written, so a skill in use stays both equipped and saved.
    if (SkillController* bar = battleBar(); bar != nullptr && bar->IsUsingSkill(index)) {
        if (Toast* toast = Toast::getInstance())
            toast->showToast("Skill is being used", 2.0f, ToastType::Info);
        return;
    }
    auto model = *held ? GetSkillModel(**held) : nullptr;
    if (!model) {
        // A slot naming a skill without a card is cleared all the same.
        model = std::make_shared<SkillModel>();
        if (*held) model->m_NameCode = EnumFromName<SkillNameCode>(**held).value_or(SkillNameCode::None);
    }
    DoRemoveSkill(index, std::move(model));
}

// Reads the equipment again after the save, so that the refresh below finds the slot free and
// empties it.
void UILoadoutSkill::DoRemoveSkill(int32_t index, std::shared_ptr<SkillModel> model) {
    DBUserProperty* data = SlotCardScreen::Progress();
    if (data == nullptr || !model) return;
    data->RemoveSkillEquiped(index);
    SlotCardScreen::SaveGameData();
    reloadEquipped();
    // UpdateSkillItem returns early for a skill without a card and would leave the slot drawn, so
    // in that case the slot is cleared directly.
    if (m_SkillIndex.contains(SlotCardScreen::NameOf(model)))
        UpdateSkillItem(SlotCardScreen::NameOf(model), true, index);
    else
        UpdateSkillBattle(index, nullptr);
}

// Checks level and shards on the model before asking OfflineLogic, which does the actual work.
// Card and hero stats follow only on success, while the owned effect is redrawn after any reply.
void UILoadoutSkill::OnClickEnhanceSkill(std::shared_ptr<SkillModel> model) {
    // Both shard limits must be met, so a model with a low m_RequireShard still needs
    // kShardsPerLevel shards.
    if (!model || model->m_Level > SkillModel::kLastUpgradeLevel || model->m_Shard < model->m_RequireShard ||
        model->m_Shard < SkillModel::kShardsPerLevel)
        return;
    const std::string namecode = SlotCardScreen::NameOf(model);
    const auto reply = OfflineLogic::DoEnhanceSkill(namecode);
    if (reply && reply->success == 1) {
        UpdateSkillItem(namecode, true, -1);
        if (HeroMainStatModel* stats = SlotCardScreen::HeroStats()) stats->UpdateSkill(namecode, nullptr);
        SlotCardScreen::PlaySound(&SoundConfig::PlaySoundEnhance);
    }
    UpdateOwnedEffect();
}

// Available from kFuseLevel on. On success both the fused skill and the next one are read again,
// since the fuse can change either. For a skill without a successor the refresh ends with its own
// card.
void UILoadoutSkill::OnClickFuseSkill(std::shared_ptr<SkillModel> model) {
    if (!model || model->m_Level < SkillModel::kFuseLevel || model->m_Shard < SkillModel::kShardsPerLevel)
        return;
    const std::string namecode = SlotCardScreen::NameOf(model);
    const auto reply = OfflineLogic::DoFuseSkill(namecode);
    if (!reply || reply->success != 1) return;
    const auto next = GetNextSkillModel(namecode);
    UpdateSkillItem(namecode, true, -1);
    if (!next) return;
    const std::string nextName = SlotCardScreen::NameOf(next);
    UpdateSkillItem(nextName, true, -1);
    // The fuse can make the next skill owned: its owned effect joins the hero's attack now.
    if (HeroMainStatModel* stats = SlotCardScreen::HeroStats()) stats->UpdateSkill(nextName, nullptr);
}

void UILoadoutSkill::OnClickEnhanceAll() {
    DoEnhanceAll();
}

// OfflineLogic enhances and fuses in one go, and its reply tells which skills were touched. Those
// are refreshed one by one, the result is then revealed, and the button is checked again, as there
// may be nothing left to enhance.
void UILoadoutSkill::DoEnhanceAll() {
    const auto reply = OfflineLogic::DoEnhanceAllSkill();
    if (!reply || reply->success != 1) return;
    std::vector<std::string> fused;
    OrderedMap<std::string, int32_t> reward;
    // A reply without fuse data is valid. The two collections then stay empty and the enhanced
    // skills alone are processed.
    if (reply->fuse_data) {
        if (reply->fuse_data->fused_skill) fused = *reply->fuse_data->fused_skill;
        reward = reply->fuse_data->reward;
    }
    const auto touched = SlotCardTemplate::TouchedNames(fused, reward, reply->list_enhance);
    reloadEquipped();
    for (const auto& namecode : touched) {
        // Skips the stats update too, and lets the remaining names go on.
        if (!m_SkillIndex.contains(namecode)) {
            SimpleLog::LogWarning("UILoadoutSkill: enhance-all named skill", namecode,
                                  "which has no card; skipped");
            continue;
        }
        UpdateSkillItem(namecode, true, -1);
        if (HeroMainStatModel* stats = SlotCardScreen::HeroStats()) stats->UpdateSkill(namecode, nullptr);
    }
    SlotCardTemplate::RevealEnhanceAll(ResultRevealCalls::RevealKind::skill, fused, reward,
                                       reply->list_enhance);
    UpdateButton();
    UpdateOwnedEffect();
}

void UILoadoutSkill::OnClickSummon() {
    // Without a handler the call yields false. The result is not used, so the tap then has no
    // effect.
    ScreenOpens::FeatureGoesToOrShowsRequire.callOr(false, GameFeature::SummonSkill);
}

// Works through SkillUtils instead of a reply from OfflineLogic. The shard count is read from the
// player's data, so an outdated count in the passed model does not matter.
void UILoadoutSkill::DoEnhanceSkill(std::shared_ptr<SkillModel> model) {
    if (!model) return;
    const std::string namecode = SlotCardScreen::NameOf(model);
    if (DBHelper::GetSkillShard(namecode) < model->m_RequireShard) return;
    SkillUtils::EnhanceSkill(namecode);
    reloadEquipped();
    // The slot is -1 for a skill that is not equipped, which UpdateSkillItem accepts.
    UpdateSkillItem(namecode, true, slotOf(namecode));
    if (HeroMainStatModel* stats = SlotCardScreen::HeroStats()) stats->UpdateSkill(namecode, nullptr);
}

void UILoadoutSkill::DoFuseSkill(std::shared_ptr<SkillModel> model) {
    if (!model) return;
    const std::string namecode = SlotCardScreen::NameOf(model);
    // A skill short of shards is left alone, which lets DoFuseAll hand over the whole list without
    // sorting it first.
    if (DBHelper::GetSkillShard(namecode) < model->m_RequireShard) return;
    SkillUtils::EnhanceSkill(namecode);
    const auto found = m_SkillIndex.find(namecode);
    if (found == m_SkillIndex.end()) return;
    if (auto fresh = DBHelper::GetSkillModelByNamecode(namecode))
        m_ListSkillModel[static_cast<size_t>(found->second)] = fresh;
}

void UILoadoutSkill::DoFuseAll() {
    // Works on a copy of the list, because DoFuseSkill replaces entries of m_ListSkillModel during
    // the loop. Each call thus gets the model as it stood at the start.
    const auto models = m_ListSkillModel;
    for (const auto& model : models)
        DoFuseSkill(model);
}
