// The hero-skill button: charges, the countdown rings and labels, and its joystick's press and release.
#include "game/battle/skills/BtnSkill.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UiBuilder.h"

namespace {

using engine::ui::ElementOptions;

// Builds and runs a hero-skill button. Create makes the widgets and fills the handles, then start
// resets the counts and connects the joystick and the countdown. A touch goes through OnPress or
// OnRelease to DoActiveSkill, which CanActive guards. DoActiveSkill lowers m_CountUseSkill but not
// m_CurCharge, so code that changes the charge must call UpdateChargeState for the label, joystick
// and countdown to follow. Each finished countdown adds a charge and starts the next one while
// charges are lacking.
void show(engine::GameObject* object, bool visible) {
    if (object != nullptr) object->setActive(visible);
}

template <class T>
void show(const engine::Handle<T>& part, bool visible) {
    if (T* live = part.get()) live->gameObject().setActive(visible);
}

template <class T>
bool visible(const engine::Handle<T>& part) {
    const T* live = part.get();
    return live != nullptr && live->gameObject().activeSelf();
}

engine::ui::Image* ring(const char* name, engine::GameObject* parent, engine::Color color) {
    engine::ui::Image* image =
        engine::ui::createImage(name, parent, ElementOptions::stretch(), "Images/UI/HeroSkill/ring");
    // setFillAmount draws a part of the ring only while the image is of the Filled type.
    image->setType(engine::ui::Image::Type::Filled);
    image->setFillMethod(engine::FillMethod::Radial);
    image->setColor(color);
    image->setRaycastTarget(false);
    return image;
}

engine::ui::Text* label(const char* name, engine::GameObject* parent, const ElementOptions& at, float size) {
    engine::ui::Text* text = engine::ui::createText(name, parent, "", at);
    text->setFontSize(size);
    text->setColor(engine::Color::white());
    text->setAlignment(engine::ui::Alignment::MiddleCenter);
    text->setOutline(engine::Color::black(), 1.5f);
    text->setRaycastTarget(false);
    return text;
}

}  // namespace

BtnSkill* BtnSkill::Create(engine::GameObject* parent, const HeroSkill& skill, engine::Vec2 anchor,
                           engine::Vec2 position, const std::string& sprite) {
    engine::World::ConstructionScope scope(engine::World::require());
    std::string name = "BtnSkill_";
    name += EnumToString(skill.m_NameCode);
    engine::GameObject* root =
        engine::ui::createElement(name, parent, ElementOptions::at(anchor, position, {150, 150}));
    engine::ui::Image* back =
        engine::ui::createImage("BG", root, ElementOptions::stretch(), "Images/UI/HeroSkill/bg");
    back->setColor({0.1f, 0.1f, 0.15f, 0.85f});
    back->setRaycastTarget(false);
    engine::ui::Image* picture =
        engine::ui::createImage("ImgSkill", root, ElementOptions::at({0.5f, 0.5f}, {}, {84, 84}), sprite);
    picture->setRaycastTarget(false);
    engine::ui::Image* shadow = engine::ui::createImage("ImgShadow", root, ElementOptions::stretch());
    shadow->setColor({0.0f, 0.0f, 0.0f, 0.55f});
    shadow->setRaycastTarget(false);
    engine::ui::Image* normal = ring("ProgressNormal", root, {0.35f, 0.35f, 0.4f, 0.8f});
    engine::ui::Image* highlight = ring("ProgressHighlight", root, {0.3f, 0.85f, 1.0f, 0.9f});
    engine::ui::Text* big = label("LbCountTimeNormal", root, ElementOptions::stretch(), 44.0f);
    engine::ui::Image* smallBack = engine::ui::createImage(
        "ImgCountTimeSmallBG", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, 18.0f}, {70, 34}));
    smallBack->setColor({0.0f, 0.0f, 0.0f, 0.7f});
    smallBack->setRaycastTarget(false);
    engine::ui::Text* small =
        label("LbCountTimeSmall", &smallBack->gameObject(), ElementOptions::stretch(), 24.0f);
    engine::ui::Image* chargeBack = engine::ui::createImage(
        "ImgCharge", root, ElementOptions::at({1.0f, 1.0f}, {-18.0f, -18.0f}, {64, 34}));
    chargeBack->setColor({0.05f, 0.05f, 0.1f, 0.9f});
    chargeBack->setRaycastTarget(false);
    engine::ui::Text* charge = label("LbCharge", &chargeBack->gameObject(), ElementOptions::stretch(), 22.0f);

    // The joystick covers the button: its area takes the touch, its base and handle show while aiming.
    engine::ui::Image* area = engine::ui::createImage("Joystick", root, ElementOptions::stretch());
    // Invisible, but the one image here that keeps its raycast target. The others switch theirs
    // off so that they do not take the touch from the joystick.
    area->setColor({1.0f, 1.0f, 1.0f, 0.0f});
    engine::ui::Image* base = engine::ui::createImage("Base", &area->gameObject(),
                                                      ElementOptions::at({0.5f, 0.5f}, {}, {220, 220}));
    base->setColor({1.0f, 1.0f, 1.0f, 0.25f});
    base->setRaycastTarget(false);
    engine::ui::Image* handle = engine::ui::createImage("Handle", &base->gameObject(),
                                                        ElementOptions::at({0.5f, 0.5f}, {}, {80, 80}));
    handle->setColor({1.0f, 1.0f, 1.0f, 0.6f});
    handle->setRaycastTarget(false);
    auto* stick = area->gameObject().addComponent<engine::ui::Joystick>();
    stick->setKind(engine::ui::Joystick::Kind::Fixed);
    stick->setBase(&base->rectTransform());
    stick->setHandle(&handle->rectTransform());

    engine::ui::Image* glow =
        engine::ui::createImage("FX", root, ElementOptions::at({0.5f, 0.5f}, {}, {170, 170}));
    glow->setColor({1.0f, 0.9f, 0.4f, 0.45f});
    glow->setRaycastTarget(false);
    glow->gameObject().setActive(false);
    auto* fx = root->addComponent<ButtonFXController>();
    fx->m_FX = &glow->gameObject();

    auto* progress = root->addComponent<CountDownProgress>();
    // A first value only: StartCoolDown picks the ring again before each countdown.
    progress->m_ProgressBar = highlight;
    auto* button = root->addComponent<BtnSkill>();
    // The handles from here on have to be filled before start runs, since it connects only the
    // joystick and the countdown it finds.
    button->m_SkillData = skill.Clone();
    button->m_BtnFX = fx;
    button->m_Progress = progress;
    button->m_ProgressNormal = normal;
    button->m_ProgressHighlight = highlight;
    button->m_LbCountTimeNormal = big;
    button->m_LbCountTimeSmall = small;
    // Has to be one of the two labels, because UpdateTimeCount writes through this handle alone.
    button->m_LbCountTime = big;
    button->m_ImgCountTimeSmallBG = smallBack;
    button->m_LbCharge = charge;
    button->m_ImgCharge = chargeBack;
    button->m_ImgSkill = picture;
    button->m_ImgShadow = shadow;
    button->m_Joystick = stick;
    // Matches the initial CAN_ACTIVE of true. SetCanActive switches the shadow from then on.
    shadow->gameObject().setActive(false);
    return button;
}

void BtnSkill::start() {
    // Setup fills the charges and so starts no countdown, which is why the callbacks can be
    // connected after it.
    Setup();
    // The callbacks hold a handle instead of this, so a call that arrives after the button is
    // destroyed does nothing.
    const engine::Handle<BtnSkill> self(this);
    if (engine::ui::Joystick* stick = m_Joystick.get()) {
        stick->onTouchStart().addListener([self] {
            if (BtnSkill* live = self.get()) live->OnPress();
        });
        stick->onTouchEnd().addListener([self] {
            if (BtnSkill* live = self.get()) live->OnRelease();
        });
    }
    if (CountDownProgress* progress = m_Progress.get()) {
        progress->OnCountDownFinish = [self] {
            if (BtnSkill* live = self.get()) {
                ++live->m_CurCharge;
                // Clamps the new charge and, if it is still below the maximum, starts the next
                // countdown. From 0 of 3 this runs three times, and the third call starts none.
                live->UpdateChargeState();
            }
        };
        progress->OnCounting = [self](float left) {
            if (BtnSkill* live = self.get()) live->UpdateTimeCount(left);
        };
    }
}

// SetSkillData only stores the record, so this has to run afterwards for the counts and the label
// to follow the new skill.
void BtnSkill::Setup() {
    m_CurCharge = m_CountUseSkill = m_SkillData.m_Charge;
    UpdateChargeState();
    UpdateTimeCount(0);
    ShowStickParts(false);
    for (const auto& ring : {m_ProgressNormal, m_ProgressHighlight})
        if (engine::ui::Image* image = ring.get()) {
            image->setFillAmount(0);
            image->gameObject().setActive(false);
        }
}

bool BtnSkill::CanActive() const {
    // m_CountUseSkill matters only for a one-time button. On others it keeps falling, below 0 too,
    // without effect. IS_ENABLE starts as false, so a new button cannot fire until it is set.
    return IS_ENABLE && !(IS_ONE_TIME && m_CountUseSkill < 1) && m_CurCharge >= 1 && CAN_ACTIVE;
}

void BtnSkill::SetCanActive(bool canActive) {
    CAN_ACTIVE = canActive;
    // The joystick follows the whole of CanActive, but the shadow follows the argument alone. A
    // button without a charge therefore loses its joystick and gets no shadow.
    ShowJoystick(CanActive());
    show(m_ImgShadow, !canActive);
}

void BtnSkill::DoPrepareSkill() {
    if (CanActive() && OnPrepareSkill) OnPrepareSkill();
}

void BtnSkill::DoActiveSkill() {
    if (!CanActive()) return;
    // Runs before the use is counted: during the last use of a one-time button the callback still
    // sees m_CountUseSkill at 1, and a StartCoolDown called from it is judged by that value.
    if (OnActiveSkill) OnActiveSkill();
    --m_CountUseSkill;
    if (ButtonFXController* fx = m_BtnFX.get()) fx->DoAnimActive();
}

void BtnSkill::UpdateChargeState() {
    // std::clamp needs a lower bound no greater than the upper one, so a negative m_Charge is
    // raised to 0 first.
    const int32_t most = std::max(0, m_SkillData.m_Charge);
    m_CurCharge = std::clamp(m_CurCharge, 0, most);
    if (engine::ui::Text* text = m_LbCharge.get())
        text->setText(m_CurCharge == 0 ? fmt::format(kZeroChargeFormat, m_CurCharge, most)
                                       : fmt::format("{}/{}", m_CurCharge, most));
    // A skill of one charge shows no counter.
    show(m_ImgCharge, m_SkillData.m_Charge > 1);
    ShowJoystick(CanActive());
    if (m_CurCharge < m_SkillData.m_Charge) StartCoolDown(1);
}

void BtnSkill::StartCoolDown(float percentStart) {
    // A one-time button with no uses left recharges no more, and a disabled one starts no
    // countdown.
    if ((IS_ONE_TIME && m_CountUseSkill <= 0) || !IS_ENABLE) return;
    CountDownProgress* progress = m_Progress.get();
    // Without a charge the countdown takes the normal ring and the big label. With one in hand it
    // takes the highlight ring and the small label, as the skill is still usable.
    const bool empty = m_CurCharge <= 0;
    const engine::Handle<engine::ui::Image>& used = empty ? m_ProgressNormal : m_ProgressHighlight;
    const engine::Handle<engine::ui::Image>& other = empty ? m_ProgressHighlight : m_ProgressNormal;
    show(used, true);
    if (engine::ui::Image* image = other.get()) {
        image->setFillAmount(0);
        image->gameObject().setActive(false);
    }
    if (empty) {
        m_LbCountTime = m_LbCountTimeNormal;
        show(m_LbCountTimeSmall, false);
    } else {
        m_LbCountTime = m_LbCountTimeSmall;
        show(m_LbCountTimeNormal, false);
        show(m_ImgCountTimeSmallBG, false);
    }
    if (progress != nullptr) {
        // The ring is handed over before the start, so the countdown fills the one chosen above.
        progress->m_ProgressBar = used;
        progress->StartCountDown(m_SkillData.m_CoolDown, percentStart);
    }
    // Comes after StartCountDown because it reads COUNTING to decide whether the label shows. This
    // also brings back the small label's backing hidden above.
    UpdateTimeCount(0);
    ShowJoystick(CanActive());
}

std::string BtnSkill::FormatTime(float time) {
    if (time < 1) {
        std::string text = engine::formatFixed(time, 1);
        // Zero is formatted as "0.0" and shown as "0", and a value just under 1 that is rounded to
        // "1.0" is shown as "1".
        if (text.ends_with(".0")) text.resize(text.size() - 2);
        return text;
    }
    return engine::formatFixed(time, 0);
}

// Called with the time left on each countdown tick, and with 0 to refresh the widgets. Visibility
// depends on COUNTING, not on the time.
void BtnSkill::UpdateTimeCount(float time) {
    const CountDownProgress* progress = m_Progress.get();
    const bool counting = progress != nullptr && progress->COUNTING;
    if (engine::ui::Text* text = m_LbCountTime.get()) {
        text->setText(FormatTime(time));
        text->gameObject().setActive(counting);
    }
    // The small label sits on its backing, so the backing shows exactly while the small label does.
    show(m_ImgCountTimeSmallBG, counting && m_LbCountTime == m_LbCountTimeSmall);
    if (engine::ui::Image* picture = m_ImgSkill.get()) {
        // The picture is 84 units wide while counting, to leave room for the label. Idle it grows
        // to 126 for a single charge and 100.8 for several.
        const float scale = counting ? 1.0f : (m_SkillData.m_Charge < 2 ? kIdleScaleSingle : kIdleScaleMulti);
        picture->transform().setLocalScale({scale, scale, 1.0f});
    }
}

// The joystick's object is the touch area, so hiding it also stops new presses. A parameter named
// show would hide the helper called here.
void BtnSkill::ShowJoystick(bool showIt) {
    show(m_Joystick, showIt);
}

void BtnSkill::ResetControl() {
    if (engine::ui::Joystick* stick = m_Joystick.get()) stick->reset();
    ShowStickParts(false);
}

void BtnSkill::OnPress() {
    if (m_SkillData.m_RequireJoystick) ShowStickParts(true);
    // Preparation comes before firing, and each step tests CanActive for itself, so a change made
    // by OnPrepareSkill can still stop the skill.
    DoPrepareSkill();
    if (!m_SkillData.m_RequireAim) DoActiveSkill();
}

void BtnSkill::OnRelease() {
    if (m_SkillData.m_RequireJoystick) ShowStickParts(false);
    // CanActive is tested at the release, so a skill that was blocked while the player aimed does
    // not fire.
    if (m_SkillData.m_RequireAim) DoActiveSkill();
}

void BtnSkill::ShowStickParts(bool showIt) {
    const engine::ui::Joystick* stick = m_Joystick.get();
    if (stick == nullptr) return;
    // Only the base and handle are switched. The area itself stays active and goes on taking
    // touches.
    if (engine::ui::RectTransform* base = stick->base()) show(&base->gameObject(), showIt);
    if (engine::ui::RectTransform* handle = stick->handle()) show(&handle->gameObject(), showIt);
}
