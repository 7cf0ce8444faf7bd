// The single-piece field: one stretchable sprite that grows by a fixed step, with its border strips and
// triggers, each time something enters one of its expansion triggers.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/combatants/MoveDirect.h"
#include "game/battle/session/MapExpandType.h"

class MapControllerTileSize : public engine::Component {
public:
    bool m_LimitX = false;
    bool m_LimitY = false;
    engine::Handle<engine::SpriteRenderer> mainPart;                      // the stretchable field
    engine::Handle<engine::SpriteRenderer> sideX, sideX2, sideY, sideY2;  // border strips
    float m_ExpandAmount = 0.0f;
    engine::Handle<engine::BoxCollider2D> m_TriggerExpandUp, m_TriggerExpandDown, m_TriggerExpandLeft,
        m_TriggerExpandRight;

    void Expand(MoveDirect directX, MoveDirectVertical directY);
};

// On a trigger of the stretchable field: any collider entering grows the field that way.
class MapExpanderTileSize : public engine::Component, public engine::ContactHandler {
public:
    MoveDirect expandX = MoveDirect::None;
    MoveDirectVertical expandY = MoveDirectVertical::None;
    engine::Handle<MapControllerTileSize> mapController;

    void onTriggerEnter2D(engine::Collider2D& other) override;
};
