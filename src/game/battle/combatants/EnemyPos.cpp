// Enemy markers at the edges of the battle camera's view.
#include "game/battle/combatants/EnemyPos.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace {

// The handle is resolved on each call, so an enemy that no longer exists counts the same as a dead
// one.
bool presentAndAlive(const engine::Handle<EnemyController>& enemy) {
    const EnemyController* live = enemy.get();
    return live != nullptr && live->IS_ALIVE;
}

// Hiding works through the scale and leaves the object's active flag alone.
void setMarkerScale(engine::Transform& transform, bool shown) {
    const float s = shown ? 1.0f : 0.0f;
    transform.setLocalScale({s, s, s});
}

}  // namespace

// ---- EnemyPos ----

void EnemyPos::setShown(bool shown) {
    setMarkerScale(transform(), shown);
}

// Hides the marker only when it has no living enemy, so a placement made by an earlier SetEnemy
// survives the start.
void EnemyPos::start() {
    if (!presentAndAlive(m_Zombie)) setShown(false);
}

void EnemyPos::SetEnemy(EnemyController* enemy) {
    m_Zombie = enemy;
    // Placing at once avoids a stale position until the next fixed step.
    if (presentAndAlive(m_Zombie))
        UpdatePosition();
    else
        setShown(false);
}

void EnemyPos::ResetData() {
    setShown(false);
    transform().setRotationZ(0);
    m_Zombie.reset();
}

void EnemyPos::fixedUpdate() {
    if (presentAndAlive(m_Zombie)) UpdatePosition();
}

// Tests the enemy against the camera's rectangle, then lets the camera's two side checks choose
// edge and rotation.
void EnemyPos::UpdatePosition() {
    const EnemyController* enemy = m_Zombie.get();
    const GameCameraController* cam = m_CamCon.get();
    if (enemy == nullptr || cam == nullptr) {
        setShown(false);
        return;
    }
    const engine::Vec3 e = enemy->transform().position();
    const engine::Vec3 c = cam->transform().position();
    const float halfWidth = cam->m_WidthToView / 2;
    const float halfHeight = cam->m_HeightToView / 2;
    // The edges count as inside. With the camera at x 5 and a view width of 20 the view spans -5
    // to 15, so an enemy at exactly 15 shows no marker.
    if (std::abs(e.x - c.x) <= halfWidth && std::abs(e.y - c.y) <= halfHeight) {
        setShown(false);
        return;
    }
    setShown(true);
    const engine::Vec2 at{e.x, e.y};
    // Code 2 is handled as the right edge and 1 as the left. The marker keeps the enemy's height
    // and sits m_Offset inside the edge: for a view from -5 to 15 and an offset of 1, that is x 14
    // or -4.
    switch (cam->CheckPointOutsideCameraHorizontal(at)) {
        case 2:
            transform().setRotationZ(0);
            transform().setPosition({c.x + halfWidth - m_Offset, e.y, 0.01f});
            break;
        case 1:
            transform().setRotationZ(180);
            transform().setPosition({c.x - halfWidth + m_Offset, e.y, 0.01f});
            break;
        default:
            break;
    }
    // Runs after the horizontal switch and replaces both its rotation and position when it
    // matches, so the order of the two matters. The inset is half a unit smaller here: an offset
    // of 1 puts the marker 0.5 inside the top or bottom edge.
    switch (cam->CheckPointOutsideCameraVertical(at)) {
        case 2:
            transform().setRotationZ(90);
            transform().setPosition({e.x, c.y + halfHeight - (m_Offset - 0.5f), 0.01f});
            break;
        case 1:
            transform().setRotationZ(-90);
            transform().setPosition({e.x, c.y - halfHeight + (m_Offset - 0.5f), 0.01f});
            break;
        default:
            break;
    }
}

// ---- WarningPos ----

void WarningPos::setShown(bool shown) {
    setMarkerScale(transform(), shown);
}

void WarningPos::start() {
    if (!presentAndAlive(m_Zombie)) setShown(false);
}

// For a living enemy this only moves the sign; the scale that makes it visible comes from
// ShowWarning.
void WarningPos::SetEnemy(EnemyController* enemy) {
    m_Zombie = enemy;
    if (presentAndAlive(m_Zombie))
        UpdatePosition();
    else
        setShown(false);
}

void WarningPos::ResetData() {
    setShown(false);
    transform().setRotationZ(0);
    m_Zombie.reset();
}

void WarningPos::ShowWarning(engine::Vec3 position) {
    // The point is only stored here; UpdatePosition turns it into a place on the screen edge.
    _ShowPos = position;
    setShown(true);
    PlayAnimation();
}

void WarningPos::PlayAnimation() {
    engine::SkeletonAnimation* figure = m_SkeletonAnim.get();
    if (figure == nullptr) return;
    // The track is emptied before the loop is set, so a repeated warning does not start on top of
    // the earlier one.
    figure->state().clearTrack(kTrack);
    figure->state().setAnimation(kTrack, "warning", true);
}

void WarningPos::HideWarning() {
    // The delayed call holds a handle instead of a raw pointer, because the marker may be gone
    // when the half second is over.
    const engine::Handle<WarningPos> self(this);
    callDelayed(0.5, engine::TimeKind::Game, [self] {
        if (WarningPos* marker = self.get()) marker->TurnOffWarning();
    });
}

void WarningPos::TurnOffWarning() {
    setShown(false);
    // Clearing the track ends the loop, which would otherwise go on at scale 0.
    if (engine::SkeletonAnimation* figure = m_SkeletonAnim.get()) figure->state().clearTrack(kTrack);
}

void WarningPos::fixedUpdate() {
    if (presentAndAlive(m_Zombie) && gameObject().activeInHierarchy()) UpdatePosition();
}

// Takes x from the stored point and y from the camera, so the sign follows the camera vertically.
// With the camera at y 2, a view height of 12 and an offset of 1, it stands at 2 - 6 + 0.5 = -3.5.
// The enemy's own position is not used.
void WarningPos::UpdatePosition() {
    const GameCameraController* cam = m_CamCon.get();
    if (cam == nullptr) return;
    const float halfHeight = cam->m_HeightToView / 2;
    transform().setPosition(
        {_ShowPos.x, cam->transform().position().y - halfHeight + (m_Offset - 0.5f), 0.01f});
}
