// Named physics layers over GameObject::layer numbers: up to 16 names, one category bit each, and the
// collision matrix between them. Layers without a name share one category (bit 31), which collides with
// everything and is matched only by kEveryLayer.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsLayers {
public:
    static constexpr int32_t kMaxNames = 16;
    static constexpr LayerMask kUnnamedCategory = 1u << 31;

    PhysicsLayers();

    // Names a layer number (0..31) and gives it the next category bit. Refused with an error line when 16
    // names exist, the name is empty or taken, or the number is out of range or named already.
    bool define(int32_t layer, std::string name);
    // The layer number of a name, or -1.
    int32_t layerOf(std::string_view name) const;
    // The name of a layer number; empty when it has none.
    std::string_view nameOf(int32_t layer) const;

    // The category bit of a named layer; 0 for a name that is not defined.
    LayerMask mask(std::string_view name) const;
    LayerMask mask(std::initializer_list<std::string_view> names) const;
    // The category of an object's layer number.
    LayerMask categoryOf(int32_t layer) const {
        if (layer < 0 || layer > 31) return kUnnamedCategory;
        const int8_t slot = slots_[static_cast<size_t>(layer)];
        return slot < 0 ? kUnnamedCategory : (1u << slot);
    }

    // Whether colliders on the two layers meet (contacts and triggers). Every pair does by default.
    // Unknown names are refused with an error line.
    bool setCollision(std::string_view a, std::string_view b, bool collide);
    bool collides(std::string_view a, std::string_view b) const;
    bool layersCollide(int32_t layerA, int32_t layerB) const {
        return (collisionMask(layerA) & categoryOf(layerB)) != 0;
    }
    // The categories a layer number collides with.
    LayerMask collisionMask(int32_t layer) const { return rows_[rowOf(layer)]; }

    // Bumped by every change, so the physics world can refilter its contacts.
    uint64_t version() const { return version_; }

private:
    int32_t rowOf(int32_t layer) const {
        if (layer < 0 || layer > 31) return kMaxNames;
        const int8_t slot = slots_[static_cast<size_t>(layer)];
        return slot < 0 ? kMaxNames : slot;
    }

    std::array<std::string, 32> names_{};
    std::array<int8_t, 32> slots_{};               // category index per layer number; -1 unnamed
    std::array<LayerMask, kMaxNames + 1> rows_{};  // per category index, then the unnamed row
    int32_t defined_ = 0;
    uint64_t version_ = 1;
};

}  // namespace engine
