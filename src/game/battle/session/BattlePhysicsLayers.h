// The project's physics layers for the battle: which layer numbers carry the battle's layer names and
// which of those layers meet, in one table applied to the physics world when the game starts.
#pragma once

#include <cstdint>
#include <span>

namespace engine {
class PhysicsLayers;
}

struct BattlePhysicsLayer {
    static constexpr int kMaxMeets = 8;

    const char* name;
    int32_t number;
    // The battle layers this one meets, unused entries null (the table lists each pair at least once).
    // Objects on a layer without a name (map parts, walls, triggers of the scene) meet every layer.
    const char* meets[kMaxMeets];

    bool Meets(const char* other) const;
};

class BattlePhysicsLayers {
public:
    static std::span<const BattlePhysicsLayer> Table();
    // Names the layers and sets the collision of every pair of them from the table. False (with the
    // engine's error lines) when a layer could not be named, for instance because its number is taken.
    static bool Apply(engine::PhysicsLayers& layers);
};
