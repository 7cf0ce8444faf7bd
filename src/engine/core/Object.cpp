// Registry of object slots and generations.
#include "engine/core/Object.h"

namespace engine {

Object::Object() : id_(detail::registry().add(this)) {}

Object::~Object() {
    detail::registry().release(id_);
}

namespace detail {
namespace {

uint32_t nextGeneration(uint32_t generation) {
    return generation == UINT32_MAX ? 1 : generation + 1;
}

}  // namespace

Registry& registry() {
    static Registry instance;
    return instance;
}

ObjectId Registry::add(Object* object) {
    uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void Registry::release(ObjectId id) {
    if (get(id) == nullptr) return;
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    slot.generation = nextGeneration(slot.generation);
    free_.push_back(id.index);
}

ObjectId Registry::renew(ObjectId id) {
    if (get(id) == nullptr) return id;
    Slot& slot = slots_[id.index];
    slot.generation = nextGeneration(slot.generation);
    return {id.index, slot.generation};
}

}  // namespace detail
}  // namespace engine
