// The input relay: its tree, the joystick choice, the per-step read, the skill requests, the blood-screen
// reactions and the keyboard and gamepad routines.
#include "game/battle/combatants/HeroControlEventHandler.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/skills/BattleUiData.h"
#include "game/hero/HeroModel.h"
#include "game/player/GameSetting.h"
#include "game/server/GameConfigManager.h"

namespace {

using engine::ui::ElementOptions;

// Builds the fight's control tree and relays input from it to callbacks that the fight installs.
// Create lays out the parts and hands them to the relay, awake picks the movement joystick, and
// SetHero hooks the hero, the skill buttons and the fire stick. From then on the fixed step turns
// the movement stick into axes and move callbacks, while touches, keys and gamepad buttons lead to
// the same shoot and skill callbacks. The hero's hit and death callbacks drive the blood screen.
// Links back to the relay go through handles, so a callback that outlives it does nothing.
engine::ui::Joystick* makeJoystick(const char* name, engine::GameObject* parent, engine::Vec2 anchor,
                                   engine::Vec2 at, engine::ui::Joystick::Kind kind) {
    engine::ui::Image* area =
        engine::ui::createImage(name, parent, ElementOptions::at(anchor, at, {260, 260}));
    area->setColor({1.0f, 1.0f, 1.0f, 0.0f});
    engine::ui::Image* base =
        engine::ui::createImage("Base", &area->gameObject(), ElementOptions::at({0.5f, 0.5f}, {}, {180, 180}),
                                "Images/UI/Joystick/joystick_base");
    base->setColor({1.0f, 1.0f, 1.0f, 0.35f});
    base->setRaycastTarget(false);
    engine::ui::Image* handle =
        engine::ui::createImage("Handle", &base->gameObject(), ElementOptions::at({0.5f, 0.5f}, {}, {80, 80}),
                                "Images/UI/Joystick/joystick_handle");
    handle->setColor({1.0f, 1.0f, 1.0f, 0.75f});
    handle->setRaycastTarget(false);
    auto* stick = area->gameObject().addComponent<engine::ui::Joystick>();
    stick->setKind(kind);
    stick->setBase(&base->rectTransform());
    stick->setHandle(&handle->rectTransform());
    return stick;
}

// A control button's glow over its joystick (placed as the joystick is, 30 points inside its 260 point
// area), hidden until the button acts.
HeroControlBtn* makeControlBtn(engine::GameObject* object, engine::Vec2 anchor, engine::Vec2 joystickAt) {
    // The inset points towards the screen's middle, so its x sign depends on the anchored side.
    // With the default positions the move glow lands at (70, 150) and the fire glow at (-70, 150);
    // 30 is half the difference between the 260 point area and the 200 point glow.
    const engine::Vec2 inset{anchor.x > 0.5f ? -30.0f : 30.0f, 30.0f};
    engine::ui::Image* glow = engine::ui::createImage(
        "FX", object,
        ElementOptions::at(anchor, {joystickAt.x + inset.x, joystickAt.y + inset.y}, {200, 200}));
    glow->setColor({1.0f, 0.9f, 0.4f, 0.35f});
    glow->setRaycastTarget(false);
    glow->gameObject().setActive(false);
    auto* fx = object->addComponent<ButtonFXController>();
    fx->m_FX = &glow->gameObject();
    auto* button = object->addComponent<HeroControlBtn>();
    button->m_BtnFX = fx;
    return button;
}

// Reads one skill from the layout data, with the other arguments as fallbacks for absent keys. The
// prefix is joined to each key, so "skill_1_" reads "skill_1_cool_down".
HeroSkill skillRecord(const BattleUiData& data, const std::string& prefix, const char* code, float coolDown,
                      float charge, bool aim, bool joystick) {
    const std::string name = data.GetString((prefix + "name_code").c_str(), code);
    const std::optional<HeroSkill::NameCode> parsed = EnumFromName<HeroSkill::NameCode>(name);
    if (!parsed) engine::log::error("HeroControl: unknown hero skill {}; {} is used", name, code);
    // The fallback code is parsed even when the data's name is good, because value_or evaluates
    // its argument first. It must therefore always be a real enumerator name, or an empty optional
    // is dereferenced.
    HeroSkill skill(parsed.value_or(*EnumFromName<HeroSkill::NameCode>(code)),
                    data.GetFloat((prefix + "cool_down").c_str(), coolDown));
    // Keeps the text from the data, even when that name was unknown and the fallback code is in
    // use.
    skill.m_Name = name;
    // The data holds floats, so the charge count is rounded to the nearest whole number: 2.6
    // becomes 3.
    skill.m_Charge = static_cast<int32_t>(std::lround(data.GetFloat((prefix + "charge").c_str(), charge)));
    // Flags are stored as numbers and count as set above 0.5, so 1 is true and 0 is false.
    skill.m_RequireAim = data.GetFloat((prefix + "require_aim").c_str(), aim ? 1.0f : 0.0f) > 0.5f;
    skill.m_RequireJoystick =
        data.GetFloat((prefix + "require_joystick").c_str(), joystick ? 1.0f : 0.0f) > 0.5f;
    return skill;
}

// Maps the saved joystick setting to a kind; 1 and any unexpected value fall through to Floating.
engine::ui::Joystick::Kind kindOfSetting(int32_t setting) {
    if (setting == 0) return engine::ui::Joystick::Kind::Fixed;
    if (setting == 2) return engine::ui::Joystick::Kind::Dynamic;
    return engine::ui::Joystick::Kind::Floating;
}

template <class T>
void showPart(const engine::Handle<T>& part, bool visible) {
    // A handle whose object is gone is skipped, so callers need no check of their own.
    if (T* live = part.get()) live->gameObject().setActive(visible);
}

}  // namespace

// Builds the whole tree and returns its relay. The relay's awake reads the joystick and jump
// handles assigned at the end, so it must not run before those assignments; the construction scope
// is opened ahead of the first element and spans the entire build.
HeroControlEventHandler* HeroControlEventHandler::Create(engine::GameObject* parent) {
    engine::World::ConstructionScope scope(engine::World::require());
    // Positions and skill values come from this data; the literals passed to the getters below are
    // the defaults.
    const BattleUiData data = BattleUiData::Load(kDataPath);
    engine::GameObject* root = engine::ui::createElement("UIHeroControl", parent, ElementOptions::stretch());
    // First, so the controls draw over it.
    BloodScreen* blood = BloodScreen::Create(root);

    const engine::Vec2 moveAt = data.GetVec2("move_joystick_position", {40.0f, 120.0f});
    engine::GameObject* move =
        engine::ui::createElement("LayoutMoveControl", root, ElementOptions::stretch());
    // The glow is created before the joysticks of its layout, so they draw over it.
    HeroControlBtn* btnMove = makeControlBtn(move, {0.0f, 0.0f}, moveAt);
    using Kind = engine::ui::Joystick::Kind;
    // The three movement joysticks share one place, and awake leaves just the one chosen in the
    // settings visible.
    engine::ui::Joystick* fixed = makeJoystick("FixedJoystick", move, {0.0f, 0.0f}, moveAt, Kind::Fixed);
    engine::ui::Joystick* floating =
        makeJoystick("FloatingJoystick", move, {0.0f, 0.0f}, moveAt, Kind::Floating);
    engine::ui::Joystick* dynamic =
        makeJoystick("DynamicJoystick", move, {0.0f, 0.0f}, moveAt, Kind::Dynamic);

    const engine::Vec2 fireAt = data.GetVec2("fire_joystick_position", {-40.0f, 120.0f});
    engine::GameObject* attack =
        engine::ui::createElement("LayoutAttackControl", root, ElementOptions::stretch());
    HeroControlBtn* btnFire = makeControlBtn(attack, {1.0f, 0.0f}, fireAt);
    engine::ui::Joystick* fire = makeJoystick("FireJoystick", attack, {1.0f, 0.0f}, fireAt, Kind::Fixed);

    engine::GameObject* reload = engine::ui::createElement(
        "ReloadProgress", attack,
        ElementOptions::at({1.0f, 0.0f}, data.GetVec2("reload_position", {-85.0f, 90.0f}), {170, 16}));
    engine::ui::Image* reloadBack = engine::ui::createImage("BG", reload, ElementOptions::stretch());
    reloadBack->setColor({0.0f, 0.0f, 0.0f, 0.6f});
    reloadBack->setRaycastTarget(false);
    engine::ui::Image* reloadFill = engine::ui::createImage("Fill", reload, ElementOptions::stretch());
    // A filled image can be drawn in part, which is what lets it serve as the progress bar's
    // moving portion.
    reloadFill->setType(engine::ui::Image::Type::Filled);
    reloadFill->setColor({1.0f, 0.8f, 0.2f, 1.0f});
    reloadFill->setRaycastTarget(false);
    auto* reloadBar = reload->addComponent<CountDownProgress>();
    reloadBar->m_ProgressBar = reloadFill;

    std::vector<BtnSkill*> buttons;
    const struct {
        const char* prefix;
        const char* code;
        float coolDown, charge;
        bool aim, joystick;
        engine::Vec2 at;
    } defaults[] = {{"skill_1_", "Blink", 3.0f, 3.0f, true, true, {-40.0f, 420.0f}},
                    {"skill_2_", "Melt", 8.0f, 1.0f, false, false, {-220.0f, 420.0f}}};
    // The order of this table fixes the button indices: entry 0 is the button that ShowBtnSkill1
    // and the first skill keys reach, entry 1 the second.
    for (const auto& d : defaults) {
        const HeroSkill skill = skillRecord(data, d.prefix, d.code, d.coolDown, d.charge, d.aim, d.joystick);
        const engine::Vec2 at = data.GetVec2((std::string(d.prefix) + "position").c_str(), d.at);
        std::string sprite = "Images/UI/HeroSkill/icon_";
        // The icon follows the parsed code and not the data's text, so an unknown name for the
        // first skill still asks for the Blink icon.
        sprite += EnumToString(skill.m_NameCode);
        buttons.push_back(BtnSkill::Create(root, skill, {1.0f, 0.0f}, at, sprite));
    }

    engine::GameObject* jump = engine::ui::createElement(
        "BtnJumpDisplay", root,
        ElementOptions::at({1.0f, 0.0f}, data.GetVec2("jump_position", {-40.0f, 600.0f}), {110, 110}));
    engine::ui::Image* jumpBack =
        engine::ui::createImage("BG", jump, ElementOptions::stretch(), "Images/UI/Joystick/btn_jump_bg");
    engine::ui::Image* jumpImg = engine::ui::createImage(
        "Img", jump, ElementOptions::at({0.5f, 0.5f}, {}, {60, 60}), "Images/UI/Joystick/btn_jump");
    jumpBack->setRaycastTarget(false);
    jumpImg->setRaycastTarget(false);

    // This background keeps its raycast target, unlike the checkmark above it, so that touches
    // reach the toggle.
    engine::ui::Image* aimBack = engine::ui::createImage(
        "ToggleAutoAim", root,
        ElementOptions::at({1.0f, 0.0f}, data.GetVec2("auto_aim_position", {-47.0f, 740.0f}), {96, 52}));
    aimBack->setColor({0.1f, 0.1f, 0.15f, 0.85f});
    engine::ui::Image* aimCheck = engine::ui::createImage("Checkmark", &aimBack->gameObject(),
                                                          ElementOptions::at({0.5f, 0.5f}, {}, {40, 40}));
    aimCheck->setColor({0.3f, 0.85f, 1.0f, 1.0f});
    aimCheck->setRaycastTarget(false);
    auto* toggle = aimBack->gameObject().addComponent<engine::ui::Toggle>();
    toggle->setGraphic(aimCheck);
    // Auto aim starts switched on, set without raising the toggle's change event.
    toggle->setIsOnWithoutNotify(true);
    // Created after the bar's background and fill, so the bullet count is drawn on top of them.
    engine::ui::Text* bullets =
        engine::ui::createText("LbNumberBullet", reload, "", ElementOptions::stretch());
    bullets->setRaycastTarget(false);

    auto* relay = root->addComponent<HeroControlEventHandler>();
    relay->m_BloodScreen = blood;
    relay->m_LayoutMoveControl = move;
    relay->m_LayoutAttackControl = attack;
    relay->m_FixedJoystick = fixed;
    relay->m_FloatingJoytick = floating;
    relay->m_DynamicJoystick = dynamic;
    relay->m_FireJoystick = fire;
    relay->m_BtnMove = btnMove;
    relay->m_BtnFire = btnFire;
    relay->m_ReloadProgress = reloadBar;
    for (BtnSkill* button : buttons)
        relay->m_BtnSkills.emplace_back(button);
    relay->m_BtnJumpDisplay = jump;
    relay->m_BtnJumpBG = jumpBack;
    relay->m_BtnJumpImg = jumpImg;
    relay->m_ToggleAutoAim = toggle;
    relay->m_LbNumberBullet = bullets;
    // Attacks are aimed with the fire stick until a skill is being prepared.
    relay->m_CurJoystickAttack = fire;
    return relay;
}

void HeroControlEventHandler::awake() {
    InActiveBtnJumpDisplay();
    // All three sticks are hidden first, so that exactly one is left showing once the chosen one
    // is switched on below.
    for (const auto& stick : {m_FixedJoystick, m_FloatingJoytick, m_DynamicJoystick})
        showPart(stick, false);
    const engine::ui::Joystick::Kind kind = kindOfSetting(GameSetting::getInstance()->JOYSTICK_TYPE);
    m_MoveJoystick = kind == engine::ui::Joystick::Kind::Fixed     ? m_FixedJoystick
                     : kind == engine::ui::Joystick::Kind::Dynamic ? m_DynamicJoystick
                                                                   : m_FloatingJoytick;
    showPart(m_MoveJoystick, true);
}

// ---- binding and control -------------------------------------------------------------------------------

bool HeroControlEventHandler::HitEffectOn() const {
    // Needs both the config switch and a live blood screen; callers may use m_BloodScreen without
    // a further check once this is true.
    return GameConfigManager::getInstance()->ENABLE_UI_HITTED_EFFECT && m_BloodScreen;
}

HeroController* HeroControlEventHandler::GetHero() const {
    return static_cast<HeroController*>(m_Hero.get());
}

// Binds the relay to a hero and wires the controls. A null hero just drops the reference and skips
// the wiring.
void HeroControlEventHandler::SetHero(HeroController* hero) {
    m_Hero = hero;
    if (hero == nullptr) return;
    // The blood screen is set up with the HP of m_HeroData, while OnHitted later reports the HP of
    // m_HeroDataCurrent.
    if (HitEffectOn() && hero->m_HeroData) m_BloodScreen->SetupHP(hero->m_HeroData->m_HP);
    const engine::Handle<HeroControlEventHandler> self(this);
    // The capture takes the hero's existing callback before the assignment replaces it, so earlier
    // subscribers still run, and run ahead of the blood screen's reaction. The death callback
    // below is chained in the same way.
    hero->m_OnHitted = [before = hero->m_OnHitted, self](const DamModel& dam) {
        if (before) before(dam);
        if (HeroControlEventHandler* relay = self.get()) relay->OnHitted(dam);
    };
    hero->m_OnDie = [before = hero->m_OnDie, self] {
        if (before) before();
        if (HeroControlEventHandler* relay = self.get()) relay->OnDie();
    };
    SetInputType(InputType::MobileTouch);
    SetupSkillButtons();
    SetupControlButton();
}

void HeroControlEventHandler::SetupSkillButtons() {
    // The buttons hold handles and not raw pointers, so a press that arrives after the relay or
    // the button has been destroyed does no harm. Both skill handlers accept the null button that
    // a dead handle yields.
    const engine::Handle<HeroControlEventHandler> self(this);
    for (const auto& handle : m_BtnSkills) {
        BtnSkill* button = handle.get();
        if (button == nullptr) continue;
        const engine::Handle<BtnSkill> which(button);
        button->OnActiveSkill = [self, which] {
            if (HeroControlEventHandler* relay = self.get()) relay->OnActiveSkill(which.get());
        };
        button->OnPrepareSkill = [self, which] {
            if (HeroControlEventHandler* relay = self.get()) relay->OnPrepareSkill(which.get());
        };
    }
}

void HeroControlEventHandler::SetupControlButton() {
    engine::ui::Joystick* fire = m_FireJoystick.get();
    if (fire == nullptr) return;
    const engine::Handle<HeroControlEventHandler> self(this);
    fire->onTouchStart().addListener([self] {
        if (HeroControlEventHandler* relay = self.get()) relay->OnTouchShootStart();
    });
    // The callback is looked up when the touch ends, not when the listener is added, so the fight
    // may install or replace ActionShootEnd after SetHero.
    fire->onTouchEnd().addListener([self] {
        HeroControlEventHandler* relay = self.get();
        if (relay != nullptr && relay->ActionShootEnd) relay->ActionShootEnd();
    });
}

// Switches between touch and the other devices, showing the movement and fire sticks just for
// touch. In auto mode the request is ignored and the stored type stays as it was.
void HeroControlEventHandler::SetInputType(InputType type) {
    if (IS_AUTO) return;
    m_InputType = type;
    const bool touch = type == InputType::MobileTouch;
    showPart(m_MoveJoystick, touch);
    showPart(m_FireJoystick, touch);
}

void HeroControlEventHandler::StartControl() {
    gameObject().setActive(true);
    for (const auto& handle : m_BtnSkills)
        if (BtnSkill* button = handle.get()) button->IS_ENABLE = true;
}

void HeroControlEventHandler::StopControl() {
    gameObject().setActive(false);
    for (const auto& handle : m_BtnSkills)
        if (BtnSkill* button = handle.get()) button->IS_ENABLE = false;
    // Clears the sticks and the skill buttons as well, so that a direction held at the moment of
    // stopping does not carry over into the next StartControl.
    ResetControl();
}

void HeroControlEventHandler::ResetControl() {
    if (engine::ui::Joystick* stick = m_MoveJoystick.get()) stick->reset();
    if (engine::ui::Joystick* stick = m_FireJoystick.get()) stick->reset();
    // A skill may have been in the middle of aiming, so attacks are handed back to the fire stick.
    m_CurJoystickAttack = m_FireJoystick;
    for (const auto& handle : m_BtnSkills)
        if (BtnSkill* button = handle.get()) button->ResetControl();
}

void HeroControlEventHandler::ResetCallback() {
    ActionShootStart = nullptr;
    ActionShootEnd = nullptr;
    ActionMoveLeft = nullptr;
    ActionMoveRight = nullptr;
    ActionMoveUp = nullptr;
    ActionMoveDown = nullptr;
    ActionMoveEnd = nullptr;
    ActionActiveSkill = nullptr;
    ActionPrepareSkill = nullptr;
}

// In auto mode this is true whatever the toggle says. Otherwise the toggle must exist and be on,
// and m_AutoAim must be set too.
bool HeroControlEventHandler::IsAutoAim() const {
    const engine::ui::Toggle* toggle = m_ToggleAutoAim.get();
    return IS_AUTO || (toggle != nullptr && toggle->isOn() && m_AutoAim);
}

// ---- touches -------------------------------------------------------------------------------------------

void HeroControlEventHandler::EndMoveEffect() {
    if (HeroControlBtn* button = m_BtnMove.get())
        if (ButtonFXController* fx = button->m_BtnFX.get()) fx->DoAnimEnd();
}

// Called on each fixed step while the stick is pushed, so ActionMove repeats for as long as the
// push lasts.
void HeroControlEventHandler::OnTouchMove() {
    if (ActionMove) ActionMove();
    EndMoveEffect();
}

void HeroControlEventHandler::OnTouchMoveLeft() {
    if (ActionMoveLeft) ActionMoveLeft();
    EndMoveEffect();
}

void HeroControlEventHandler::OnTouchMoveRight() {
    if (ActionMoveRight) ActionMoveRight();
    EndMoveEffect();
}

void HeroControlEventHandler::OnTouchMoveUp() {
    if (ActionMoveUp) ActionMoveUp();
    EndMoveEffect();
}

void HeroControlEventHandler::OnTouchMoveDown() {
    if (ActionMoveDown) ActionMoveDown();
    EndMoveEffect();
}

void HeroControlEventHandler::OnTouchMoveEnd() {
    // The axes are zeroed before the callback, so a receiver that reads them sees a stick at rest.
    // UpdateJoystick calls this on every step at rest, not just on release, so ActionMoveEnd has
    // to tolerate repeats.
    m_AxisX = m_AxisY = 0;
    if (ActionMoveEnd) ActionMoveEnd();
}

void HeroControlEventHandler::OnTouchMoveHorizontalEnd() {
    m_AxisX = 0;
    if (ActionMoveHorizontalEnd) ActionMoveHorizontalEnd();
}

void HeroControlEventHandler::OnTouchMoveVerticalEnd() {
    m_AxisY = 0;
    if (ActionMoveVerticalEnd) ActionMoveVerticalEnd();
}

void HeroControlEventHandler::OnTouchShootStart() {
    if (ActionShootStart) ActionShootStart();
    // The button's glow plays just when the fire axes are both zero, that is, for a press without
    // an aim direction.
    if (m_AxisX_Fire == 0 && m_AxisY_Fire == 0)
        if (HeroControlBtn* button = m_BtnFire.get())
            if (ButtonFXController* fx = button->m_BtnFX.get()) fx->DoAnimActive();
}

void HeroControlEventHandler::OnTouchShootEnd() {
    if (ActionShootEnd) ActionShootEnd();
}

void HeroControlEventHandler::fixedUpdate() {
    UpdateJoystick();
}

void HeroControlEventHandler::UpdateJoystick() {
    // In auto mode the axes are left alone, so values set from elsewhere are not overwritten by
    // the idle stick.
    if (IS_AUTO) return;
    const engine::ui::Joystick* stick = m_MoveJoystick.get();
    m_AxisX = stick != nullptr ? stick->horizontal() : 0.0f;
    m_AxisY = stick != nullptr ? stick->vertical() : 0.0f;
    const float length = std::hypot(m_AxisX, m_AxisY);
    // m_AxisX and m_AxisY keep the strength of the push, while m_AxisVector keeps the direction
    // alone: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). A centred stick gives the zero
    // vector, which avoids dividing by zero.
    m_AxisVector = length > 0 ? engine::Vec2{m_AxisX / length, m_AxisY / length} : engine::Vec2{};
    const bool rest = std::abs(m_AxisVector.x) < kDeadBand && std::abs(m_AxisVector.y) < kDeadBand;
    if (rest)
        OnTouchMoveEnd();
    else
        OnTouchMove();
}

// ---- skills --------------------------------------------------------------------------------------------

void HeroControlEventHandler::OnPrepareSkill(BtnSkill* button) {
    if (button == nullptr || !button->CanActive()) return;
    // From here the skill's own joystick is the attack stick, until OnActiveSkill or ResetControl
    // gives the role back to the fire stick.
    m_CurJoystickAttack = button->m_Joystick;
    // Preparing a skill costs nothing, so the completion function handed over here is empty; the
    // charge is taken in OnActiveSkill. Being static, it outlives the call.
    static const std::function<void()> nothing = [] {};
    if (ActionPrepareSkill) ActionPrepareSkill(button->m_SkillData, nothing);
}

void HeroControlEventHandler::OnActiveSkill(BtnSkill* button) {
    if (button == nullptr || !button->CanActive()) return;
    m_CurJoystickAttack = m_FireJoystick;
    if (!ActionActiveSkill) return;
    const engine::Handle<BtnSkill> which(button);
    // The charge is spent when the receiver calls this function, not when the button is used, so a
    // skill the fight turns down costs nothing. With 3 charges left, one call leaves 2 and
    // refreshes the button. The handle covers a call that comes after the button is gone.
    ActionActiveSkill(button->m_SkillData, [which] {
        if (BtnSkill* used = which.get()) {
            --used->m_CurCharge;
            used->UpdateChargeState();
        }
    });
}

void HeroControlEventHandler::SetCanActiveSkill(const HeroSkill& skill, bool canActive) {
    // Buttons are matched by name code, and every match is updated; StartCoolDown stops at its
    // first match.
    for (const auto& handle : m_BtnSkills)
        if (BtnSkill* button = handle.get();
            button != nullptr && button->m_SkillData.m_NameCode == skill.m_NameCode)
            button->SetCanActive(canActive);
}

void HeroControlEventHandler::SetCanActiveAllSkill(bool canActive) {
    for (const auto& handle : m_BtnSkills)
        if (BtnSkill* button = handle.get()) button->SetCanActive(canActive);
}

void HeroControlEventHandler::StartCoolDown(const HeroSkill& skill) {
    for (const auto& handle : m_BtnSkills)
        if (BtnSkill* button = handle.get();
            button != nullptr && button->m_SkillData.m_NameCode == skill.m_NameCode) {
            button->StartCoolDown(1.0f);
            return;
        }
}

// ---- showing parts -------------------------------------------------------------------------------------

void HeroControlEventHandler::ShowBtnMove(bool show) {
    engine::ui::Joystick* stick = m_MoveJoystick.get();
    if (stick == nullptr) return;
    stick->gameObject().setActive(show);
    // Hiding the stick also releases it, so a finger still on it does not go on steering.
    if (!show) stick->release();
}

void HeroControlEventHandler::ShowBtnFire(bool show) {
    showPart(m_FireJoystick, show);
}

// Takes a zero-based index, but the log counts from one: index 2 with two buttons reports button 3
// among 2. Null is also returned, without a log line, when the button in that slot has been
// destroyed.
BtnSkill* HeroControlEventHandler::SkillButton(size_t index) const {
    if (index < m_BtnSkills.size()) return m_BtnSkills[index].get();
    engine::log::error("HeroControlEventHandler: no skill button {} among {}", index + 1, m_BtnSkills.size());
    return nullptr;
}

void HeroControlEventHandler::ShowBtnSkill(size_t index, bool show) {
    if (BtnSkill* button = SkillButton(index)) button->gameObject().setActive(show);
}

void HeroControlEventHandler::ShowBtnSkill1(bool show) {
    ShowBtnSkill(0, show);
}

void HeroControlEventHandler::ShowBtnSkill2(bool show) {
    ShowBtnSkill(1, show);
}

// Goes through the single-part methods, so a part that is missing does not stop the others from
// being switched.
void HeroControlEventHandler::ShowAllControlBtn(bool show) {
    ShowBtnFire(show);
    ShowBtnMove(show);
    ShowBtnSkill1(show);
    ShowBtnSkill2(show);
}

void HeroControlEventHandler::SetReloadProgress(float value) {
    if (CountDownProgress* bar = m_ReloadProgress.get()) bar->SetProgress(value);
}

void HeroControlEventHandler::SetJumpDisplay(float scale, float alpha) {
    if (engine::GameObject* display = m_BtnJumpDisplay.get())
        display->transform().setLocalScale({scale, scale, 1.0f});
    // The colour is always white, so the alpha alone tells the active state from the idle one; any
    // other tint on these images would be lost.
    for (const auto& image : {m_BtnJumpBG, m_BtnJumpImg})
        if (engine::ui::Image* live = image.get()) live->setColor({1.0f, 1.0f, 1.0f, alpha});
}

void HeroControlEventHandler::ActiveBtnJumpDisplay() {
    SetJumpDisplay(kJumpActiveScale, kJumpActiveAlpha);
}

// The idle look, also applied by awake so that the display starts out in a defined state.
void HeroControlEventHandler::InActiveBtnJumpDisplay() {
    SetJumpDisplay(1.0f, kJumpIdleAlpha);
}

// ---- blood screen --------------------------------------------------------------------------------------

void HeroControlEventHandler::OnHitted(const DamModel&) {
    if (!HitEffectOn()) return;
    const HeroController* hero = GetHero();
    // Reads the HP after the hero's earlier hit callbacks have run, since SetHero places this
    // reaction behind them.
    if (hero != nullptr && hero->m_HeroDataCurrent) m_BloodScreen->DoHitted(hero->m_HeroDataCurrent->m_HP);
}

void HeroControlEventHandler::OnDie() {
    if (HitEffectOn()) m_BloodScreen->DoDie();
}

// ---- keyboard and gamepad ------------------------------------------------------------------------------

namespace {

using engine::Input;
using engine::Key;

// True when at least one of the keys went down; several keys pressed together still count as one
// press.
bool anyDown(std::initializer_list<Key> keys) {
    for (Key key : keys)
        if (Input::getKeyDown(key)) return true;
    return false;
}

bool anyUp(std::initializer_list<Key> keys) {
    for (Key key : keys)
        if (Input::getKeyUp(key)) return true;
    return false;
}

}  // namespace

// Handles shooting first and then at most one skill event per call, with the first skill taking
// precedence. A skill is prepared on key down and used on key up.
void HeroControlEventHandler::UpdateInputKeyBoard() {
    if (m_InputType != InputType::PC_Keyboard) return;
    const engine::ui::Toggle* toggle = m_ToggleAutoAim.get();
    // With the auto aim toggle on, Space shoots; with it off or missing, the left mouse button
    // does.
    const Key shoot = toggle != nullptr && toggle->isOn() ? Key::Space : Key::MouseLeft;
    if (Input::getKeyDown(shoot)) OnTouchShootStart();
    if (Input::getKeyUp(shoot) && ActionShootEnd) ActionShootEnd();
    const std::initializer_list<Key> first{Key::E, Key::Keypad1, Key::Digit1, Key::MouseMiddle};
    const std::initializer_list<Key> second{Key::R, Key::Keypad2, Key::Digit2, Key::MouseRight};
    if (anyDown(first)) {
        if (BtnSkill* button = SkillButton(0)) button->DoPrepareSkill();
        // Returning here means that if E and R go down together, just the first skill is prepared
        // and the press of R is passed over.
        return;
    }
    if (anyUp(first)) {
        if (BtnSkill* button = SkillButton(0)) button->DoActiveSkill();
    } else if (anyDown(second)) {
        if (BtnSkill* button = SkillButton(1)) button->DoPrepareSkill();
        return;
    } else if (anyUp(second)) {
        if (BtnSkill* button = SkillButton(1)) button->DoActiveSkill();
    }
}

// The gamepad counterpart of the keyboard routine: shooting first, then one skill event per call,
// again prepared on press and used on release.
void HeroControlEventHandler::UpdateInputPS4() {
    if (m_InputType != InputType::PS4_GamePad) return;
    // Logs when some key goes down, but lists every key held at that moment, which shows
    // combinations too. The scan starts at 1, leaving out the key with value 0.
    if (Input::anyKeyDown()) {
        std::string held = "Press key: ";
        for (int32_t i = 1; i < static_cast<int32_t>(Key::Count); ++i)
            if (Input::getKey(static_cast<Key>(i))) {
                held += engine::keyName(static_cast<Key>(i));
                held += ' ';
            }
        engine::log::info("<color=cyan>{}</color>", held);
    }
    // Buttons 0 and 11 both shoot, and releasing either one ends the shot, even if the other is
    // still held.
    if (anyDown({engine::gamepadButton(0), engine::gamepadButton(11)})) OnTouchShootStart();
    if (anyUp({engine::gamepadButton(0), engine::gamepadButton(11)}) && ActionShootEnd) ActionShootEnd();
    const Key first = engine::gamepadButton(4);
    const Key second = engine::gamepadButton(5);
    // The press of button 4 ends the call, so a press or release of button 5 in the same frame is
    // not handled.
    if (Input::getKeyDown(first)) {
        if (BtnSkill* button = SkillButton(0)) button->DoPrepareSkill();
        return;
    }
    if (Input::getKeyUp(first)) {
        if (BtnSkill* button = SkillButton(0)) button->DoActiveSkill();
    } else if (Input::getKeyDown(second)) {
        if (BtnSkill* button = SkillButton(1)) button->DoPrepareSkill();
        return;
    } else if (Input::getKeyUp(second)) {
        if (BtnSkill* button = SkillButton(1)) button->DoActiveSkill();
    }
}
