// The fight's on-screen control layer: the movement joystick of the kind chosen in the settings, the fire
// joystick, the move and fire buttons, the hero-skill buttons, the reload bar, the auto-aim toggle, the
// jump display and the blood screen. Each physics step while shown it reads the movement joystick and
// reports what the player does through the actions a bound hero installs; keyboard and gamepad routines
// drive the same operations.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/DamModel.h"
#include "game/battle/combatants/HeroControlBtn.h"
#include "game/battle/skills/BloodScreen.h"
#include "game/battle/skills/BtnSkill.h"
#include "game/core/EnumNames.h"
#include "game/hero/HeroSkill.h"
#include "game/ui/CountDownProgress.h"

class HeroController;

class HeroControlEventHandler : public engine::Component {
public:
    enum class InputType : int32_t { MobileTouch = 0, PS4_GamePad = 1, Xbox_GamePad = 2, PC_Keyboard = 3 };
    using Action = std::function<void()>;
    using SkillAction = std::function<void(const HeroSkill&, std::function<void()>)>;

    static constexpr const char* kDataPath = "templates/ui/HeroControl.json";
    // Both axes of the normalised stick inside this band read as a stick at rest.
    static constexpr float kDeadBand = 0.1f;
    static constexpr float kJumpActiveScale = 1.2f;
    static constexpr float kJumpActiveAlpha = 75.0f / 255.0f;
    static constexpr float kJumpIdleAlpha = 50.0f / 255.0f;

    bool IS_AUTO = false;
    engine::Handle<BloodScreen> m_BloodScreen;
    // The bound hero (a HeroController, held through its base: the hero's header includes this one).
    engine::Handle<CharacterBase> m_Hero;
    engine::Handle<engine::GameObject> m_LayoutMoveControl, m_LayoutAttackControl;
    engine::Handle<engine::ui::Joystick> m_FixedJoystick, m_FloatingJoytick, m_DynamicJoystick;
    engine::Handle<engine::ui::Joystick> m_MoveJoystick;
    engine::Handle<engine::ui::Joystick> m_FireJoystick;
    engine::Handle<HeroControlBtn> m_BtnFire, m_BtnMove;
    engine::Handle<CountDownProgress> m_ReloadProgress;
    std::vector<engine::Handle<BtnSkill>> m_BtnSkills;
    engine::Handle<engine::ui::Joystick> m_CurJoystickAttack;
    engine::Handle<engine::GameObject> m_BtnJumpDisplay;
    engine::Handle<engine::ui::Image> m_BtnJumpBG, m_BtnJumpImg;
    Action ActionMoveLeft, ActionMoveRight, ActionMoveEnd, ActionMoveUp, ActionMoveDown,
        ActionMoveHorizontalEnd, ActionMoveVerticalEnd, ActionMove, ActionShootStart, ActionShootEnd;
    SkillAction ActionActiveSkill, ActionPrepareSkill;
    engine::Handle<engine::ui::Toggle> m_ToggleAutoAim;
    engine::Handle<engine::ui::Text> m_LbNumberBullet;
    float m_AxisX = 0, m_AxisY = 0;
    engine::Vec2 m_AxisVector{};
    // Nothing writes the fire axes.
    float m_AxisX_Fire = 0, m_AxisY_Fire = 0;
    bool m_AutoAim = true;
    InputType m_InputType = InputType::MobileTouch;

    // The relay's tree under `parent` (an element of a screen canvas), stretched over it, its layout and
    // its skill buttons' records from kDataPath.
    static HeroControlEventHandler* Create(engine::GameObject* parent);

    void SetHero(HeroController* hero);
    HeroController* GetHero() const;
    void SetInputType(InputType type);
    void StartControl();
    void StopControl();
    void ResetControl();
    void ResetCallback();
    bool IsAutoAim() const;

    void OnTouchMove();
    void OnTouchMoveLeft();
    void OnTouchMoveRight();
    void OnTouchMoveUp();
    void OnTouchMoveDown();
    void OnTouchMoveEnd();
    void OnTouchMoveHorizontalEnd();
    void OnTouchMoveVerticalEnd();
    void OnTouchShootStart();
    void OnTouchShootEnd();
    void OnPrepareSkill(BtnSkill* button);
    void OnActiveSkill(BtnSkill* button);
    void SetCanActiveSkill(const HeroSkill& skill, bool canActive);
    void SetCanActiveAllSkill(bool canActive);
    void StartCoolDown(const HeroSkill& skill);

    void ShowBtnMove(bool show);
    void ShowBtnFire(bool show);
    // A relay with too few skill buttons logs and changes nothing.
    void ShowBtnSkill1(bool show);
    void ShowBtnSkill2(bool show);
    void ShowAllControlBtn(bool show);
    void SetReloadProgress(float value);
    void ActiveBtnJumpDisplay();
    void InActiveBtnJumpDisplay();

    void OnHitted(const DamModel& dam);
    void OnDie();
    void OnAimChange() {}
    void UpdateInputType() {}
    void UpdateInputXbox() {}
    void OnClickItemSupport(int32_t) {}

    // The movement joystick's read of one physics step.
    void UpdateJoystick();
    // Keyboard (PC_Keyboard) and gamepad (PS4_GamePad) input of one frame: shoot, and prepare a skill on
    // key down and use it on key up. Nothing in the game calls them.
    void UpdateInputKeyBoard();
    void UpdateInputPS4();

protected:
    void awake() override;
    void fixedUpdate() override;

private:
    void SetupSkillButtons();
    void SetupControlButton();
    void ShowBtnSkill(size_t index, bool show);
    BtnSkill* SkillButton(size_t index) const;
    void EndMoveEffect();
    bool HitEffectOn() const;
    void SetJumpDisplay(float scale, float alpha);
};

template <>
struct EnumNames<HeroControlEventHandler::InputType> {
    static constexpr EnumName<HeroControlEventHandler::InputType> entries[] = {
        {HeroControlEventHandler::InputType::MobileTouch, "MobileTouch"},
        {HeroControlEventHandler::InputType::PS4_GamePad, "PS4_GamePad"},
        {HeroControlEventHandler::InputType::Xbox_GamePad, "Xbox_GamePad"},
        {HeroControlEventHandler::InputType::PC_Keyboard, "PC_Keyboard"}};
};
