// The battle camera's follower: every physics step it moves its object (the camera rig, in world space at
// depth -10) towards the target with a dead zone, axis locks, position limits and critically damped
// smoothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

class MyCamera2DFollow : public engine::Component {
public:
    static constexpr float kDepth = -10.0f;
    static constexpr float kReFollowSmoothTime = 0.3f;
    static constexpr float kDoneDistance = 0.1f;

    // View size the offsets and dead zones assume (set by the scene, or by SetOffsetZ).
    float m_CamW = 20.0f;
    float m_CamH = 10.0f;
    engine::Handle<engine::GameObject> m_Target;
    float m_Damping = 1.0f;
    engine::Vec3 m_CurrentVelocity{};
    bool m_LockX = false;
    bool m_LockY = false;
    bool m_ReFollowX = false;  // both switched on at creation
    bool m_ReFollowY = false;
    float m_LockYPos = 0.0f;
    float m_LockXPos = 0.0f;
    engine::Vec2 m_MinPos{};
    engine::Vec2 m_MaxPos{};
    float m_RatioW = 0.5f;  // where the target sits: fraction of the width from the left
    float m_RatioH = 0.5f;  // and of the height from the bottom
    bool m_EnableLimitX = false;
    bool m_EnableLimitY = false;
    bool m_EnableFollow = false;
    float m_DeltaX = 0.0f;  // dead zone as a fraction of m_CamW / m_CamH
    float m_DeltaY = 0.5f;
    bool m_FollowXDone = false;
    bool m_FollowYDone = false;

    // Following on, both done flags cleared, the target replaced when it differs.
    void StartFollow(engine::GameObject* pTarget, bool useTargetOffset);
    void StopFollow() { m_EnableFollow = false; }
    // The target's world position, or the rig's own without a target.
    engine::Vec3 GetTargetPosition() const;
    // One follow step; the physics step runs it with smooth = true and the fixed step as time step.
    void UpdateOffset(bool smooth);
    // Places the rig on the target plus the offsets at once, past locks, dead zones, limits and smoothing.
    void ForceUpdateOffset();
    void SetTargetRatio(float ratioW, float ratioH);
    void SetOffsetZ(float z, float w, float h);
    engine::Vec2 GetCamOffset() const;
    // Lets the camera scroll back 15 units left of where the target's view starts.
    void UpdateMinPos();

protected:
    // Moves in world space: leaves any parent, and a catch-up is pending on both axes.
    void awake() override;
    void fixedUpdate() override;

private:
    float offX() const { return m_CamW * (0.5f - m_RatioW); }
    float offY() const { return m_CamH * (0.5f - m_RatioH); }
};
