// Registry of object slots, generations and lives.
#include "engine/core/Object.h"

#include <utility>

namespace engine {

// Gives each object a slot index and a generation, so an old id can be told from the slot's next
// user. Construction takes a slot and destruction releases it; endLife changes the life number in
// between and leaves the generation alone.
Object::Object() : id_(detail::registry().add(this)) {}

Object::~Object() {
    detail::registry().release(id_);
}

namespace detail {
namespace {

// Skips 0, the generation of an id that names no object: 4294967295 is followed by 1.
uint32_t nextGeneration(uint32_t generation) {
    return generation == UINT32_MAX ? 1 : generation + 1;
}

}  // namespace

Registry& registry() {
    // Built on first use, so objects created during static initialisation find it ready.
    static Registry instance;
    return instance;
}

ObjectId Registry::add(Object* object) {
    VEXBOLT_CHECK_MAIN_THREAD("the object registry");
    uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.object = object;
    slot.life = 1;
    slot.building = true;
    slot.epitaph.clear();
    return {index, slot.generation};
}

void Registry::release(ObjectId id, std::string epitaph) {
    // An id already released stops here, so the release in ~Object neither frees the slot twice
    // nor wipes an epitaph left by an earlier release.
    if (get(id) == nullptr) return;
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    slot.generation = nextGeneration(slot.generation);
    slot.epitaph = std::move(epitaph);
    free_.push_back(id.index);
}

uint32_t Registry::stamp(ObjectId id) const {
    if (get(id) == nullptr) return kEveryLife;
    const Slot& slot = slots_[id.index];
    return slot.building ? kEveryLife : slot.life;
}

uint32_t Registry::life(ObjectId id) const {
    return get(id) != nullptr ? slots_[id.index].life : kEveryLife;
}

bool Registry::building(ObjectId id) const {
    return get(id) != nullptr && slots_[id.index].building;
}

void Registry::setBuilding(ObjectId id, bool building) {
    if (get(id) != nullptr) slots_[id.index].building = building;
}

void Registry::endLife(ObjectId id) {
    if (get(id) == nullptr) return;
    Slot& slot = slots_[id.index];
    slot.life = nextGeneration(slot.life);  // never kEveryLife
}

const std::string* Registry::epitaph(ObjectId id) const {
    if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    // Answers only for the slot's latest occupant: an id of generation 5 matches an empty slot at
    // 6, but not once the slot is taken again or has moved on to 7.
    if (slot.object != nullptr || slot.generation != nextGeneration(id.generation) || slot.epitaph.empty())
        return nullptr;
    return &slot.epitaph;
}

}  // namespace detail
}  // namespace engine
