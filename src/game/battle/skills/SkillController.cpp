// The skill bar: filling the slots, firing them by hand and in auto mode, spawning skill objects.
#include "game/battle/skills/SkillController.h"

#include <any>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/BattleController.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEvent.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/loadout/SkillUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"

namespace {

// Entry i belongs to slot i, as UpdateUnlockSkill pairs them by index, so the order must follow
// the bar. SummonSkill opens the first slot and the AUTO button alike.
constexpr GameFeature kSlotFeatures[SkillController::kSlotCount] = {
    GameFeature::SummonSkill, GameFeature::Skill2, GameFeature::Skill3,
    GameFeature::Skill4,      GameFeature::Skill5, GameFeature::Skill6};

// Size and gap together give a pitch of 92 units from one slot's centre to the next; both the slot
// positions and the bar's width are derived from it.
constexpr float kSlotSize = 84.0f;
constexpr float kSlotGap = 8.0f;

using engine::ui::ElementOptions;

// A radially filled image stretched over the slot. It takes no raycasts, so a press goes through
// to the button beneath.
engine::ui::Image* cooldownRing(const char* name, engine::GameObject* parent, engine::Color color) {
    engine::ui::Image* image = engine::ui::createImage(name, parent, ElementOptions::stretch());
    image->setType(engine::ui::Image::Type::Filled);
    image->setFillMethod(engine::FillMethod::Radial);
    image->setColor(color);
    image->setRaycastTarget(false);
    return image;
}

engine::GameObject* cover(const char* name, engine::GameObject* parent, engine::Color color) {
    engine::ui::Image* image = engine::ui::createImage(name, parent, ElementOptions::stretch());
    image->setColor(color);
    image->setRaycastTarget(false);
    return &image->gameObject();
}

// Builds one slot from the back to the front: later children are drawn over earlier ones, so the
// icon covers the frame, the rings cover the icon and the locks cover them all. Changing the order
// of creation changes what is visible.
BtnEquippedSkill* makeSlot(engine::GameObject* bar, int32_t index) {
    // Centres six slots on the bar: 2.5 is the middle of the indices 0 to 5. Slot 0 lies at -2.5 *
    // 92 = -230 and slot 5 at 230. The 2.5 has to change along with kSlotCount.
    const float x = (static_cast<float>(index) - 2.5f) * (kSlotSize + kSlotGap);
    engine::ui::Button* button =
        engine::ui::createButton("BtnEquippedSkill" + std::to_string(index), bar,
                                 ElementOptions::at({0.5f, 0.5f}, {x, 0.0f}, {kSlotSize, kSlotSize}));
    engine::GameObject* root = &button->gameObject();
    auto* slot = root->addComponent<BtnEquippedSkill>();
    slot->id = index;
    slot->bgActive = cover("bgActive", root, {1.0f, 0.85f, 0.3f, 0.9f});
    // An empty slot reads as a hollow frame, a locked one shows a padlock.
    slot->iconEmpty = cover("iconEmpty", root, {0.45f, 0.47f, 0.55f, 0.9f});
    engine::ui::Image* hollow =
        engine::ui::createImage("Hollow", slot->iconEmpty.get(), ElementOptions::stretch());
    // Six units in from each edge, so the lighter image behind shows as a rim.
    engine::ui::ensureRect(hollow->gameObject()).setOffsetMin({6.0f, 6.0f});
    engine::ui::ensureRect(hollow->gameObject()).setOffsetMax({-6.0f, -6.0f});
    hollow->setColor({0.12f, 0.13f, 0.17f, 1.0f});
    hollow->setRaycastTarget(false);
    engine::ui::Image* icon = engine::ui::createImage(
        "iconSkill", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {kSlotSize - 12, kSlotSize - 12}));
    icon->setRaycastTarget(false);
    // Hidden until the slot is given a skill, as an image without a picture would show as a plain
    // square.
    icon->gameObject().setActive(false);
    slot->iconSkill = icon;
    slot->imgDuration = cooldownRing("imgDuration", root, {0.3f, 0.8f, 1.0f, 0.6f});
    slot->imgCooldown = cooldownRing("imgCooldown", root, {0.0f, 0.0f, 0.0f, 0.6f});
    slot->imgDuration->gameObject().setActive(false);
    slot->imgCooldown->gameObject().setActive(false);
    slot->iconLock = cover("iconLock", root, {0.1f, 0.1f, 0.1f, 0.85f});
    engine::ui::Image* padlock = engine::ui::createImage(
        "ImgLock", slot->iconLock.get(),
        ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {kSlotSize * 0.5f, kSlotSize * 0.5f}),
        "Images/UI/Icon/lock");
    padlock->setPreserveAspect(true);
    padlock->setRaycastTarget(false);
    slot->m_Lock = cover("m_Lock", root, {0.1f, 0.1f, 0.1f, 0.75f});
    slot->m_Lock->setActive(false);
    // The listener holds a handle, so a press after the slot's life has ended does nothing.
    const engine::Handle<BtnEquippedSkill> self(slot);
    button->onClick().addListener([self] {
        if (BtnEquippedSkill* live = self.get()) live->OnClickSkill();
    });
    return slot;
}

}  // namespace

SkillController* SkillController::Create(engine::GameObject* parent) {
    engine::GameObject* bar = engine::ui::createElement(
        "SkillController", parent,
        ElementOptions::at({0.5f, 0.0f}, {0.0f, 70.0f}, {6 * (kSlotSize + kSlotGap), kSlotSize}));
    // The slots come first: the bar wires them as it wakes.
    std::vector<engine::Handle<BtnEquippedSkill>> slots;
    for (int32_t i = 0; i < kSlotCount; ++i)
        slots.emplace_back(makeSlot(bar, i));
    // The bar sleeps while the controller is added and its members are filled; awake then runs at
    // setActive(true) below. On an active bar it would run at once, with an empty slot list, and
    // no press would be wired.
    bar->setActive(false);
    auto* controller = bar->addComponent<SkillController>();
    controller->m_ListSkillBtn = std::move(slots);
    // Over the slots' row, in the room the gold panel leaves beneath it.
    engine::ui::Button* toggle = engine::ui::createButton(
        "BtnAuto", bar, ElementOptions::at({1.0f, 1.0f}, {-40.0f, 38.0f}, {112.0f, 36.0f}));
    // The face is coloured only if the button has an image; the highlight and the caption are made
    // either way.
    if (auto* face = toggle->gameObject().getComponent<engine::ui::Image>())
        face->setColor(engine::Color::fromRgba8(70, 72, 84));
    // Created before the lock and the caption, so both are drawn over the highlight.
    controller->bgAutoActive =
        cover("bgAutoActive", &toggle->gameObject(), engine::Color::fromRgba8(26, 128, 51));
    // The lock darkens the face beneath the caption, which stays readable.
    controller->panelLockAuto = cover("panelLockAuto", &toggle->gameObject(), {0.1f, 0.1f, 0.1f, 0.9f});
    engine::ui::Text* autoText =
        engine::ui::createText("txtAuto", &toggle->gameObject(), "AUTO OFF", ElementOptions::stretch());
    autoText->setFontSize(16.0f);
    autoText->setWrap(false);
    autoText->setBold(true);
    autoText->setColor(engine::Color::white());
    autoText->setAlignment(engine::ui::Alignment::MiddleCenter);
    controller->txtAuto = autoText;
    const engine::Handle<SkillController> self(controller);
    toggle->onClick().addListener([self] {
        if (SkillController* live = self.get()) live->OnClickBtnAuto();
    });
    bar->setActive(true);
    return controller;
}

// Joins the bar to its slots and to the stop event. A press travels from the button to the slot's
// OnClickSkill, through onClickSkill to this controller, and on to ActiveSkill. The callbacks hold
// a handle because slots and notification centre may outlast the controller.
void SkillController::awake() {
    const engine::Handle<SkillController> self(this);
    for (const auto& button : m_ListSkillBtn)
        if (BtnEquippedSkill* slot = button.get())
            slot->onClickSkill = [self](int32_t index) {
                if (SkillController* live = self.get()) live->OnClickSkill(index);
            };
    // The returned observer is kept because onDestroy needs it to remove this same registration.
    stopObserver_ = IngameNotificationCenter::DefaultCenter().AddObserver(
        GameConstants::GameEvent::EVENT_SKILL_STOP, [self](const IngameNotificationCenter::Values* data) {
            if (SkillController* live = self.get()) live->OnSkillStop(data);
        });
}

void SkillController::start() {
    // Auto mode is off unless the stored value is exactly 1. SetAutoSkill writes the value back,
    // so a first run stores 0.
    SetAutoSkill(UserData::GetDataInt(kAutoSkillKey, 0) == 1);
    LoadAllEquippedSkill();
    UpdateBtnAuto();
}

void SkillController::fixedUpdate() {
    // Auto mode fires before the slots are refreshed, so a slot started in this step is already in
    // its new state when its UpdateUI runs.
    CheckAutoUseSkill();
    for (const auto& button : m_ListSkillBtn)
        if (BtnEquippedSkill* slot = button.get()) slot->UpdateUI();
}

void SkillController::onDestroy() {
    IngameNotificationCenter::DefaultCenter().RemoveObserver(GameConstants::GameEvent::EVENT_SKILL_STOP,
                                                             stopObserver_);
}

void SkillController::UpdateUnlockSkill() {
    SetUnlockBtnAuto(GameFeaturesUtils::IsUnlockedFeature(GameFeature::SummonSkill));
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (BtnEquippedSkill* slot = Slot(i))
            slot->SetSkillLock(GameFeaturesUtils::IsUnlockedFeature(kSlotFeatures[i]));
}

// The one place where auto mode changes: the flag, the stored setting and the button are updated
// together. Setting AUTO_SKILL directly would leave the other two behind.
void SkillController::SetAutoSkill(bool is_auto) {
    AUTO_SKILL = is_auto;
    UserData::SetDataInt(kAutoSkillKey, is_auto ? 1 : 0);
    UpdateBtnAuto();
}

void SkillController::OnClickBtnAuto() {
    SetAutoSkill(!AUTO_SKILL);
}

void SkillController::UpdateBtnAuto() {
    if (engine::ui::Text* text = txtAuto.get()) text->setText(AUTO_SKILL ? "AUTO ON" : "AUTO OFF");
    if (engine::GameObject* highlight = bgAutoActive.get()) highlight->setActive(AUTO_SKILL);
}

void SkillController::SetUnlockBtnAuto(bool is_unlock) {
    if (engine::GameObject* lock = panelLockAuto.get()) lock->setActive(!is_unlock);
}

// Gives null for an index outside the list and also for a slot whose object is gone, so callers
// must check the result even for a valid index.
BtnEquippedSkill* SkillController::Slot(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_ListSkillBtn.size()) return nullptr;
    return m_ListSkillBtn[static_cast<size_t>(index)].get();
}

void SkillController::fillSlot(int32_t index, const std::shared_ptr<DBGameData>& gameData) {
    BtnEquippedSkill* slot = Slot(index);
    if (slot == nullptr) return;
    std::string code;
    // Each level may be absent: the data, its equipped list, the entry for this index and the code
    // within the entry. A gap at any of them leaves the code empty, and the slot is then shown as
    // empty.
    if (gameData && gameData->data && gameData->data->equiped_skill)
        if (const auto* entry = gameData->data->equiped_skill->get(index))
            if (*entry) code = **entry;
    if (code.empty()) {
        slot->SetSkillEmpty();
        return;
    }
    slot->SetSkill(DBHelper::GetSkillModelByNamecode(code));
}

void SkillController::LoadAllEquippedSkill() {
    // Read once and shared, so all slots are filled from the same record; UpdateSkillSlot reads it
    // again for its single slot.
    const auto gameData = DBHelper::GetGameData();
    for (int32_t i = 0; i < static_cast<int32_t>(m_ListSkillBtn.size()); ++i)
        fillSlot(i, gameData);
}

void SkillController::UpdateSkillSlot(int32_t index) {
    fillSlot(index, DBHelper::GetGameData());
}

void SkillController::OnClickSkill(int32_t index) {
    ActiveSkill(index);
}

// Null without a battle and also when the battle has no hero. The result is looked up on each call
// and should not be kept across frames.
HeroController* SkillController::hero() const {
    const BattleController* battle = m_BattleController.get();
    return battle != nullptr ? battle->hero.get() : nullptr;
}

// The path of a press. It needs a living hero and a ready slot with a skill, but, unlike auto
// mode, neither a target nor a hero who stands still. Anything else is ignored silently.
void SkillController::ActiveSkill(int32_t index) {
    const HeroController* caster = hero();
    BtnEquippedSkill* slot = Slot(index);
    if (caster == nullptr || !caster->IS_ALIVE || slot == nullptr || !slot->HasSkill() ||
        slot->m_CurrentSkillState != SkillState::Ready)
        return;
    // The slot starts before the object is spawned and is not rolled back: if SpawnSkill finds no
    // template or gets no object, the slot has still been started.
    slot->StartSkill();
    SpawnSkill(slot->m_SkillModel->m_NameCode, index);
}

// Runs on every fixed step. The hero is checked once, before the loop, and then every ready slot
// fires in the same step from the lowest index up: with slots 0 and 3 ready, both start now, 0
// first.
void SkillController::CheckAutoUseSkill() {
    if (!AUTO_SKILL) return;
    HeroController* caster = hero();
    if (caster == nullptr || !caster->IS_ALIVE || caster->IS_MOVING || caster->GetCurrentTarget() == nullptr)
        return;
    for (int32_t i = 0; i < kSlotCount; ++i) {
        BtnEquippedSkill* slot = Slot(i);
        if (slot == nullptr || !slot->HasSkill() || slot->m_CurrentSkillState != SkillState::Ready) continue;
        slot->StartSkill();
        SpawnSkill(slot->m_SkillModel->m_NameCode, i);
    }
}

std::shared_ptr<SkillPrefab> SkillController::GetSkillByNamecode(const std::string& namecode) {
    // operator[] adds an empty entry for a new code, and the reference lets the next line fill it
    // in place. A failed lookup leaves it empty, so the next call tries again; a loaded template
    // is reused.
    std::shared_ptr<SkillPrefab>& entry = m_SkillPrefabs[namecode];
    if (!entry) entry = SkillUtils::GetSkillByNamecode(namecode);
    return entry;
}

void SkillController::SpawnSkill(SkillNameCode namecode, int32_t index) {
    // This shared pointer keeps the template alive for the whole call, even if the map entry is
    // replaced meanwhile.
    const std::shared_ptr<SkillPrefab> prefab = GetSkillByNamecode(EnumToString(namecode));
    BtnEquippedSkill* slot = Slot(index);
    if (!prefab || slot == nullptr) return;
    const BattleController* battle = m_BattleController.get();
    // Without a battle the holder is null, and Spawn then leaves the object unparented at the
    // origin.
    engine::GameObject* holder = battle != nullptr ? battle->m_SkillHolder.get() : nullptr;
    SkillActiveController* skill = prefab->Spawn(holder, hero(), index);
    if (skill == nullptr) return;
    // The slot gets the object before the skill starts, so code that runs inside StartSkill
    // already finds it there.
    slot->m_SkillObj = skill;
    skill->StartSkill();
}

bool SkillController::IsUsingSkill(int32_t index) const {
    const BtnEquippedSkill* slot = Slot(index);
    return slot != nullptr && slot->m_CurrentSkillState == SkillState::Using;
}

void SkillController::ResetAllSkill() {
    for (int32_t i = 0; i < static_cast<int32_t>(m_ListSkillBtn.size()); ++i)
        ResetSkill(i);
}

void SkillController::ResetSkill(int32_t index) {
    // Empty slots and indices outside the bar are left alone, so ResetAllSkill can walk the whole
    // list unchecked.
    if (BtnEquippedSkill* slot = Slot(index); slot != nullptr && slot->HasSkill()) slot->ForceResetSkill();
}

void SkillController::OnSkillStop(const IngameNotificationCenter::Values* data) {
    if (data == nullptr) return;
    const auto found = data->find("skill_index");
    if (found != data->end()) (void)std::any_cast<int32_t>(&found->second);
}
