// The layer name registry and the collision matrix.
#include "engine/physics/PhysicsLayers.h"

#include "engine/log/Log.h"

namespace engine {

// Gives up to 16 layer numbers a name and a category bit, and keeps for each category a mask of
// the categories it collides with. define() fills names_ and slots_, which turn a number into its
// bit and its row; setCollision() then edits the rows, and the queries only read them. Numbers
// without a name share the last row, which setCollision() cannot reach because it takes defined
// names only.
PhysicsLayers::PhysicsLayers() {
    slots_.fill(-1);
    rows_.fill(kEveryLayer);
}

bool PhysicsLayers::define(int32_t layer, std::string name) {
    if (layer < 0 || layer > 31) {
        log::error("Physics layer '{}': number {} is out of range 0..31", name, layer);
        return false;
    }
    if (name.empty() || layerOf(name) >= 0) {
        log::error("Physics layer '{}': the name is empty or defined already", name);
        return false;
    }
    if (slots_[static_cast<size_t>(layer)] >= 0) {
        log::error("Physics layer '{}': number {} is named '{}' already", name, layer,
                   names_[static_cast<size_t>(layer)]);
        return false;
    }
    if (defined_ >= kMaxNames) {
        log::error("Physics layer '{}': at most {} layers can be named", name, kMaxNames);
        return false;
    }
    names_[static_cast<size_t>(layer)] = std::move(name);
    // Bits go out in the order of definition, not by layer number: if layer 9 is defined first, it
    // gets slot 0 and the category 1.
    slots_[static_cast<size_t>(layer)] = static_cast<int8_t>(defined_++);
    ++version_;
    return true;
}

int32_t PhysicsLayers::layerOf(std::string_view name) const {
    // Unnamed entries hold an empty string, so an empty name would match the first of them.
    if (name.empty()) return -1;
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int32_t>(i);
    return -1;
}

std::string_view PhysicsLayers::nameOf(int32_t layer) const {
    if (layer < 0 || layer > 31) return {};
    return names_[static_cast<size_t>(layer)];
}

LayerMask PhysicsLayers::mask(std::string_view name) const {
    const int32_t layer = layerOf(name);
    return layer < 0 ? 0u : categoryOf(layer);
}

LayerMask PhysicsLayers::mask(std::initializer_list<std::string_view> names) const {
    LayerMask result = 0;
    for (std::string_view name : names)
        result |= mask(name);
    return result;
}

bool PhysicsLayers::setCollision(std::string_view a, std::string_view b, bool collide) {
    const int32_t layerA = layerOf(a);
    const int32_t layerB = layerOf(b);
    if (layerA < 0 || layerB < 0) {
        log::error("Physics layers: cannot set the collision of '{}' and '{}': {} is not defined", a, b,
                   layerA < 0 ? a : b);
        return false;
    }
    // Both rows are written to keep the matrix symmetric; for a layer paired with itself both
    // calls change the same bit.
    const auto set = [&](int32_t row, LayerMask bit) {
        LayerMask& mask = rows_[static_cast<size_t>(row)];
        mask = collide ? (mask | bit) : (mask & ~bit);
    };
    set(rowOf(layerA), categoryOf(layerB));
    set(rowOf(layerB), categoryOf(layerA));
    ++version_;
    return true;
}

bool PhysicsLayers::collides(std::string_view a, std::string_view b) const {
    const int32_t layerA = layerOf(a);
    const int32_t layerB = layerOf(b);
    if (layerA < 0 || layerB < 0) return false;
    return layersCollide(layerA, layerB);
}

}  // namespace engine
