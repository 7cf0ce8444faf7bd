// Generation-checked weak handle to a game object or component: reads absent once the object is destroyed
// or returned to its pool, and never dangles.
#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Handle {
    static_assert(std::is_base_of_v<Object, T>, "handles name game objects and components");

public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: absent
    // Reads the id through the base, so a component with a field of its own named `id` has handles too.
    // NOLINTNEXTLINE: handles stand in for pointers
    Handle(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : id_(other.id()) {}  // NOLINT: derived to base

    // The object, or null when it is gone.
    T* get() const { return static_cast<T*>(detail::registry().get(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() { id_ = {}; }
    ObjectId id() const { return id_; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

private:
    ObjectId id_;
};

}  // namespace engine
