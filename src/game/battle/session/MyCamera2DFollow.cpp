// The battle camera's follow step.
#include "game/battle/session/MyCamera2DFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Smoothing.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"

// Steers the camera rig towards its target once per physics step. StartFollow arms the follow,
// then fixedUpdate runs UpdateOffset, which picks the goal for each axis, smooths towards it,
// applies the limits, holds axes that should rest and writes the position. The ReFollow flags mark
// a pending catch-up and the Done flags a finished first one, and both carry over from step to
// step along with m_CurrentVelocity.
void MyCamera2DFollow::awake() {
    transform().setParent(nullptr, true);
    m_ReFollowX = true;
    m_ReFollowY = true;
}

void MyCamera2DFollow::fixedUpdate() {
    UpdateOffset(true);
}

// The second argument is ignored, and the smoothing velocity and pending catch-ups stay as they
// are, so a change of target continues from the present motion.
void MyCamera2DFollow::StartFollow(engine::GameObject* pTarget, bool /*useTargetOffset*/) {
    m_EnableFollow = true;
    m_FollowXDone = false;
    m_FollowYDone = false;
    if (m_Target.get() != pTarget) m_Target = pTarget;
}

engine::Vec3 MyCamera2DFollow::GetTargetPosition() const {
    if (const engine::GameObject* target = m_Target.get()) return target->transform().position();
    return transform().position();
}

void MyCamera2DFollow::UpdateOffset(bool smooth) {
    const engine::GameObject* target = m_Target.get();
    if (!m_EnableFollow || target == nullptr) return;
    const engine::Vec3 T = target->transform().position();
    const engine::Vec3 P = transform().position();
    const float ox = offX();
    const float oy = offY();
    // Half of the dead zone lies on each side of the goal: the default m_CamH 10 and m_DeltaY 0.5
    // give 2.5 units. The default m_DeltaX of 0 gives no dead zone, so x is marked for catch-up in
    // each step.
    const float thrX = m_CamW * m_DeltaX * 0.5f;
    const float thrY = m_CamH * m_DeltaY * 0.5f;

    float tx = T.x;
    float ty = T.y;
    // A lock position replaces the target's coordinate only while a catch-up is pending on that
    // axis.
    if (m_ReFollowX && m_LockX) tx = m_LockXPos;
    if (m_ReFollowY && m_LockY) ty = m_LockYPos;
    const float distX = std::abs(tx - P.x + ox);
    const float distY = std::abs(ty - P.y + oy);

    const bool holdX = (distX < thrX && !m_ReFollowX) || m_LockX;
    if (distX >= thrX) m_ReFollowX = true;
    const bool holdY = (distY < thrY && !m_ReFollowY) || m_LockY;
    if (distY >= thrY) m_ReFollowY = true;
    // Holding needs the done flag as well, so after StartFollow even a locked axis still travels
    // to its goal first.
    const bool stayX = holdX && m_FollowXDone;
    const bool stayY = holdY && m_FollowYDone;

    // Both axes share one smoothing time, so a catch-up on either one switches the other to 0.3 as
    // well.
    const float smoothTime = (m_ReFollowX || m_ReFollowY) ? kReFollowSmoothTime : m_Damping;
    const engine::Vec3 desired{tx + ox, ty + oy, T.z};
    engine::Vec3 next =
        smooth ? engine::smoothDamp(P, desired, m_CurrentVelocity, smoothTime, engine::Time::fixedDeltaTime())
               : desired;
    // Raised to the minimum, then lowered to the maximum: crossed limits leave the maximum.
    if (m_EnableLimitX) next.x = std::min(std::max(next.x, m_MinPos.x), m_MaxPos.x);
    if (m_EnableLimitY) next.y = std::min(std::max(next.y, m_MinPos.y), m_MaxPos.y);
    // The hold comes after the limits, so a resting axis keeps its position even when that lies
    // outside them.
    if (stayX) next.x = P.x;
    if (stayY) next.y = P.y;
    transform().setPosition({next.x, next.y, kDepth});

    // The first catch-up of an axis ends it; later ones never do (only StartFollow clears the done flag).
    if (std::abs(tx - P.x) <= kDoneDistance && m_ReFollowX && !m_FollowXDone) {
        m_FollowXDone = true;
        m_ReFollowX = false;
    } else if (distX >= thrX) {
        m_ReFollowX = true;
    }
    if (std::abs(ty - P.y) <= kDoneDistance && m_ReFollowY && !m_FollowYDone) {
        m_FollowYDone = true;
        m_ReFollowY = false;
    } else if (distY >= thrY) {
        m_ReFollowY = true;
    }
}

void MyCamera2DFollow::ForceUpdateOffset() {
    const engine::GameObject* target = m_Target.get();
    if (target == nullptr) return;
    const engine::Vec3 T = target->transform().position();
    transform().setPosition({T.x + offX(), T.y + offY(), kDepth});
}

// With m_CamW 20, a ratioW of 0.25 gives an x offset of 5: the rig stays 5 units right of the
// target, which then appears a quarter of the way across.
void MyCamera2DFollow::SetTargetRatio(float ratioW, float ratioH) {
    m_RatioW = ratioW;
    m_RatioH = ratioH;
}

void MyCamera2DFollow::SetOffsetZ(float /*z*/, float w, float h) {
    m_CamW = w;
    m_CamH = h;
}

engine::Vec2 MyCamera2DFollow::GetCamOffset() const {
    return {offX(), offY()};
}

// A target at x = 100 with an x offset of 5 gives a minimum of 90. It takes effect only while
// m_EnableLimitX is on.
void MyCamera2DFollow::UpdateMinPos() {
    const engine::GameObject* target = m_Target.get();
    if (target == nullptr) return;
    m_MinPos.x = target->transform().position().x + offX() - 15.0f;
}
