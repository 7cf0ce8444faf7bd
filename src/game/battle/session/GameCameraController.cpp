// The battle camera rig's front.
#include "game/battle/session/GameCameraController.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/session/CameraControl.h"
#include "game/battle/session/MyCamera2DFollow.h"
#include "game/ui/ScreenOverlayEffect.h"

// Holds the view size in world units and pushes each change of it to the orthographic camera, the
// collider box and the OnCameraChange listener, all through SetupCamera. The bounds queries are
// plain arithmetic on that size and the rig's own position, so they need no camera object. Unset
// camera and shaker handles are filled in awake, before start applies the size for the first time.
// A zoom routine later changes the width step by step and applies each step the same way. Calls to
// the follower, shaker, camera and overlay are skipped when their handle is empty.
void GameCameraController::awake() {
    if (!m_CamShake) m_CamShake = gameObject().getComponentInChildren<CameraControl>(true);
    if (!m_MainCamera) m_MainCamera = engine::Camera::main();
}

void GameCameraController::start() {
    SetupCamera();
}

engine::Vec2 GameCameraController::cam() const {
    return transform().position().xy();
}

void GameCameraController::SetupCamera() {
    if (m_IsKeepWidth) {
        const int32_t width = engine::Screen::width();
        const int32_t height = engine::Screen::height();
        // A width of 20 on a 1920 x 1080 screen gives a height of 20 x 1080 / 1920 = 11.25, and so
        // an orthographic size of 5.625.
        if (width > 0 && height > 0)
            m_HeightToView = m_WidthToView * static_cast<float>(height) / static_cast<float>(width);
        if (engine::Camera* camera = m_MainCamera.get()) camera->setOrthographicSize(m_HeightToView / 2.0f);
    }
    // With m_IsKeepWidth off the box still takes the configured width and height, while the camera
    // keeps its own orthographic size.
    if (engine::BoxCollider2D* box = m_CameraCollider.get()) box->setSize({m_WidthToView, m_HeightToView});
    // Comes last, so a listener that asks for the bounds gets the new size. During a zoom it is
    // called at every step.
    if (OnCameraChange) OnCameraChange();
}

void GameCameraController::TurnOnCamera() {
    engine::Camera* camera = m_MainCamera.get();
    if (camera != nullptr && !camera->enabled()) camera->setEnabled(true);
}

// Switches the Camera component alone: the view size, the bounds queries and a zoom in progress
// carry on while it is off.
void GameCameraController::TurnOffCamera() {
    engine::Camera* camera = m_MainCamera.get();
    if (camera != nullptr && camera->enabled()) camera->setEnabled(false);
}

void GameCameraController::ShakeCam(float intensity, int shakes, float speed) {
    if (CameraControl* shaker = m_CamShake.get()) shaker->Shake(intensity, shakes, speed);
}

bool GameCameraController::CheckPointInsideCamera(engine::Vec2 pos) const {
    const engine::Vec2 c = cam();
    return std::abs(pos.x - c.x) <= m_WidthToView / 2.0f && std::abs(pos.y - c.y) <= m_HeightToView / 2.0f;
}

bool GameCameraController::CheckPointInsideCamera(engine::Vec2 pos, float disOffset) const {
    const engine::Vec2 c = cam();
    // The offset comes off the full width and height, so each side moves in by half of it: width
    // 20 with offset 2 accepts points up to 9 from the centre.
    return std::abs(pos.x - c.x) <= (m_WidthToView - disOffset) / 2.0f &&
           std::abs(pos.y - c.y) <= (m_HeightToView - disOffset) / 2.0f;
}

engine::Vec2 GameCameraController::GetPosInsideCamera() const {
    engine::Random& random = engine::random().gameplay();
    const engine::Vec2 c = cam();
    const float x = c.x + random.Range(-m_WidthToView / 2.0f, m_WidthToView / 2.0f);
    const float y = c.y + random.Range(-m_HeightToView / 2.0f, m_HeightToView / 2.0f);
    return {x, y};
}

engine::Vec2 GameCameraController::GetBottomLeftPos() const {
    const engine::Vec2 c = cam();
    return {c.x - m_WidthToView / 2.0f, c.y - m_HeightToView / 2.0f};
}

engine::Vec2 GameCameraController::GetTopRightPos() const {
    const engine::Vec2 c = cam();
    return {c.x + m_WidthToView / 2.0f, c.y + m_HeightToView / 2.0f};
}

int GameCameraController::CheckPointOutsideCameraHorizontal(engine::Vec2 pos) const {
    const float x = cam().x;
    // Strict comparisons, so a point on the edge gives 0, in line with CheckPointInsideCamera.
    // With the rig at x 5 and width 20, -5.1 gives 1, 15 gives 0 and 15.1 gives 2.
    if (pos.x < x - m_WidthToView / 2.0f) return 1;
    if (pos.x > x + m_WidthToView / 2.0f) return 2;
    return 0;
}

int GameCameraController::CheckPointOutsideCameraVertical(engine::Vec2 pos) const {
    const float y = cam().y;
    if (pos.y < y - m_HeightToView / 2.0f) return 1;
    if (pos.y > y + m_HeightToView / 2.0f) return 2;
    return 0;
}

float GameCameraController::CalcCamHeight(float camWidth) const {
    const int32_t width = engine::Screen::width();
    const int32_t height = engine::Screen::height();
    if (width <= 0 || height <= 0) return m_HeightToView;
    return static_cast<float>(height) * camWidth / static_cast<float>(width);
}

float GameCameraController::CalcCamRatio() const {
    const int32_t height = engine::Screen::height();
    if (height <= 0) return 0.0f;
    return static_cast<float>(engine::Screen::width() / height);
}

void GameCameraController::SetCameraProperties(bool /*immediate*/, float /*zoomSpeed*/) {}

void GameCameraController::SetDamping(float damping) {
    if (MyCamera2DFollow* follow = m_CameraFollow.get()) follow->m_Damping = damping;
}

void GameCameraController::SetupCameraProps() {
    // The properties source carries nothing the rig reads.
    if (!m_CamProps) return;
}

void GameCameraController::SetCameraSize(float w, float speedZoom) {
    m_SpeedZoomCamera = speedZoom;
    // Written as a negation so that a NaN speed also lands in the immediate branch and never
    // becomes a zoom step.
    if (!(speedZoom > 0.0f)) {
        m_WidthToView = w;
        SetupCamera();
        if (MyCamera2DFollow* follow = m_CameraFollow.get()) follow->UpdateOffset(true);
        return;
    }
    // Two zooms with different targets would both write m_WidthToView and pull against each other.
    // An id of 0 means none is running.
    if (m_ZoomRoutine != 0) stopRoutine(m_ZoomRoutine);
    m_ZoomRoutine = startRoutine(IUpdateCameraWidth(w));
}

engine::Task<void> GameCameraController::IUpdateCameraWidth(float w) {
    const float t = w;
    const float g = t >= m_WidthToView ? 1.0f : -1.0f;
    // Taken once, so a later change of m_SpeedZoomCamera does not alter this zoom. Speed 5 gives
    // steps of 0.075: from 20 to 21, step 13 reaches 20.975 and step 14 would reach 21.05.
    const float s = m_SpeedZoomCamera * kZoomStepSeconds;
    while ((t > m_WidthToView && g > 0.0f) || (t < m_WidthToView && g < 0.0f)) {
        m_WidthToView += g * s;
        // Puts the last step exactly on the target, which also ends the loop; otherwise the view
        // would stay up to one step beyond it.
        if ((g > 0.0f && m_WidthToView > t) || (g < 0.0f && m_WidthToView < t)) m_WidthToView = t;
        SetupCamera();
        co_await engine::delay(kZoomStepSeconds, engine::TimeKind::Real);
    }
    m_ZoomRoutine = 0;
}

void GameCameraController::SetCamLimitToCurPos() {
    if (MyCamera2DFollow* follow = m_CameraFollow.get()) follow->m_MinPos.x = transform().position().x;
}

void GameCameraController::StartFollow(engine::GameObject* target) {
    m_TargetFollow = target;
    if (MyCamera2DFollow* follow = m_CameraFollow.get()) follow->StartFollow(target, true);
}

void GameCameraController::StopFollow() {
    m_TargetFollow.reset();
    if (MyCamera2DFollow* follow = m_CameraFollow.get()) follow->m_EnableFollow = false;
}

void GameCameraController::DoInk() {
    if (ScreenOverlayEffect* overlay = _ScreenOverlayEffect.get()) overlay->DoOverlay();
}
