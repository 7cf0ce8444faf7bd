// The battle's layer table. Bodies stand on ground and platforms; hits go through hit boxes and bullets;
// bullets never meet bullets; the camera box meets only the map's unnamed-layer triggers.
#include "game/battle/session/BattlePhysicsLayers.h"

#include <algorithm>
#include <string_view>

#include "engine/physics/PhysicsLayers.h"
#include "game/battle/session/GameTag.h"

namespace {

using T = GameTag;

// Apply pushes these rows into the engine in two passes: names first, because collisions are set
// by name, then one decision per pair through Meets. A pair meets when either row lists the other.
// The empty CAM_BOX row therefore switches that layer off against all twelve rows, itself
// included.
const BattlePhysicsLayer kLayers[] = {
    {T::GROUND,
     8,
     {T::HERO, T::HERO_GROUND, T::ENEMY, T::PHYSICS_OBJECT, T::SHOOTABLE_OBJ, T::ZOMBIE_BULLET, T::BULLET}},
    {T::PLATFORM, 9, {T::HERO, T::HERO_GROUND, T::ENEMY, T::PHYSICS_OBJECT}},
    {T::HERO, 10, {T::GROUND, T::PLATFORM, T::PHYSICS_OBJECT}},
    {T::HERO_GROUND, 11, {T::GROUND, T::PLATFORM}},
    {T::HERO_HITBOX, 12, {T::ENEMY, T::FLY_ENEMY, T::ZOMBIE_BULLET}},
    {T::ENEMY, 13, {T::GROUND, T::PLATFORM, T::HERO_HITBOX, T::BULLET}},
    {T::FLY_ENEMY, 14, {T::HERO_HITBOX, T::BULLET}},
    {T::PHYSICS_OBJECT, 15, {T::GROUND, T::PLATFORM, T::HERO, T::PHYSICS_OBJECT}},
    {T::SHOOTABLE_OBJ, 16, {T::GROUND, T::BULLET}},
    {T::ZOMBIE_BULLET, 17, {T::GROUND, T::HERO_HITBOX}},
    {T::BULLET, 18, {T::GROUND, T::ENEMY, T::FLY_ENEMY, T::SHOOTABLE_OBJ}},
    {T::CAM_BOX, 19, {}},
};

}  // namespace

// Compares text, not pointers, and skips null slots because a string_view must not be built from
// null; other must not be null either.
bool BattlePhysicsLayer::Meets(const char* other) const {
    return std::ranges::any_of(meets, [other](const char* listed) {
        return listed != nullptr && std::string_view(listed) == other;
    });
}

std::span<const BattlePhysicsLayer> BattlePhysicsLayers::Table() {
    return kLayers;
}

bool BattlePhysicsLayers::Apply(engine::PhysicsLayers& layers) {
    bool named = true;
    // A layer already at its number is left alone. The define call stands left of && so that one
    // failure does not stop the later layers from being named.
    for (const BattlePhysicsLayer& layer : kLayers)
        if (layers.layerOf(layer.name) != layer.number)
            named = layers.define(layer.number, layer.name) && named;
    for (const BattlePhysicsLayer& a : kLayers) {
        if (layers.layerOf(a.name) < 0) continue;
        // Comparing addresses within the one array visits each unordered pair once, self pairs
        // included: 12 rows give 78 pairs.
        for (const BattlePhysicsLayer& b : kLayers)
            if (&a <= &b && layers.layerOf(b.name) >= 0)
                layers.setCollision(a.name, b.name, a.Meets(b.name) || b.Meets(a.name));
    }
    return named;
}
