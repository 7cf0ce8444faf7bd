// Identity of engine objects: every game object and component has a slot in one registry, and a
// generation that changes when the object dies, so stale handles read absent. Pooled objects also have
// lives: a despawn ends a life, and handles taken during it read absent while the object lives on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MainThread.h"

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object

    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return id_; }

protected:
    Object();

private:
    friend class World;
    ObjectId id_;
};

namespace detail {

// Handles capture this for an object still being built: they hold in every life of the object.
inline constexpr uint32_t kEveryLife = 0;

// Process-wide, main thread only. Slots outlive worlds, so a handle kept across a test or a restart of
// the engine still reads absent instead of matching a newer object.
//
// Lives: an object is "building" from its creation until its pool first hands it out. Handles taken while
// it builds (by its template's factory, its awake and its first onEnable) stamp kEveryLife and hold across
// every reuse; handles taken later stamp the current life and read absent once that life ends.
class Registry {
public:
    ObjectId add(Object* object);
    // The object reads absent from now on; `epitaph` (its path) names it in errors about old handles.
    void release(ObjectId id, std::string epitaph = {});

    Object* get(ObjectId id) const {
        VEXBOLT_CHECK_MAIN_THREAD("the object registry");
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    // The object when it lives and `life` is its current life or kEveryLife.
    Object* get(ObjectId id, uint32_t life) const {
        Object* object = get(id);
        if (object == nullptr || life == kEveryLife || slots_[id.index].life == life) return object;
        return nullptr;
    }

    // What a handle taken now captures: kEveryLife while the object builds, else its current life.
    uint32_t stamp(ObjectId id) const;
    // The current life, even while building: for checks that must end with the life (an owner's own).
    uint32_t life(ObjectId id) const;
    bool building(ObjectId id) const;
    void setBuilding(ObjectId id, bool building);
    // Handles stamped with the current life read absent from now on.
    void endLife(ObjectId id);
    // The path a released object had, while its slot is not reused; null otherwise.
    const std::string* epitaph(ObjectId id) const;

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
        uint32_t life = 1;
        bool building = true;
        std::string epitaph;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

Registry& registry();

}  // namespace detail
}  // namespace engine
