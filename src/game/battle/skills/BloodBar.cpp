// Health bars.
#include "game/battle/skills/BloodBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/skills/BattleUiData.h"
#include "game/core/AbbrevationUtils.h"

namespace {

// Draws a health fraction as two fills and hides the bar when it is empty. SetValue moves the main
// fill at once and, when the effect is asked for, hands the trailing one to UpdateSubPrg, which
// sets it directly or starts a catch-up leg through StartCatchUp; the CatchUp routine then moves
// the legs frame by frame. The legs sit in a shared CatchUpLegs, through which a new hit joins a
// routine already running. Hide and Show work by scale, and Show also withdraws hides that
// SetValue scheduled.
constexpr float kCatchUpSeconds = 0.2f;
constexpr double kHideDelay = 0.1;

engine::ui::Image* filledImage(const char* name, engine::GameObject* parent, engine::Color color) {
    engine::ui::Image* image = engine::ui::createImage(name, parent, engine::ui::ElementOptions::stretch());
    image->setType(engine::ui::Image::Type::Filled);
    image->setFillMethod(engine::FillMethod::Horizontal);
    image->setColor(color);
    image->setRaycastTarget(false);
    return image;
}

}  // namespace

BloodBar* BloodBar::Create(engine::GameObject* parent, engine::Vec3 localPosition) {
    const BattleUiData data = BattleUiData::Load(kDataPath);
    engine::ui::ElementOptions options;
    options.sizeDelta = data.GetVec2("size", {1.2f, 0.16f});
    engine::GameObject* root = engine::ui::createElement("BloodBar", parent, options);
    // Must come before AddWorldCanvas, which reads this position and puts it back after the canvas
    // has been set up.
    root->transform().setLocalPosition(localPosition);
    auto* canvas = BattleUiData::AddWorldCanvas(*root, options.sizeDelta);
    canvas->setSortingOrder(static_cast<int32_t>(data.GetFloat("sorting_order", 300)));

    engine::ui::Image* background =
        engine::ui::createImage("Background", root, engine::ui::ElementOptions::stretch());
    background->setColor(data.GetColor("background_color", {0.1f, 0.1f, 0.1f, 0.8f}));
    background->setRaycastTarget(false);
    engine::ui::Image* sub = filledImage("SubProgress", root, data.GetColor("sub_color", {1, 1, 1, 1}));
    engine::ui::Image* main = filledImage("MainProgress", root, {1.0f, 37.0f / 255.0f, 0.0f, 1.0f});
    engine::ui::Text* hp = engine::ui::createText("TxtHp", root, "", engine::ui::ElementOptions::stretch());
    hp->setFontSize(data.GetFloat("hp_font_size", 0.3f));
    hp->setAlignment(engine::ui::Alignment::MiddleCenter);
    hp->setColor(data.GetColor("hp_color", engine::Color::white()));
    hp->setOutline(data.GetColor("hp_outline_color", engine::Color::black()),
                   data.GetFloat("hp_outline_width", 0.01f));
    hp->setWrap(false);
    hp->setRaycastTarget(false);
    hp->gameObject().setActive(false);

    auto* bar = root->addComponent<BloodBar>();
    bar->m_ImgMainProgress = main;
    bar->m_ImgSubProgress = sub;
    bar->txtHp = hp;
    return bar;
}

void BloodBar::awake() {
    SetValue(1, true);
    const engine::Vec3 scale = transform().localScale();
    // A bar that starts collapsed would otherwise store scale 0, and Show could not bring it back.
    m_FirstScale = scale.x == 0.0f ? engine::Vec3{1.0f, 1.0f, 1.0f} : scale;
}

void BloodBar::SetValue(double value, bool subFX) {
    // std::min would pass NaN through, so it is turned into 0 first. There is no lower limit: 1.3
    // becomes 1, while -0.2 is stored as it is and becomes 0 only if UpdateSubPrg gets to work on
    // it.
    const float fraction = std::isnan(value) ? 0.0f : static_cast<float>(value);
    m_Value = std::min(fraction, 1.0f);
    if (engine::ui::Image* main = m_ImgMainProgress.get()) main->setFillAmount(m_Value);
    if (engine::ui::Slider* slider = m_SliderMain.get()) slider->setValue(m_Value);
    if (subFX) {
        UpdateSubPrg();
    } else {
        // Stopping the running CatchUp also clears its legs and its running flag, so a later hit
        // starts a new routine.
        stopAllRoutines();
        setSub(m_Value);
    }
    if (m_Value <= 0.0f && m_HideWhenNoValue) {
        // Counts this hide so that Show knows there is something to cancel. A later SetValue above
        // 0 does not cancel it; Show does.
        ++m_PendingHides;
        callDelayed(
            kHideDelay, engine::TimeKind::Game,
            [this] {
                if (m_PendingHides > 0) --m_PendingHides;
                Hide();
            },
            "Hide");
    }
}

void BloodBar::SetColor(PlayTeam team) {
    if (engine::ui::Image* main = m_ImgMainProgress.get())
        main->setColor(team == PlayTeam::Team_A ? COLOR_TEAM_A : COLOR_TEAM_B);
}

void BloodBar::SetShowHp(bool isShow) {
    m_ShowHp = isShow;
    if (engine::ui::Text* text = txtHp.get()) text->gameObject().setActive(isShow);
}

void BloodBar::SetHpValue(double value) {
    if (engine::ui::Text* text = txtHp.get())
        text->setText(AbbrevationUtils::AbbreviateNumber(value, 2, 1, 3));
}

void BloodBar::Show() {
    // Only a bar with a hide scheduled searches the scheduler for it.
    if (m_PendingHides > 0) {
        cancelDelayed("Hide");
        m_PendingHides = 0;
    }
    transform().setLocalScale(m_FirstScale);
}

void BloodBar::Hide() {
    transform().setLocalScale({0.0f, 0.0f, 0.0f});
}

float BloodBar::subFill() const {
    const engine::ui::Image* sub = m_ImgSubProgress.get();
    return sub != nullptr ? sub->fillAmount() : 0.0f;
}

void BloodBar::setSub(float fill) {
    if (engine::ui::Image* sub = m_ImgSubProgress.get()) sub->setFillAmount(fill);
    if (engine::ui::Slider* slider = m_SliderSub.get()) slider->setValue(fill);
}

void BloodBar::UpdateSubPrg() {
    if (!gameObject().activeInHierarchy() || !m_ImgSubProgress) return;
    if (m_Value <= 0.0f) {
        m_Value = 0.0f;
        setSub(0.0f);
    } else if (behind(subFill())) {
        // With m_IsDecrease, a drop to 0.4 under a trailing fill of 1.0 starts a leg; a rise to
        // 0.8 over a fill of 0.4 takes the branch below and jumps.
        StartCatchUp();
    } else {
        setSub(m_Value);
    }
}

// Real frame time: the bar also closes while the game clock stands still.
float BloodBar::catchUpStep() const {
    // From 1.0 down to 0.4 in a frame of 0.02 s: 0.6 / 0.2 * 0.02 = 0.06 per frame, about ten
    // frames. For a rise the step is negative, and subtracting it in moveSub raises the fill.
    return (subFill() - m_Value) / kCatchUpSeconds * engine::Time::unscaledDeltaTime();
}

void BloodBar::moveSub(float step) {
    const float moved = subFill() - step;
    // Stops at the target: 0.43 less 0.06 would be 0.37, but with a value of 0.4 it ends at 0.4.
    setSub(m_IsDecrease ? std::max(moved, m_Value) : std::min(moved, m_Value));
}

float BloodBar::FirstCatchUpMove() {
    const float step = catchUpStep();
    moveSub(step);
    // The leg keeps this step for its whole run, even if later frames are longer or shorter,
    // unless it is 0.
    return step;
}

void BloodBar::StartCatchUp() {
    if (m_CatchUp && m_CatchUp->running) {
        // Joins the running routine. A leg started after this frame began waits for the next frame.
        const bool fresh = engine::Time::frameCount() != m_CatchUp->frame;
        // If the routine last waited in frame 10, a hit later in frame 10 is not fresh and moves
        // again in frame 11; a hit in frame 11 before the routine resumes is fresh and moves again
        // in frame 12.
        m_CatchUp->legs.push_back({FirstCatchUpMove(), fresh});
        return;
    }
    if (!m_CatchUp) m_CatchUp = std::make_shared<CatchUpLegs>();
    startRoutine(CatchUp(m_CatchUp));
}

engine::Task<void> BloodBar::CatchUp(std::shared_ptr<CatchUpLegs> state) {
    // However the routine ends (done, stopped, its bar gone), its legs end with it.
    struct Running {
        CatchUpLegs& state;
        explicit Running(CatchUpLegs& s) : state(s) { state.running = true; }
        ~Running() {
            state.running = false;
            state.legs.clear();
            state.waiting.clear();
        }
    } running(*state);
    std::vector<CatchUpLeg>& legs = state->legs;
    legs.push_back({FirstCatchUpMove(), false});
    while (!legs.empty()) {
        state->frame = engine::Time::frameCount();
        co_await engine::nextFrame();
        std::vector<CatchUpLeg>& waiting = state->waiting;
        waiting.clear();
        // Legs still behind are packed to the front in their order, and the rest fall away at the
        // resize. kept never passes the leg being read, so none is overwritten unread.
        size_t kept = 0;
        bool moved = false;
        // Without a trailing slider no outside code runs while the legs move, so the fill is resolved once
        // for the frame; a slider's listeners might change the bar, so it goes through the handles each time.
        engine::ui::Image* sub = m_ImgSubProgress.get();
        const bool plain = !m_SliderSub;
        for (CatchUpLeg& leg : legs) {
            if (leg.fresh) {
                leg.fresh = false;
                waiting.push_back(leg);
                continue;
            }
            // Done once a frame, and only when a leg that is not fresh is there: an emptied bar
            // hides now instead of waiting out kHideDelay.
            if (!moved) {
                moved = true;
                if (m_Value <= 0.0f && m_HideWhenNoValue) Hide();
            }
            // Before the first frame there is no frame time yet: a leg takes the next one.
            if (plain) {
                const float fill = sub != nullptr ? sub->fillAmount() : 0.0f;
                if (!behind(fill)) continue;
                if (leg.step == 0.0f)
                    leg.step = (fill - m_Value) / kCatchUpSeconds * engine::Time::unscaledDeltaTime();
                const float to = fill - leg.step;
                if (sub != nullptr)
                    sub->setFillAmount(m_IsDecrease ? std::max(to, m_Value) : std::min(to, m_Value));
                legs[kept++] = leg;
                continue;
            }
            // Same rules as the branch above, but the fill is read again through the handles, and
            // setSub moves the slider too.
            if (!behind(subFill())) continue;
            if (leg.step == 0.0f) leg.step = catchUpStep();
            moveSub(leg.step);
            legs[kept++] = leg;
        }
        legs.resize(kept);
        // Legs that waited this frame were queued before the ones that moved in it.
        legs.insert(legs.begin(), waiting.begin(), waiting.end());
    }
}
