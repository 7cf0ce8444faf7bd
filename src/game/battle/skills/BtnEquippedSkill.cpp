// A skill-bar slot: its state machine and the widgets that show it.
#include "game/battle/skills/BtnEquippedSkill.h"

#include <string>

#include "engine/loop/Time.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/RelicSkillController.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/records/SkillTables.h"
#include "game/resources/GameUtilsLoaders.h"

namespace {

// A ring of a zero-length timer shows empty rather than a ratio of 0 / 0.
float ratio(float left, float total) {
    // With 1.5 s left of 6 s the ring is a quarter full. The result is not clamped: the last step
    // of a timer can give a value slightly below 0.
    return total != 0 ? left / total : 0.0f;
}

void fill(const engine::Handle<engine::ui::Image>& ring, float amount) {
    if (engine::ui::Image* image = ring.get()) image->setFillAmount(amount);
}

}  // namespace

void BtnEquippedSkill::show(const engine::Handle<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* object = part.get()) object->setActive(shown);
}

void BtnEquippedSkill::SetSkill(std::shared_ptr<SkillModel> model) {
    if (!model) {
        SetSkillEmpty();
        return;
    }
    // The timers run on, but UpdateUIDuration divides by the new record's duration at once: with 2
    // s left, a change from 4 s to 5 s moves the ring from 0.5 to 0.4.
    if (m_SkillModel && m_SkillModel->m_NameCode == model->m_NameCode) {
        m_SkillModel = std::move(model);
        return;
    }
    m_SkillModel = std::move(model);
    if (engine::ui::Image* icon = iconSkill.get()) {
        const std::string code = EnumToString(m_SkillModel->m_NameCode);
        icon->setSprite(
            GameUtilsLoaders::LoadSkillSprite(code).value_or(std::string(kIconFolder) + "magic_coin"));
        icon->gameObject().setActive(true);
    }
    show(iconEmpty, false);
    // This is the length without the hero's reduction. Entering Cooldown computes it again with
    // the reduction.
    m_Cooldown = m_SkillModel->m_Cooldown;
    m_CurrentCooldown = 0;
    SetSkillState(SkillState::Ready);
}

// Sets the state field directly, because SetSkillState(Ready) would switch bgActive on, and an
// empty slot shows it off. Clicks stay without effect since HasSkill is then false.
void BtnEquippedSkill::SetSkillEmpty() {
    RemoveSkillObj();
    m_SkillModel = nullptr;
    m_CurrentCooldown = 0;
    m_CurrentDuration = 0;
    m_CurrentSkillState = SkillState::Ready;
    show(bgActive, false);
    show(imgCooldown, false);
    show(imgDuration, false);
    show(iconSkill, false);
    show(iconEmpty, true);
}

// Works on iconLock alone, while SetUnlock works on m_Lock, so the two covers are independent. In
// both, true hides the cover.
void BtnEquippedSkill::SetSkillLock(bool is_unlock) {
    show(iconLock, !is_unlock);
}

void BtnEquippedSkill::SetUnlock(bool is_unlock) {
    show(m_Lock, !is_unlock);
}

// Only reports the slot's id. The state stays Ready until StartSkill is called, so until then a
// further click is reported again.
void BtnEquippedSkill::OnClickSkill() {
    if (HasSkill() && m_CurrentSkillState == SkillState::Ready && onClickSkill) onClickSkill(id);
}

void BtnEquippedSkill::StartSkill() {
    // The axe's duration has to be written before SetSkillState, which copies m_Duration into the
    // running timer. The model is shared, so its other holders see the new duration too. With
    // neither a relic value nor a row, the model keeps the duration it has.
    if (m_SkillModel && m_SkillModel->m_NameCode == SkillNameCode::axe) {
        std::optional<double> relic;
        if (const RelicSkillController* relics = FightCalls::Relics.callOr(nullptr))
            relic = relics->MainValue("warrior_mask", 0);
        if (relic) {
            m_SkillModel->m_Duration = static_cast<float>(*relic);
        } else if (const auto row = DBHelper::GetDBSkillByNamecode(std::string("axe"))) {
            m_SkillModel->m_Duration = row->duration;
        }
    }
    SetSkillState(SkillState::Using);
}

void BtnEquippedSkill::SetSkillState(SkillState state) {
    switch (state) {
        case SkillState::Cooldown: {
            show(bgActive, false);
            show(imgDuration, false);
            show(imgCooldown, true);
            const float reduction =
                static_cast<float>(GameDataManager::getInstance()->m_HeroMainStat.skillCooldown);
            const float base = m_SkillModel ? m_SkillModel->m_Cooldown : 0.0f;
            // A base of 10 s with a reduction of 0.2 gives 8 s. The stat is read only on entry, so
            // a later change counts from the next cooldown. A result of 0 or less ends at the next
            // step.
            m_Cooldown = base * (1.0f - reduction);
            m_CurrentCooldown = m_Cooldown;
            fill(imgCooldown, ratio(m_CurrentCooldown, m_Cooldown));
            break;
        }
        case SkillState::Using:
            show(bgActive, true);
            show(imgDuration, true);
            show(imgCooldown, false);
            // A duration of 0 is allowed: the first UpdateUIDuration then takes the timer below 0
            // and goes on to Cooldown.
            m_CurrentDuration = m_SkillModel ? m_SkillModel->m_Duration : 0.0f;
            fill(imgDuration, 1.0f);
            break;
        case SkillState::Ready:
            show(bgActive, true);
            show(imgCooldown, false);
            show(imgDuration, false);
            break;
    }
    m_CurrentSkillState = state;
}

// The duration is handled first, so a skill that ends in this step moves to Cooldown before the
// second test reads the state.
void BtnEquippedSkill::UpdateUI() {
    if (m_CurrentSkillState == SkillState::Using) UpdateUIDuration();
    // A cooldown entered in this step already counts down once.
    if (m_CurrentSkillState == SkillState::Cooldown) UpdateUICooldown();
}

void BtnEquippedSkill::UpdateUIDuration() {
    m_CurrentDuration -= engine::Time::fixedDeltaTime();
    fill(imgDuration, ratio(m_CurrentDuration, m_SkillModel ? m_SkillModel->m_Duration : 0.0f));
    if (m_CurrentDuration <= 0) {
        // The spawned object is stopped before the cooldown begins, so the skill does not act on
        // while the slot recharges.
        RemoveSkillObj();
        SetSkillState(SkillState::Cooldown);
    }
}

void BtnEquippedSkill::UpdateUICooldown() {
    m_CurrentCooldown -= engine::Time::fixedDeltaTime();
    fill(imgCooldown, ratio(m_CurrentCooldown, m_Cooldown));
    if (m_CurrentCooldown <= 0) SetSkillState(SkillState::Ready);
}

// Clearing the handle after the stop makes a repeated call harmless: the second one finds no
// object and stops nothing.
void BtnEquippedSkill::RemoveSkillObj() {
    if (SkillActiveController* skill = m_SkillObj.get()) skill->StopSkill();
    m_SkillObj = {};
}

// Keeps the skill, unlike SetSkillEmpty, and skips whatever is left of the duration or cooldown.
// The old m_CurrentDuration may stay, as entering Using overwrites it.
void BtnEquippedSkill::ForceResetSkill() {
    RemoveSkillObj();
    m_CurrentCooldown = 0;
    SetSkillState(SkillState::Ready);
}

void BtnEquippedSkill::ResetSkill() {
    ForceResetSkill();
}

// Ends the use before its timer runs out, with the same two steps as UpdateUIDuration. The
// cooldown has its full length however early this comes.
void BtnEquippedSkill::OnEndSkill() {
    RemoveSkillObj();
    SetSkillState(SkillState::Cooldown);
}
