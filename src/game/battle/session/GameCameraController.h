// The front of the battle camera rig: the size of the visible area in world units, the in-view and side
// questions, follow start and stop, zoom, shake and the rendering camera's switch. "cam" is the rig's own
// position, which its MyCamera2DFollow moves.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/battle/session/CameraControl.h"
#include "game/battle/session/MyCamera2DFollow.h"
#include "game/ui/ScreenOverlayEffect.h"

class GameCameraController : public engine::Component {
public:
    static constexpr float kZoomStepSeconds = 0.015f;

    engine::Handle<engine::GameObject> m_TargetFollow;
    engine::Handle<MyCamera2DFollow> m_CameraFollow;
    engine::Handle<engine::Camera> m_MainCamera;  // the scene's main camera when unset at creation
    engine::Handle<CameraControl> m_CamShake;     // the first one among the rig's children when unset
    bool m_IsKeepWidth = true;
    float m_WidthToView = 20.0f;
    float m_HeightToView = 10.0f;
    float m_SpeedZoomCamera = 5.0f;  // view width per second
    // A GameCameraController to take properties from (a handle cannot name the class inside itself).
    engine::Handle<engine::Component> m_CamProps;
    float m_LimitMoveHorizontal = 1.0f;
    engine::Handle<engine::BoxCollider2D> m_CameraCollider;  // the camera box, sized to the view
    engine::RoutineId m_ZoomRoutine = 0;
    engine::Handle<ScreenOverlayEffect> _ScreenOverlayEffect;
    std::function<void()> OnCameraChange;

    // Applies the view size: with m_IsKeepWidth the height follows the screen's aspect and the camera's
    // orthographic size is half of it; the camera box takes the view size. A screen of 0 width or height
    // keeps the previous height.
    void SetupCamera();
    void TurnOnCamera();
    void TurnOffCamera();
    void ShakeCam(float intensity, int shakes, float speed);

    // Edges count as inside; a positive offset shrinks the box.
    bool CheckPointInsideCamera(engine::Vec2 pos) const;
    bool CheckPointInsideCamera(engine::Vec2 pos, float disOffset) const;
    // A point uniformly random in the view, from the gameplay random stream.
    engine::Vec2 GetPosInsideCamera() const;
    engine::Vec2 GetBottomLeftPos() const;
    engine::Vec2 GetTopRightPos() const;
    // 1 left of the view, 2 right of it, else 0.
    int CheckPointOutsideCameraHorizontal(engine::Vec2 pos) const;
    // 1 below the view, 2 above it, else 0.
    int CheckPointOutsideCameraVertical(engine::Vec2 pos) const;
    // The height of a view of that width on this screen; the current height while the screen has no size.
    float CalcCamHeight(float camWidth) const;
    // Screen width over height as a whole-number quotient; 0 while the screen has no height.
    float CalcCamRatio() const;
    void SetCameraProperties(bool immediate, float zoomSpeed);
    void SetDamping(float damping);
    void SetupCameraProps();
    // Zooms to view width w: at once (with one follow step) when speedZoom <= 0, else by steps of
    // speedZoom x 0.015 every 0.015 s of real time, replacing a zoom in progress.
    void SetCameraSize(float w, float speedZoom);
    void SetCamLimitToCurPos();
    void StartFollow(engine::GameObject* target);
    void StopFollow();
    void DoInk();

protected:
    void awake() override;
    void start() override;

private:
    engine::Task<void> IUpdateCameraWidth(float w);
    engine::Vec2 cam() const;
};
