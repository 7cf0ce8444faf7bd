// The pet screen of home.
#include "game/screens/loadout/UIPet.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/PetBattleManager.h"
#include "game/core/EnumNames.h"
#include "game/core/GameFeature.h"
#include "game/core/NoticeType.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/loadout/PetHelper.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/resources/ResourceStore.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/loadout/CardModelLookup.h"
#include "game/screens/loadout/LoadoutTab.h"
#include "game/screens/loadout/PopupPetStat.h"
#include "game/screens/loadout/SlotCardScreen.h"
#include "game/screens/loadout/SlotCardTemplate.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/BackButton.h"
#include "game/ui/HomePageBuilder.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupReward.h"
#include "game/ui/ResultRevealCalls.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Indexed by slot number, so the order must match the slots: slot 0 depends on Pet1, slot 4 on
// Pet5. UpdatePetEquippedUnlock reads this table, while OnClickEquipSlot builds the same feature
// from its name, so the two must be changed together.
constexpr GameFeature kSlotFeatures[UIPet::kSlotCount] = {
    GameFeature::Pet1, GameFeature::Pet2, GameFeature::Pet3, GameFeature::Pet4, GameFeature::Pet5};
// Tops of the rows (labels and the slot row hang from their top edge; buttons are placed by their centre).
constexpr float kPetSlotsY = -66.0f;
// Shared by the card grid and the replace panel, so both start at the same height below the slots
// and buttons.
constexpr float kPetListTop = -304.0f;

}  // namespace

// Builds the widgets and wires their taps, but loads no pet: the cards, slot contents and unlock
// states are filled in by the first onEnable. Widgets are kept as handles on the screen, which
// later methods check for null before use.
UIPet* UIPet::Create(int32_t sortingOrder, float bottomInset, float topInset) {
    const HomePageBuilder::Page page =
        HomePageBuilder::Build("UIPet", sortingOrder, bottomInset, topInset, Color::fromRgba8(36, 40, 64));
    engine::GameObject* root = page.root;
    engine::GameObject* panel = page.panel;
    auto* screen = root->addComponent<UIPet>();

    LoadoutTab::TopLabel("TxtTitle", panel, {0.0f, -14.0f}, {400.0f, 44.0f}, 32.0f)
        ->setText(LanguageUtils::GetLocalizeShort("Pets", LanguageCategory::Default));
    engine::GameObject* slots = engine::ui::createElement(
        "PetEquipedSlots", panel, ElementOptions::at({0.5f, 1.0f}, {0.0f, kPetSlotsY}, {600.0f, 120.0f}));
    for (int32_t i = 0; i < kSlotCount; ++i) {
        PetEquipedSlot* slot = PetEquipedSlot::Create(slots, i);
        // Spreads the slots evenly around the middle of the row, 118 points apart: slot 0 lands at
        // x = -236, slot 2 at 0 and slot 4 at 236. The 2.0 is the middle index of five slots, so
        // it has to change if kSlotCount does.
        engine::ui::ensureRect(slot->gameObject())
            .setAnchoredPosition({(static_cast<float>(i) - 2.0f) * 118.0f, 0.0f});
        // Slots are appended in index order. Everything else treats the position in this vector as
        // the slot number used in the player's record.
        screen->m_PetEquipedSlots.emplace_back(slot);
    }
    const SlotCardTemplate::TopRow top =
        SlotCardTemplate::BuildTopRow("m_SumOwnedEffect", panel, -184.0f, -258.0f, LanguageCategory::Pet);
    screen->m_SumOwnedEffect = top.ownedEffect;
    screen->btnEnhanceAll = top.enhanceAll;
    PopupBuilder::OnClick(top.enhanceAll, screen, &UIPet::OnClickEnhanceAll);
    PopupBuilder::OnClick(top.summon, screen, &UIPet::OnClickSummon);
    // Laid out for testers only.
    if (GameUtils::IsTester()) {
        engine::ui::Button* test = SlotCardTemplate::TopButton(
            "BtnTestSummonPet", panel, 0.0f, -258.0f, {70.0f, 50.0f}, Color::fromRgba8(120, 90, 160), "Test");
        PopupBuilder::OnClick(test, screen, &UIPet::TestSummonPet);
    }
    screen->m_ListPetHolder = SlotCardTemplate::CardGrid("ScrollPet", panel, kPetListTop);
    const SlotCardTemplate::ReplacePanel replace = SlotCardTemplate::BuildReplacePanel(
        "m_ReplacePetPanel", panel, kPetListTop,
        LanguageUtils::GetLocalizeString("choose_slot_replace", "Tap a slot above to place this pet there",
                                         LanguageCategory::Pet),
        screen->m_PetItem_Pref);
    // The waiting card can be absent. m_PetReplaceSlot then stays empty, ShowPetReplace opens the
    // panel without a card, and tapping a filled slot replaces nothing.
    if (replace.waiting != nullptr) {
        replace.waiting->setName("m_PetReplaceSlot");
        screen->m_PetReplaceSlot = replace.waiting->getComponent<PetSlotItem>();
    }
    PopupBuilder::OnClick(replace.cancel, screen, &UIPet::HidePetReplace);
    screen->m_ReplacePetPanel = replace.area;
    return screen;
}

UIPet* UIPet::Live() {
    // Null covers both cases: no home screen supplies a panel, or the panel carries no UIPet.
    engine::GameObject* panel = ScreenOpens::HomePetPanel.callOr(nullptr);
    return panel != nullptr ? panel->getComponent<UIPet>() : nullptr;
}

// The first opening builds the list. Later openings keep the existing cards and refresh their
// models in place, since levels, shards or unlocks may have changed while the screen was closed.
void UIPet::onEnable() {
    if (first_load) {
        InitListPet();
        first_load = false;
        // InitListPet ends with the same five refresh calls as the code below, so going on would
        // only repeat them.
        return;
    }
    for (size_t i = 0; i < m_ListPetModel.size() && i < m_ListDBPet.size(); ++i) {
        const std::string namecode =
            m_ListDBPet[i] ? m_ListDBPet[i]->namecode.value_or(std::string()) : std::string();
        auto model = DBHelper::GetPetModelByNamecode(namecode);
        if (!model) continue;
        m_ListPetModel[i] = model;
        // The item list needs no bound of its own: InitListPet adds one item for each model it
        // adds.
        if (PetSlotItem* item = m_ListPetItem[i].get()) item->SetPetItem(model, false);
        if (const int32_t slot = slotOf(namecode); slot >= 0) UpdatePetBattle(slot);
        if (HeroMainStatModel* stats = SlotCardScreen::HeroStats()) stats->UpdatePet(m_ListPetModel);
    }
    UpdateButton();
    UpdateOwnedEffect();
    LoadAllEquipedPet();
    HidePetReplace();
    UpdatePetEquippedUnlock();
}

// Rebuilds the list from the pet table. m_PetIndex, m_ListPetModel and m_ListPetItem are filled in
// step, so the position stored for a name addresses both its model and its card; any change here
// must keep the three aligned.
void UIPet::InitListPet() {
    ClearListPet();
    m_ListDBPet = DBHelper::GetListDBPet();
    const auto prefab = ResourceStore::LoadTemplate(m_PetItem_Pref);
    engine::GameObject* holder = m_ListPetHolder.get();
    for (const auto& row : m_ListDBPet) {
        const std::string namecode = row ? row->namecode.value_or(std::string()) : std::string();
        auto model = DBHelper::GetPetModelByNamecode(namecode);
        // A row is skipped before anything is stored, so the three containers never hold a
        // half-made entry. If the template itself or the holder is missing, every row ends here
        // and the list stays empty.
        if (!model || !prefab || holder == nullptr) {
            SimpleLog::LogWarning("UIPet: pet row", namecode, "has no model or no list item; skipped");
            continue;
        }
        // Taken from the number of models so far, not from the row number. With rows A, B, C where
        // B has no model, A gets 0 and C gets 1.
        const int32_t position = static_cast<int32_t>(m_ListPetModel.size());
        m_PetIndex[namecode] = position;
        m_ListPetModel.push_back(model);
        engine::GameObject* object = prefab->instantiate(&holder->transform());
        object->setName("PetSlotItem" + std::to_string(position));
        PetSlotItem* item = object->getComponent<PetSlotItem>();
        item->SetPetItem(model, false);
        SlotCardScreen::BindCardTaps(item, this, &UIPet::OnClickPetSlot, &UIPet::OnClickEquipPet,
                                     &UIPet::OnClickRemovePet);
        m_ListPetItem.emplace_back(item);
    }
    UpdateButton();
    UpdateOwnedEffect();
    LoadAllEquipedPet();
    HidePetReplace();
    UpdatePetEquippedUnlock();
}

// Drops the lookup data and the card objects together. Without this, a second InitListPet would
// append a duplicate set of cards under the holder.
void UIPet::ClearListPet() {
    m_PetIndex.clear();
    m_ListPetModel.clear();
    m_ListPetItem.clear();
    if (engine::GameObject* holder = m_ListPetHolder.get()) MyUtils::RemoveAllChildrenObject(holder);
}

// Takes a fresh snapshot of the equipped pets. slotOf and the free-slot search read this snapshot
// and not the player's record, so it has to be reloaded after each write and before any decision
// about slots.
void UIPet::reloadEquipped() {
    m_EquipedPet = DBHelper::GetListEquipedPet();
}

// Brings the slot widgets in line with the player's record. A slot with no entry, a null entry or
// an empty name is shown as empty.
void UIPet::LoadAllEquipedPet() {
    reloadEquipped();
    // The slot callbacks hold this handle instead of a raw pointer, so a tap that arrives after
    // the screen is gone finds null and does nothing.
    const engine::Handle<UIPet> self(this);
    for (size_t i = 0; i < m_PetEquipedSlots.size(); ++i) {
        PetEquipedSlot* slot = m_PetEquipedSlots[i].get();
        if (slot == nullptr) continue;
        const auto* held = m_EquipedPet.get(static_cast<int32_t>(i));
        if (held != nullptr && *held && !(*held)->empty()) {
            // A slot already showing the recorded pet is left alone, which avoids setting it up
            // again on each opening.
            if (EnumToString(slot->m_Namecode) != **held) {
                if (const auto model = GetPetModel(**held))
                    slot->SetPet(*model);
                else
                    SimpleLog::LogWarning("UIPet: slot", static_cast<int32_t>(i), "holds pet", **held,
                                          "which has no row; left empty");
            }
        } else {
            slot->SetEmpty();
        }
        slot->onClickSlot = [self](int32_t index) {
            if (UIPet* live = self.get()) live->OnClickEquipSlot(index);
        };
    }
}

// Recounts from zero on each call, so repeated calls don't add up. OnClickEquipPet uses the total
// as the number of pets that can be equipped: with Pet1 to Pet3 unlocked it is 3.
void UIPet::UpdatePetEquippedUnlock() {
    unlock_slot_count = 0;
    for (size_t i = 0; i < m_PetEquipedSlots.size() && i < kSlotCount; ++i) {
        const bool unlocked = GameFeaturesUtils::IsUnlockedFeature(kSlotFeatures[i]);
        if (PetEquipedSlot* slot = m_PetEquipedSlots[i].get()) slot->SetUnlock(unlocked);
        unlock_slot_count += unlocked ? 1 : 0;
    }
}

// Common refresh path after any change to one pet: model, card, battle pet, owned effect, then
// home notices. Pass reload_model as true after levels, shards or slots change, otherwise the card
// is redrawn from the old model. A pet_battle_slot of -1 means that the slot is looked up.
void UIPet::UpdatePetItem(const std::string& namecode, bool reload_model, int32_t pet_battle_slot) {
    const auto found = m_PetIndex.find(namecode);
    if (found == m_PetIndex.end()) {
        SimpleLog::LogWarning("UIPet: pet", namecode, "is not in the list; skipped");
        return;
    }
    const auto position = static_cast<size_t>(found->second);
    // If no new model can be built, the previous one stays in place, so the list never gains a
    // null entry here.
    if (reload_model)
        if (auto model = DBHelper::GetPetModelByNamecode(namecode)) m_ListPetModel[position] = model;
    if (PetSlotItem* item = m_ListPetItem[position].get()) item->SetPetItem(m_ListPetModel[position], false);
    OnUpdatePet(namecode, pet_battle_slot);
}

void UIPet::OnUpdatePet(const std::string& namecode, int32_t pet_battle_slot) {
    // An explicit slot wins over the lookup. This matters on removal: after a pet leaves slot 2,
    // slotOf gives -1, and only the passed 2 gets the battle pet of that slot refreshed. A pet in
    // no slot, with -1 passed, leaves the battle untouched.
    if (pet_battle_slot >= 0)
        UpdatePetBattle(pet_battle_slot);
    else if (const int32_t slot = slotOf(namecode); slot >= 0)
        UpdatePetBattle(slot);
    UpdateOwnedEffect();
    ScreenCalls::HomeChecksNotices.callIfAny();
}

// Walks from the running game to its pet manager and stops at the first missing link, so callers
// needn't check whether a battle exists.
void UIPet::UpdatePetBattle(int32_t index) {
    InGameBase* root = InGameBase::instance.get();
    BattleController* battle = root != nullptr ? root->GetBattleController() : nullptr;
    PetBattleManager* pets = battle != nullptr ? battle->petManager.get() : nullptr;
    if (pets == nullptr) return;  // no battle behind the home screen: nothing to refresh
    pets->UpdatePetSlot(index);
}

// Names are resolved through this screen's models, so the models must be reloaded before this call
// or the total shows old values. Without player data a null list is passed on.
void UIPet::UpdateOwnedEffect() {
    const DBUserProperty* data = SlotCardScreen::Progress();
    SlotCardScreen::ShowOwnedEffect(m_SumOwnedEffect, data != nullptr ? &data->list_owned_pet : nullptr,
                                    [this](const std::string& namecode) { return GetPetModel(namecode); });
}

// One check drives both the button's enabled state and its notice mark, so the two can't disagree.
void UIPet::UpdateButton() {
    engine::ui::Button* button = btnEnhanceAll.get();
    if (button == nullptr) return;
    const bool can = DBHelper::CanEnhanceAllPet();
    button->setInteractable(can);
    MyUtils::ShowNoticeOnObject(&button->gameObject(), can, NoticeType::Notice);
}

std::shared_ptr<PetModel> UIPet::GetPetModel(const std::string& namecode) const {
    return CardModelLookup::At(m_PetIndex, m_ListPetModel, namecode);
}

std::shared_ptr<PetModel> UIPet::GetNextPetModel(const std::string& cur_pet) const {
    return CardModelLookup::Next(m_PetIndex, m_ListPetModel, cur_pet);
}

std::shared_ptr<PetModel> UIPet::GetPrevPetModel(const std::string& cur_pet) const {
    return CardModelLookup::Prev(m_PetIndex, m_ListPetModel, cur_pet);
}

// Answers from the last reloadEquipped snapshot, so a write to the player's record is not seen
// until the next reload.
int32_t UIPet::slotOf(const std::string& namecode) const {
    return SlotCardScreen::SlotOf(m_EquipedPet, namecode);
}

void UIPet::OnClickPetSlot(std::shared_ptr<PetModel> petModel) {
    if (!petModel) return;
    if (PopupPetStat* popup = PopupPetStat::getInstance()) {
        // Set only while the popup has no screen yet; an existing link is kept.
        if (!popup->uiPet) popup->uiPet = this;
        popup->Show(std::move(petModel));
    }
}

// Chooses between a free slot and a replacement. With 3 unlocked slots and 2 pets equipped the pet
// goes to the first free slot; with 3 equipped the replace panel opens and the player picks the
// slot.
void UIPet::OnClickEquipPet(std::shared_ptr<PetModel> petModel) {
    if (!petModel) return;
    reloadEquipped();
    if (static_cast<int32_t>(m_EquipedPet.size()) >= unlock_slot_count) {
        ShowPetReplace(std::move(petModel));
        return;
    }
    if (const int32_t free = SlotCardScreen::FirstFreeSlot(m_EquipedPet, unlock_slot_count); free >= 0)
        DoEquipPet(free, std::move(petModel));
}

// Order matters: write, save, reload the snapshot, confirm that the pet really landed in this
// slot, and only then touch the widgets. Drawing earlier could show a pet that the record had
// refused.
void UIPet::DoEquipPet(int32_t index, std::shared_ptr<PetModel> petModel) {
    DBUserProperty* data = SlotCardScreen::Progress();
    if (data == nullptr || !petModel) return;
    const std::string namecode = SlotCardScreen::NameOf(petModel);
    data->SetPetEquiped(index, namecode);
    SlotCardScreen::SaveGameData();
    reloadEquipped();
    // The record refuses a pet that already sits in a slot: then nothing moves.
    if (slotOf(namecode) != index) return;
    // The cast turns a negative index into a very large number, so this one comparison rejects
    // both ends of the range.
    if (static_cast<size_t>(index) < m_PetEquipedSlots.size())
        if (PetEquipedSlot* slot = m_PetEquipedSlots[static_cast<size_t>(index)].get())
            slot->SetPet(*petModel);
    UpdatePetItem(namecode, true, index);
    SlotCardScreen::PlaySound(&SoundConfig::PlaySoundEquip);
}

// The waiting card also stores the choice: OnClickEquipSlot reads the pet back from it when a slot
// is tapped.
void UIPet::ShowPetReplace(std::shared_ptr<PetModel> petModel) {
    if (engine::GameObject* panel = m_ReplacePetPanel.get()) panel->setActive(true);
    if (PetSlotItem* waiting = m_PetReplaceSlot.get()) waiting->SetPetItem(std::move(petModel), true);
    SlotCardScreen::MarkReplaceSlots(m_PetEquipedSlots, true);
}

// The waiting card keeps its old pet after this, so whether a replacement is pending must be
// judged by IsReplaceShown and not by the card. It also runs at the end of each list build and
// reopening, so the screen starts without a pending replacement.
void UIPet::HidePetReplace() {
    if (engine::GameObject* panel = m_ReplacePetPanel.get()) panel->setActive(false);
    SlotCardScreen::MarkReplaceSlots(m_PetEquipedSlots, false);
}

bool UIPet::IsReplaceShown() const {
    return SlotCardScreen::IsShown(m_ReplacePetPanel);
}

// The checks run in a fixed order: a locked slot shows its unlock requirement, an empty slot does
// nothing, a filled slot takes the waiting pet while the replace panel is open, and otherwise it
// opens the stat popup of its pet.
void UIPet::OnClickEquipSlot(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_PetEquipedSlots.size()) return;
    PetEquipedSlot* slot = m_PetEquipedSlots[static_cast<size_t>(index)].get();
    if (slot == nullptr) return;
    if (!slot->IS_UNLOCK) {
        // Slot indexes start at 0 and feature names at 1, so index 3 looks up "Pet4". A name that
        // matches no feature shows nothing.
        const auto feature = EnumFromName<GameFeature>("Pet" + std::to_string(index + 1));
        if (feature) ScreenOpens::FeatureUnlockRequireShows.callIfAny(*feature);
        return;
    }
    if (slot->m_Namecode == PetNameCode::None) return;
    if (IsReplaceShown()) {
        PetSlotItem* waiting = m_PetReplaceSlot.get();
        if (waiting != nullptr && waiting->m_PetModel) DoReplacePet(index, waiting->m_PetModel);
        return;
    }
    OnClickPetSlot(GetPetModel(EnumToString(slot->m_Namecode)));
}

// Puts the pet in a slot that may hold another one, then refreshes both. The index must name an
// existing slot; OnClickEquipSlot has checked it before calling.
void UIPet::DoReplacePet(int32_t index, std::shared_ptr<PetModel> petModel) {
    DBUserProperty* data = SlotCardScreen::Progress();
    if (data == nullptr || !petModel) return;
    const std::string namecode = SlotCardScreen::NameOf(petModel);
    // The snapshot must be current before the write, because the name of the outgoing pet can't be
    // read from the record afterwards.
    reloadEquipped();
    const auto* held = m_EquipedPet.get(index);
    // A missing entry and a null entry both become an empty name, which later means that there is
    // no outgoing pet to refresh.
    const std::string old = held != nullptr && *held ? **held : std::string();
    data->SetPetEquiped(index, namecode);
    SlotCardScreen::SaveGameData();
    reloadEquipped();
    // The record did not place the pet here, so the slot and cards stay as they were and only the
    // panel closes.
    if (slotOf(namecode) != index) {
        HidePetReplace();
        return;
    }
    if (PetEquipedSlot* slot = m_PetEquipedSlots[static_cast<size_t>(index)].get()) slot->SetPet(*petModel);
    UpdatePetItem(namecode, true, index);
    // The outgoing pet is in no slot now, so -1 finds none and only its card and the totals are
    // refreshed. If B replaces A in slot 1, the call for B has already refreshed the battle pet
    // there.
    if (!old.empty() && old != namecode) UpdatePetItem(old, true, -1);
    HidePetReplace();
    SlotCardScreen::PlaySound(&SoundConfig::PlaySoundEquip);
}

void UIPet::OnClickRemovePet(std::shared_ptr<PetModel> petModel) {
    if (!petModel) return;
    reloadEquipped();
    // A pet that sits in no slot gives -1 and the tap has no effect.
    if (const int32_t slot = slotOf(SlotCardScreen::NameOf(petModel)); slot >= 0)
        DoRemovePet(slot, std::move(petModel));
}

void UIPet::DoRemovePet(int32_t index, std::shared_ptr<PetModel> petModel) {
    DBUserProperty* data = SlotCardScreen::Progress();
    if (data == nullptr || !petModel) return;
    data->RemovePetEquiped(index);
    SlotCardScreen::SaveGameData();
    reloadEquipped();
    if (static_cast<size_t>(index) < m_PetEquipedSlots.size())
        if (PetEquipedSlot* slot = m_PetEquipedSlots[static_cast<size_t>(index)].get()) slot->SetEmpty();
    // The slot is passed explicitly because the reloaded snapshot no longer links this pet to it;
    // with -1 the removed pet would stay in the battle.
    UpdatePetItem(SlotCardScreen::NameOf(petModel), true, index);
}

// Filters out taps that can't succeed before asking the rules layer, which makes the actual
// change. A pet at kLastUpgradeLevel still passes, one above it does not; with 10 shards required,
// 9 stop here and 10 go on.
void UIPet::OnClickEnhancePet(std::shared_ptr<PetModel> petModel) {
    if (!petModel || petModel->m_Level > PetModel::kLastUpgradeLevel ||
        petModel->m_Shard < petModel->m_RequireShard)
        return;
    const std::string namecode = SlotCardScreen::NameOf(petModel);
    const auto reply = OfflineLogic::DoEnhancePet(namecode);
    if (reply && reply->success == 1) {
        UpdatePetItem(namecode, true, -1);
        // Comes after UpdatePetItem, so that GetPetModel returns the rebuilt model and the hero's
        // stats take the new level.
        if (HeroMainStatModel* stats = SlotCardScreen::HeroStats())
            stats->UpdatePet(namecode, GetPetModel(namecode));
        SlotCardScreen::PlaySound(&SoundConfig::PlaySoundEnhance);
    }
    UpdateOwnedEffect();
}

// Fusing affects two pets: the one given and its neighbour in list order. Both need their models
// rebuilt after the rules layer reports success.
void UIPet::OnClickFusePet(std::shared_ptr<PetModel> petModel) {
    if (!petModel || petModel->m_Level < PetModel::kFuseLevel ||
        petModel->m_Shard < PetModel::kShardsPerLevel)
        return;
    const std::string namecode = SlotCardScreen::NameOf(petModel);
    const auto reply = OfflineLogic::DoFusePet(namecode);
    if (!reply || reply->success != 1) return;
    // Used only for its name. This model predates the fuse, which is why the neighbour is fetched
    // again by name for the hero's stats below.
    const auto next = GetNextPetModel(namecode);
    UpdatePetItem(namecode, true, -1);
    if (!next) return;
    const std::string nextName = SlotCardScreen::NameOf(next);
    UpdatePetItem(nextName, true, -1);
    // The fuse can make the next pet owned: its owned effect joins the hero's attack now.
    if (HeroMainStatModel* stats = SlotCardScreen::HeroStats())
        stats->UpdatePet(nextName, GetPetModel(nextName));
}

void UIPet::OnClickEnhanceAll() {
    DoEnhanceAll();
}

// Enhances and fuses in one request to the rules layer, then refreshes each pet named in the reply
// and shows the result. A missing or unsuccessful reply leaves the screen unchanged.
void UIPet::DoEnhanceAll() {
    const auto reply = OfflineLogic::DoEnhanceAllPet();
    if (!reply || reply->success != 1) return;
    std::vector<std::string> fused;
    OrderedMap<std::string, int32_t> reward;
    // The fuse part of the reply is optional. Without it both collections stay empty and the
    // touched names come from the enhance list alone.
    if (reply->fuse_data) {
        if (reply->fuse_data->fused_pet) fused = *reply->fuse_data->fused_pet;
        reward = reply->fuse_data->reward;
    }
    const auto touched = SlotCardTemplate::TouchedNames(fused, reward, reply->list_enhance);
    // Needed before the loop, where slotOf decides which battle pets are refreshed.
    reloadEquipped();
    std::vector<std::string> updated;
    for (const auto& namecode : touched) {
        // UpdatePetItem would skip an unknown name by itself, but the check here also keeps that
        // name out of the list handed to the hero's stats.
        if (!m_PetIndex.contains(namecode)) {
            SimpleLog::LogWarning("UIPet: enhance-all named pet", namecode,
                                  "which is not in the list; skipped");
            continue;
        }
        UpdatePetItem(namecode, true, slotOf(namecode));
        updated.push_back(namecode);
    }
    // One call after the loop, when all touched models have been rebuilt, instead of one call per
    // pet.
    if (HeroMainStatModel* stats = SlotCardScreen::HeroStats()) stats->UpdatePet(updated);
    SlotCardTemplate::RevealEnhanceAll(ResultRevealCalls::RevealKind::pet, fused, reward,
                                       reply->list_enhance);
    UpdateOwnedEffect();
    // Enhancing uses up shards, so whether another enhance-all is possible has to be checked
    // again.
    UpdateButton();
}

void UIPet::OnClickSummon() {
    ScreenOpens::FeatureGoesToOrShowsRequire.callOr(false, GameFeature::SummonPet);
}

void UIPet::TestSummonPet() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const auto reply =
        OfflineLogic::GetSummonPetShard(gameData->data->GetSummonLevel(OfflineLogic::SUMMON_PET), 15, 0);
    if (!reply || reply->success != 1) return;
    std::vector<std::string> pets;
    for (const auto& [namecode, position] : m_PetIndex)
        pets.push_back(namecode);
    // Refreshes every listed pet, not just those in the reply. The names come from an unordered
    // map, so the order of the updates is not fixed.
    for (const auto& namecode : pets)
        UpdatePetItem(namecode, true, -1);
    if (PopupReward* popup = PopupReward::getInstance())
        popup->ShowAnimReveal("summon_pet", reply->data, false, nullptr, false, false, 1000);
}

// Rebuilds the whole list but leaves first_load as it is, so a call before the first opening
// doesn't stop onEnable from building the list again.
void UIPet::InitPopup() {
    InitListPet();
}

// Only the names are used; the numbers are ignored because each model is read again from the game
// data. Names not in the list are logged and skipped.
void UIPet::UpdateListPetItem(const OrderedMap<std::string, int32_t>& list_pet) {
    for (const auto& [namecode, value] : list_pet)
        UpdatePetItem(namecode, true, -1);
}

// Accepts only a pet that is in no slot, so an equipped pet can't be moved to another slot this
// way.
void UIPet::OnClickReplacePet(int32_t index, std::shared_ptr<PetModel> petModel) {
    reloadEquipped();
    if (petModel && slotOf(SlotCardScreen::NameOf(petModel)) < 0) DoReplacePet(index, std::move(petModel));
}

void UIPet::DoEnhancePet(std::shared_ptr<PetModel> petmodel) {
    if (!petmodel) return;
    const std::string namecode = SlotCardScreen::NameOf(petmodel);
    // The shards owned are read from the game data at this moment, while the number required comes
    // from the model passed in.
    if (DBHelper::GetPetShard(namecode) < petmodel->m_RequireShard) return;
    PetUtils::EnhancePet(namecode);
    reloadEquipped();
    UpdatePetItem(namecode, true, slotOf(namecode));
    if (HeroMainStatModel* stats = SlotCardScreen::HeroStats()) stats->UpdatePet(namecode, nullptr);
}

// Rebuilds only the fused pet's model in the list. The cards, the battle pet and the owned effect
// are not redrawn here, so a caller that needs them current must refresh them itself.
void UIPet::DoFusePet(std::shared_ptr<PetModel> petmodel) {
    if (!petmodel) return;
    const std::string namecode = SlotCardScreen::NameOf(petmodel);
    if (DBHelper::GetPetShard(namecode) < petmodel->m_RequireShard) return;
    PetUtils::FusePet(namecode);
    const auto found = m_PetIndex.find(namecode);
    if (found == m_PetIndex.end()) return;
    if (auto model = DBHelper::GetPetModelByNamecode(namecode))
        m_ListPetModel[static_cast<size_t>(found->second)] = model;
}

void UIPet::DoFuseAll() {
    // Loops over a copy because DoFusePet replaces entries of m_ListPetModel as it goes. The
    // required shards thus come from the models as they were at the start, while owned shards are
    // read anew for each pet and include changes made by earlier fuses.
    const auto models = m_ListPetModel;
    for (const auto& model : models)
        DoFusePet(model);
}
