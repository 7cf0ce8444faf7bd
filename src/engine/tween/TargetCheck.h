// A target check that is a test of an object's life, as a handle makes it. A tween target check of this
// type is made by the tween manager in place, without a call.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

struct ObjectLifeCheck {
    ObjectId id;
    uint32_t life = 0;
    bool operator()() const { return detail::registry().get(id, life) != nullptr; }
};

}  // namespace engine
