// A test of an object's life, as a handle makes it, held as a plain value: the tween manager recognises it
// as a target check and tests it in place instead of calling it.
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
