// One slot of the skill bar: its skill, its state (ready, acting, cooling down) with the duration and
// cooldown timers, the skill object it spawned, and the icon, rings and lock covers that show them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/battle/skills/SkillActiveController.h"
#include "game/battle/skills/SkillState.h"
#include "game/loadout/SkillModel.h"

class BtnEquippedSkill : public engine::Component {
public:
    static constexpr const char* kIconFolder = "Images/UI/Skill/";

    int32_t id = 0;
    std::shared_ptr<SkillModel> m_SkillModel;  // none for an empty slot
    engine::Handle<SkillActiveController> m_SkillObj;

    engine::Handle<engine::GameObject> bgActive, iconEmpty, iconLock, m_Lock;
    engine::Handle<engine::ui::Image> iconSkill, imgCooldown, imgDuration;

    float m_Cooldown = 0;  // the length of the current cooldown
    float m_CurrentCooldown = 0;
    float m_CurrentDuration = 0;
    SkillState m_CurrentSkillState = SkillState::Ready;
    std::function<void(int32_t)> onClickSkill;

    // None: empty. The same skill as held: only the record is replaced (state, timers and skill object
    // stay). Another skill: its icon, its cooldown, Ready.
    void SetSkill(std::shared_ptr<SkillModel> model);
    void SetSkillEmpty();
    void SetSkillLock(bool is_unlock);
    void SetUnlock(bool is_unlock);
    bool HasSkill() const { return m_SkillModel != nullptr; }

    // The button: onClickSkill(id) when the slot holds a skill and is Ready.
    void OnClickSkill();
    // Enters Using; the axe first takes its duration from the relic "warrior_mask", else from its row.
    void StartSkill();
    void SetSkillState(SkillState state);
    // One fixed step of the timers.
    void UpdateUI();
    void UpdateUIDuration();
    void UpdateUICooldown();
    void RemoveSkillObj();
    void ForceResetSkill();
    void ResetSkill();
    void OnEndSkill();

private:
    static void show(const engine::Handle<engine::GameObject>& part, bool shown);
    template <class T>
    static void show(const engine::Handle<T>& part, bool shown) {
        if (T* widget = part.get()) widget->gameObject().setActive(shown);
    }
};
