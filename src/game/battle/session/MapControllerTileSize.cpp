// Growth of the stretchable field.
#include "game/battle/session/MapControllerTileSize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// Grows the field by m_ExpandAmount along one axis per call. A collider entering an expansion
// trigger reaches MapExpanderTileSize, which passes its own two directions to Expand. Expand
// lengthens the border strips, pushes the trigger on the growing side outward, stretches the two
// triggers across it and resizes the main sprite. The sprite's centre moves by half the growth, so
// the opposite edge stays where it was.
void growHeight(const engine::Handle<engine::SpriteRenderer>& strip, float amount) {
    if (engine::SpriteRenderer* found = strip.get())
        found->setSize({found->size().x, found->size().y + amount});
}

void moveTileBy(engine::Component* component, engine::Vec2 by) {
    if (component == nullptr) return;
    const engine::Vec3 at = component->transform().localPosition();
    // The local z is written as 0 whatever it was before; x and y are relative moves.
    component->transform().setLocalPosition({at.x + by.x, at.y + by.y, 0.0f});
}

// A trigger's box grows along one axis (x for width, else y).
void growTrigger(const engine::Handle<engine::BoxCollider2D>& trigger, bool width, float amount,
                 engine::Vec2 shift) {
    engine::BoxCollider2D* found = trigger.get();
    if (found == nullptr) return;
    const engine::Vec2 size = found->size();
    found->setSize(width ? engine::Vec2{size.x + amount, size.y} : engine::Vec2{size.x, size.y + amount});
    // The shift moves the whole object of the trigger, not an offset inside the collider.
    moveTileBy(found, shift);
}

}  // namespace

void MapControllerTileSize::Expand(MoveDirect directX, MoveDirectVertical directY) {
    engine::SpriteRenderer* main = mainPart.get();
    const float amount = m_ExpandAmount;
    // Size and position are read before anything moves, so the later writes work from the values
    // at the start of the call.
    const engine::Vec2 size = main ? main->size() : engine::Vec2{};
    const engine::Vec3 at = main ? main->transform().localPosition() : engine::Vec3{};
    // The horizontal direction wins: with both directions set, the vertical one is used only when
    // m_LimitX is on.
    if (!m_LimitX && directX != MoveDirect::None) {
        // The strips grow as a pair or not at all, and by their own size.y even though the field
        // is widening.
        if (sideY && sideY2) {
            growHeight(sideY, amount);
            growHeight(sideY2, amount);
        }
        float edge = 0.0f;
        if (directX == MoveDirect::Right) {
            moveTileBy(m_TriggerExpandRight.get(), {amount, 0.0f});
            edge = 0.5f;
        } else {
            moveTileBy(m_TriggerExpandLeft.get(), {-amount, 0.0f});
            edge = -0.5f;
        }
        if (!m_LimitY) {
            // The upper and lower triggers widen with the field and shift by half the step, so
            // they keep covering its full width.
            growTrigger(m_TriggerExpandUp, true, amount, {amount * edge, 0.0f});
            growTrigger(m_TriggerExpandDown, true, amount, {amount * edge, 0.0f});
        }
        if (main != nullptr) {
            // With amount 10, a field 20 wide centred at x = 0 that grows right becomes 30 wide at
            // x = 5: the left edge stays at -10 and the right edge goes from 10 to 20.
            main->setSize({size.x + amount, size.y});
            main->transform().setLocalPosition({at.x + amount * edge, at.y, 0.0f});
        }
        return;
    }
    if (!m_LimitY && directY != MoveDirectVertical::None) {
        if (sideX && sideX2) {
            growHeight(sideX, amount);
            growHeight(sideX2, amount);
        }
        float edge = 0.0f;
        if (directY == MoveDirectVertical::Down) {
            moveTileBy(m_TriggerExpandDown.get(), {0.0f, -amount});
            edge = -0.5f;
        } else {
            moveTileBy(m_TriggerExpandUp.get(), {0.0f, amount});
            edge = 0.5f;
        }
        if (!m_LimitX) {
            growTrigger(m_TriggerExpandLeft, false, amount, {0.0f, amount * edge});
            growTrigger(m_TriggerExpandRight, false, amount, {0.0f, amount * edge});
        }
        if (main != nullptr) {
            main->setSize({size.x, size.y + amount});
            main->transform().setLocalPosition({at.x, at.y + amount * edge, 0.0f});
        }
    }
}

// An empty mapController handle makes the entry do nothing.
void MapExpanderTileSize::onTriggerEnter2D(engine::Collider2D& /*other*/) {
    if (MapControllerTileSize* controller = mapController.get()) controller->Expand(expandX, expandY);
}
