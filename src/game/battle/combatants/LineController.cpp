// Line colours, opacity and points; the shot line's cast and return.
#include "game/battle/combatants/LineController.h"

#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "game/player/GameUtils.h"

// Draws a two-point line between two anchor objects and runs the short shot line built on it. The
// controller switches its anchors on, applies its stored colour, and then re-reads the anchor
// positions in each late update, so whoever moves an anchor moves the line. A shot passes through
// Spawn, which takes a pooled object and casts it; CastLine places the anchors and starts the
// timer, and Disappear hands the object back to the pool.
void LineController::awake() {
    if (engine::GameObject* start = m_PointStart.get()) start->setActive(true);
    if (engine::GameObject* end = m_PointEnd.get()) end->setActive(true);
    SetColor(m_ColorHexCode);
}

void LineController::SetColor(const std::string& cString) {
    m_ColorHexCode = cString;
    const engine::Color colour = GameUtils::GetColorFromHex("#" + cString);
    m_StartColor = colour;
    m_EndColor = colour.withAlpha(0.0f);
    if (engine::LineRenderer* line = m_Line.get()) {
        line->setStartColor(m_StartColor);
        line->setEndColor(m_EndColor);
    }
    // Setting the colours above overwrites the line's alpha, so the half opacity has to be applied
    // after them.
    SetOpacity(0.5f);
}

// Scales from the stored alphas, not from the line's current ones, so repeated calls do not
// compound: with a stored alpha of 1, calling twice with 0.5 leaves 0.5, not 0.25. The end's
// stored alpha is 0 after SetColor, so the end stays transparent at any rate.
void LineController::SetOpacity(float opacityRate) {
    engine::LineRenderer* line = m_Line.get();
    if (line == nullptr) return;
    line->setStartColor(line->startColor().withAlpha(m_StartColor.a * opacityRate));
    line->setEndColor(line->endColor().withAlpha(m_EndColor.a * opacityRate));
}

void LineController::UpdateLine() {
    engine::LineRenderer* line = m_Line.get();
    const engine::GameObject* start = m_PointStart.get();
    const engine::GameObject* end = m_PointEnd.get();
    if (line == nullptr || start == nullptr || end == nullptr) return;
    const engine::Vec3 a = start->transform().position();
    const engine::Vec3 b = end->transform().position();
    line->setPositionCount(2);
    line->setPosition(0, a);
    // With m_CastByLength the second anchor gives a direction and a scale, not the end itself: at
    // m_Length 20 the factor is 10, so anchors 1 unit apart draw a line of 10 units.
    line->setPosition(1, m_CastByLength ? a + (b - a) * (m_Length * 0.5f) : b);
}

void LineController::HideLine() {
    if (engine::LineRenderer* line = m_Line.get()) line->setEnabled(false);
}

void LineController::ShowLine() {
    if (engine::LineRenderer* line = m_Line.get()) line->setEnabled(true);
}

BulletLine* BulletLine::Spawn(const engine::Template& prefab, engine::Vec3 position, MoveDirect fireDirect) {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    engine::GameObject* object = pools != nullptr ? pools->spawn(prefab, position) : nullptr;
    auto* shot = object != nullptr ? object->getComponent<BulletLine>() : nullptr;
    if (shot != nullptr) shot->CastLine(fireDirect);
    return shot;
}

// The direction's number is the sign of the x offset: with length 10, Left puts the end anchor at
// x - 10, and None puts both anchors on the same point.
void BulletLine::CastLine(MoveDirect fireDirect) {
    m_FireDirect = fireDirect;
    const engine::Vec3 at = transform().position();
    if (LineController* controller = m_LineController.get()) {
        if (engine::GameObject* start = controller->m_PointStart.get()) start->transform().setPosition(at);
        if (engine::GameObject* end = controller->m_PointEnd.get())
            end->transform().setPosition(at +
                                         engine::Vec3{length * static_cast<float>(fireDirect), 0.0f, 0.0f});
    }
    // A line cast again while still showing drops its earlier timer, which would otherwise end the
    // new cast before its full 0.1 s.
    cancelDelayed("Disappear");
    callDelayed(
        kLifeSeconds, engine::TimeKind::Game, [this] { Disappear(); }, "Disappear");
}

void BulletLine::UpdateLine() {
    if (LineController* controller = m_LineController.get()) controller->UpdateLine();
}

void BulletLine::Disappear() {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    // Without pools, or when the pool does not take the object, switching it off still removes the
    // line from view.
    if (pools == nullptr || !pools->despawn(&gameObject())) gameObject().setActive(false);
}
