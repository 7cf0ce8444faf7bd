// Identity of engine objects: every game object and component has a slot in one registry, and a
// generation that changes when the object dies or starts a new life, so stale handles read absent.
#pragma once

#include <cstdint>
#include <vector>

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

// Process-wide, main thread only. Slots outlive worlds, so a handle kept across a test or a restart of
// the engine still reads absent instead of matching a newer object.
class Registry {
public:
    ObjectId add(Object* object);
    void release(ObjectId id);  // the object reads absent from now on
    ObjectId renew(ObjectId id);

    Object* get(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

Registry& registry();

}  // namespace detail
}  // namespace engine
