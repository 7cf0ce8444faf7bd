// Show and hide animations.
#include "game/ui/AnimShowUI.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/SimpleLog.h"
#include "game/player/GameSetting.h"

namespace {
// Plays the entrance and exit of an interface element as a scale, a slide or a fade, chosen by
// m_AnimType. InitData records the resting scale and position and the slide distance, which
// StartAnim and the tweens rely on, so it has to run first. StartAnim puts the element into its
// hidden state and schedules AnimShow after m_DelayAnim; AnimShow tweens it to rest and AnimHide
// tweens it away again. Both StartAnim and AnimHide first stop what is still running, so the
// latest call wins.
constexpr float kSlideFactor = 1.2f;
constexpr const char* kShowCall = "AnimShowUI.show";
}  // namespace

// Call it while the element is at rest: its present scale and position become the goal of later
// shows, and a call in mid-slide would record a halfway point.
void AnimShowUI::InitData() {
    const engine::Transform& transform = gameObject().transform();
    m_FirstScale = {transform.localScale().x, transform.localScale().y};
    m_FirstPos = {transform.localPosition().x, transform.localPosition().y};
    if (!m_CanvasGroup) m_CanvasGroup = gameObject().getComponent<engine::ui::CanvasGroup>();
    const engine::Vec2 size = engine::ui::ensureRect(gameObject()).size();
    // The slide covers 1.2 times the element's own size along one axis; Scale, Fade and None get
    // no movement.
    switch (m_AnimType) {
        case AnimType::MoveLeft:
            m_DeltaMove = {-kSlideFactor * size.x, 0.0f};
            break;
        case AnimType::MoveRight:
            m_DeltaMove = {kSlideFactor * size.x, 0.0f};
            break;
        case AnimType::MoveUp:
            m_DeltaMove = {0.0f, kSlideFactor * size.y};
            break;
        case AnimType::MoveDown:
            m_DeltaMove = {0.0f, -kSlideFactor * size.y};
            break;
        default:
            m_DeltaMove = {};
            break;
    }
}

// Without a settings object the animations count as on.
bool AnimShowUI::animationsOn() {
    GameSetting* setting = GameSetting::getInstance();
    return setting == nullptr || setting->ANIM_UI;
}

// Subtracting the movement puts the start on the opposite side: MoveLeft on an element 200 wide
// resting at x = 50 has a delta of -240, so it starts at 290 and slides left to 50.
engine::Vec3 AnimShowUI::startPosition() const {
    return {m_FirstPos.x - m_DeltaMove.x, m_FirstPos.y - m_DeltaMove.y, 0.0f};
}

// Three things can be under way: a show waiting out its delay, a tween on the object, and a fade,
// which runs on the CanvasGroup and is stopped separately.
void AnimShowUI::stopRunning() {
    cancelDelayed(kShowCall);
    engine::DOKill(gameObject());
    if (engine::ui::CanvasGroup* group = m_CanvasGroup.get()) engine::ui::DOKill(*group);
}

void AnimShowUI::StartAnim(bool ignoreTimeScale) {
    // While game time stands still a game-time delay would not run out. Returning before the
    // element is touched keeps it from being stuck in its hidden start state.
    if ((engine::Time::timeScale() <= 0.0f && !ignoreTimeScale) || !animationsOn()) return;
    if (m_ForceSetActive) gameObject().setActive(true);
    stopRunning();
    engine::Transform& transform = gameObject().transform();
    if (m_AnimType == AnimType::Fade) {
        if (engine::ui::CanvasGroup* group = m_CanvasGroup.get()) group->setAlpha(0.0f);
    } else if (m_AnimType == AnimType::Scale) {
        transform.setLocalScale({0.0f, 0.0f, 0.0f});
    } else {
        // None also comes here: its delta is zero, so it is placed at its resting position and
        // AnimShow leaves it there.
        transform.setLocalPosition(startPosition());
    }
    engine::Handle<AnimShowUI> self(this);
    // Owned by this component: a show whose component is gone by then does nothing.
    callDelayed(
        m_DelayAnim, ignoreTimeScale ? engine::TimeKind::Real : engine::TimeKind::Game,
        [self] {
            if (AnimShowUI* live = self.get()) live->AnimShow();
        },
        kShowCall);
}

void AnimShowUI::AnimShow() {
    switch (m_AnimType) {
        case AnimType::Scale:
            DoAnimScale();
            break;
        case AnimType::MoveLeft:
        case AnimType::MoveRight:
        case AnimType::MoveUp:
        case AnimType::MoveDown:
            DoAnimMove();
            break;
        case AnimType::Fade:
            DoAnimFadeIn();
            break;
        case AnimType::None:
            break;
    }
}

void AnimShowUI::AnimHide() {
    // With the animations off no show plays either, so a hide must not leave the element faded or shrunk.
    if (!animationsOn()) return;
    // Also drops a show still waiting for its delay, which would otherwise bring the element back
    // after the hide.
    stopRunning();
    switch (m_AnimType) {
        case AnimType::Scale:
            HideAnimScale();
            break;
        case AnimType::MoveLeft:
        case AnimType::MoveRight:
        case AnimType::MoveUp:
        case AnimType::MoveDown:
            HideAnimMove();
            break;
        case AnimType::Fade:
            HideAnimFadeOut();
            break;
        case AnimType::None:
            break;
    }
}

// The tween runs in real time even when the delay before it was game time, so a pause does not
// freeze the element half grown. OutBack overshoots the goal slightly before settling.
void AnimShowUI::DoAnimScale() {
    engine::DOScale(gameObject(), engine::Vec3{m_FirstScale.x, m_FirstScale.y, 0.0f}, m_TimeAnim)
        .setEase(engine::Ease::OutBack)
        .setIgnoreTimeScale();
}

void AnimShowUI::DoAnimMove() {
    engine::DOLocalMove(gameObject(), engine::Vec3{m_FirstPos.x, m_FirstPos.y, 0.0f}, m_TimeAnim)
        .setEase(engine::Ease::OutBack)
        .setIgnoreTimeScale();
}

void AnimShowUI::DoAnimFadeIn() {
    engine::ui::CanvasGroup* group = m_CanvasGroup.get();
    if (group == nullptr) {
        SimpleLog::LogError(gameObject().name() + " has no CanvasGroup to fade");
        return;
    }
    // Input stays off until the fade completes, so a half-visible element does not take clicks.
    group->setInteractable(false);
    group->setBlocksRaycasts(false);
    // The group may be destroyed before the tween ends, so the completion looks it up again
    // through a handle.
    engine::Handle<engine::ui::CanvasGroup> handle(group);
    engine::ui::DOFade(*group, 1.0f, m_TimeAnim)
        .setEase(engine::Ease::OutQuad)
        .setIgnoreTimeScale()
        .onComplete([handle] {
            if (engine::ui::CanvasGroup* live = handle.get()) {
                live->setInteractable(true);
                live->setBlocksRaycasts(true);
            }
        });
}

void AnimShowUI::HideAnimScale() {
    engine::DOScale(gameObject(), engine::Vec3{0.0f, 0.0f, 0.0f}, m_TimeAnim)
        .setEase(engine::Ease::OutBack)
        .setIgnoreTimeScale();
}

// Goes back to the point the show started from: the MoveLeft element above leaves to the right,
// from 50 to 290.
void AnimShowUI::HideAnimMove() {
    engine::DOLocalMove(gameObject(), startPosition(), m_TimeAnim)
        .setEase(engine::Ease::OutBack)
        .setIgnoreTimeScale();
}

void AnimShowUI::HideAnimFadeOut() {
    engine::ui::CanvasGroup* group = m_CanvasGroup.get();
    if (group == nullptr) {
        SimpleLog::LogError(gameObject().name() + " has no CanvasGroup to fade");
        return;
    }
    engine::Handle<engine::ui::CanvasGroup> handle(group);
    engine::ui::DOFade(*group, 0.0f, m_TimeAnim)
        .setEase(engine::Ease::OutQuad)
        .setIgnoreTimeScale()
        .onComplete([handle] {
            if (engine::ui::CanvasGroup* live = handle.get()) {
                // The object stays active after the fade, so without these two calls an invisible
                // group would still catch clicks. Until then it keeps its input.
                live->setInteractable(false);
                live->setBlocksRaycasts(false);
            }
        });
}

namespace UI::Common {

// Only the exact text "AnimFinish" has an effect, and that is a log line.
void AnimObserver::AlertObservers(const std::string& message) {
    if (message == "AnimFinish") SimpleLog::Log("Anim finish");
}

}  // namespace UI::Common
