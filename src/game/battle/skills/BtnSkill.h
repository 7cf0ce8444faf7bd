// An on-screen button of one hero skill with charges: a use spends a charge and a countdown of the skill's
// cooldown restores one charge at a time. The button's small joystick is its input: a skill that needs
// aiming fires when the touch ends, any other as soon as it begins.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/battle/combatants/HeroControlBtn.h"
#include "game/hero/HeroSkill.h"
#include "game/ui/CountDownProgress.h"

class BtnSkill : public HeroControlBtn {
public:
    // The picture's scale while no countdown runs: a skill of one charge and one of several.
    static constexpr float kIdleScaleSingle = 1.5f;
    static constexpr float kIdleScaleMulti = 1.2f;
    static constexpr const char* kZeroChargeFormat = "<color='#f00'>{}</color>/{}";

    HeroSkill m_SkillData;
    int32_t m_CurCharge = 0;
    // Uses left of a one-time button; -1 until the button is set up.
    int32_t m_CountUseSkill = -1;
    bool IS_ONE_TIME = false;
    // The owner allows the skill now / the battle input runs.
    bool CAN_ACTIVE = true;
    bool IS_ENABLE = false;
    engine::Handle<CountDownProgress> m_Progress;
    engine::Handle<engine::ui::Image> m_ProgressNormal, m_ProgressHighlight;
    // The countdown label in use: the normal or the small one.
    engine::Handle<engine::ui::Text> m_LbCountTime, m_LbCountTimeNormal, m_LbCountTimeSmall;
    engine::Handle<engine::ui::Image> m_ImgCountTimeSmallBG;
    engine::Handle<engine::ui::Text> m_LbCharge;
    engine::Handle<engine::ui::Image> m_ImgCharge;
    engine::Handle<engine::ui::Image> m_ImgSkill, m_ImgShadow;
    engine::Handle<engine::ui::Joystick> m_Joystick;
    std::function<void()> OnActiveSkill, OnPrepareSkill;
    // Carried by the template; nothing reads them.
    int32_t m_Order = 0;
    float m_HeroEnergy = 0;
    engine::Handle<engine::ui::Image> m_ImgLowEnergy;

    // A button of `skill` under `parent` (an element of a screen canvas) at `position`, its picture from
    // `sprite`.
    static BtnSkill* Create(engine::GameObject* parent, const HeroSkill& skill, engine::Vec2 anchor,
                            engine::Vec2 position, const std::string& sprite);

    void Setup();
    bool CanActive() const;
    void SetCanActive(bool canActive);
    void DoPrepareSkill();
    void DoActiveSkill();
    void UpdateChargeState();
    void StartCoolDown(float percentStart);
    void UpdateTimeCount(float time);
    void ShowJoystick(bool show);
    void ResetControl();
    void SetSkillData(const HeroSkill& skill) { m_SkillData = skill.Clone(); }
    void UpdateUI() {}

    // The countdown label's text of `time` seconds: one decimal under 1 s, whole seconds from 1 s.
    static std::string FormatTime(float time);

    // The joystick's touch start and end.
    void OnPress();
    void OnRelease();

protected:
    void start() override;

private:
    void ShowStickParts(bool show);
};
