// Two-point lines: LineController draws a line between two anchors in a colour that fades to transparent
// at its end; BulletLine is a short-lived shot line built on it, back in its pool 0.1 s after its cast.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/effects/LineRenderer.h"
#include "engine/render/Color.h"
#include "engine/resources/Template.h"
#include "game/battle/combatants/MoveDirect.h"

class LineController : public engine::Component {
public:
    engine::Handle<engine::GameObject> m_PointStart;
    engine::Handle<engine::GameObject> m_PointEnd;
    engine::Handle<engine::LineRenderer> m_Line;
    bool m_CastByLength = false;
    float m_Length = 20;
    // The colours as last applied, before the opacity.
    engine::Color m_StartColor;
    engine::Color m_EndColor;
    std::string m_ColorHexCode = "00FF00";

    // The colour of a six-digit hex code without "#" (white when it does not parse), transparent at the
    // end, at half opacity.
    void SetColor(const std::string& cString);
    void SetOpacity(float opacityRate);
    void UpdateLine();
    void HideLine();
    void ShowLine();

protected:
    void awake() override;
    void lateUpdate() override { UpdateLine(); }
};

class BulletLine : public engine::Component {
public:
    static constexpr float kLifeSeconds = 0.1f;

    float length = 10;
    engine::Handle<LineController> m_LineController;
    MoveDirect m_FireDirect = MoveDirect::Right;

    // A line from the template's pool at `position`, cast in `fireDirect`; null without pools.
    static BulletLine* Spawn(const engine::Template& prefab, engine::Vec3 position, MoveDirect fireDirect);
    void CastLine(MoveDirect fireDirect);
    void UpdateLine();
    void Disappear();
};
